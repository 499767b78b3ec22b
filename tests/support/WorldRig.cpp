/*
 * Steps the game clock, counts the sounds and objects a scene has alive, and puts a camera, touch
 * hub, boat and tool together by hand. The rig takes two calls in order: BuildCameraAndBoat fills
 * the member pointers, then MountTool hangs the tool on the boat made there. Both record a test
 * failure and return false when a template is missing, so the caller can stop before it uses a
 * null pointer.
 */
#include "support/WorldRig.h"

#include <algorithm>
#include <vector>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/SceneObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/camera/FollowPlayerHelp.h"

namespace game::test {

double WorldTest::Now() { return E().Time().time; }

void WorldTest::StepGame(double seconds) {
  // The microsecond taken off absorbs rounding in the summed frame times: thirty frames of 1/60
  // that add up to 0.4999999 end a 0.5 s wait instead of costing a 31st.
  const double end = Now() + seconds - 1e-6;
  while (Now() < end) Step();
}

bool Playing(std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (App::GetMgrAudio()->IsPlaying(n)) return true;
  return false;
}

int OneShots(const std::string& prefix) {
  int n = 0;
  for (engine::Transform* t : MgrAudio::MultAudioRoot()->GetTransform()->Children())
    if (t->GetGameObject()->Name().rfind("MultAudio:" + prefix, 0) == 0) ++n;
  return n;
}

int Spawned(const std::string& name) {
  // The search goes by component, so an object with a transform and a renderer turns up twice;
  // `seen` counts it once.
  std::vector<engine::GameObject*> seen;
  for (engine::Component* c : engine::FindObjectsOfType<engine::Component>())
    if (engine::GameObject* go = c->GetGameObject(); go->Name() == name && std::find(seen.begin(), seen.end(), go) == seen.end())
      seen.push_back(go);
  return static_cast<int>(seen.size());
}

bool WorldRigBase::BuildCameraAndBoat(const RigParts& parts) {
  if (!App::EnsureInstance()) {
    ADD_FAILURE() << "the root object did not start";
    return false;
  }
  engine::Log::SetEnabled(true);  // the release build model switches it off
  SceneObjectPool::ClearInstance();
  engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->GetTransform()->SetPosition({8, 8.2f, -14});
  camera_ = camGo->AddComponent<engine::Camera>();
  follow_ = camGo->AddComponent<FollowPlayer>();
  framing_ = camGo->AddComponent<FollowPlayerHelp>();
  framing_->followPlayer = follow_;
  framing_->onleave = {5, 0, 0};
  hub_ = engine::GameObject::Create("Hub")->AddComponent<FingerInputManager>();

  engine::GameObject* tpl = engine::Engine::Current().Resources().LoadTemplate(parts.boat);
  EXPECT_NE(tpl, nullptr) << parts.boat;
  if (!tpl) return false;
  boat_ = engine::Instantiate(tpl);
  // A fireball launched without a target finds the boat by this name.
  boat_->SetName("Ship");
  boat_->GetTransform()->SetPosition({0, 7.19f, 0});
  return true;
}

bool WorldRigBase::MountTool(const RigParts& parts) {
  // Leaves toolObject_ null, which makes WorldRig::Build put a bare tool on a child "Gun".
  if (parts.tool.empty()) return true;
  engine::GameObject* toolTpl = engine::Engine::Current().Resources().LoadTemplate(parts.tool);
  EXPECT_NE(toolTpl, nullptr) << parts.tool;
  if (!toolTpl) return false;
  toolObject_ = engine::Instantiate(toolTpl, boat_->GetTransform());
  toolObject_->GetTransform()->SetLocalPosition(parts.toolAt);
  return true;
}

void WorldRigBase::TakeOver(Ship* ship) {
  ship->SetUserControl(false);
  ship->SetCarState(Ship::CarState::Brake);
}

}  // namespace game::test

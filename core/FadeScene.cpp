#include "core/FadeScene.h"

#include <algorithm>

#include "core/OverlayDraw.h"
#include "engine/core/Engine.h"

namespace game {

engine::Ref<FadeScene> FadeScene::instance_;

namespace {
constexpr float kFadeRate = 4.0f;  // full fades a second
}  // namespace

FadeScene* FadeScene::Instance() {
  if (FadeScene* f = instance_.Get()) return f;
  engine::GameObject* go = engine::GameObject::Create("Fade Scene");
  instance_ = go->AddComponent<FadeScene>();
  return instance_.Get();
}

void FadeScene::Begin(float alpha, float speed) {
  engine::DontDestroyOnLoad(GetGameObject());
  color_ = {1, 1, 1, alpha};
  speed_ = speed;
}

void FadeScene::FadeToWhite() { Instance()->Begin(0, +1); }
void FadeScene::FadeFromWhite() { Instance()->Begin(1, -1); }
void FadeScene::Clear() { Instance()->Begin(0, 0); }
void FadeScene::FullWhite() { Instance()->Begin(1, +1); }

void FadeScene::OnGUI() {
  // One pass a frame: a full fade takes a quarter second of game time, so it is complete inside the
  // loader's 0.3 s wait even when it starts a frame late; it stands still on a stopped clock.
  color_.a = std::clamp(color_.a + speed_ * kFadeRate * static_cast<float>(engine::Time::DeltaTime()), 0.0f, 1.0f);
  if (color_.a > 0) DrawScreenOverlay(color_);
}

ENGINE_REGISTER_COMPONENT(FadeScene)
ENGINE_REGISTER_COMPONENT(FadeInScript)

}  // namespace game

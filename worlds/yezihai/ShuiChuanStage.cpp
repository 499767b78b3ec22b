/*
 * Runs the steps that the water-ship stages share: a button press leads to a door, and the door's
 * end calls back into the stage. Each step is timed by a tween or a delayed call and hands on
 * through a callback, so the stage classes only supply objects and what comes next. Most missing
 * scene objects are logged and the sequence goes on without them, so a stage can still end. The
 * box stage adds a list of copied boxes, which CopyBox fills and Update empties by destroying the
 * sunk ones.
 */
#include "worlds/yezihai/ShuiChuanStage.h"

#include <cmath>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/SceneObjectPool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "gameplay/gears/MenChiLunZhuanDong.h"
#include "gameplay/water/WaterSurface.h"
#include "gameplay/watergun/WaterControl.h"

namespace game {

void ShuiChuanStage::Reflect(engine::TypeBuilder<ShuiChuanStage>& t) {
  t.Field("waterControl", &ShuiChuanStage::waterControl);
}

// Defaults for all the stages; a derived constructor runs after this one and can change them.
ShuiChuanStage::ShuiChuanStage() {
  timing.retag = false;
  timing.armAfter = 0;
  timing.cameraAfter = 1;
  timing.handBackAfter = 1;
  timing.inertia = true;
  timing.removeAfter = 0;
}

BoatTool* ShuiChuanStage::Tool() const { return waterControl.Get(); }

void ShuiChuanStage::Sound(const char* name) {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio(name, false, 1, 1, nullptr, false);
}

// The goal is used up before anything moves, so a trigger that fires again during the slide is
// refused. `then` is called unchecked and must not be empty.
bool ShuiChuanStage::PressButton(const char* goal, engine::Transform* button,
                                 std::function<engine::TweenHandle(engine::Transform*)> tween, std::function<void()> then) {
  if (!Once(goal)) return false;
  Sound("red_button_switch");
  if (!button) {
    engine::Log::Warningf("{}: {} has no button object; the door opens without it", Name(), goal);
    // Same wait as the tween would take, so the later steps keep their timing.
    After(kButtonSeconds, std::move(then));
    return true;
  }
  engine::Ref<ShuiChuanStage> self(this);
  // The stage may be gone by the time the button arrives; `then` is skipped in that case.
  tween(button).OnComplete([self, then = std::move(then)] {
    if (self) then();
  });
  return true;
}

// With or without a door, `opened` comes 5.5 s after the call: 0.5 s of delay and 5 s of sinking.
void ShuiChuanStage::DrillDoor(engine::Transform* door, float y, std::vector<engine::SkeletonAnimation*> drills, bool* shuiBo,
                               std::function<void()> opened) {
  if (shuiBo) {
    *shuiBo = true;
    // The flag is written through a raw pointer 3.6 s later, so it must live at least that long.
    After(kShuiBoSeconds, [shuiBo] { *shuiBo = false; });
  }
  engine::Ref<ShuiChuanStage> self(this);
  if (door) {
    engine::Tweens::MoveY(door, y, kDrillDoorSeconds)
        .SetEase(engine::Ease::Linear)
        .SetDelay(kDoorDelay)
        .OnComplete([self, opened] {
          if (self && opened) opened();
        });
  } else {
    engine::Log::Warningf("{}: Door is not set; the stage goes on as if it had opened", Name());
    After(kDoorDelay + kDrillDoorSeconds, [opened] {
      if (opened) opened();
    });
  }
  // Held as Refs because the tween outlasts this call; a drill destroyed meanwhile is skipped.
  std::vector<engine::Ref<engine::SkeletonAnimation>> refs(drills.begin(), drills.end());
  engine::Tweens::To([this] { return drillSpeed_; },
                     [this, refs](float v) {
                       drillSpeed_ = v;
                       for (const auto& d : refs)
                         if (engine::SkeletonAnimation* s = d.Get()) s->SetTimeScale(v);
                     },
                     kDrillSpeed, 1, this)
      .SetDelay(kDoorDelay);
  After(kDoorDelay, [] { Sound("gear_machine_down"); });
}

// The end is timed by the clock, not by the animation, so `opened` still comes after 3 s when the
// door or the gears are missing.
void ShuiChuanStage::GearDoor(engine::SkeletonAnimation* door, MenChiLunZhuanDong* gears, bool animationFirst,
                              std::function<void()> opened) {
  auto rise = [this, door] {
    if (door) door->SetAnimation(0, "shangsheng", false);
    else engine::Log::Warningf("{}: skeletonAnimation_door is not set; no door rises", Name());
  };
  if (animationFirst) {
    rise();
    Sound("gear_machine_up");
  } else {
    Sound("gear_machine_up");
    rise();
  }
  if (gears) gears->StartTurning();
  After(kGearDoorSeconds, std::move(opened));
}

// Without a position there is neither ripple nor splash; without a surface the splash still
// appears.
void ShuiChuanStage::Wave(WaterSurface* surface, engine::Transform* at, float width, float strength) {
  if (!at) {
    engine::Log::Warningf("{}: obj_wavaPos is not set; no wave", Name());
    return;
  }
  if (surface) surface->Ripple(at->Position(), width, strength, false);
  if (engine::GameObject* splash = SceneObjectPool::Instance().Spawn("lizidiaoluo")) {
    splash->GetTransform()->SetPosition(at->Position());
  }
}

// ---------------------------------------------------------------- boxes

int ShuiChuanBoxStage::LiveBoxes() {
  // Drops entries whose object has been destroyed. CopyBox relies on this when it reads the
  // remaining boxes without a null check.
  std::erase_if(boxes_, [](const Box& b) { return !b.go.Get(); });
  return static_cast<int>(boxes_.size());
}

engine::GameObject* ShuiChuanBoxStage::CopyBox(engine::GameObject* pattern) {
  if (!pattern) {
    engine::Log::Warningf("{}: objmuXiang is not set; no new box", Name());
    return nullptr;
  }
  // A sunk box counts towards the limit until it is destroyed, so a fourth copy has to wait for
  // that.
  if (LiveBoxes() >= kMaxBoxes) {
    engine::Log::Infof("{}: {} boxes are out already; no new box", Name(), kMaxBoxes);
    return nullptr;
  }
  const engine::Vector3 home = pattern->GetTransform()->Position();
  // Half the box's world size; a pattern without a collider counts as 1 by 1. The absolute value
  // keeps a mirrored scale usable: size 1.2 at scale -0.5 gives 0.3.
  engine::Vector2 half{0.5f, 0.5f};
  if (auto* box = pattern->GetComponent<engine::BoxCollider2D>()) {
    const engine::Vector3 s = pattern->GetTransform()->LossyScale();
    half = {std::abs(box->Size().x * s.x) / 2, std::abs(box->Size().y * s.y) / 2};
  }
  for (const Box& b : boxes_) {
    const engine::Vector3 p = b.go.Get()->GetTransform()->Position();
    // Two boxes of the same size overlap only when they are closer than a full size on both axes.
    // With half sizes of 0.3, a box 0.5 to the side blocks the copy and one 0.7 away does not.
    if (std::abs(p.x - home.x) < 2 * half.x && std::abs(p.y - home.y) < 2 * half.y) {
      engine::Log::Infof("{}: a box still stands in the pattern's place; no new box", Name());
      return nullptr;
    }
  }
  engine::GameObject* copy = engine::Instantiate(pattern, pattern->GetTransform()->Parent());
  copy->GetTransform()->SetPosition(home);
  copy->SetActive(true);
  boxes_.push_back({copy, false});
  return copy;
}

void ShuiChuanBoxStage::Update() {
  engine::GameObject* mark = SinkMark();
  if (!mark || boxes_.empty()) return;
  const float line = mark->GetTransform()->Position().y;
  for (Box& b : boxes_) {
    engine::GameObject* go = b.go.Get();
    if (!go || b.leaving || go->GetTransform()->Position().y >= line) continue;
    // Set once, so each box gets a single timer; a box that bobs up again is still removed.
    b.leaving = true;
    engine::Ref<engine::GameObject> ref = b.go;
    // The box may be destroyed before the delay ends, so the Ref is read again then. Its list
    // entry stays until the next LiveBoxes.
    After(kSunkSeconds, [ref] {
      if (engine::GameObject* g = ref.Get()) engine::Destroy(g);
    });
  }
}

ENGINE_REGISTER_COMPONENT(ShuiChuanStage)
ENGINE_REGISTER_COMPONENT(ShuiChuanBoxStage)

}  // namespace game

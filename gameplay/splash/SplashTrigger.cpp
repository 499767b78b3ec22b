/*
 * Matches each collider entering the trigger against the derived class's table of tags, and on a
 * hit makes the ripple, the pooled splash and the sound. Splash and sound do not depend on each
 * other, so a missing water surface, pool object or audio manager drops only its own part. Objects
 * with no listed tag are ignored.
 */
#include "gameplay/splash/SplashTrigger.h"

#include "core/App.h"
#include "core/GameTags.h"
#include "core/MgrAudio.h"
#include "core/SceneObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "gameplay/water/WaterSurface.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SplashTrigger)
ENGINE_REGISTER_COMPONENT(LuoShuiHelpScript)
ENGINE_REGISTER_COMPONENT(LuoShuiScriptHelp)

void SplashTrigger::Reflect(engine::TypeBuilder<SplashTrigger>& t) {
  t.Field("waterSurface", &SplashTrigger::waterSurface).Field("hight", &SplashTrigger::hight).Field("width", &SplashTrigger::width);
}

void SplashTrigger::SplashAt(engine::Vector3 p) {
  if (WaterSurface* water = waterSurface.Get()) {
    water->Ripple(p, width, hight, false);
  } else if (!warned_) {
    // Logged once per trigger, as every later splash would repeat it.
    engine::Log::Warningf("{} \"{}\": waterSurface is not set or gone; splashes without ripples", GetType().name, Name());
    warned_ = true;
  }
  if (engine::GameObject* splash = SceneObjectPool::Instance().Spawn("lizidiaoluo")) splash->GetTransform()->SetPosition(p);
}

void SplashTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other) return;
  // The rows are tried in order; the first tag that matches wins.
  for (const Row& row : Table()) {
    for (std::string_view tag : row.tags) {
      if (!other->CompareTag(tag)) continue;
      // Uses the entering object's own position, not the point of contact.
      SplashAt(other->GetTransform()->Position());
      if (MgrAudio* audio = App::GetMgrAudio())
        audio->PlayAudio(row.sound + std::to_string(engine::Random::Range(1, row.variantsEnd)), false, 1, 1, nullptr, false);
      // Leaves both loops, so an object matching several tags splashes once per entry.
      return;
    }
  }
}

const std::vector<SplashTrigger::Row>& LuoShuiHelpScript::Table() const {
  // Built on the first call and shared by all instances. An end of 3 gives suffix 1 or 2, such as
  // "white_metal_fall_water2".
  static const std::vector<Row> rows = {
      {{GameTags::BaiSe}, "white_metal_fall_water", 3},
      {{GameTags::JiGuangPao}, "laser_cannon_fall_water", 3},
      // The half-open range 1 to 2 always gives variant 1.
      {{GameTags::TuoBan, GameTags::hitobj}, "gun_mount_fall_water", 2},
  };
  return rows;
}

const std::vector<SplashTrigger::Row>& LuoShuiScriptHelp::Table() const {
  // The second row reuses the laser cannon clips for its own tags.
  static const std::vector<Row> rows = {
      {{GameTags::ZhuaZi}, "robot_arm_fall_water", 3},
      {{GameTags::hitobj2, GameTags::ShuiChengTiePao}, "laser_cannon_fall_water", 3},
  };
  return rows;
}

}  // namespace game

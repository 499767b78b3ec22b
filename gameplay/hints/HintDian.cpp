/*
 * Runs three endless tweens, on the point's colour and on the circle's scale and colour, and keeps
 * their handles so that Hide can stop them. Start waits in ShowLater and then calls Show; hidden_
 * blocks a late Show, and shown_ tells Hide whether there is anything to fade.
 */
#include "gameplay/hints/HintDian.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HintDian)

namespace {
constexpr float kPulseSeconds = 1;
constexpr float kFadeSeconds = 1;
constexpr engine::Color kClearWhite{1, 1, 1, 0};

engine::SpriteRenderer* SpriteOf(const engine::Ref<engine::GameObject>& go) {
  return go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

void HintDian::Reflect(engine::TypeBuilder<HintDian>& t) {
  t.Field("point", &HintDian::point).Field("circle", &HintDian::circle).Field("dealy", &HintDian::dealy);
  t.Method("Hide", &HintDian::Hide);
}

void HintDian::Start() { StartRoutine(ShowLater()); }

engine::Routine HintDian::ShowLater() {
  co_await engine::WaitForSeconds(dealy);
  Show();
}

void HintDian::Show() {
  if (hidden_) return;
  shown_ = true;
  if (point) point->SetActive(true);
  if (circle) circle->SetActive(true);
  if (engine::SpriteRenderer* dot = SpriteOf(point)) {
    // The tween starts from the current colour and Restart jumps back to it, so the dot must be
    // clear first: alpha runs from 0 to 1, then drops to 0.
    dot->SetColor(kClearWhite);
    pointColor = engine::Tweens::ColorTo(dot, engine::Color::White(), kPulseSeconds).SetLoops(-1, engine::LoopType::Restart);
  }
  if (circle) {
    circle->GetTransform()->SetLocalScale({0, 0, 0});
    circleScale = engine::Tweens::Scale(circle->GetTransform(), 1.0f, kPulseSeconds).SetLoops(-1, engine::LoopType::Restart);
  }
  if (engine::SpriteRenderer* ring = SpriteOf(circle)) {
    ring->SetColor(engine::Color::White());
    // InQuad keeps the ring visible early on: halfway through the second a quarter of the fade is
    // done, so alpha is 0.75.
    circleColor = engine::Tweens::ColorTo(ring, kClearWhite, kPulseSeconds)
                      .SetEase(engine::Ease::InQuad)
                      .SetLoops(-1, engine::LoopType::Restart);
  }
}

void HintDian::Hide() {
  // A hint hidden before its delay is over must not pop up later over a solved stage.
  hidden_ = true;
  StopAllRoutines();
  // These loops never end by themselves; left alive, they would keep writing the colours that the
  // fades below change.
  pointColor.Kill();
  circleScale.Kill();
  circleColor.Kill();
  if (!shown_) return;
  if (engine::SpriteRenderer* dot = SpriteOf(point)) engine::Tweens::ColorTo(dot, kClearWhite, kFadeSeconds);
  if (engine::SpriteRenderer* ring = SpriteOf(circle)) engine::Tweens::ColorTo(ring, kClearWhite, kFadeSeconds);
}

}  // namespace game

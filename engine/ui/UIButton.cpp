/*
 * Turns hover, press and enable changes into colour tweens on the target, and clicks into onClick
 * calls. The idle colour is captured in Start, before the button applies any tint, and is what
 * later tints return to.
 */
#include "engine/ui/UIButton.h"

#include "engine/physics/Collider2D.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/UIWidget.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIButton)

namespace {
UIButton* g_current = nullptr;
}

void UIButton::Reflect(TypeBuilder<UIButton>& t) {
  t.Field("tweenTarget", &UIButton::tweenTarget)
      .Field("hover", &UIButton::hover)
      .Field("pressed", &UIButton::pressed)
      .Field("disabledColor", &UIButton::disabledColor)
      .Field("duration", &UIButton::duration)
      .Field("onClick", &UIButton::onClick)
      .Property("isEnabled", &UIButton::IsEnabled, &UIButton::SetIsEnabled);
}

UIButton* UIButton::Current() { return g_current; }

GameObject* UIButton::Target() const { return tweenTarget ? tweenTarget.Get() : GetGameObject(); }

bool UIButton::IsEnabled() const {
  if (!Enabled()) return false;
  auto* c = GetGameObject() ? GetGameObject()->GetComponent<Collider2D>() : nullptr;
  return !c || c->Enabled();
}

void UIButton::SetIsEnabled(bool on) {
  // With a collider only the collider is switched, and the component keeps its own state.
  // IsEnabled needs both to be on.
  if (auto* c = GetGameObject() ? GetGameObject()->GetComponent<Collider2D>() : nullptr) c->SetEnabled(on);
  else SetEnabled(on);
  // Before Start the idle colour is not known yet, so no tint is made; Start applies the disabled
  // colour itself if needed.
  if (started_) TintTo(on ? (hovered_ ? hover : defaultColor_) : disabledColor);
}

void UIButton::Start() {
  GameObject* t = Target();
  if (auto* w = t ? t->GetComponent<UIWidget>() : nullptr) defaultColor_ = w->GetColor();
  started_ = true;
  if (!IsEnabled()) TintTo(disabledColor);
}

void UIButton::TintTo(Color c) {
  GameObject* t = Target();
  if (t && t->GetComponent<UIWidget>()) TweenColor::Begin(t, duration, c);
}

void UIButton::OnHover(bool over) {
  // Recorded even while disabled, so enabling the button under the pointer goes straight to the
  // hover colour.
  hovered_ = over;
  if (IsEnabled()) TintTo(over ? hover : defaultColor_);
}

void UIButton::OnPress(bool down) {
  if (IsEnabled()) TintTo(down ? pressed : (hovered_ ? hover : defaultColor_));
}

void UIButton::OnClick() {
  if (!IsEnabled()) return;
  // Saved and restored so that a click raised inside another button's handler leaves Current
  // correct for the outer one.
  UIButton* prev = g_current;
  g_current = this;
  onClick.Invoke();
  g_current = prev;
}

}  // namespace engine

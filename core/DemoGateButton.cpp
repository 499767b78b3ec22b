/*
 * A click gives sound and bounce feedback, asks the prefab manager for the gate and hands it two
 * callbacks, which count the outcome and write it to the label. OnClick itself writes only the
 * first text, a prompt or a failure notice. The callbacks may run long after OnClick has returned,
 * so they look the button up again when called.
 */
#include "core/DemoGateButton.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "engine/ui/UILabel.h"

namespace game {

void DemoGateButton::Reflect(engine::TypeBuilder<DemoGateButton>& t) {
  t.Field("status", &DemoGateButton::status)
      .Field("deferredVariant", &DemoGateButton::deferredVariant)
      .Method("OnClick", &DemoGateButton::OnClick);
}

void DemoGateButton::OnClick() {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot("button_press", true);
  if (MgrTool* tool = App::GetMgrTool()) tool->ButtonBounce(GetGameObject(), 0, true);
  MgrPrefab* prefab = App::GetMgrPrefab();
  // Captured by value instead of `this`: the callbacks do nothing when Get() gives null, where a
  // raw pointer could dangle.
  engine::Ref<DemoGateButton> self(this);
  // A missing prefab manager and a gate that fails to open both give null here and end in the same
  // label text.
  engine::GameObject* gate = prefab ? prefab->OpenNumLockView(
                                          [self] {
                                            if (DemoGateButton* b = self.Get()) {
                                              ++b->passed_;
                                              b->Show("通过了！Passed!");
                                            }
                                          },
                                          [self] {
                                            if (DemoGateButton* b = self.Get()) {
                                              ++b->cancelled_;
                                              b->Show("取消了 Cancelled");
                                            }
                                          },
                                          deferredVariant)
                                    : nullptr;
  // None means the gate never opened and nothing will call back.
  Show(gate ? "请家长来算一算 Ask a grown-up" : "打不开 The gate could not open");
}

// With no label set the text is dropped, while the counters still move.
void DemoGateButton::Show(const char* text) {
  if (engine::UILabel* l = status.Get()) l->SetText(text);
}

ENGINE_REGISTER_COMPONENT(DemoGateButton)

}  // namespace game

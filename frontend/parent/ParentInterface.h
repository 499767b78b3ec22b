// The parent view: buttons that lead out of the app (the store's rating page, contact, terms of use,
// privacy policy, the complaint page in the Chinese Huawei free edition) and the filing-record
// number under Chinese filing rules. With the kid lock on, every link waits for the parental gate.
//
// A press makes the view inert until its opener runs 0.6 s later (0.5 s for close). Once closing
// (close button or back key) the view ignores every press and every late opener.
#pragma once
#include <string>

#include "core/ViewBase.h"
#include "engine/core/Routine.h"

namespace engine {
class UILabel;
}

namespace game {

class ParentInterface : public ViewBase {
  ENGINE_COMPONENT(ParentInterface, ViewBase)
 public:
  static void Reflect(engine::TypeBuilder<ParentInterface>& t);
  enum class Orientation { portrait = 0, landscape = 1 };
  enum class Button { Rate, Contact, Terms, Privacy, Complaint, FilingRecord, Close };

  // Switches the game's gestures on again and destroys the view; later calls do nothing.
  void Close();
  bool IsClosing() const { return closing_; }
  bool IsBusy() const { return busy_; }
  engine::GameObject* TermsTarget() const { return termsTarget_.Get(); }
  engine::GameObject* PrivacyTarget() const { return privacyTarget_.Get(); }
  // The link a button opens now (the language is read at this moment); empty for close.
  static std::string LinkOf(Button b);
  // Gone any other way (a scene change): the gestures must not stay off in the next scene.
  void OnDestroy() override;

  Orientation _Orientation = Orientation::landscape;
  engine::Ref<engine::GameObject> _Title, _Rate, _ContactUs, _TermsOfUse, _PrivacyPolicy, _ReportComplain, _Close;
  engine::Ref<engine::UILabel> _ICP;

 protected:
  void OnViewStart() override;

 private:
  void SetUpFilingRecord();
  void Bind(engine::GameObject* go, Button b);
  void OnButton(engine::GameObject* pressed, Button b);
  engine::Routine OpenLater(Button b, double seconds);
  engine::Routine ArmLater();

  bool busy_ = true;
  bool closing_ = false;
  engine::Ref<engine::GameObject> termsTarget_;
  engine::Ref<engine::GameObject> privacyTarget_;
};

}  // namespace game

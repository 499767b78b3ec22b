// Base of the popups (confirmation, parental gate, parent area): when the view starts it switches on
// the objects of the player's language. Designers put each language's texts and pictures, inactive,
// in that language's list.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class ViewBase : public engine::Behaviour {
  ENGINE_COMPONENT(ViewBase, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ViewBase>& t);

  // The two-letter code shown by a view for a language value ("CN", "HK", ... "MY"); "EN" outside 0..25.
  static const char* LanguageCode(int value);

  // Reads the current language, sets `language` to its code and activates every object of that
  // language's list, in list order. A value outside 0..25 (or no language manager) shows English.
  // Objects of other languages are left as they are.
  void ApplyLanguage();
  // The list of one language value (the English list outside 0..25).
  std::vector<engine::Ref<engine::GameObject>>& LanguageObjects(int value);

  void Start() final;

  std::string language = "CN";
  std::vector<engine::Ref<engine::GameObject>> _Chinese, _ChineseTr, _Japanese, _Korean, _Spanish, _Russian, _French, _German,
      _Danish, _English, _Polish, _Finnish, _Norwegian, _Portuguese, _Swedish, _Thai, _Turkish, _Itanlian, _Indonesian,
      _Vietnamese, _Ukrainian, _Arabic, _Dutch, _Persian, _Hindi, _Malay;

 protected:
  // The view's start step, run once when the view starts. Overrides run this base step first.
  virtual void OnViewStart();
};

}  // namespace game

// Manager on the root template's child "MgrLanguage": which of 26 languages the interface shows.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

enum class LanguageType {
  Chinese = 0, ChineseTraditional, Japanese, Korean, Spanish, Russian, French, German, Danish, English, Polish, Finnish,
  Norwegian, Portuguese, Swedish, Thai, Turkish, Itanlian, Indonesian, Vietnamese, Ukrainian, Arabic, Dutch, Persian,
  Hindi, Malay
};
enum class LanguageMode { System = 0, Player = 1 };

class MgrLanguage : public engine::Behaviour {
  ENGINE_COMPONENT(MgrLanguage, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MgrLanguage>& t);

  // Bit n set: LanguageType n is supported.
  int selectLanguage = (1 << 0) | (1 << 9);
  // The chosen language in Player mode, and the last result in either mode.
  LanguageType languageType = LanguageType::English;
  // Set by App from the build model.
  LanguageMode type = LanguageMode::System;
};

}  // namespace game

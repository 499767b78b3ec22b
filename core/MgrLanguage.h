// Manager on the root template's child "MgrLanguage": which of 26 languages the interface shows,
// following the device (System) or a chosen language (Player), falling back to English.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
enum class SystemLanguage;
}

namespace game {

enum class LanguageType {
  Chinese = 0, ChineseTraditional, Japanese, Korean, Spanish, Russian, French, German, Danish, English, Polish, Finnish,
  Norwegian, Portuguese, Swedish, Thai, Turkish, Itanlian, Indonesian, Vietnamese, Ukrainian, Arabic, Dutch, Persian,
  Hindi, Malay
};
inline constexpr int kLanguageCount = 26;
enum class LanguageMode { System = 0, Player = 1 };

// The value name of a language ("Chinese", "Itanlian"...); "" when out of range.
const char* LanguageValueName(int value);

class MgrLanguage : public engine::Behaviour {
  ENGINE_COMPONENT(MgrLanguage, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MgrLanguage>& t);
  MgrLanguage();

  // The language to show now.
  LanguageType GetLanguage();
  bool IsSupported(LanguageType l) const;
  void UseDefaultLanguage();
  void SetLanguage(LanguageType l) { languageType = l; }
  void SetLanguage(int l) { languageType = static_cast<LanguageType>(l); }
  // The device language this manager maps; tests may set it.
  static engine::SystemLanguage DeviceLanguage();

  void Awake() override;

  std::vector<std::string> languages;
  std::vector<std::string> tlanguages;
  std::vector<std::string> _CurrentSupportLanguageList;
  // Bit n set: LanguageType n is supported.
  int selectLanguage = (1 << 0) | (1 << 9);
  // The chosen language in Player mode, and the last result in either mode.
  LanguageType languageType = LanguageType::English;
  // Set by App from the build model; switched by the debug panel.
  LanguageMode type = LanguageMode::System;

 private:
  std::string startupLine_;
};

}  // namespace game

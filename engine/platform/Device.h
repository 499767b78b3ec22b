// Facts about the device the game runs on: platform, system language, screen size.
#pragma once
#include <string>
#include <string_view>

namespace engine {

enum class DevicePlatform { Desktop, Android, IPhone };

// The device's language, with the value names mainstream engines use.
enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
  Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
  Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
  Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
  ChineseTraditional, Hindi, Unknown
};

const char* ToString(SystemLanguage l);
const char* ToString(DevicePlatform p);

namespace Device {
// Always Desktop in this build.
DevicePlatform Platform();
bool IsMobile();

// The language: the engine setting "lang" (the --lang flag) when given, else LC_ALL, LC_MESSAGES,
// LANG in that order. Chinese splits by region or script: CN, SG, Hans -> ChineseSimplified;
// TW, HK, MO, Hant -> ChineseTraditional; plain "zh" -> Chinese. "C", "POSIX" and unknown codes
// give Unknown.
SystemLanguage Language();
// Parses a locale ("zh_CN.UTF-8", "pt-BR", "fr") or a value name ("ChineseTraditional").
SystemLanguage ParseLanguage(std::string_view localeOrName);

// The current engine's screen size in pixels (its window, or the headless size).
int ScreenWidth();
int ScreenHeight();
}  // namespace Device

}  // namespace engine

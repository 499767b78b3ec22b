/*
 * Answers questions about the device from fixed values, the current engine and the process
 * environment. Language picks one source string, the engine setting first, and ParseLanguage turns
 * it into an enum value through the table that ToString also reads. Each call looks again, so
 * nothing is cached between calls.
 */
#include "engine/platform/Device.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

namespace {
struct LangName {
  SystemLanguage lang;
  const char* name;
  const char* iso;  // ISO 639-1 code, "" where none applies
};

// Searched from the top by enum value, by exact name and by code. Rows with an empty code are
// passed over in the code search; ParseLanguage reaches the two Chinese variants through its own
// branch or by name.
const LangName kLanguages[] = {
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},   {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},         {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},   {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", "zh"},       {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},         {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},       {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},       {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},         {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},           {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},   {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id"}, {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},     {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},       {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Norwegian, "Norwegian", "no"},   {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"}, {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},       {SystemLanguage::SerboCroatian, "SerboCroatian", "sh"},
    {SystemLanguage::Slovak, "Slovak", "sk"},         {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},       {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},             {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},   {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", ""},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", ""},
    {SystemLanguage::Hindi, "Hindi", "hi"},           {SystemLanguage::Unknown, "Unknown", ""},
};

std::string Lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values other than EOF, so a char above 127 has to go through
  // unsigned char first.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

const char* Env(const char* name) {
  const char* v = std::getenv(name);
  // A variable set to an empty string counts as unset, which lets Language move on to the next
  // one.
  return v && *v ? v : nullptr;
}
}  // namespace

const char* ToString(SystemLanguage l) {
  for (auto& e : kLanguages)
    if (e.lang == l) return e.name;
  return "Unknown";
}

const char* ToString(DevicePlatform p) {
  switch (p) {
    case DevicePlatform::Desktop: return "Desktop";
    case DevicePlatform::Android: return "Android";
    case DevicePlatform::IPhone: return "IPhone";
  }
  // Reached only by a value outside the enum, such as one cast from an integer.
  return "Desktop";
}

namespace Device {

DevicePlatform Platform() { return DevicePlatform::Desktop; }
bool IsMobile() { return false; }

// Value names are tried first and are case-sensitive; locale codes are matched in lower case. For
// "zh_TW.UTF-8" the charset is cut off, leaving "zh" and "tw", which gives ChineseTraditional. For
// "pt-BR" the "br" part is split off but plays no role.
SystemLanguage ParseLanguage(std::string_view s) {
  for (auto& e : kLanguages)
    if (s == e.name) return e.lang;
  // Locale: language[_-]region-or-script[.charset][@modifier]
  std::string_view base = s.substr(0, s.find_first_of(".@"));
  auto sep = base.find_first_of("_-");
  std::string lang = Lower(base.substr(0, sep));
  std::string rest = sep == std::string_view::npos ? "" : Lower(base.substr(sep + 1));
  // The language part is empty for input such as "_US" or ".UTF-8".
  if (lang.empty() || lang == "c" || lang == "posix") return SystemLanguage::Unknown;
  if (lang == "zh") {
    if (rest.empty()) return SystemLanguage::Chinese;
    // The script is tested as a prefix because a region may follow it: "zh-Hant-HK" leaves
    // "hant-hk". Any other non-empty rest falls through to Simplified.
    if (rest.starts_with("hant") || rest == "tw" || rest == "hk" || rest == "mo") return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
  }
  // These codes have no row of their own in the table, so they must be mapped before the search
  // below.
  if (lang == "nb" || lang == "nn") return SystemLanguage::Norwegian;
  if (lang == "iw") return SystemLanguage::Hebrew;
  if (lang == "in") return SystemLanguage::Indonesian;
  if (lang == "sr" || lang == "hr" || lang == "bs") return SystemLanguage::SerboCroatian;
  for (auto& e : kLanguages)
    if (*e.iso && lang == e.iso) return e.lang;
  return SystemLanguage::Unknown;
}

SystemLanguage Language() {
  if (Engine* e = Engine::CurrentOrNull()) {
    std::string flag = e->Setting("lang");
    // A setting that is present decides alone: if it parses to Unknown, the environment is not
    // consulted.
    if (!flag.empty()) return ParseLanguage(flag);
  }
  // The first non-empty variable wins even when it parses to Unknown, so LC_ALL=C hides
  // LANG=fr_FR.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = Env(var)) return ParseLanguage(v);
  return SystemLanguage::Unknown;
}

// Gives 0 when there is no current engine, so check before dividing by it.
int ScreenWidth() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->ScreenWidth() : 0;
}

int ScreenHeight() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->ScreenHeight() : 0;
}

}  // namespace Device
}  // namespace engine

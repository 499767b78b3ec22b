/*
 * Settles which language to show from a support mask, a mode and either the device's language or a
 * stored choice. The name tables, the device mapping and the bits of selectLanguage share the
 * numbering of LanguageType, so a new language must take the same position in all of them. Awake
 * turns the mask into a list of names, while GetLanguage works out the answer on each call and
 * writes it back to languageType. English is the fallback in both modes and is returned without a
 * look at its own bit.
 */
#include "core/MgrLanguage.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace game {

using engine::SystemLanguage;

namespace {
const char* kValueNames[kLanguageCount] = {
    "Chinese", "ChineseTraditional", "Japanese", "Korean", "Spanish", "Russian", "French", "German", "Danish",
    "English", "Polish", "Finnish", "Norwegian", "Portuguese", "Swedish", "Thai", "Turkish", "Itanlian",
    "Indonesian", "Vietnamese", "Ukrainian", "Arabic", "Dutch", "Persian", "Hindi", "Malay"};
const char* kDisplayNames[kLanguageCount] = {
    "简体中文", "繁体中文", "日语", "韩语", "西班牙语", "俄语", "法语", "德语", "丹麦语", "英语", "波兰语", "芬兰语", "挪威语",
    "葡萄牙语", "瑞典语", "泰语", "土耳其语", "意大利语", "印尼语", "越南语", "乌克兰语", "阿拉伯语", "荷兰语",
    "波斯语(暂不支持)", "印地语(暂不支持)", "马来文(暂不支持)"};
const char* kCodes[kLanguageCount] = {"CN", "HK", "JA", "KO", "ES", "RU", "FR", "DE", "DA", "EN", "PL", "FI", "NO",
                                      "PT", "SE", "TH", "TR", "IT", "ID", "VN", "UK", "SA", "NL",
                                      "FA(暂不支持)", "HI(暂不支持)", "MY(暂不支持)"};

// The device language mapped onto a game language, or -1 (English itself, and unlisted ones).
int MapDeviceLanguage(SystemLanguage l) {
  // No case returns 9, the number of English: it falls to default with the unlisted languages, and
  // GetLanguage turns the -1 into English. Numbers 23 to 25 have no case either, so those
  // languages can come only from a stored choice.
  switch (l) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return 0;
    case SystemLanguage::ChineseTraditional: return 1;
    case SystemLanguage::Japanese: return 2;
    case SystemLanguage::Korean: return 3;
    case SystemLanguage::Spanish: return 4;
    case SystemLanguage::Russian: return 5;
    case SystemLanguage::French: return 6;
    case SystemLanguage::German: return 7;
    case SystemLanguage::Danish: return 8;
    case SystemLanguage::Polish: return 10;
    case SystemLanguage::Finnish: return 11;
    case SystemLanguage::Norwegian: return 12;
    case SystemLanguage::Portuguese: return 13;
    case SystemLanguage::Swedish: return 14;
    case SystemLanguage::Thai: return 15;
    case SystemLanguage::Turkish: return 16;
    case SystemLanguage::Italian: return 17;
    case SystemLanguage::Indonesian: return 18;
    case SystemLanguage::Vietnamese: return 19;
    case SystemLanguage::Ukrainian: return 20;
    case SystemLanguage::Arabic: return 21;
    case SystemLanguage::Dutch: return 22;
    default: return -1;
  }
}
}  // namespace

const char* LanguageValueName(int v) { return v >= 0 && v < kLanguageCount ? kValueNames[v] : ""; }

MgrLanguage::MgrLanguage() {
  // Filled here so that Awake can index languages by bit number.
  languages.assign(std::begin(kDisplayNames), std::end(kDisplayNames));
  tlanguages.assign(std::begin(kCodes), std::end(kCodes));
}

void MgrLanguage::Reflect(engine::TypeBuilder<MgrLanguage>& t) {
  t.Field("selectLanguage", &MgrLanguage::selectLanguage)
      .Field("languageType", &MgrLanguage::languageType)
      .Field("type", &MgrLanguage::type)
      .Method("UseDefaultLanguage", &MgrLanguage::UseDefaultLanguage);
}

void MgrLanguage::Awake() {
  _CurrentSupportLanguageList.clear();
  startupLine_.clear();
  for (int n = 0; n < kLanguageCount; ++n) {
    // The default mask is 1 + 512 = 513, bits 0 and 9, which gives the list "Chinese", "English"
    // and a log line with a comma after each name.
    if (!(selectLanguage & (1 << n))) continue;
    startupLine_ += languages[static_cast<size_t>(n)];
    startupLine_ += ",";
    _CurrentSupportLanguageList.emplace_back(kValueNames[n]);
  }
  engine::Log::Info(startupLine_);
}

SystemLanguage MgrLanguage::DeviceLanguage() { return engine::Device::Language(); }

bool MgrLanguage::IsSupported(LanguageType l) const {
  int n = static_cast<int>(l);
  // The range test comes first because shifting by a negative count or by 32 is undefined, and
  // SetLanguage(int) casts without checking.
  return n >= 0 && n < 32 && (selectLanguage & (1 << n)) != 0;
}

void MgrLanguage::UseDefaultLanguage() {
  engine::Log::Infof("设置默认系统语音{}", engine::ToString(DeviceLanguage()));
  languageType = LanguageType::English;
}

LanguageType MgrLanguage::GetLanguage() {
  if (type == LanguageMode::Player) {
    if (IsSupported(languageType)) return languageType;
    languageType = LanguageType::English;
    return LanguageType::English;
  }
  int mapped = MapDeviceLanguage(DeviceLanguage());
  // This mode overwrites languageType too, so an earlier player choice is lost. A German device
  // maps to 7; under mask 513 bit 7 is clear and the result is English.
  if (mapped >= 0 && IsSupported(static_cast<LanguageType>(mapped))) {
    languageType = static_cast<LanguageType>(mapped);
    return languageType;
  }
  UseDefaultLanguage();
  return LanguageType::English;
}

ENGINE_REGISTER_COMPONENT(MgrLanguage)

}  // namespace game

/*
 * Checks which language the game picks from the device locale, a bit mask of supported languages
 * and a mode that follows either the device or the player's choice. Every test builds a fresh
 * manager on a restarted engine, because the locale is an engine setting.
 */
#include <gtest/gtest.h>

#include "core/MgrLanguage.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using L = LanguageType;

class LanguageTest : public engine::test::EngineTest {
 protected:
  MgrLanguage* Make(const std::string& deviceLocale, int mask, LanguageMode mode, L chosen = L::English) {
    engine::EngineOptions o;
    o.settings["lang"] = deviceLocale;
    Restart(o);
    auto* go = engine::GameObject::Create("MgrLanguage");
    // The object stays inactive while the fields are filled in, so the component sees the mask,
    // mode and choice when it is activated. Setting them afterwards would let it start with its
    // defaults.
    go->SetActive(false);
    auto* m = go->AddComponent<MgrLanguage>();
    m->selectLanguage = mask;
    m->type = mode;
    m->languageType = chosen;
    go->SetActive(true);
    return m;
  }
};

// Each language owns the mask bit at its enumeration value, so a set of languages is the OR of
// their bits.
constexpr int Bit(L l) { return 1 << static_cast<int>(l); }

TEST_F(LanguageTest, GetLanguageOverModeDeviceAndMask) {
  const int cnEn = Bit(L::Chinese) | Bit(L::English);
  // English is the fallback and is returned even when its own bit is clear. In System mode the
  // default line is logged whenever the result is English, also on an English device; in Player
  // mode the fallback is silent. Traditional Chinese without its bit goes to English, not to
  // Simplified Chinese.
  const struct {
    const char* name;
    const char* device;
    int mask;
    LanguageMode mode;
    L chosen;
    L expected;
    bool defaultLine;
  } cases[] = {
      {"French device, French not supported", "fr_FR.UTF-8", cnEn, LanguageMode::System, L::English, L::English, true},
      {"French device, French supported", "fr_FR.UTF-8", cnEn | Bit(L::French), LanguageMode::System, L::English, L::French, false},
      {"English device logs the default line too", "en_US.UTF-8", cnEn, LanguageMode::System, L::English, L::English, true},
      {"Simplified Chinese device", "zh_CN.UTF-8", cnEn, LanguageMode::System, L::English, L::Chinese, false},
      {"Traditional Chinese device without its bit", "zh_TW.UTF-8", cnEn, LanguageMode::System, L::English, L::English, true},
      {"Traditional Chinese device with its bit", "zh_HK.UTF-8", cnEn | Bit(L::ChineseTraditional), LanguageMode::System, L::English, L::ChineseTraditional, false},
      {"Italian maps to Itanlian", "it_IT", Bit(L::Itanlian), LanguageMode::System, L::English, L::Itanlian, false},
      {"unknown device language", "C", cnEn, LanguageMode::System, L::English, L::English, true},
      {"Player mode, Thai not supported", "zh_CN", cnEn, LanguageMode::Player, L::Thai, L::English, false},
      {"Player mode, Thai supported", "zh_CN", cnEn | Bit(L::Thai), LanguageMode::Player, L::Thai, L::Thai, false},
      {"Player mode returns Persian when its bit is set", "en_US", Bit(L::Persian), LanguageMode::Player, L::Persian, L::Persian, false},
      {"English returned with its own bit clear", "de_DE", Bit(L::Chinese), LanguageMode::System, L::English, L::English, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    MgrLanguage* m = Make(c.device, c.mask, c.mode, c.chosen);
    // Drops what creating the manager logged, so the line checked below can only come from
    // GetLanguage.
    log_->Clear();
    EXPECT_EQ(m->GetLanguage(), c.expected);
    // The call also stores its result in the field, so an unsupported player choice such as Thai
    // is overwritten with English.
    EXPECT_EQ(m->languageType, c.expected);
    EXPECT_EQ(log_->Contains("设置默认系统语音"), c.defaultLine);
  }
}

TEST_F(LanguageTest, CreationLogsTheSupportedDisplayNames) {
  log_->Clear();
  MgrLanguage* m = Make("en_US", Bit(L::Chinese) | Bit(L::English), LanguageMode::System);
  EXPECT_TRUE(log_->Contains("简体中文,英语,"));
  // The list keeps the enumeration names, while the log line above shows the display names, each
  // followed by a comma.
  EXPECT_EQ(m->_CurrentSupportLanguageList, (std::vector<std::string>{"Chinese", "English"}));
  EXPECT_EQ(m->tlanguages[17], "IT");
  EXPECT_EQ(m->languages[23], "波斯语(暂不支持)");
}

}  // namespace
}  // namespace game

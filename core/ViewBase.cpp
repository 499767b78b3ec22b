/*
 * Switches on the objects of one language when a view starts. Start leads through OnViewStart to
 * ApplyLanguage, which asks the language manager for a value and uses it both for the code and for
 * the object list. The code table and the list table are indexed by that same value, so both must
 * keep the enumeration's order and length.
 */
#include "core/ViewBase.h"

#include <array>

#include "core/App.h"
#include "core/MgrLanguage.h"
#include "engine/core/Log.h"

namespace game {

namespace {
// The codes views show; unlike the language manager's own table, the three unsupported languages
// carry their plain code here.
constexpr std::array<const char*, kLanguageCount> kCodes = {"CN", "HK", "JA", "KO", "ES", "RU", "FR", "DE", "DA",
                                                            "EN", "PL", "FI", "NO", "PT", "SE", "TH", "TR", "IT",
                                                            "ID", "VN", "UK", "SA", "NL", "FA", "HI", "MY"};
// Index of the fallback entry in both tables.
constexpr int kEnglish = static_cast<int>(LanguageType::English);
}  // namespace

void ViewBase::Reflect(engine::TypeBuilder<ViewBase>& t) {
  t.Field("language", &ViewBase::language)
      .Field("_Chinese", &ViewBase::_Chinese)
      .Field("_ChineseTr", &ViewBase::_ChineseTr)
      .Field("_Japanese", &ViewBase::_Japanese)
      .Field("_Korean", &ViewBase::_Korean)
      .Field("_Spanish", &ViewBase::_Spanish)
      .Field("_Russian", &ViewBase::_Russian)
      .Field("_French", &ViewBase::_French)
      .Field("_German", &ViewBase::_German)
      .Field("_Danish", &ViewBase::_Danish)
      .Field("_English", &ViewBase::_English)
      .Field("_Polish", &ViewBase::_Polish)
      .Field("_Finnish", &ViewBase::_Finnish)
      .Field("_Norwegian", &ViewBase::_Norwegian)
      .Field("_Portuguese", &ViewBase::_Portuguese)
      .Field("_Swedish", &ViewBase::_Swedish)
      .Field("_Thai", &ViewBase::_Thai)
      .Field("_Turkish", &ViewBase::_Turkish)
      .Field("_Itanlian", &ViewBase::_Itanlian)
      .Field("_Indonesian", &ViewBase::_Indonesian)
      .Field("_Vietnamese", &ViewBase::_Vietnamese)
      .Field("_Ukrainian", &ViewBase::_Ukrainian)
      .Field("_Arabic", &ViewBase::_Arabic)
      .Field("_Dutch", &ViewBase::_Dutch)
      .Field("_Persian", &ViewBase::_Persian)
      .Field("_Hindi", &ViewBase::_Hindi)
      .Field("_Malay", &ViewBase::_Malay)
      .Method("ApplyLanguage", &ViewBase::ApplyLanguage);
}

const char* ViewBase::LanguageCode(int value) {
  // The range is tested before the cast, since a negative int would turn into a huge size_t.
  return value >= 0 && value < kLanguageCount ? kCodes[static_cast<size_t>(value)] : kCodes[kEnglish];
}

std::vector<engine::Ref<engine::GameObject>>& ViewBase::LanguageObjects(int value) {
  // Enumeration order, so a value indexes its list.
  std::array<std::vector<engine::Ref<engine::GameObject>>*, kLanguageCount> lists = {
      &_Chinese, &_ChineseTr, &_Japanese,  &_Korean,     &_Spanish,    &_Russian,   &_French,   &_German, &_Danish,
      &_English, &_Polish,    &_Finnish,   &_Norwegian,  &_Portuguese, &_Swedish,   &_Thai,     &_Turkish, &_Itanlian,
      &_Indonesian, &_Vietnamese, &_Ukrainian, &_Arabic, &_Dutch,      &_Persian,   &_Hindi,    &_Malay};
  // The pointer array is local, but the vectors are members, so the returned reference stays valid
  // as long as the view does. Value 2 gives _Japanese; -1 and 26 give _English.
  return *lists[static_cast<size_t>(value >= 0 && value < kLanguageCount ? value : kEnglish)];
}

void ViewBase::ApplyLanguage() {
  int value = kEnglish;
  if (MgrLanguage* lang = App::GetMgrLanguage()) value = static_cast<int>(lang->GetLanguage());
  else engine::Log::Error("ViewBase: no language manager; the view shows English");
  // Corrected once here, so that the code and the list come from one value.
  if (value < 0 || value >= kLanguageCount) value = kEnglish;
  language = LanguageCode(value);
  // A missing object is only warned about; the rest of the list is still activated.
  for (auto& ref : LanguageObjects(value)) {
    if (engine::GameObject* go = ref.Get()) go->SetActive(true);
    else engine::Log::Warningf("ViewBase: a {} object of the view \"{}\" is missing", language, Name());
  }
}

// Start is final, so a derived view adds its own start work by overriding OnViewStart.
void ViewBase::Start() { OnViewStart(); }

void ViewBase::OnViewStart() { ApplyLanguage(); }

ENGINE_REGISTER_COMPONENT(ViewBase)

}  // namespace game

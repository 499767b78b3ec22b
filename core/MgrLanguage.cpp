#include "core/MgrLanguage.h"

namespace game {

void MgrLanguage::Reflect(engine::TypeBuilder<MgrLanguage>& t) {
  t.Field("selectLanguage", &MgrLanguage::selectLanguage)
      .Field("languageType", &MgrLanguage::languageType)
      .Field("type", &MgrLanguage::type);
}

ENGINE_REGISTER_COMPONENT(MgrLanguage)

}  // namespace game

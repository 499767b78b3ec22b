#include "frontend/ClosingScript.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"

namespace game {

void ClosingScript::RunOnStart() {
  engine::Engine::Current().applicationQuitting.Add([] { SaveScreenPrefs(); });
}

bool ClosingScript::SaveScreenPrefs() {
  engine::Engine& e = engine::Engine::Current();
  std::filesystem::path dir = e.Paths().DataDir();
  std::filesystem::path file = dir / kFileName;
  std::filesystem::path tmp = dir / (std::string(kFileName) + ".tmp");
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    for (const char* key : kScreenKeys) out << e.Preferences().GetInt(key, 0) << '\n';
    out.flush();
    if (!out) {
      engine::Log::Errorf("ClosingScript: could not write {}", tmp.string());
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    engine::Log::Errorf("ClosingScript: could not replace {}: {}", file.string(), ec.message());
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

ENGINE_RUN_ON_LOAD(&ClosingScript::RunOnStart)

}  // namespace game

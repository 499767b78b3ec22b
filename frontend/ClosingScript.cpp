#include "frontend/ClosingScript.h"

#include <filesystem>
#include <string>

#include "engine/core/AtomicFile.h"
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
  const std::filesystem::path file = e.Paths().DataDir() / kFileName;
  std::string text;
  for (const char* key : kScreenKeys) text += std::to_string(e.Preferences().GetInt(key, 0)) + "\n";
  // A fresh temporary made exclusively: a link or FIFO planted beside the file is never opened.
  std::string why;
  if (!engine::WriteFileAtomic(file, text, &why)) {
    engine::Log::Errorf("ClosingScript: could not write {}: {}", file.string(), why);
    return false;
  }
  return true;
}

ENGINE_RUN_ON_LOAD(&ClosingScript::RunOnStart)

}  // namespace game

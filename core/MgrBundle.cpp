#include "core/MgrBundle.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Paths.h"
#include "engine/platform/Device.h"

namespace game {

void MgrBundle::Awake() {
  baseLocation_ = "file://" + engine::Engine::Current().Paths().StreamingAssets().generic_string() + "/";
}

void MgrBundle::Start() {
  // On Android the asset folder's path is already a location inside the package and takes no scheme.
  if (engine::Device::Platform() == engine::DevicePlatform::Android)
    baseLocation_ = engine::Engine::Current().Paths().StreamingAssets().generic_string() + "/";
}

void MgrBundle::Unload(const std::string& archive, bool unloadAllObjects) {
  auto it = archives_.find(archive);
  if (it == archives_.end()) return;
  if (it->second) it->second->Unload(unloadAllObjects);
  archives_.erase(it);
}

void MgrBundle::UnloadAll(bool unloadAllObjects) {
  // Taken out first: a release callback that reaches back into the manager sees an empty table.
  auto all = std::exchange(archives_, {});
  for (auto& [name, a] : all)
    if (a) a->Unload(unloadAllObjects);
}

engine::Routine MgrBundle::LoadBundle(std::string archive) {
  if (IsLoaded(archive)) co_return;
  engine::Ref<MgrBundle> self(this);
  auto request = engine::AssetArchiveRequest::Send(baseLocation_ + archive + kArchiveExtension);
  co_await engine::WaitFor(request);
  if (request->IsNetworkError() || request->IsHttpError()) {
    engine::Log::Info(archive + " : " + request->Error());
    co_return;
  }
  while (!request->IsDone()) co_await engine::NextFrame();
  if (!self) co_return;
  auto loaded = request->TakeArchive();
  if (!loaded) {
    // The file arrived but is not an archive; an empty entry would break every later load.
    engine::Log::Info(archive + " : " + request->Error());
    co_return;
  }
  engine::Log::Infof("{} load over !", archive);
  // A second read that overlapped the first leaves the first one in place.
  archives_.try_emplace(archive, std::move(loaded));
}

void MgrBundle::WriteFileIfMissing(const std::string& path, const std::vector<uint8_t>& data, int count) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    engine::Log::Infof("file is exists ! path: {}", path);
    return;
  }
  engine::Log::Infof("create ab file ! path: {}", path);
  engine::Log::Infof("write ab file ! path: {}", path);
  // A count beyond the data would read past its end.
  size_t n = std::min(data.size(), static_cast<size_t>(std::max(count, 0)));
  if (static_cast<size_t>(std::max(count, 0)) > data.size())
    engine::Log::Warningf("WriteFileIfMissing: {} bytes asked, {} given; writing {}", count, data.size(), n);
  // Beside the target and renamed into place: never through a link planted at the path.
  std::string error;
  if (!engine::WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(data.data()), n), &error))
    engine::Log::Warningf("WriteFileIfMissing: {} cannot be written: {}", path, error);
}

ENGINE_REGISTER_COMPONENT(MgrBundle)

}  // namespace game

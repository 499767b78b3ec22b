// Asset archives: opening an archive (every entry read once, CRC checked) and registering its
// scene documents with the scene manager, against the entry count.
//
// BM_ArchiveRegistration_NameWalk repeats the registration as it was done before the entry index
// (the entry names listed again and walked for every entry, the entry found by name, the scene
// list walked per registration), so both costs come out of one run.
#include <benchmark/benchmark.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/AssetArchive.h"

namespace bench {

engine::EngineOptions Options() {
  engine::EngineOptions o;
  o.dataDir = (std::filesystem::temp_directory_path() / "boat-bench").string();
  o.headless = true;
  return o;
}

// An archive of `n` small scene documents, deflated as the packer writes them.
const std::vector<uint8_t>& SceneArchive(int n) {
  static std::vector<std::pair<int, std::vector<uint8_t>>> made;
  for (auto& [count, bytes] : made)
    if (count == n) return bytes;
  std::vector<std::string> texts;
  texts.reserve(size_t(n));
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &err);
  zip_source_keep(out);
  zip_t* z = zip_open_from_source(out, ZIP_TRUNCATE, &err);
  for (int i = 0; i < n; ++i) texts.push_back(R"({"objects": [{"name": "Stage )" + std::to_string(i) + R"(", "position": [1, 2, 0]}]})");
  for (int i = 0; i < n; ++i) {
    zip_source_t* src = zip_source_buffer(z, texts[size_t(i)].data(), texts[size_t(i)].size(), 0);
    zip_file_add(z, ("scene_" + std::to_string(i) + ".json").c_str(), src, ZIP_FL_ENC_UTF_8);
  }
  zip_close(z);
  zip_source_open(out);
  zip_source_seek(out, 0, SEEK_END);
  std::vector<uint8_t> bytes(size_t(zip_source_tell(out)));
  zip_source_seek(out, 0, SEEK_SET);
  zip_source_read(out, bytes.data(), bytes.size());
  zip_source_close(out);
  zip_source_free(out);
  zip_error_fini(&err);
  made.emplace_back(n, std::move(bytes));
  return made.back().second;
}

// libzip's own open with its consistency check, the floor under BM_ArchiveOpen.
void BM_ZipOpenOnly(benchmark::State& state) {
  const auto& bytes = SceneArchive(int(state.range(0)));
  for (auto _ : state) {
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &err);
    zip_t* z = zip_open_from_source(src, ZIP_RDONLY | (state.range(1) ? ZIP_CHECKCONS : 0), &err);
    benchmark::DoNotOptimize(z);
    zip_discard(z);
    zip_error_fini(&err);
  }
}
BENCHMARK(BM_ZipOpenOnly)->ArgsProduct({{2000, 20000}, {0, 1}})->ArgNames({"entries", "checkcons"})->Unit(benchmark::kMillisecond);

void BM_ArchiveOpen(benchmark::State& state) {
  engine::Log::SetEcho(false);
  const auto& bytes = SceneArchive(int(state.range(0)));
  for (auto _ : state) {
    auto a = engine::AssetArchive::Open("scenes", bytes);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_ArchiveOpen)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ArchiveRegistration(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(Options());
  const auto& bytes = SceneArchive(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto a = engine::AssetArchive::Open("scenes", bytes);
    state.ResumeTiming();
    benchmark::DoNotOptimize(a->RegisterScenes(e.Scenes()));
    state.PauseTiming();
    a->Unload(true);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ArchiveRegistration)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// ---- the registration as it was, for comparison ----

std::vector<std::string> NamesOf(zip_t* z) {
  std::vector<std::string> names;
  zip_int64_t n = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < n; ++i)
    if (const char* s = zip_get_name(z, zip_uint64_t(i), 0)) {
      std::string_view v(s);
      if (!v.empty() && v.back() != '/') names.emplace_back(v);
    }
  return names;
}

void BM_ArchiveRegistration_NameWalk(benchmark::State& state) {
  const auto& bytes = SceneArchive(int(state.range(0)));
  for (auto _ : state) {
    // Opening is timed by BM_ZipOpenOnly; only the registration counts here, as in BM_ArchiveRegistration.
    state.PauseTiming();
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &err);
    zip_t* z = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err);
    state.ResumeTiming();
    std::vector<std::pair<std::string, std::string>> docs;
    for (auto& entry : NamesOf(z)) {
      if (!entry.ends_with(".json")) continue;
      // The lookup by name: the list made again and walked.
      auto names = NamesOf(z);
      auto found = std::find(names.begin(), names.end(), entry);
      zip_stat_t st;
      zip_stat(z, found->c_str(), 0, &st);
      zip_file_t* f = zip_fopen(z, found->c_str(), 0);
      std::string text(st.size, '\0');
      zip_fread(f, text.data(), st.size);
      zip_fclose(f);
      std::string scene = entry.substr(0, entry.size() - 5);
      bool replaced = false;
      for (auto& d : docs)
        if (d.first == scene) { d.second = text; replaced = true; }
      if (!replaced) docs.emplace_back(scene, std::move(text));
    }
    benchmark::DoNotOptimize(docs.size());
    state.PauseTiming();
    zip_discard(z);
    zip_error_fini(&err);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ArchiveRegistration_NameWalk)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace bench

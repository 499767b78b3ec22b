// packer: builds the asset archives of StreamingAssets/ from an asset folder.
// Usage: packer ASSETS_DIR OUT_DIR [EXTRA_RESOURCES_DIR...]
//
//   Scenes/NAME.json                  -> OUT/NAME.bundle            (entry "NAME.json")
//   Resources/Prefabs/PATH.json       -> OUT/<archive name of PATH>.bundle   (entry "PATH.json")
//   Resources/BundleAudios/PATH.(wav|ogg) -> OUT/<archive name of PATH>.bundle (entry "PATH.ext")
//   StreamingAssets/*                 -> copied as they are
// The archive name of an asset is its name URL-query-escaped with every "%" removed. Two assets
// that map to one archive name are an error. Archives are deterministic (fixed times, sorted
// input), and an archive whose bytes would not change is not rewritten.
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/io/AssetArchive.h"

namespace fs = std::filesystem;

namespace {

struct Archive {
  std::string name;                                       // without extension
  std::vector<std::pair<std::string, fs::path>> entries;  // entry name, source file
  std::string origin;                                     // for messages
};

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Builds the zip in memory so that it can be compared with what is on disk.
bool BuildZip(const Archive& a, std::string& out, std::string& error) {
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* buf = zip_source_buffer_create(nullptr, 0, 0, &err);
  if (!buf) {
    error = zip_error_strerror(&err);
    return false;
  }
  zip_source_keep(buf);
  zip_t* z = zip_open_from_source(buf, ZIP_TRUNCATE, &err);
  if (!z) {
    error = zip_error_strerror(&err);
    zip_source_free(buf);
    return false;
  }
  std::vector<std::string> contents;  // kept alive until zip_close reads them
  contents.reserve(a.entries.size());
  for (auto& [entry, file] : a.entries) {
    contents.push_back(ReadFile(file));
    zip_source_t* s = zip_source_buffer(z, contents.back().data(), contents.back().size(), 0);
    zip_int64_t idx = s ? zip_file_add(z, entry.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    if (idx < 0) {
      error = zip_strerror(z);
      if (s) zip_source_free(s);
      zip_discard(z);
      zip_source_free(buf);
      return false;
    }
    zip_file_set_mtime(z, zip_uint64_t(idx), 315532800, 0);  // 1980-01-01: the same bytes every build
    zip_set_file_compression(z, zip_uint64_t(idx), ZIP_CM_DEFLATE, 9);
  }
  if (zip_close(z) != 0) {
    error = zip_strerror(z);
    zip_discard(z);
    zip_source_free(buf);
    return false;
  }
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_source_stat(buf, &st) != 0 || zip_source_open(buf) != 0) {
    error = "cannot read the archive back";
    zip_source_free(buf);
    return false;
  }
  out.resize(st.size);
  zip_int64_t got = zip_source_read(buf, out.data(), st.size);
  zip_source_close(buf);
  zip_source_free(buf);
  if (got < 0 || zip_uint64_t(got) != st.size) {
    error = "cannot read the archive back";
    return false;
  }
  return true;
}

std::vector<fs::path> SortedFiles(const fs::path& dir, std::initializer_list<const char*> exts) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return files;
  for (auto& e : fs::recursive_directory_iterator(dir, ec)) {
    if (!e.is_regular_file()) continue;
    std::string ext = e.path().extension().string();
    for (const char* x : exts)
      if (ext == x) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string Generic(const fs::path& p) { return p.generic_string(); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: packer ASSETS_DIR OUT_DIR [EXTRA_RESOURCES_DIR...]\n");
    return 2;
  }
  const fs::path assets = argv[1], out = argv[2];
  std::vector<fs::path> resourceRoots = {assets / "Resources"};
  for (int i = 3; i < argc; ++i) resourceRoots.emplace_back(argv[i]);

  std::map<std::string, Archive> archives;
  bool ok = true;
  auto add = [&](const std::string& name, const std::string& entry, const fs::path& file) {
    auto [it, fresh] = archives.try_emplace(name);
    if (!fresh) {
      std::fprintf(stderr, "packer: %s and %s both map to the archive \"%s%s\"; rename one of them\n",
                   it->second.origin.c_str(), Generic(file).c_str(), name.c_str(), engine::AssetArchive::kExtension);
      ok = false;
      return;
    }
    it->second.name = name;
    it->second.origin = Generic(file);
    it->second.entries.push_back({entry, file});
  };

  for (auto& f : SortedFiles(assets / "Scenes", {".json"})) {
    std::string scene = f.stem().string();
    add(scene, scene + ".json", f);
  }
  for (auto& root : resourceRoots) {
    struct Folder { const char* dir; std::initializer_list<const char*> exts; };
    for (const Folder& folder : {Folder{"Prefabs", {".json"}}, Folder{"BundleAudios", {".wav", ".ogg"}}}) {
      fs::path base = root / folder.dir;
      for (auto& f : SortedFiles(base, folder.exts)) {
        fs::path rel = fs::relative(f, base);
        std::string asset = Generic(rel.parent_path() / rel.stem());
        add(engine::AssetArchive::ArchiveNameFor(asset), Generic(rel), f);
      }
    }
  }
  if (!ok) return 1;

  std::error_code ec;
  fs::create_directories(out, ec);
  std::set<std::string> produced;
  int written = 0;
  for (auto& [name, a] : archives) {
    std::string bytes, error;
    if (!BuildZip(a, bytes, error)) {
      std::fprintf(stderr, "packer: %s: %s\n", a.origin.c_str(), error.c_str());
      return 1;
    }
    std::string file = name + engine::AssetArchive::kExtension;
    produced.insert(file);
    fs::path target = out / file;
    if (fs::exists(target, ec) && ReadFile(target) == bytes) continue;
    // Written beside and renamed, so a reader never sees half an archive.
    fs::path tmp = target;
    tmp += ".tmp";
    {
      std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
      o.write(bytes.data(), std::streamsize(bytes.size()));
      if (!o) {
        std::fprintf(stderr, "packer: cannot write %s\n", Generic(tmp).c_str());
        return 1;
      }
    }
    fs::rename(tmp, target, ec);
    if (ec) {
      std::fprintf(stderr, "packer: cannot write %s: %s\n", Generic(target).c_str(), ec.message().c_str());
      return 1;
    }
    ++written;
  }
  // Files that ship as they are.
  for (auto& f : SortedFiles(assets / "StreamingAssets", {".bundle", ".json", ".txt", ".bytes"})) {
    fs::path rel = fs::relative(f, assets / "StreamingAssets");
    fs::create_directories((out / rel).parent_path(), ec);
    fs::copy_file(f, out / rel, fs::copy_options::overwrite_existing, ec);
    produced.insert(Generic(rel));
  }
  // Archives of assets that were removed since the last build.
  for (auto& e : fs::directory_iterator(out, ec)) {
    std::string file = e.path().filename().string();
    if (e.is_regular_file() && e.path().extension() == engine::AssetArchive::kExtension && !produced.count(file))
      fs::remove(e.path(), ec);
  }
  std::printf("packer: %zu archives (%d rewritten) in %s\n", archives.size(), written, Generic(out).c_str());
  return 0;
}

#include "core/MgrData.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>
#include <unordered_map>

#include "core/App.h"
#include "core/GetAppstore.h"
#include "core/MgrTool.h"
#include "core/WebUrls.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/HttpModule.h"
#include "engine/core/AtomicFile.h"
#include "engine/io/HttpRequest.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/io/Sha256.h"

namespace game {

namespace fs = std::filesystem;
using engine::HttpRequest;
using engine::Routine;

namespace {

constexpr double kRaceBudgetMs = 2000;

std::string DataFolder(const char* name) { return (engine::Engine::Current().Paths().DataDir() / name).string(); }

// A reader (or the next run after a crash) sees the old file or the new one, never half of one;
// the temporary file is made exclusively, never through a link planted in the cache folder.
bool WriteFileAtomic(const std::string& path, const void* data, size_t size, std::string& error) {
  return engine::WriteFileAtomic(path, std::string_view(static_cast<const char*>(data), size), &error);
}

// A cached body is read like a cached picture: a regular file no larger than any answer we take,
// never through a link (a planted link would make an outside file the feed) and never a FIFO.
constexpr size_t kMaxCachedBody = engine::HttpRequest::kDefaultMaxBodyBytes;

std::optional<std::vector<uint8_t>> ReadCacheFile(const std::string& path, size_t maxBytes, std::string& error) {
  auto text = engine::ReadRegularFile(path, maxBytes, &error);
  if (!text) {
    error = path + ": " + error;
    return std::nullopt;
  }
  return std::vector<uint8_t>(text->begin(), text->end());
}

// A regular, non-empty file within the cap (what a usable cached body needs to be); a link is not.
bool HasBody(const std::string& path) {
  std::error_code ec;
  const fs::file_status st = fs::symlink_status(path, ec);
  if (ec || !fs::is_regular_file(st)) return false;
  const auto size = fs::file_size(path, ec);
  return !ec && size > 0 && size <= kMaxCachedBody;
}

// What identifies one version of a file: any write, rename onto it or replacement changes the
// change time or the inode.
struct FileStamp {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  struct timespec ctime {};
  bool operator==(const FileStamp& o) const {
    return dev == o.dev && ino == o.ino && size == o.size && ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
  }
};

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_ctim};
}

// The body each cache file held when this process last wrote it. A server that sends no
// validators answers every load with the whole body; writing and flushing megabytes that are
// already on disk stalled a frame at every rotation of the promotion corner. A file changed,
// replaced or removed since is written again.
struct WrittenBody {
  FileStamp stamp;
  engine::Sha256::Digest digest{};
};
std::unordered_map<std::string, WrittenBody>& WrittenBodies() {
  static std::unordered_map<std::string, WrittenBody> bodies;
  return bodies;
}

bool AlreadyOnDisk(const std::string& path, const engine::Sha256::Digest& digest) {
  auto it = WrittenBodies().find(path);
  if (it == WrittenBodies().end() || it->second.digest != digest) return false;
  const auto stamp = StampOf(path);
  return stamp && *stamp == it->second.stamp;
}

// Writes a cached body unless the very same bytes are there from an earlier write.
bool StoreBody(const std::string& path, const std::vector<uint8_t>& body, std::string& error) {
  const engine::Sha256::Digest digest = engine::Sha256::Hash(body);
  if (AlreadyOnDisk(path, digest)) return true;
  WrittenBodies().erase(path);
  if (!WriteFileAtomic(path, body.data(), body.size(), error)) return false;
  if (auto stamp = StampOf(path); stamp && static_cast<size_t>(stamp->size) == body.size())
    WrittenBodies()[path] = WrittenBody{*stamp, digest};
  return true;
}

std::string RemoveAll(std::string s, const std::string& part) {
  if (part.empty()) return s;
  for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at)) s.erase(at, part.size());
  return s;
}

// One server of the race with its cache files.
struct Racer {
  std::string url;
  MgrData::ConditionalGet get;
  bool got304 = false;
  bool handled = false;  // its outcome was looked at; a finished request counts once
};

// The race's requests. Going out of scope (also when the routine's owner dies mid-race) stops
// every transfer that is still running.
struct RaceState {
  std::vector<Racer> racers;
  ~RaceState() { AbortUnfinished(); }
  void AbortUnfinished() {
    for (auto& r : racers)
      if (r.get.request && r.get.request->IsSent() && !r.get.request->IsDone()) {
        r.get.request->Abort();
        engine::Log::Info("[JsonCodingLoader] request aborted: " + r.url);
      }
  }
};

void SendRacer(Racer& r) {
  engine::HttpModule* http = engine::Engine::Current().Http();
  if (!http) {
    engine::Log::Error("[JsonCodingLoader] HTTP is not available; not sent: " + r.url);
    return;
  }
  engine::Log::Info("[JsonCodingLoader] GET " + r.url + (r.get.meta ? " (conditional)" : ""));
  http->Client().Send(r.get.request);
}

JsonRaceResult ResultFrom(std::vector<uint8_t> bytes, int status, const std::string& etag, const std::string& lastModified,
                          const std::string& url, const std::string& relativePath) {
  JsonRaceResult res;
  res.statusCode = status;
  res.bytes = std::move(bytes);
  res.etag = etag;
  res.lastModified = lastModified;
  res.finalUrl = RemoveAll(url, relativePath);
  return res;
}

// Looks at one finished request; a result when it won.
std::optional<JsonRaceResult> Judge(Racer& r, const std::string& relativePath) {
  HttpRequest& req = *r.get.request;
  const long status = req.StatusCode();
  const bool answered = req.Result() == engine::HttpResult::Success;

  if (answered && status == 200 && !req.Body().empty()) {
    const int64_t now = MgrData::UnixMs();
    MgrData::CacheMeta meta;
    meta.url = r.url;
    meta.etag = req.GetResponseHeader("ETag").value_or("");
    meta.lastModified = req.GetResponseHeader("Last-Modified").value_or("");
    meta.savedAt = now;
    meta.lastCheckedAt = now;
    std::string error;
    // Body first: the side record only ever describes a body that is completely on disk.
    if (r.get.bodyPath.empty()) {
      // No cache folder to be had: the answer is used, not kept.
    } else if (StoreBody(r.get.bodyPath, req.Body(), error)) {
      MgrData::WriteMeta(r.get.metaPath, meta);
    } else {
      engine::Log::Warning("[JsonCodingLoader] 写入缓存失败：" + error);
    }
    return ResultFrom(req.TakeBody(), 200, meta.etag, meta.lastModified, r.url, relativePath);
  }

  if (answered && status == 304) {
    r.got304 = true;
    MgrData::CacheMeta meta = r.get.meta.value_or(MgrData::CacheMeta{r.url, "", "", 0, 0});
    meta.lastCheckedAt = MgrData::UnixMs();
    if (meta.etag.empty()) meta.etag = req.GetResponseHeader("ETag").value_or("");
    if (meta.lastModified.empty()) meta.lastModified = req.GetResponseHeader("Last-Modified").value_or("");
    if (!HasBody(r.get.bodyPath)) {
      // Keeping the validators of a body we no longer have would make every later load ask
      // conditionally, be told 304, and never fetch the feed again. Drop them: the next load asks
      // without validators and gets the whole body.
      std::error_code ec;
      fs::remove(r.get.metaPath, ec);
      r.get.meta.reset();
      engine::Log::Warning("[JsonCodingLoader] 304 without a cached body, validators dropped: " + r.url);
      return std::nullopt;
    }
    MgrData::WriteMeta(r.get.metaPath, meta);
    r.get.meta = meta;
    std::string error;
    auto body = ReadCacheFile(r.get.bodyPath, kMaxCachedBody, error);
    if (!body) {
      engine::Log::Warning("[JsonCodingLoader] 读取本地缓存失败（304）：" + error);
      return std::nullopt;
    }
    if (body->empty()) return std::nullopt;
    return ResultFrom(std::move(*body), 304, meta.etag, meta.lastModified, r.url, relativePath);
  }

  // A feed larger than any we take is worth a line: it is a fault of the server, not of the network.
  if (req.Result() == engine::HttpResult::DataProcessingError)
    engine::Log::Warning("[JsonCodingLoader] the answer of " + r.url + " is refused: " + req.Error());
  // Network error, HTTP error, another status or an empty 200: out of the race.
  return std::nullopt;
}

}  // namespace

const char* MgrData::MapSceneName(MapName m) {
  switch (m) {
    case MapName::game1_feiqishuicheng: return "game1_feiqishuicheng";
    case MapName::game2_aiji: return "game2_aiji";
    case MapName::game3_yezihai: return "game3_yezihai";
    case MapName::game4_redaiyulin: return "game4_redaiyulin";
    case MapName::game5_haidishijie: return "game5_haidishijie";
    case MapName::game6_haishangdongxue: return "game6_haishangdongxue";
  }
  return "";
}

void MgrData::Reflect(engine::TypeBuilder<MgrData>& t) {
  t.Field("SelectMap", &MgrData::SelectMap)
      .Field("hedgeDelayMs", &MgrData::hedgeDelayMs)
      .Method("OpenActionConfigurationUrl", &MgrData::OpenActionConfigurationUrl);
}

std::string MgrData::GetProductICP() { return engine::Engine::Current().Preferences().GetString("product_ICP", ""); }
bool MgrData::SetProductICP(const std::string& icp) {
  // The number comes from a feed: a text no filing number could be is not stored (a cut one would
  // be a wrong number), and never grows the preferences past what they can hold.
  if (icp.size() > kMaxProductICPBytes) {
    engine::Log::Warningf("ICP: a filing number of {} bytes is refused (at most {})", icp.size(), kMaxProductICPBytes);
    return false;
  }
  engine::Engine::Current().Preferences().SetString("product_ICP", icp);
  return true;
}

std::string MgrData::GetAdJsonCacheDir() { return DataFolder("adjsoncache"); }
std::string MgrData::GetAdtopJsonCacheDir() { return DataFolder("adtopjsoncache"); }
std::string MgrData::GetPlusJsonCacheDir() { return DataFolder("plusjsoncache"); }
std::string MgrData::GetGameJsonCacheDir() { return DataFolder("gamejsoncache"); }
std::string MgrData::GetAdTexCacheDir() { return DataFolder("adtexcache"); }
std::string MgrData::GetIconsCacheDir() { return DataFolder("Iconstexcache"); }
std::string MgrData::GetPlusTexCacheDir() { return DataFolder("plustexcache"); }
std::string MgrData::GetGameTexCacheDir() { return DataFolder("gametexcache"); }

std::string MgrData::GetJsonCacheDir(JsonCacheKind kind) {
  switch (kind) {
    case JsonCacheKind::AdJsonCache: return GetAdJsonCacheDir();
    case JsonCacheKind::AdtopJsonCache: return GetAdtopJsonCacheDir();
    case JsonCacheKind::PlusJsonCache: return GetPlusJsonCacheDir();
    case JsonCacheKind::GameJsonCache: return GetGameJsonCacheDir();
  }
  return DataFolder("jsoncache");
}

void MgrData::GetConfigBases(std::string& primary, std::string& backup) {
  primary.clear();
  backup.clear();
  App* app = App::Instance();
  if (!app) {
    engine::Log::Error("[JsonCodingLoader] no root object: no server bases");
    return;
  }
  switch (app->_ExportType) {
    case ExportType::GoogleFree:
    case ExportType::GooglePaid:
      primary = WebUrls::ConfigHostGoogle();
      break;
    case ExportType::AmazonFree:
    case ExportType::AmazonPaid:
      primary = WebUrls::ConfigHostAmazon();
      break;
    case ExportType::HuaWeiFree:
    case ExportType::HuaWeiPaid:
      primary = WebUrls::ConfigHostHuawei();
      backup = WebUrls::ConfigHostHuaweiBackup();
      break;
    case ExportType::ApplePay: {
      const bool china = GetAppstore::IsChine();
      engine::Log::Info(std::string(" ad 是否是中国商店或本地地区设置为中国：") + (china ? "True" : "False"));
      if (china) {
        primary = WebUrls::ConfigHostAppleCn();
        backup = WebUrls::ConfigHostAppleCnBackup();
      } else {
        primary = WebUrls::ConfigHostApple();
        engine::Log::Info("cache primary " + primary);
      }
      break;
    }
  }
}

Routine MgrData::LoadJson(std::string primaryBase, std::vector<std::string> backupBases, std::string relativePath,
                          JsonCacheKind kind, LoadCallback done) {
  std::vector<std::string> urls{CombineUrl(primaryBase, relativePath)};
  for (auto& b : backupBases)
    if (!b.empty()) urls.push_back(CombineUrl(b, relativePath));
  // Values are taken now: the race runs on the caller's component and must not reach back here.
  return LoadJsonRace(hedgeDelayMs, std::move(urls), std::move(relativePath), GetJsonCacheDir(kind), std::move(done));
}

Routine MgrData::LoadJsonRace(int hedgeMs, std::vector<std::string> urls, std::string relativePath, std::string folder,
                              LoadCallback done) {
  const bool cached = UsableCacheFolder(folder);

  RaceState race;
  race.racers.reserve(urls.size());
  auto add = [&](const std::string& url) {
    race.racers.push_back(Racer{url, BuildConditionalGet(url, cached ? folder : std::string())});
    SendRacer(race.racers.back());
  };
  add(urls[0]);
  if (urls.size() > 1) {
    // The primary's head start counts game time: while the game stands, the mirrors wait too.
    if (hedgeMs > 0) co_await engine::WaitForSeconds(hedgeMs / 1000.0);
    for (size_t i = 1; i < urls.size(); ++i) add(urls[i]);
  }

  const double start = engine::Time::RealtimeSinceStartup();
  std::optional<JsonRaceResult> result;
  for (;;) {
    // List order decides between answers that are in by the same poll.
    for (auto& r : race.racers) {
      if (r.handled || !r.get.request->IsDone()) continue;
      r.handled = true;
      result = Judge(r, relativePath);
      if (result) break;
    }
    if (result) break;
    if ((engine::Time::RealtimeSinceStartup() - start) * 1000.0 > kRaceBudgetMs) break;
    co_await engine::NextFrame();
  }

  race.AbortUnfinished();

  if (!result) {
    // A server said 304 but its cached body could not be had at the time; take it if it is there now.
    for (auto& r : race.racers) {
      if (!r.got304 || !HasBody(r.get.bodyPath)) continue;
      std::string error;
      auto body = ReadCacheFile(r.get.bodyPath, kMaxCachedBody, error);
      if (!body || body->empty()) continue;
      CacheMeta meta = r.get.meta ? *r.get.meta : ReadMeta(r.get.metaPath).value_or(CacheMeta{});
      result = ResultFrom(std::move(*body), 304, meta.etag, meta.lastModified, r.url, relativePath);
      break;
    }
  }
  if (!result) {
    engine::Log::Warning("2s 内没有 200 / 可用 304 缓存 → 返回失败占位，请求地址：" + relativePath);
    result = JsonRaceResult{};
  }
  if (done) done(std::move(*result));
}

void MgrData::OpenActionConfigurationUrl(const std::string& actionName) {
  engine::Log::Info("====OpenActionConfigurationUrl:" + actionName);
}

std::string MgrData::CombineUrl(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  size_t end = a.find_last_not_of('/');
  size_t begin = b.find_first_not_of('/');
  std::string left = end == std::string::npos ? "" : a.substr(0, end + 1);
  std::string right = begin == std::string::npos ? "" : b.substr(begin);
  return left + "/" + right;
}

int64_t MgrData::UnixMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string MgrData::Sha256Hex(const std::string& s) { return engine::Sha256::Hex(s); }

std::optional<MgrData::CacheMeta> MgrData::ReadMeta(const std::string& path) {
  auto text = engine::ReadRegularFile(path, kMaxCacheRecordBytes);
  if (!text) return std::nullopt;
  return ParseCacheRecord(*text);
}

std::string MgrData::MetaToJson(const CacheMeta& meta) { return ToJson(meta); }

bool MgrData::WriteMeta(const std::string& path, const CacheMeta& meta) {
  const std::string text = MetaToJson(meta);
  std::string error;
  if (WriteFileAtomic(path, text.data(), text.size(), error)) return true;
  engine::Log::Warning("[JsonCodingLoader] 写入 meta 失败：" + error);
  return false;
}

MgrData::ConditionalGet MgrData::BuildConditionalGet(const std::string& url, const std::string& folder) {
  ConditionalGet get;
  if (!folder.empty()) {
    const std::string digest = Sha256Hex(url);
    get.bodyPath = (fs::path(folder) / (digest + ".bin")).string();
    get.metaPath = (fs::path(folder) / (digest + ".json")).string();
    get.meta = ReadMeta(get.metaPath);
  }
  get.request = HttpRequest::Get(url);
  WebLimits::Apply(*get.request);
  if (get.meta) {
    if (!get.meta->etag.empty()) get.request->SetHeader("If-None-Match", get.meta->etag);
    if (!get.meta->lastModified.empty()) get.request->SetHeader("If-Modified-Since", get.meta->lastModified);
  }
  return get;
}

std::optional<std::string> MgrData::PickImageFormat(const std::vector<std::string>& extensions) {
  if (extensions.empty()) return std::nullopt;
  const std::string& first = extensions.front();
  std::string lower;
  for (char c : first) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (lower == "webp") return std::string("webp");
  return first;
}

bool MgrData::UsableCacheFolder(const std::string& folder) {
  std::string why;
  bool replaced = false;
  const bool ok = engine::EnsureOwnFolder(folder, &why, &replaced);
  if (replaced) engine::Log::Warning("[Cache] the cache folder " + folder + " was a link; made it a folder of its own");
  if (!ok) engine::Log::Warning("[Cache] the cache folder " + folder + " cannot be used (" + why + "); going without it");
  return ok;
}

void MgrData::ClearJsonCaches() {
  for (const std::string& d : {GetAdJsonCacheDir(), GetAdtopJsonCacheDir(), GetPlusJsonCacheDir(), GetGameJsonCacheDir()})
    MgrTool::ClearDirectory(d);
}

void MgrData::ClearImageCaches() {
  for (const std::string& d : {GetAdTexCacheDir(), GetIconsCacheDir(), GetPlusTexCacheDir(), GetGameTexCacheDir()})
    MgrTool::ClearDirectory(d);
}

int MgrData::RemoveStaleCacheTemps() {
  int removed = 0;
  for (const std::string& d : {GetAdJsonCacheDir(), GetAdtopJsonCacheDir(), GetPlusJsonCacheDir(), GetGameJsonCacheDir(),
                               GetJsonCacheDir(static_cast<JsonCacheKind>(-1)), GetAdTexCacheDir(), GetIconsCacheDir(),
                               GetPlusTexCacheDir(), GetGameTexCacheDir()})
    removed += engine::RemoveStaleTempFiles(d);
  if (removed > 0) engine::Log::Infof("[JsonCodingLoader] removed {} unfinished download file(s) left by an earlier run", removed);
  return removed;
}

void MgrData::Awake() { RemoveStaleCacheTemps(); }

ENGINE_REGISTER_COMPONENT(MgrData)

}  // namespace game

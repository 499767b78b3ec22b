/*
 * Loads a picture over HTTP with a disk cache behind it and delivers it as a texture through
 * OnADTextureLoaded. LoadTexture tries the extensions in order and stops at the first that gives a
 * picture. For each it reads the cache record, sends a conditional request, and then decodes the
 * new body or the cached one. The cache holds two files per address, the picture and a JSON record
 * with its validators and real extension. A load that runs to its end delivers once, with null for
 * failure, and listeners such as the icons rely on that to retry.
 */
#include "frontend/promo/ImageLoader.h"

#include <webp/decode.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "core/MgrData.h"
#include "core/WebUrls.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/AtomicFile.h"
#include "engine/io/HttpModule.h"
#include "engine/io/HttpRequest.h"
#include "engine/core/Paths.h"
#include "engine/io/ImageDecoder.h"
#include "engine/io/Sha256.h"

namespace game {

namespace fs = std::filesystem;
using engine::HttpRequest;
using engine::Texture;

namespace {

constexpr const char* kTag = "[ADTextureLoader]";

std::string Lower(std::string s) {
  // The cast matters because tolower is undefined for negative values, which bytes above 0x7F have
  // where char is signed.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Only the text is lowered, so the part has to be passed in lower case.
bool ContainsIgnoreCase(const std::string& text, const std::string& part) { return Lower(text).find(part) != std::string::npos; }

// Owns the request of one extension: a load stopped mid-wait takes its transfer down with it.
struct RequestScope {
  std::shared_ptr<HttpRequest> request;
  ~RequestScope() {
    // A request that was never sent, as when there is no HTTP module, or that has finished has
    // nothing to abort.
    if (request && request->IsSent() && !request->IsDone()) request->Abort();
  }
};

std::optional<std::vector<uint8_t>> ReadCached(const std::string& path, std::string* error) {
  // The same size limit holds for cached files as for downloads, so a body accepted from the
  // network can be read back.
  auto text = engine::ReadRegularFile(path, ImageLoader::kMaxBodyBytes, error);
  if (!text) return std::nullopt;
  return std::vector<uint8_t>(text->begin(), text->end());
}

bool Exists(const std::string& path) {
  std::error_code ec;
  // symlink_status does not follow links, so a link in the cache does not count as a picture. With
  // the error code, a missing file gives false instead of an exception.
  return fs::is_regular_file(fs::symlink_status(path, ec));
}

}  // namespace

std::string ImageLoader::CacheFolder(TexCacheKind kind) {
  switch (kind) {
    case TexCacheKind::AdTexCache: return MgrData::GetAdTexCacheDir();
    case TexCacheKind::IconsCache: return MgrData::GetIconsCacheDir();
    case TexCacheKind::PlusTexCache: return MgrData::GetPlusTexCacheDir();
    case TexCacheKind::GameTexCache: return MgrData::GetGameTexCacheDir();
  }
  // Reached by a kind that has no case above.
  return (engine::Engine::Current().Paths().DataDir() / "texcache").string();
}

// White space goes first, then slashes, both at the ends only: " /icons/ " becomes "icons", while
// "a/b/" keeps its inner slash as "a/b". Text made of nothing else gives an empty string.
std::string ImageLoader::TrimSlashes(const std::string& s) {
  if (s.empty()) return "";
  size_t b = s.find_first_not_of(" \t\r\n\f\v");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n\f\v");
  std::string t = s.substr(b, e - b + 1);
  size_t first = t.find_first_not_of('/');
  if (first == std::string::npos) return "";
  size_t last = t.find_last_not_of('/');
  return t.substr(first, last - first + 1);
}

std::string ImageLoader::Sha256Hex(const std::string& s) { return engine::Sha256::Hex(s); }

std::optional<ImageLoader::CacheMeta> ImageLoader::ReadMeta(const std::string& path) {
  auto text = engine::ReadRegularFile(path, kMaxCacheRecordBytes);
  if (!text) return std::nullopt;
  return ParseImageCacheRecord(*text);
}

std::string ImageLoader::MetaToJson(const CacheMeta& meta) { return ToJson(meta); }

bool ImageLoader::WriteMeta(const std::string& path, const CacheMeta& meta) {
  std::string error;
  // Failure is logged and reported, but LoadTexture ignores the result: the picture is already
  // decoded and can be shown without a record.
  if (engine::WriteFileAtomic(path, MetaToJson(meta), &error)) return true;
  engine::Log::Warning(std::string(kTag) + " 写入 meta 失败：" + error);
  return false;
}

std::optional<std::string> ImageLoader::GetHeader(const HttpRequest& request, const std::string& name) {
  // Lookups ignore case already; the empty answer counts as missing.
  auto v = request.GetResponseHeader(name);
  if (v && !v->empty()) return v;
  return std::nullopt;
}

// The server's type wins over the requested extension: a ".webp" address answered with image/png
// is stored as "png". Searching inside the header value copes with parameters after the type. The
// fallback serves types not listed here.
std::string ImageLoader::ExtFromContentType(const std::string& contentType, const std::string& fallbackExt) {
  if (ContainsIgnoreCase(contentType, "image/webp")) return "webp";
  if (ContainsIgnoreCase(contentType, "image/png")) return "png";
  if (ContainsIgnoreCase(contentType, "image/jpeg") || ContainsIgnoreCase(contentType, "image/jpg")) return "jpg";
  if (fallbackExt.empty()) return "png";
  return Lower(fallbackExt);
}

std::optional<std::string> ImageLoader::ContentTypeFromExt(const std::string& ext) {
  std::string e = Lower(ext);
  if (e == "webp") return std::string("image/webp");
  if (e == "png") return std::string("image/png");
  if (e == "jpg" || e == "jpeg") return std::string("image/jpeg");
  return std::nullopt;
}

// Compares exactly, so callers lower the extension first. The list also limits what a cache record
// can add to a file path.
bool ImageLoader::IsStorableExt(const std::string& ext) {
  return ext == "webp" || ext == "png" || ext == "jpg" || ext == "jpeg";
}

// The name goes into the address without escaping, so characters that would change its path, query
// or fragment are refused, as are blanks and control characters. Bytes above 0x7F pass, so UTF-8
// names work. The length limit counts bytes, not characters.
bool ImageLoader::IsSafeFileName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 200) return false;
  for (unsigned char c : name)
    if (c <= 0x20 || c == 0x7F || c == '/' || c == '\\' || c == '?' || c == '#' || c == '%') return false;
  return true;
}

std::shared_ptr<Texture> ImageLoader::DecodeTexture(const std::string& name, const std::vector<uint8_t>& bytes,
                                                    const std::string& contentType, const std::string& ext) {
  std::string error;
  // Either hint is enough to choose the WebP decoder. LoadTexture derives one hint from the other,
  // so they agree there; a cached file without a usable record has an empty type and goes by
  // extension.
  if (ContainsIgnoreCase(contentType, "image/webp") || Lower(ext) == "webp") {
    auto img = engine::ImageDecoder::DecodeWebP(bytes, &error);
    if (!img) {
      engine::Log::Error(name + "webp转码失败");
      return nullptr;
    }
    return Texture::FromImage(*img);
  }
  auto img = engine::ImageDecoder::DecodePngJpeg(bytes, &error);
  if (!img) {
    engine::Log::Warning(std::string(kTag) + " 解码失败: " + error);
    return nullptr;
  }
  return Texture::FromImage(*img);
}

// Cleans the list, drops duplicates and moves webp to the front if allowed. {".PNG", "webp",
// "png", " jpg "} becomes webp, png, jpg, or png, jpg when webp is not allowed.
std::vector<std::string> ImageLoader::NormalizeExts(const std::vector<std::string>& exts, bool allowWebp) {
  std::vector<std::string> out;
  bool hasWebp = false;
  for (const std::string& raw : exts) {
    std::string e = TrimSlashes(raw);  // white space
    size_t b = e.find_first_not_of('.');
    size_t l = e.find_last_not_of('.');
    e = b == std::string::npos ? "" : Lower(e.substr(b, l - b + 1));
    if (e.empty() || std::find(out.begin(), out.end(), e) != out.end()) continue;
    if (e == "webp") {
      hasWebp = true;
      // Held back from the list here, so that its place does not depend on where it stood in the
      // input.
      continue;
    }
    out.push_back(e);
  }
  if (allowWebp && hasWebp) out.insert(out.begin(), "webp");
  return out;
}

std::shared_ptr<Texture> ImageLoader::DecodeByExt(const std::vector<uint8_t>& bytes, const std::string& ext) {
  std::string error;
  // An exact comparison, so the extension must already be in lower case and without a dot, as
  // NormalizeExts returns it.
  auto img = ext == "webp" ? engine::ImageDecoder::DecodeWebP(bytes, &error) : engine::ImageDecoder::DecodePngJpeg(bytes, &error);
  if (!img) {
    engine::Log::Warning(std::string(kTag) + " 解码失败（." + ext + "）：" + error);
    return nullptr;
  }
  return Texture::FromImage(*img);
}

bool ImageLoader::IsWebPSupported() {
  bool ok = WebPGetDecoderVersion() > 0;
  engine::Log::Infof("是否支持webp ：{}", ok ? "True" : "False");
  return ok;
}

std::string ImageLoader::GetAndroidUserAgent() {
  return "Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/119.0 Mobile Safari/537.36";
}

std::string ImageLoader::UserAgent() {
  return "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/119.0 Safari/537.36 "
         "MolvaretApp/1.0 BoatEngine/1.0";
}

void ImageLoader::Deliver(std::shared_ptr<Texture> tex) { OnADTextureLoaded.Invoke(std::move(tex)); }

// The parameters are values because the routine goes on after the caller's arguments are gone.
engine::Routine ImageLoader::LoadTexture(std::string baseUrl, std::string subPath, std::string fileName,
                                         std::vector<std::string> exts, TexCacheKind kind) {
  // The component can be destroyed during a wait, so it is looked up through this reference again
  // before delivery.
  engine::Ref<ImageLoader> self(this);
  if (baseUrl.empty() || fileName.empty() || exts.empty() || !IsSafeFileName(fileName)) {
    engine::Log::Error(std::string(kTag) + " 参数无效。");
    // Bad arguments are answered with null as well, so a listener is not left waiting.
    if (ImageLoader* me = self.Get()) me->Deliver(nullptr);
    co_return;
  }
  const std::string base = TrimSlashes(baseUrl);
  const std::string sub = TrimSlashes(subPath);
  std::shared_ptr<Texture> result;
  long lastStatus = -1;
  std::optional<std::string> lastError;
  bool requested = false;

  for (const std::string& ext : exts) {
    const std::string folder = CacheFolder(kind);
    // Joined without doubled slashes: base "b/", sub "/icons/", file "cat" and "webp" give
    // "b/icons/cat.webp". An empty sub path drops out together with its slash.
    const std::string url = base + "/" + (sub.empty() ? "" : sub + "/") + fileName + "." + ext;
    // Cache files are named after the whole address, so the same picture name from another server
    // or with another extension has its own entry, and the file name itself never reaches the
    // disk.
    const std::string digest = Sha256Hex(url);
    const std::string metaPath = (fs::path(folder) / (digest + ".json")).string();
    std::error_code ec;
    // A folder we cannot have (a file in its place) is not read from or written to.
    const bool cacheOk = MgrData::UsableCacheFolder(folder);
    std::optional<CacheMeta> meta = cacheOk ? ReadMeta(metaPath) : std::nullopt;
    // The record's extension names a file: anything but a picture extension is not trusted.
    const bool metaExtOk = meta && !meta->ext.empty() && IsStorableExt(Lower(meta->ext));
    // The stored extension can differ from the requested one: if a webp address was answered with
    // a png, the body lies under ".png". Without a usable record the requested extension is tried.
    const std::string cachedExt = metaExtOk ? Lower(meta->ext) : ext;
    const bool cachedExtOk = IsStorableExt(Lower(cachedExt));
    const std::string cachedPath = (fs::path(folder) / (digest + "." + cachedExt)).string();
    // Gives a type only when the record supplied the extension; otherwise it is empty and the
    // decoder is chosen by extension.
    auto cachedType = [&]() -> std::string { return meta && metaExtOk ? ContentTypeFromExt(cachedExt).value_or("") : ""; };

    RequestScope scope{HttpRequest::Get(url)};
    HttpRequest& req = *scope.request;
    WebLimits::Apply(req);
    req.SetMaxBodyBytes(kMaxBodyBytes);
    req.SetHeader("Accept", "image/webp,image/*;q=0.8,*/*;q=0.5");
    req.SetHeader("User-Agent", UserAgent());
    // Sending the validators lets the server answer 304 without a body if the cached copy is still
    // current.
    if (meta) {
      if (!meta->etag.empty()) req.SetHeader("If-None-Match", meta->etag);
      if (!meta->lastModified.empty()) req.SetHeader("If-Modified-Since", meta->lastModified);
    }
    engine::HttpModule* http = engine::Engine::Current().Http();
    if (http) {
      http->Client().Send(scope.request);
      requested = true;
      co_await engine::WaitFor(scope.request);
    }
    // Without an HTTP module the status is -1 and the request counts as unanswered, so the cached
    // copy is still tried below.
    const long status = http ? req.StatusCode() : -1;
    lastStatus = status;
    lastError = http ? req.Error() : std::string("HTTP is not available");
    engine::Log::Infof("{} : {}", fileName, status);

    const bool answered = http && req.Result() == engine::HttpResult::Success;
    // Reads the cached copy without asking whether it is current. It returns null if the folder,
    // the extension, the file or the decoding fails, and the loop then moves on.
    auto fallback = [&]() -> std::shared_ptr<Texture> {
      if (!cacheOk || !cachedExtOk || !Exists(cachedPath)) return nullptr;
      auto bytes = ReadCached(cachedPath, nullptr);
      if (!bytes) return nullptr;
      return DecodeTexture(fileName, *bytes, cachedType(), cachedExt);
    };

    if (answered && (status == 200 || status == 0)) {
      if (!req.Body().empty()) {
        const std::string contentType = GetHeader(req, "Content-Type").value_or("");
        const std::string storedExt = ExtFromContentType(contentType, ext);
        // Decoded first: a body that is not a picture must not replace the copy we have.
        std::shared_ptr<Texture> tex = DecodeTexture(fileName, req.Body(), contentType, storedExt);
        if (tex) {
          if (cacheOk && IsStorableExt(storedExt)) {
            std::string error;
            // Uses the extension of this answer, not cachedExt, and the fresh record below names
            // the same one, so the next load finds this body.
            const std::string bodyPath = (fs::path(folder) / (digest + "." + storedExt)).string();
            CacheMeta fresh{url, GetHeader(req, "ETag").value_or(""), GetHeader(req, "Last-Modified").value_or(""), storedExt,
                            MgrData::UnixMs()};
            const std::string_view body(reinterpret_cast<const char*>(req.Body().data()), req.Body().size());
            // Body first: the side record only ever describes a body that is completely on disk.
            if (engine::WriteFileAtomic(bodyPath, body, &error)) {
              WriteMeta(metaPath, fresh);
            } else {
              engine::Log::Warningf("{}{} 写缓存或解码失败：{}", status, kTag, error);
            }
          }
          // Set whether or not the cache could be written: a full disk does not keep the picture
          // from being shown.
          result = tex;
        } else {
          engine::Log::Warningf("{}{} 写缓存或解码失败：{}", status, kTag, "not a picture");
          if (auto old = fallback()) {
            engine::Log::Warningf("{}{} 网络失败({})，使用本地缓存回退。", status, kTag, status);
            result = old;
          }
        }
      }
    } else if (answered && status == 304) {
      // The server confirmed the copy, so it is used as it stands and the record is left
      // unchanged.
      if (cacheOk && cachedExtOk && Exists(cachedPath)) {
        std::string error;
        auto bytes = ReadCached(cachedPath, &error);
        std::shared_ptr<Texture> tex = bytes ? DecodeTexture(fileName, *bytes, cachedType(), cachedExt) : nullptr;
        if (tex) {
          result = tex;
        } else {
          engine::Log::Warningf("{}{} 读取缓存或解码失败：{}", status, kTag, bytes ? "not a picture" : error);
        }
      } else {
        engine::Log::Warningf("{}{} 收到 304 但未找到缓存文件，尝试下一扩展。", status, kTag);
        // Validators of a body we no longer have would be answered 304 forever: drop them, so the
        // next load asks for the whole picture.
        fs::remove(metaPath, ec);
      }
    } else if (auto old = fallback()) {
      // Covers the other statuses, failed transfers and a missing HTTP module, which is how
      // pictures still appear offline once cached.
      engine::Log::Warningf("{}{} 网络失败({})，使用本地缓存回退。", status, kTag, status);
      result = old;
    }
    // The order of exts is therefore the order of preference, and later extensions are not
    // requested.
    if (result) break;
  }

  if (result) {
    result->SetName(fileName);
  } else {
    // Status and error come from the last extension tried; earlier ones appear only in the log
    // lines of their own round.
    std::string why = requested ? "HTTP " + std::to_string(lastStatus) + " " + lastError.value_or("") : "未发起请求";
    engine::Log::Error(fileName + std::string(kTag) + " 加载失败：" + why);
  }
  // If the component is gone, the texture is dropped without a call to listeners.
  if (ImageLoader* me = self.Get()) me->Deliver(result);
}

ENGINE_REGISTER_COMPONENT(ImageLoader)

}  // namespace game

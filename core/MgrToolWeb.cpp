// The web and file helpers of MgrTool.
#include <filesystem>
#include <system_error>

#include "core/MgrTool.h"
#include "core/WebUrls.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/io/HttpModule.h"
#include "engine/io/HttpRequest.h"
#include "engine/io/UrlEscape.h"

namespace game {

using engine::HttpRequest;
using engine::Routine;
namespace fs = std::filesystem;

namespace {

// Owns a request for the life of a routine: a routine stopped mid-wait (scene change, destroyed
// owner) takes its transfer down with it instead of leaving it running unseen.
class RequestScope {
 public:
  explicit RequestScope(std::shared_ptr<HttpRequest> r) : request_(std::move(r)) {}
  ~RequestScope() {
    if (request_ && request_->IsSent() && !request_->IsDone()) request_->Abort();
  }
  RequestScope(const RequestScope&) = delete;
  RequestScope& operator=(const RequestScope&) = delete;
  HttpRequest& operator*() const { return *request_; }
  HttpRequest* operator->() const { return request_.get(); }
  const std::shared_ptr<HttpRequest>& Get() const { return request_; }

 private:
  std::shared_ptr<HttpRequest> request_;
};

// Sends the request with the game's web limits; false (with the reason logged) when no HTTP service runs.
bool Send(const std::shared_ptr<HttpRequest>& r) {
  WebLimits::Apply(*r);
  engine::HttpModule* http = engine::Engine::Current().Http();
  if (!http) {
    engine::Log::Errorf("HTTP is not available; request to {} not sent", r->Url());
    return false;
  }
  http->Client().Send(r);
  return true;
}

// Network errors, HTTP error statuses and bodies that could not be taken (over the size cap).
bool Failed(const HttpRequest& r) { return r.Result() != engine::HttpResult::Success; }

std::string ErrorText(const HttpRequest& r) {
  return r.Error().empty() ? std::string(engine::ToString(r.Result())) : r.Error();
}

const char* kNoService = "HTTP is not available";

}  // namespace

namespace {
// Sends the request and reports (error, text) to the callback once it ends.
Routine SendAndReport(std::shared_ptr<HttpRequest> r, MgrTool::WebCallback callback) {
  RequestScope request(std::move(r));
  if (!Send(request.Get())) {
    if (callback) callback(std::string(kNoService), std::nullopt);
    co_return;
  }
  co_await engine::WaitFor(request.Get());
  if (Failed(*request)) {
    engine::Log::Error(ErrorText(*request));
    if (callback) callback(ErrorText(*request), std::nullopt);
  } else if (callback) {
    callback(std::nullopt, request->Text());
  }
}
}  // namespace

Routine MgrTool::GetRequestRoutine(std::string url, std::optional<WebFields> query, WebCallback callback) {
  if (query) {
    // Escaped, so that a value holding "&" or "=" can never add or change parameters.
    url += "?";
    for (auto& [key, value] : *query) url += engine::EscapeUrlQuery(key) + "=" + engine::EscapeUrlQuery(value) + "&";
  }
  return SendAndReport(HttpRequest::Get(url), std::move(callback));
}

Routine MgrTool::PostFormRoutine(std::string url, WebFields form, WebCallback callback) {
  return SendAndReport(HttpRequest::PostForm(url, form), std::move(callback));
}

void MgrTool::PostForm(std::string url, WebFields form, TextCallback success, TextCallback failure) {
  auto split = [success = std::move(success), failure = std::move(failure)](const std::optional<std::string>& error,
                                                                           const std::optional<std::string>& text) {
    if (error && !error->empty()) {
      if (failure) failure(*error);
    } else if (text && !text->empty()) {
      if (success) success(*text);
    } else if (failure) {
      failure("服务器返回数据为空！");
    }
  };
  StartRoutine(PostFormRoutine(std::move(url), std::move(form), std::move(split)));
}

Routine MgrTool::PostFormTextRoutine(std::string url, WebFields form, TextCallback callback) {
  RequestScope request(HttpRequest::PostForm(url, form));
  if (!Send(request.Get())) co_return;
  co_await engine::WaitFor(request.Get());
  if (Failed(*request)) {
    engine::Log::Error(ErrorText(*request));
  } else if (callback) {
    callback(request->Text());
  }
}

Routine MgrTool::PostJsonRoutine(std::string url, std::string json, std::string auth, AuthHeaderType header,
                                 TextCallback success, TextCallback error) {
  RequestScope request(HttpRequest::PostJson(url, json));
  if (!auth.empty()) {
    if (header == AuthHeaderType::token) request->SetHeader("token", auth);
    else if (header == AuthHeaderType::loginSession) request->SetHeader("loginSession", auth);
  }
  if (!Send(request.Get())) {
    if (error) error(kNoService);
    co_return;
  }
  co_await engine::WaitFor(request.Get());
  if (Failed(*request)) {
    engine::Log::Error(ErrorText(*request));
    if (error) error(ErrorText(*request));
  } else if (success) {
    success(request->Text());
  }
}

std::optional<std::vector<uint8_t>> MgrTool::ReadFileBytes(const std::string& path) {
  engine::Log::Info(" texture path:   " + path);
  // Cached pictures live in the data folder: a FIFO there must not hang the read, nor a link or a
  // huge file make it read something else or without end.
  std::string why;
  auto text = engine::ReadRegularFile(path, HttpRequest::kDefaultMaxBodyBytes, &why);
  if (!text) {
    engine::Log::Warning("Cannot read " + path + ": " + why);
    return std::nullopt;
  }
  engine::Log::Infof("{} bytes", text->size());
  return std::vector<uint8_t>(text->begin(), text->end());
}

void MgrTool::ClearDirectory(const std::string& folder) {
  std::error_code ec;
  // symlink_status: a link named as the folder is not a folder to empty.
  if (!fs::is_directory(fs::symlink_status(folder, ec))) {
    engine::Log::Warning("目标目录不存在: " + folder);
    return;
  }
  auto fail = [](const std::error_code& e) { engine::Log::Error("删除过程中出现错误: " + e.message()); };

  std::vector<fs::path> files, folders;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // A link to a folder elsewhere is a file here: deleting it must never reach what it points at.
    fs::file_status st = it->symlink_status(ec);
    if (ec) break;
    (fs::is_directory(st) ? folders : files).push_back(it->path());
  }
  if (ec) return fail(ec);

  for (auto& f : files) {
    fs::remove(f, ec);
    if (ec) return fail(ec);
    engine::Log::Info("已删除文件: " + f.string());
  }
  for (auto& d : folders) {
    // remove_all does not follow links inside the sub-folder either.
    fs::remove_all(d, ec);
    if (ec) return fail(ec);
    engine::Log::Info("已删除目录: " + d.string());
  }
}

}  // namespace game

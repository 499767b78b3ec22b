// One HTTP (or file URL) transfer, run by an HttpClient on libcurl's multi interface.
//
// Build it with Get / PostForm / PostJson, set options, hand it to HttpClient::Send, then read the
// outcome once IsDone(). The client advances transfers only in Poll (once a frame), so a request is
// never done inside Send. Keeping the shared_ptr keeps the result; dropping it disposes the request.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class HttpClient;

// The outcome kinds of a finished request.
enum class HttpResult {
  InProgress,           // not done yet
  Success,              // a response arrived with a status below 400 (file URLs report status 0)
  ConnectionError,      // no response: refused, unreachable, time-out, refused redirect, aborted
  ProtocolError,        // the server answered with status 400 or above
  DataProcessingError,  // a response arrived but its body could not be taken (over the size cap)
};

const char* ToString(HttpResult r);

// Ordered form fields, encoded as application/x-www-form-urlencoded.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

// An AsyncOperation, so a routine can `co_await WaitFor(request)`.
class HttpRequest : public AsyncOperation, public std::enable_shared_from_this<HttpRequest> {
 public:
  static constexpr size_t kDefaultMaxBodyBytes = 8u << 20;  // 8 MiB
  static constexpr int kDefaultRedirectLimit = 32;

  static std::shared_ptr<HttpRequest> Get(std::string url);
  static std::shared_ptr<HttpRequest> PostForm(std::string url, const HttpForm& form);
  // POST of UTF-8 JSON text with "Content-Type: application/json".
  static std::shared_ptr<HttpRequest> PostJson(std::string url, std::string_view json);
  // POST of raw bytes with the given content type.
  static std::shared_ptr<HttpRequest> Post(std::string url, std::vector<uint8_t> body, std::string contentType);

  ~HttpRequest() override;
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  // --- options; only before Send ---
  // Adds a request header. Control characters (below 0x20 and 0x7F) are removed from name and
  // value, so a header can never smuggle in another line; a name left empty is refused and logged.
  void SetHeader(std::string_view name, std::string_view value);
  // Whole-transfer time-out in seconds; 0 means none.
  void SetTimeout(double seconds) { timeoutSeconds_ = seconds; }
  // Time-out of the connection phase alone (name lookup and connect) in seconds; 0 keeps libcurl's.
  void SetConnectTimeout(double seconds) { connectTimeoutSeconds_ = seconds; }
  // Redirects followed at most; 0 follows none (the 3xx answer is the result). Redirects are only
  // ever followed to https URLs; any other target ends the request with a connection error.
  void SetRedirectLimit(int limit) { redirectLimit_ = limit < 0 ? 0 : limit; }
  // Body bytes accepted at most; a larger body aborts the download with DataProcessingError.
  void SetMaxBodyBytes(size_t bytes) { maxBodyBytes_ = bytes; }
  // Lets this request read file:// URLs (asset archives). Off by default.
  void SetAllowFileUrls(bool allow) { allowFile_ = allow; }

  // --- state and outcome ---
  const std::string& Url() const { return url_; }
  const std::string& Method() const { return method_; }
  bool IsSent() const { return sent_; }
  bool IsDone() const override { return result_ != HttpResult::InProgress; }
  HttpResult Result() const { return result_; }
  // A network-level failure (the "network error" of callers).
  bool IsNetworkError() const { return result_ == HttpResult::ConnectionError; }
  // The server answered with an error status (the "HTTP error" of callers).
  bool IsHttpError() const { return result_ == HttpResult::ProtocolError; }
  // Status of the final response; 0 before a response and for file URLs.
  long StatusCode() const { return status_; }
  // Human-readable error text, empty on success.
  const std::string& Error() const { return error_; }
  // Response header of the final response, looked up ignoring case. For a repeated header the
  // last one wins.
  std::optional<std::string> GetResponseHeader(std::string_view name) const;
  const std::vector<std::pair<std::string, std::string>>& ResponseHeaders() const { return responseHeaders_; }
  const std::vector<uint8_t>& Body() const { return body_; }
  // Moves the body out to a caller that keeps it; Body() is empty afterwards.
  std::vector<uint8_t> TakeBody() { return std::move(body_); }
  std::string Text() const { return std::string(body_.begin(), body_.end()); }
  uint64_t DownloadedBytes() const { return body_.size(); }
  // 0..1: received / announced length while running (0 when the length is unknown), 1 once done.
  float DownloadProgress() const;
  float Progress() const override { return DownloadProgress(); }
  // Stops the transfer at once; the request ends with ConnectionError "Request aborted".
  // Harmless when already done.
  void Abort();

 private:
  friend class HttpClient;
  HttpRequest(std::string url, std::string method);
  void Finish(HttpResult r, std::string error);

  static size_t OnWrite(char* data, size_t size, size_t n, void* self);
  static size_t OnHeader(char* data, size_t size, size_t n, void* self);

  std::string url_;
  std::string method_;
  std::vector<std::pair<std::string, std::string>> headers_;
  std::vector<uint8_t> postBody_;
  std::string contentType_;
  double timeoutSeconds_ = 0;
  double connectTimeoutSeconds_ = 0;
  int redirectLimit_ = kDefaultRedirectLimit;
  size_t maxBodyBytes_ = kDefaultMaxBodyBytes;
  bool allowFile_ = false;

  bool sent_ = false;
  bool bodyTooLarge_ = false;
  HttpResult result_ = HttpResult::InProgress;
  long status_ = 0;
  std::string error_;
  std::string statusLine_;
  std::vector<std::pair<std::string, std::string>> responseHeaders_;
  std::vector<uint8_t> body_;
  void* easy_ = nullptr;          // CURL*, owned while sent
  void* curlHeaders_ = nullptr;   // curl_slist*
  char curlError_[256] = {};
  HttpClient* client_ = nullptr;  // set while the client runs the transfer
};

}  // namespace engine

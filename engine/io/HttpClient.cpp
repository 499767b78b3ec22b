/*
 * Turns each HttpRequest into a curl easy handle on one shared multi handle and drives them all
 * from Poll. Send configures and queues a transfer; during a later Poll curl calls back into the
 * request to fill its headers and body, and Poll maps the outcome to an HttpResult before Remove
 * lets the request go. curl holds raw pointers into the request, so active_ keeps it alive by
 * shared_ptr for as long as its handle is attached.
 */
#include "engine/io/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {
void GlobalInit() {
  // Thread-safe since curl 7.84; the static makes it once per process.
  static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)done;
}

bool IsFileUrl(const std::string& url) {
  return url.size() >= 7 && std::equal(url.begin(), url.begin() + 7, "file://", [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}
}  // namespace

HttpClient::HttpClient() {
  GlobalInit();
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Loops over a copy, since Abort calls Remove, which erases from active_. This also detaches
  // each easy handle before the multi handle is cleaned up.
  for (auto& r : std::vector(active_)) r->Abort();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpClient::Send(const std::shared_ptr<HttpRequest>& request) {
  if (!request) return;
  HttpRequest& r = *request;
  if (r.sent_) {
    Log::Warningf("HTTP request to {} was already sent", r.url_);
    return;
  }
  // Set before the refusals below, so a refused request counts as sent and cannot be sent again.
  r.sent_ = true;
  const bool file = IsFileUrl(r.url_);
  if (file && !r.allowFile_) {
    failed_.push_back({request, "file URLs are not allowed for this request"});
    return;
  }
  if (!file && !reachable_) {
    failed_.push_back({request, "Cannot connect to destination host: network unreachable"});
    return;
  }

  CURL* e = curl_easy_init();
  r.easy_ = e;
  curl_easy_setopt(e, CURLOPT_URL, r.url_.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, r.allowFile_ ? "http,https,file" : "http,https");
  // Stricter than the first URL: even an http request may only be redirected to https. Poll has
  // its own error text for a refused target.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r.curlError_);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpRequest::OnWrite);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &r);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &HttpRequest::OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &r);
  // Poll gets from a finished easy handle back to its request through this pointer.
  curl_easy_setopt(e, CURLOPT_PRIVATE, &r);
  // An announced length over the cap fails before any body byte; chunked bodies are cut in OnWrite.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBodyBytes_));
  // Seconds become milliseconds, so 2.5 gives 2500. Zero or less leaves curl's default, which is
  // no overall limit.
  if (r.timeoutSeconds_ > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds_ * 1000.0));
  if (r.connectTimeoutSeconds_ > 0)
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeoutSeconds_ * 1000.0));
  // With a limit of 0 redirects are not followed, and a 302 then ends as Success in Poll, being
  // below 400.
  if (r.redirectLimit_ > 0) {
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(r.redirectLimit_));
  }
  if (r.method_ == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // curl does not copy this buffer, so postBody_ must stay unchanged until the transfer ends.
    // The explicit size lets the body contain zero bytes.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.postBody_.data());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.postBody_.size()));
  }
  curl_slist* list = nullptr;
  if (!r.contentType_.empty()) list = curl_slist_append(list, ("Content-Type: " + r.contentType_).c_str());
  for (auto& [n, v] : r.headers_)
    // "Name;" is curl's way to send a header with an empty value.
    list = curl_slist_append(list, (v.empty() ? n + ";" : n + ": " + v).c_str());
  if (r.method_ == "POST") list = curl_slist_append(list, "Expect:");  // no 100-continue round trip
  // curl does not copy the list either; the request owns it and frees it in its destructor.
  r.curlHeaders_ = list;
  if (list) curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);

  r.client_ = this;
  active_.push_back(request);
  curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
}

// Shared by Poll and Abort. Clearing client_ keeps the request from calling back into a client
// that no longer holds it.
void HttpClient::Remove(HttpRequest* r) {
  if (r->easy_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(r->easy_));
  r->client_ = nullptr;
  // Erase last: this may drop the final reference to the request.
  auto it = std::find_if(active_.begin(), active_.end(), [r](auto& p) { return p.get() == r; });
  if (it != active_.end()) {
    // Moved out first, so that a last reference drops after the vector has finished erasing.
    auto keep = std::move(*it);
    active_.erase(it);
  }
}

// Refused requests that were aborted while waiting keep their abort error, because only those not
// yet done are finished here.
void HttpClient::Poll(int waitMs) {
  // Requests refused at Send end here, so that no request is ever done inside Send.
  for (auto& [r, error] : std::exchange(failed_, {}))
    if (!r->IsDone()) r->Finish(HttpResult::ConnectionError, std::move(error));
  if (active_.empty()) return;
  auto* m = static_cast<CURLM*>(multi_);
  if (waitMs > 0) curl_multi_poll(m, nullptr, 0, waitMs, nullptr);
  int running = 0;
  curl_multi_perform(m, &running);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(m, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    HttpRequest* r = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&r));
    if (!r) continue;
    CURLcode code = msg->data.result;
    long status = 0;
    // Stays 0 for file URLs, which therefore pass the status test below.
    curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
    r->status_ = status;
    // Tested first, because a body cut off in OnWrite reaches here as a plain curl write error.
    if (r->bodyTooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
      r->Finish(HttpResult::DataProcessingError,
                "Response body exceeds the limit of " + std::to_string(r->maxBodyBytes_) + " bytes");
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
      r->Finish(HttpResult::ConnectionError, "Request timeout");
    } else if (code == CURLE_UNSUPPORTED_PROTOCOL && status >= 300 && status < 400) {
      // A 3xx status shows that a server answered first; an unsupported scheme in the original URL
      // has no status and takes the general branch.
      r->Finish(HttpResult::ConnectionError, "Redirect refused: only https targets are followed");
    } else if (code == CURLE_TOO_MANY_REDIRECTS) {
      r->Finish(HttpResult::ConnectionError, "Redirect limit exceeded");
    } else if (code != CURLE_OK) {
      std::string detail = r->curlError_[0] ? r->curlError_ : curl_easy_strerror(code);
      r->Finish(HttpResult::ConnectionError, detail);
    } else if (status >= 400) {
      r->Finish(HttpResult::ProtocolError, r->statusLine_.empty() ? "HTTP " + std::to_string(status) : r->statusLine_);
    } else {
      r->Finish(HttpResult::Success, "");
    }
    // Must come last: it can destroy the request, and msg does not outlive the handle's removal.
    Remove(r);
  }
}

}  // namespace engine

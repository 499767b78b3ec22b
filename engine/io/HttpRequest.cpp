/*
 * Holds what one HTTP request sends and what comes back, while HttpClient runs the transfer. The
 * factories and SetHeader fill in the sending side before Send. curl then calls OnHeader and
 * OnWrite during the client's poll to collect the response, and Finish records the outcome. Abort
 * can end a request early and detaches it from its client if it is running.
 */
#include "engine/io/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/io/HttpClient.h"

namespace engine {

const char* ToString(HttpResult r) {
  switch (r) {
    case HttpResult::InProgress: return "InProgress";
    case HttpResult::Success: return "Success";
    case HttpResult::ConnectionError: return "ConnectionError";
    case HttpResult::ProtocolError: return "ProtocolError";
    case HttpResult::DataProcessingError: return "DataProcessingError";
  }
  return "?";
}

namespace {

// Drops bytes below 0x20 and 0x7F, so a header cannot spill onto a second line: "a\r\nB: c"
// becomes "aB: c". Bytes from 0x80 up stay, which keeps UTF-8 text whole.
std::string StripControl(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u != 0x7F) out.push_back(c);
  }
  return out;
}

// Text of blanks alone gives an empty string: the first loop moves a up to b, and the second then
// has nothing to do.
std::string Trim(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r' || s[a] == '\n')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r' || s[b - 1] == '\n')) --b;
  return std::string(s.substr(a, b - a));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal reads as many characters from b as a has. The
  // casts matter since tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Form encoding of one key or value: unreserved characters as they are, the rest as %XX.
std::string FormEscape(std::string_view s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (char c : s) {
    auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(c);
    } else {
      out.push_back('%');
      // High four bits first: a space is 0x20 and gives "%20", not the "+" that some form encoders
      // write.
      out.push_back(hex[u >> 4]);
      out.push_back(hex[u & 15]);
    }
  }
  return out;
}

}  // namespace

HttpRequest::HttpRequest(std::string url, std::string method) : url_(std::move(url)), method_(std::move(method)) {}

HttpRequest::~HttpRequest() {
  // The client holds a shared_ptr while the transfer runs, so a live transfer never gets here;
  // what is left to free is an unsent or finished request's headers.
  if (curlHeaders_) curl_slist_free_all(static_cast<curl_slist*>(curlHeaders_));
  if (easy_) curl_easy_cleanup(static_cast<CURL*>(easy_));
}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url) {
  return std::shared_ptr<HttpRequest>(new HttpRequest(std::move(url), "GET"));
}

std::shared_ptr<HttpRequest> HttpRequest::PostForm(std::string url, const HttpForm& form) {
  std::string body;
  for (auto& [k, v] : form) {
    // Each pair adds at least "=", so an empty body means the first pair. The pairs a=1 and b="x
    // y" give "a=1&b=x%20y".
    if (!body.empty()) body.push_back('&');
    body += FormEscape(k) + "=" + FormEscape(v);
  }
  return Post(std::move(url), std::vector<uint8_t>(body.begin(), body.end()), "application/x-www-form-urlencoded");
}

std::shared_ptr<HttpRequest> HttpRequest::PostJson(std::string url, std::string_view json) {
  return Post(std::move(url), std::vector<uint8_t>(json.begin(), json.end()), "application/json");
}

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, std::vector<uint8_t> body, std::string contentType) {
  auto r = std::shared_ptr<HttpRequest>(new HttpRequest(std::move(url), "POST"));
  r->postBody_ = std::move(body);
  r->contentType_ = std::move(contentType);
  return r;
}

// Setting a name again replaces its value, whatever the letter case. The request must not have
// been sent, since Send has by then built curl's header list.
void HttpRequest::SetHeader(std::string_view name, std::string_view value) {
  if (sent_) {
    Log::Warningf("HTTP header \"{}\" set after the request was sent; ignored", StripControl(name));
    return;
  }
  // Control characters go first, then the blanks at the ends, so a name made only of these is
  // refused as empty.
  std::string n = Trim(StripControl(name)), v = Trim(StripControl(value));
  if (n.empty()) {
    Log::Warning("HTTP header with an empty name refused");
    return;
  }
  // Kept apart from headers_ so that Send writes one Content-Type line, with this value in place
  // of the one the factory chose.
  if (EqualsIgnoreCase(n, "Content-Type")) {
    contentType_ = v;
    return;
  }
  for (auto& h : headers_)
    if (EqualsIgnoreCase(h.first, n)) {
      // The name keeps the spelling and position of its first use.
      h.second = v;
      return;
    }
  headers_.emplace_back(std::move(n), std::move(v));
}

std::optional<std::string> HttpRequest::GetResponseHeader(std::string_view name) const {
  // Searches from the end, so the last of several headers with the same name wins.
  for (auto it = responseHeaders_.rbegin(); it != responseHeaders_.rend(); ++it)
    if (EqualsIgnoreCase(it->first, name)) return it->second;
  return std::nullopt;
}

// The share of the announced length received so far: 300 of 1200 bytes gives 0.25. A finished
// request gives 1 even if it failed.
float HttpRequest::DownloadProgress() const {
  if (IsDone()) return 1.0f;
  if (!easy_) return 0.0f;
  curl_off_t total = -1;
  curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // With no announced length curl reports -1, so progress stays at 0 until the request is done.
  if (total <= 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(double(body_.size()) / double(total)));
}

void HttpRequest::Abort() {
  if (IsDone()) return;
  // Null if the request was never sent or was refused at Send; finishing it is then enough.
  HttpClient* client = client_;
  Finish(HttpResult::ConnectionError, "Request aborted");
  // Last step, because Remove may drop the final reference and destroy this object.
  if (client) client->Remove(this);
}

// Overwrites any earlier outcome without a test, so callers must make sure the request is not done
// yet.
void HttpRequest::Finish(HttpResult r, std::string error) {
  result_ = r;
  error_ = std::move(error);
}

size_t HttpRequest::OnWrite(char* data, size_t size, size_t n, void* self) {
  auto* r = static_cast<HttpRequest*>(self);
  size_t bytes = size * n;
  // Checked before appending, so the body never grows past the cap: with a cap of 100 and 90 bytes
  // held, a chunk of 20 is refused whole and 90 remain.
  if (r->body_.size() + bytes > r->maxBodyBytes_) {
    r->bodyTooLarge_ = true;
    return 0;  // curl stops the transfer with a write error
  }
  if (r->body_.empty() && r->easy_) {
    // Room for the announced length at once (within the cap): a body of megabytes grown chunk by
    // chunk was copied and its memory touched several times over.
    curl_off_t announced = -1;
    curl_easy_getinfo(static_cast<CURL*>(r->easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // Without a known length nothing is reserved and the vector grows as chunks arrive.
    if (announced > 0 && static_cast<uint64_t>(announced) <= r->maxBodyBytes_) r->body_.reserve(static_cast<size_t>(announced));
  }
  const auto* from = reinterpret_cast<const uint8_t*>(data);
  r->body_.insert(r->body_.end(), from, from + bytes);
  return bytes;
}

// curl passes one complete header line per call, line ending included, which Trim removes.
size_t HttpRequest::OnHeader(char* data, size_t size, size_t n, void* self) {
  auto* r = static_cast<HttpRequest*>(self);
  std::string_view line(data, size * n);
  if (line.starts_with("HTTP/")) {
    // A new response begins (after a redirect or a 100 Continue): only the final one counts.
    r->responseHeaders_.clear();
    // Poll uses this line as the error text for statuses from 400 up, such as "HTTP/1.1 404 Not
    // Found".
    r->statusLine_ = Trim(line);
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    r->responseHeaders_.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }
  // Any other count would make curl fail the transfer, so lines that are not stored, like the
  // blank one ending the headers, are also reported as consumed.
  return size * n;
}

}  // namespace engine

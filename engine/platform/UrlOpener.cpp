#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// An app's package name: "com.example.boat".
bool IsPackage(std::string_view s) {
  if (s.empty() || s.front() == '.' || s.back() == '.') return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return IsAlnum(c) || c == '.' || c == '_'; });
}

// Further query parameters: "&name=value" with plain characters only.
bool IsPlainQuery(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return IsAlnum(c) || std::strchr("._-~=&%+", c); });
}

// "<prefix><package>[&more]", the shape of the Android stores' app pages.
bool IsPackageLink(std::string_view rest, std::string_view prefix) {
  if (!rest.starts_with(prefix)) return false;
  rest.remove_prefix(prefix.size());
  auto amp = rest.find('&');
  return IsPackage(rest.substr(0, amp)) && (amp == std::string_view::npos || IsPlainQuery(rest.substr(amp)));
}

// "//host/.../app/...[?query]": an App Store page.
bool IsAppStoreLink(std::string_view rest) {
  if (!rest.starts_with("//")) return false;
  rest.remove_prefix(2);
  auto slash = rest.find('/');
  if (slash == 0 || slash == std::string_view::npos) return false;
  std::string_view host = rest.substr(0, slash);
  if (!std::all_of(host.begin(), host.end(), [](char c) { return IsAlnum(c) || c == '.' || c == '-'; })) return false;
  auto q = rest.find('?');
  std::string_view path = rest.substr(slash, q == std::string_view::npos ? std::string_view::npos : q - slash);
  if (!std::all_of(path.begin(), path.end(), [](char c) { return IsAlnum(c) || std::strchr("/._-~", c); })) return false;
  if (path.find("/../") != std::string_view::npos || path.ends_with("/..")) return false;
  if (path.find("/app/") == std::string_view::npos) return false;
  return q == std::string_view::npos || IsPlainQuery(rest.substr(q + 1));
}

// Store links are handed to the store app as they are, so each must have its store's shape.
bool IsStoreLinkShape(const std::string& scheme, std::string_view rest) {
  if (scheme == "market" || scheme == "appmarket") return IsPackageLink(rest, "//details?id=");
  if (scheme == "amzn") return IsPackageLink(rest, "//apps/android?p=") || IsPackageLink(rest, "//apps/android?asin=");
  if (scheme == "itms-apps") return IsAppStoreLink(rest);
  return false;
}
}  // namespace

bool UrlOpener::IsAllowed(std::string_view url, std::string* reason) {
  auto fail = [&](std::string why) {
    if (reason) *reason = std::move(why);
    return false;
  };
  if (url.empty()) return fail("empty link");
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    // No blanks or control characters: the opener must get exactly one well-formed argument.
    if (u <= 0x20 || u == 0x7F) return fail("link contains blanks or control characters");
  }
  auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return fail("link has no scheme");
  std::string scheme = Lower(url.substr(0, colon));
  std::string_view rest = url.substr(colon + 1);
  if (scheme == "http" || scheme == "https") {
    if (!rest.starts_with("//") || rest.size() <= 2 || rest[2] == '/') return fail("web link without a host");
    return true;
  }
  static const char* stores[] = {"market", "amzn", "appmarket", "itms-apps"};
  for (const char* s : stores)
    if (scheme == s) {
      if (rest.empty()) return fail("store link without a target");
      if (!IsStoreLinkShape(scheme, rest)) return fail("not the shape of a \"" + scheme + ":\" store link");
      return true;
    }
  return fail("scheme \"" + scheme + "\" is not allowed");
}

bool UrlOpener::Open(std::string_view url, std::string* error) {
  std::string reason;
  if (!IsAllowed(url, &reason)) {
    Log::Errorf("Refused to open URL \"{}\": {}", url, reason);
    if (error) *error = reason;
    return false;
  }
  std::string link(url);
  if (mode_ == Mode::Desktop) {
    // posix_spawnp passes the link as one argument; no shell ever sees it.
    char arg0[] = "xdg-open";
    char* argv[] = {arg0, link.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
      std::string why = std::string("cannot start xdg-open: ") + std::strerror(rc);
      Log::Errorf("Failed to open URL \"{}\": {}", link, why);
      if (error) *error = why;
      return false;
    }
    children_.push_back(pid);
  }
  Log::Infof("Open URL: {}", link);
  opened_.push_back(std::move(link));
  return true;
}

void UrlOpener::Reap() {
  children_.erase(std::remove_if(children_.begin(), children_.end(),
                                 [](int pid) {
                                   int status = 0;
                                   pid_t r = waitpid(pid, &status, WNOHANG);
                                   return r == pid || (r < 0 && errno == ECHILD);
                                 }),
                  children_.end());
}

UrlOpener::~UrlOpener() {
  // Never wait: without a desktop, xdg-open may run a text browser in the foreground. Whatever is
  // still running is collected by init once we exit.
  Reap();
}

}  // namespace engine

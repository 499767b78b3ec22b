// Opening outbound links. Only https, http and the store schemes (market:, amzn:, appmarket:,
// itms-apps:) are opened; anything else, or a link with control characters or blanks, is refused
// and logged. A store link must have its store's shape: "market://details?id=PACKAGE",
// "appmarket://details?id=PACKAGE", "amzn://apps/android?p=PACKAGE" (or "?asin="), each with
// optional plain "&name=value" parameters, and "itms-apps://HOST/.../app/...[?query]". Desktop runs start the desktop opener (xdg-open) directly, without a shell; headless
// and test runs only record the link.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
 public:
  enum class Mode { Record, Desktop };

  explicit UrlOpener(Mode mode = Mode::Record) : mode_(mode) {}
  ~UrlOpener();
  UrlOpener(const UrlOpener&) = delete;
  UrlOpener& operator=(const UrlOpener&) = delete;

  // Opens (or records) the link. False when it was refused or the opener could not be started;
  // `error` then holds the reason, which is also logged.
  bool Open(std::string_view url, std::string* error = nullptr);
  // Whether a link would be let through, by its scheme and characters alone.
  static bool IsAllowed(std::string_view url, std::string* reason = nullptr);

  Mode GetMode() const { return mode_; }
  void SetMode(Mode m) { mode_ = m; }
  // Links opened so far (both modes), oldest first. Refused links are not in it.
  const std::vector<std::string>& Opened() const { return opened_; }
  void ClearOpened() { opened_.clear(); }
  // Collects finished opener processes; the platform module calls it once a frame.
  void Reap();

 private:
  Mode mode_;
  std::vector<std::string> opened_;
  std::vector<int> children_;
};

}  // namespace engine

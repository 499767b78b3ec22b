// The game's web endpoints: page links of the parent area, the promotion servers and their paths.
//
// Hosts default to names under the reserved ".invalid" domain, so a default run never reaches a real
// server. Each host can be overridden, first by the engine setting "web.<Name>", then by the
// environment variable "BOAT_WEB_<Name>":
//   SiteCn, SiteIntl            the maker's China and international sites (base of the page links)
//   IcpFilingSite               the filing-record site
//   ConfigHost...               each promotion server base, by its own name
// Server bases are scheme and host only, without a trailing slash. Paths are fixed.
#pragma once
#include <string>

namespace engine {
class HttpRequest;
}

namespace game {

// The limits of every web request the game makes (feeds, pictures, forms, posts): a server that
// accepts and then stalls, or sends redirect after redirect, holds a request at most this long.
struct WebLimits {
  static constexpr double kConnectTimeoutSeconds = 3;
  static constexpr double kTotalTimeoutSeconds = 5;
  static constexpr int kRedirectLimit = 2;
  // Sets the three on a request that has not been sent.
  static void Apply(engine::HttpRequest& request);
};

class WebUrls {
 public:
  // Page links.
  static std::string IcpFilingSite();
  static std::string ContactPageCn();
  static std::string ContactPageIntl();
  static std::string PrivacyPageCn();
  static std::string PrivacyPageIntl();
  static std::string PrivacyPageHuawei();
  static std::string TermsPageCn();
  static std::string TermsPageIntl();

  // Promotion server bases.
  static std::string ConfigHostAppleCn();
  static std::string ConfigHostAppleCnBackup();
  static std::string ConfigHostApple();
  static std::string ConfigHostGoogle();
  static std::string ConfigHostAmazon();
  static std::string ConfigHostHuawei();
  static std::string ConfigHostHuaweiBackup();

  // JSON paths.
  static constexpr const char* AdConfigPath = "/json/adconfig.json";
  static constexpr const char* AdTopPath = "/json/adtop.json";
  static constexpr const char* PlusPath = "/json/plus.json";
  static constexpr const char* GamesPath = "/json/games.json";
  // Image folders.
  static constexpr const char* IconsTexturePath = "/icons/";
  static constexpr const char* AdTexturePath = "/ad3/texture/";
  static constexpr const char* PlusTexturePath = "/plus/texture/";
  static constexpr const char* GamesTexturePath = "/games/texture/";
  static constexpr const char* EmptyPath = "";

  // The value of `name` after the overrides above, else `fallback`.
  static std::string Resolve(const std::string& name, const std::string& fallback);
};

}  // namespace game

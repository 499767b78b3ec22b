/*
 * Builds the game's web addresses and sets the limits of its requests. Page links join a site base
 * and a fixed path, while server bases stand alone; both get their host through Resolve. Nothing
 * is cached, so an override is looked up again at each call.
 */
#include "core/WebUrls.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/io/HttpRequest.h"

namespace game {

namespace {
// ".invalid" never resolves (RFC 2606), so nothing leaves the machine until a host is configured.
constexpr const char* kSiteCn = "https://www.boatadventure-cn.invalid";
constexpr const char* kSiteIntl = "https://www.boatadventure.invalid";

// Both page bases go through Resolve, so overriding one site moves the page links built on it.
std::string SiteCn() { return WebUrls::Resolve("SiteCn", kSiteCn); }
std::string SiteIntl() { return WebUrls::Resolve("SiteIntl", kSiteIntl); }
}  // namespace

void WebLimits::Apply(engine::HttpRequest& request) {
  // The total limit is set beside the connect limit because a server can accept quickly and then
  // stall.
  request.SetConnectTimeout(kConnectTimeoutSeconds);
  request.SetTimeout(kTotalTimeoutSeconds);
  request.SetRedirectLimit(kRedirectLimit);
}

std::string WebUrls::Resolve(const std::string& name, const std::string& fallback) {
  // Without a current engine the settings are skipped and the environment still counts.
  if (engine::Engine* e = engine::Engine::CurrentOrNull()) {
    std::string v = e->Setting("web." + name);
    if (!v.empty()) return v;
  }
  // An unset or empty variable falls through to the fallback, just as an empty setting falls
  // through to here. For "SiteCn" the lookups are "web.SiteCn", then "BOAT_WEB_SiteCn".
  if (const char* v = std::getenv(("BOAT_WEB_" + name).c_str()); v && *v) return v;
  return fallback;
}

std::string WebUrls::IcpFilingSite() { return Resolve("IcpFilingSite", "https://icp-filing.invalid/"); }
// The path brings the slash, so a site override ending in one would give "//contact/".
std::string WebUrls::ContactPageCn() { return SiteCn() + "/contact/"; }
std::string WebUrls::ContactPageIntl() { return SiteIntl() + "/contact/"; }
std::string WebUrls::PrivacyPageCn() { return SiteCn() + "/privacy/"; }
std::string WebUrls::PrivacyPageIntl() { return SiteIntl() + "/privacy/"; }
std::string WebUrls::PrivacyPageHuawei() { return SiteCn() + "/privacy-huawei"; }
std::string WebUrls::TermsPageCn() { return SiteCn() + "/terms/"; }
std::string WebUrls::TermsPageIntl() { return SiteIntl() + "/terms/"; }

std::string WebUrls::ConfigHostAppleCn() { return Resolve("ConfigHostAppleCn", "https://config-apple.boatadventure-cn.invalid"); }
// The backup has its own name, so overriding the main host does not move it.
std::string WebUrls::ConfigHostAppleCnBackup() {
  return Resolve("ConfigHostAppleCnBackup", "https://config-apple-backup.boatadventure-cn.invalid");
}
std::string WebUrls::ConfigHostApple() { return Resolve("ConfigHostApple", "https://config-apple.boatadventure.invalid"); }
std::string WebUrls::ConfigHostGoogle() { return Resolve("ConfigHostGoogle", "https://config-google.boatadventure.invalid"); }
std::string WebUrls::ConfigHostAmazon() { return Resolve("ConfigHostAmazon", "https://config-amazon.boatadventure.invalid"); }
std::string WebUrls::ConfigHostHuawei() { return Resolve("ConfigHostHuawei", "https://config-huawei.boatadventure-cn.invalid"); }
std::string WebUrls::ConfigHostHuaweiBackup() {
  return Resolve("ConfigHostHuaweiBackup", "https://config-huawei-backup.boatadventure-cn.invalid");
}

}  // namespace game

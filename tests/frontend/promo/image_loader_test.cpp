// The picture cache: revalidation, fallback to the stored copy, and the guards on what reaches the
// disk (a bad answer never replaces a good copy; the side record cannot steer a path).
#include <gtest/gtest.h>

#include <filesystem>

#include "PromoFixture.h"
#include "core/MgrData.h"
#include "frontend/promo/ImageLoader.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using Answer = ScriptedServer::Answer;

// One callback is registered for the fixture's life and counts every answer in calls_, keeping the
// last texture in got_. Load clears both first, so its result belongs to that load alone; a null
// texture means the load failed.
class ImageLoaderTest : public PromoTest {
 protected:
  void SetUp() override {
    PromoTest::SetUp();
    host_ = E().CreateObject("Host");
    loader_ = host_->AddComponent<ImageLoader>();
    loader_->OnADTextureLoaded.Add([this](std::shared_ptr<engine::Texture> t) {
      ++calls_;
      got_ = t;
    });
  }
  // Loads "<base>/icons/<name>.webp" and runs until the callback.
  std::shared_ptr<engine::Texture> Load(const std::string& base, const std::string& name = "boat",
                                        std::vector<std::string> exts = {"webp"}) {
    // Cleared before the routine starts, because a refused load calls back inside StartRoutine and
    // a later reset would wipe that call out.
    calls_ = 0;
    got_.reset();
    // The slashes are doubled on purpose: the base ends in one and the folder has one at each end,
    // yet the address requested must be base + "/icons/boat.webp" with single slashes.
    loader_->StartRoutine(loader_->LoadTexture(base + "/", "/icons/", name, std::move(exts), TexCacheKind::IconsCache));
    Settle();
    EXPECT_TRUE(FrameUntil([this] { return calls_ > 0; }, 8));
    EXPECT_EQ(calls_, 1);
    return got_;
  }
  // Rebuilds the stem shared by the picture and its side record. The hash covers the whole address
  // with its .webp ending, even when the stored picture is a PNG, so "<digest>.png" is found from
  // a .webp address.
  static std::string Digest(const std::string& base, const std::string& name = "boat") {
    return ImageLoader::Sha256Hex(base + "/icons/" + name + ".webp");
  }
  static fs::path Folder() { return MgrData::GetIconsCacheDir(); }

  engine::GameObject* host_ = nullptr;
  ImageLoader* loader_ = nullptr;
  int calls_ = 0;
  std::shared_ptr<engine::Texture> got_;
};

TEST_F(ImageLoaderTest, StoresUnderTheServedTypeAndRevalidatesWithItsValidators) {
  ScriptedServer& s = NewServer();
  const std::string png = Png(20, 10);
  // Only a request carrying the stored tag gets the empty 304; a first request has no tag and gets
  // the whole picture.
  s.Route("/icons/boat.webp", [png](const httplib::Request& r) {
    if (r.get_header_value("If-None-Match") == "\"p1\"") return Answer{304, "", {{"ETag", "\"p1\""}}};
    return PngAnswer(png);
  });
  auto first = Load(s.Base());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Width(), 20);
  EXPECT_EQ(first->Name(), "boat");
  const std::string d = Digest(s.Base());
  // The address ends in .webp but the answer was a PNG, so the file on disk takes the served type
  // and keeps the bytes unchanged.
  EXPECT_EQ(ReadAll(Folder() / (d + ".png")), png);
  auto meta = ImageLoader::ReadMeta((Folder() / (d + ".json")).string());
  ASSERT_TRUE(meta);
  EXPECT_EQ(meta->ext, "png");
  EXPECT_EQ(meta->etag, "\"p1\"");
  EXPECT_EQ(meta->url, s.Base() + "/icons/boat.webp");
  for (auto& f : fs::directory_iterator(Folder())) EXPECT_EQ(f.path().string().find(".tmp"), std::string::npos) << f.path();
  auto seen = s.Requests("/icons/boat.webp");
  EXPECT_EQ(seen[0].Header("Accept"), "image/webp,image/*;q=0.8,*/*;q=0.5");
  EXPECT_FALSE(seen[0].HasHeader("If-None-Match"));

  auto second = Load(s.Base());
  ASSERT_TRUE(second);
  // The 304 had no body, so a width of 20 can only come from the stored file.
  EXPECT_EQ(second->Width(), 20);
  EXPECT_EQ(s.Requests("/icons/boat.webp").back().Header("If-None-Match"), "\"p1\"");
}

TEST_F(ImageLoaderTest, AFailedOrBadAnswerShowsTheStoredCopyAndLeavesItAlone) {
  struct Case {
    const char* what;
    Answer answer;
    bool closed;  // no server at all
  };
  const Case cases[] = {
      {"server error", {500, "oops", {}}, false},
      {"not found", {404, "", {}}, false},
      {"a 200 that is not a picture", {200, "<html>busy</html>", {{"Content-Type", "image/png"}}}, false},
      {"a 200 whose picture is too large", {200, Png(5000, 1), {{"Content-Type", "image/png"}}}, false},
      {"no server", {}, true},
  };
  const std::string good = Png(12, 12);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedServer& s = NewServer();
    // With a closed port no first load can succeed, so the stored copy in that case comes entirely
    // from the files written by hand below.
    const std::string base = c.closed ? "http://127.0.0.1:" + std::to_string(ClosedPort()) : s.Base();
    s.Route("/icons/boat.webp", PngAnswer(good));
    if (!c.closed) ASSERT_TRUE(Load(base));
    // The stored copy as a good earlier run left it.
    const std::string d = Digest(base);
    fs::create_directories(Folder());
    std::ofstream(Folder() / (d + ".png"), std::ios::binary) << good;
    ImageLoader::WriteMeta((Folder() / (d + ".json")).string(), {base + "/icons/boat.webp", "\"p1\"", "", "png", 1});
    // Compared byte for byte after the failed load, so even a rewritten tag or time in the record
    // would show.
    const std::string metaBefore = ReadAll(Folder() / (d + ".json"));
    s.Route("/icons/boat.webp", c.answer);
    // Drops earlier messages, so the fallback line checked below comes from this load and not from
    // the previous case.
    log_->Clear();
    auto tex = Load(base);
    ASSERT_TRUE(tex);
    // The good picture is 12 wide and the oversized one 5000, so the width tells which of them was
    // shown.
    EXPECT_EQ(tex->Width(), 12);
    EXPECT_TRUE(log_->Contains("使用本地缓存回退"));
    EXPECT_EQ(ReadAll(Folder() / (d + ".png")), good);
    EXPECT_EQ(ReadAll(Folder() / (d + ".json")), metaBefore);
  }
}

TEST_F(ImageLoaderTest, TheSideRecordsExtensionNeverLeadsOutOfTheCacheFolder) {
  const std::string base = "http://127.0.0.1:" + std::to_string(ClosedPort());
  const std::string d = Digest(base);
  // Makes the escape path real: "<digest>.x/../../secret.png" steps into this folder, back to the
  // cache folder and up to its parent. Without the folder the lookup would fail by itself and
  // prove nothing about the extension check.
  fs::create_directories(Folder() / (d + ".x"));
  // A picture outside the cache folder that a crafted record would point at.
  std::ofstream(Folder().parent_path() / "secret.png", std::ios::binary) << Png(8, 8);
  for (const char* ext : {"x/../../secret.png", "exe", "PNG/../.."}) {
    SCOPED_TRACE(ext);
    ImageLoader::WriteMeta((Folder() / (d + ".json")).string(), {base + "/icons/boat.webp", "", "", ext, 1});
    // Nothing listens on the port, so the disk is the only possible source; a texture here would
    // mean the record's extension had been followed.
    EXPECT_FALSE(Load(base));
    EXPECT_TRUE(log_->Contains("加载失败"));
  }
}

TEST_F(ImageLoaderTest, A304WithoutItsFileFailsOnceAndThenFetchesThePictureAgain) {
  ScriptedServer& s = NewServer();
  const std::string png = Png(6, 6);
  s.Route("/icons/boat.webp", [png](const httplib::Request& r) {
    if (!r.get_header_value("If-None-Match").empty()) return Answer{304, "", {}};
    return PngAnswer(png);
  });
  ASSERT_TRUE(Load(s.Base()));
  // Only the picture goes; the side record stays with its tag, so the next request still asks for
  // a 304 that has no file to stand on.
  fs::remove(Folder() / (Digest(s.Base()) + ".png"));
  log_->Clear();
  EXPECT_FALSE(Load(s.Base()));
  EXPECT_TRUE(log_->Contains("收到 304 但未找到缓存文件"));
  EXPECT_TRUE(log_->Contains("boat[ADTextureLoader] 加载失败：HTTP 304"));
  // The server answers 304 to any tag, so this load succeeds only if the failed one made the
  // loader stop sending it.
  EXPECT_TRUE(Load(s.Base()));
  EXPECT_FALSE(s.Requests("/icons/boat.webp").back().HasHeader("If-None-Match"));
}

TEST_F(ImageLoaderTest, BadArgumentsAreRefusedAtOnceWithOneCallback) {
  ScriptedServer& s = NewServer();
  struct Case {
    const char* base;
    const char* name;
    std::vector<std::string> exts;
  };
  // Must outlive the cases, which keep bare pointers into its text.
  const std::string b = s.Base();
  const Case cases[] = {{"", "boat", {"webp"}}, {b.c_str(), "", {"webp"}}, {b.c_str(), "boat", {}},
                        {b.c_str(), "../json/adconfig", {"webp"}}, {b.c_str(), "a?b", {"webp"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    calls_ = 0;
    log_->Clear();
    loader_->StartRoutine(loader_->LoadTexture(c.base, "/icons/", c.name, c.exts, TexCacheKind::IconsCache));
    // No frame is run after StartRoutine, so the single callback has to arrive during the call
    // itself.
    EXPECT_EQ(calls_, 1);
    EXPECT_FALSE(got_);
    EXPECT_TRUE(log_->Contains("[ADTextureLoader] 参数无效。"));
  }
  EXPECT_EQ(s.Hits("/icons/boat.webp"), 0);
}

TEST_F(ImageLoaderTest, HeaderAndExtensionRules) {
  EXPECT_EQ(ImageLoader::TrimSlashes("  /icons/ "), "icons");
  EXPECT_EQ(ImageLoader::TrimSlashes("///"), "");
  const std::pair<const char*, const char*> types[] = {
      {"image/WebP", "webp"}, {"image/png; charset=x", "png"}, {"image/jpg", "jpg"}, {"image/jpeg", "jpg"}, {"text/html", "webp"}};
  // The type is matched without regard to case or parameters; an unknown one such as text/html
  // falls back to the requested extension in lower case, so "WEBP" gives "webp".
  for (auto& [type, ext] : types) EXPECT_EQ(ImageLoader::ExtFromContentType(type, "WEBP"), ext) << type;
  EXPECT_EQ(ImageLoader::ExtFromContentType("", ""), "png");
  EXPECT_EQ(ImageLoader::ContentTypeFromExt("JPEG"), "image/jpeg");
  EXPECT_FALSE(ImageLoader::ContentTypeFromExt("gif"));
  // Spaces, dots and case are cleaned, then blanks and repeats dropped: png, webp, png, "", jpg
  // becomes png, webp, jpg, and the true flag moves webp to the front. With false, webp is left
  // out.
  EXPECT_EQ(ImageLoader::NormalizeExts({" .PNG. ", "webp", "png", "", "Jpg"}, true), (std::vector<std::string>{"webp", "png", "jpg"}));
  EXPECT_EQ(ImageLoader::NormalizeExts({"webp", "png"}, false), (std::vector<std::string>{"png"}));
}

}  // namespace
}  // namespace game::test

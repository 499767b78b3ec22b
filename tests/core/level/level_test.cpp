/*
 * Runs the scene loader and the white fade on a test engine that is stepped by hand, and checks
 * what they do by recorded step names, the active scene and the fade's alpha. LevelTest builds a
 * small asset tree and two root templates, one per asset mode. A level test first calls UseMode,
 * which restarts the engine and hooks the recorder, then asks for a load and steps until the
 * loader is idle. FaderTest leaves the loader out and drives the fade on its own.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <functional>

#include "core/App.h"
#include "core/FadeScene.h"
#include "core/MgrBundle.h"
#include "core/MgrLevel.h"
#include "core/MgrTool.h"
#include "core/QuitApp.h"
#include "engine/input/FingerGestures.h"
#include "engine/core/Engine.h"
#include "engine/io/AssetArchive.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;
using engine::test::TempDir;
using Trace = std::vector<std::string>;

// The loose scene files and the archive entry share this text, so only the scene name tells which
// one was loaded.
constexpr const char* kScene = R"({"objects": [{"name": "Next"}]})";

// Writes a zip with one entry, the way the archive packer does.
void WriteArchive(const std::filesystem::path& file, const std::string& entry, const std::string& text) {
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  // The last argument 0 leaves the buffer with the caller. libzip reads it when zip_close writes
  // the archive, so text has to outlive that call.
  zip_source_t* src = zip_source_buffer(z, text.data(), text.size(), 0);
  // Once added, the source belongs to the archive and must not be freed here.
  ASSERT_GE(zip_file_add(z, entry.c_str(), src, ZIP_FL_OVERWRITE), 0);
  // The file is written at this point, so a failure to write shows up here and not in the calls
  // before.
  ASSERT_EQ(zip_close(z), 0);
}

// Fixture for whole loads. level_ and the step recorder are only set up by UseMode, so a test
// calls that before anything else.
class LevelTest : public engine::test::EngineTest {
 protected:
  // The tree is built on the first call only. Later calls, after a restart within the same test,
  // hand the same directory to the new engine.
  void Configure(engine::EngineOptions& o) override {
    if (!assets_) {
      assets_ = std::make_unique<TempDir>();
      auto a = assets_->Path();
      std::filesystem::create_directories(a / "Resources");
      std::filesystem::create_directories(a / "Scenes");
      std::filesystem::create_directories(a / "StreamingAssets");
      std::ofstream(a / "Scenes" / "next.json") << kScene;
      std::ofstream(a / "Scenes" / "other.json") << kScene;
      // Only "next" gets an archive. "other" exists as a loose scene, and "missing", which a test
      // below asks for, exists in neither form.
      WriteArchive(a / "StreamingAssets" / "next.bundle", "next.json", kScene);
      // The two templates, AppMode0 and AppMode1, differ only in the number streamed in as
      // _AssetType.
      for (int mode : {0, 1}) {
        std::ofstream(a / "Resources" / (std::string("AppMode") + std::to_string(mode) + ".json"))
            << R"({"object": {"name": "App", "components": [{"type": "App", "_ExportModel": 1, "_FingerGesture": {"template": "Prefabs/FingerGestures"}, "_AssetType": )" << mode << R"(}],
                  "children": [{"name": "MgrData", "components": [{"type": "MgrData"}]},
                               {"name": "MgrLanguage", "components": [{"type": "MgrLanguage"}]}]}})";
      }
    }
    // The temporary tree is listed first, with the source assets behind it for what it does not
    // hold.
    o.assetRoots = {assets_->Path().string(), BOAT_SOURCE_ASSETS};
  }
  // The template name has to be set before Restart, because the root object is built from it. The
  // loader pointer is fetched afterwards, since the one from the previous engine is no longer
  // valid.
  void UseMode(int mode) {
    AppTestAccess::SetTemplate("AppMode" + std::to_string(mode));
    Restart();
    level_ = App::GetMgrLevel();
    trace_.clear();
    // The recorder captures this fixture, so TearDown has to take it out again before the fixture
    // goes away.
    MgrLevel::StepTrace() = [this](const std::string& s) { trace_.push_back(s); };
  }
  // The hook and the template name are reached through static calls and would outlast the test.
  // Both are put back before the base class tears the engine down.
  void TearDown() override {
    MgrLevel::StepTrace() = nullptr;
    AppTestAccess::SetTemplate("App");
    EngineTest::TearDown();
  }
  // Steps until the loader is idle again and the scene is `scene` (bounded).
  void RunLoad(const std::string& scene) {
    // At most 600 steps, so a load that never finishes makes the caller's expectations fail
    // instead of hanging the run.
    for (int i = 0; i < 60 * 10; ++i) {
      Step();
      // The scene name alone is not enough: steps such as "fadeFromWhite" and "unload" come after
      // "loaded next". Waiting until the loader has no running routine makes the trace complete.
      if (!level_->isLoading && E().Scenes().ActiveSceneName() == scene && !E().Routines().RunningCount(level_)) break;
    }
  }
  // Null until Configure has built the tree, which is how a later call knows to skip the work.
  std::unique_ptr<TempDir> assets_;
  // Not owned, and valid only until the next Restart.
  MgrLevel* level_ = nullptr;
  Trace trace_;
};

// One row of the routine table: the asset mode picks the AppMode template, and steps is the
// complete trace expected for that load type.
struct TraceCase {
  int mode;
  LevelLoadType type;
  Trace steps;
};

// Two fades to white: one covers the change to the Loading scene, the other the change from
// Loading to the target. The cleanup belongs to the first only.
const Trace kLoadingFade = {"delay", "fadeToWhite", "wait 0.3", "cleanup", "load Loading", "loaded Loading", "fadeFromWhite",
                            "wait +1", "fadeToWhite", "wait 0.3", "load next", "loaded next", "fadeFromWhite"};
// Takes the trace by value, so the shared constant stays whole. Only a matching last entry goes:
// kLoadingFade shrinks from 13 entries to 12 and keeps its earlier "fadeFromWhite". An empty trace
// or another last entry comes back unchanged.
Trace Without(Trace t, const std::string& last) {
  if (!t.empty() && t.back() == last) t.pop_back();
  return t;
}
// The target scene is loaded but held back while Loading is still showing, and "activate" lets it
// in only after the second fade to white. The archive is unloaded as the very last step.
const Trace kHeld = {"delay", "fadeToWhite", "wait 0.3", "cleanup", "load Loading", "loaded Loading", "fadeFromWhite", "send",
                     "poll", "held load next", "wait", "fadeToWhite", "wait 0.3", "activate", "wait 0.3", "loaded next",
                     "fadeFromWhite", "unload"};

// Every load type in both asset modes, against the routine table.
TEST_F(LevelTest, EveryLoadTypeFollowsItsRoutine) {
  using T = LevelLoadType;
  const Trace direct = {"delay", "cleanup", "load next", "loaded next"};
  const Trace fade = {"delay", "fadeToWhite", "wait 0.3", "cleanup", "load next", "loaded next", "fadeFromWhite"};
  const Trace custom = {"delay", "cleanup", "wait", "load next", "loaded next", "levelLoaded"};
  const Trace loadingCustom = {"delay", "cleanup", "load Loading", "loaded Loading", "wait 0.3", "wait", "load next", "loaded next", "levelLoaded"};
  Trace heldNoFadeIn = kHeld;
  // The entry to drop is second from the end, before "unload", so Without, which looks only at the
  // last entry, cannot do this.
  heldNoFadeIn.erase(heldNoFadeIn.end() - 2);  // no final fade from white
  // Eleven load types in two modes give 22 rows. In mode 0 the streaming types follow the same
  // steps as their plain counterparts, for example StreamAsync matches Default. In mode 1 they add
  // "send", a poll and "unload", while Default, FadeAsync and LoadingFadeAsync keep their mode 0
  // steps.
  const std::vector<TraceCase> cases = {
      {0, T::Default, direct},
      {0, T::FadeAsync, fade},
      {0, T::StreamAsync, direct},
      {0, T::CustomAsync, custom},
      {0, T::StreamFadeAsync, fade},
      {0, T::LoadingFadeAsync, kLoadingFade},
      {0, T::LoadingCustomAsync, loadingCustom},
      {0, T::LoadingStreamFadeAsync, kLoadingFade},
      {0, T::LoadingCacheStreamFadeAsync, kLoadingFade},
      {0, T::LoadingCacheStreamFadeInAsync, Without(kLoadingFade, "fadeFromWhite")},
      {0, T::LoadingCustomCacheStreamFadeAsync, kLoadingFade},
      {1, T::Default, direct},
      {1, T::FadeAsync, fade},
      {1, T::StreamAsync, {"delay", "cleanup", "send", "poll progress", "load next", "loaded next", "unload"}},
      {1, T::CustomAsync, {"delay", "cleanup", "send", "poll progress", "wait", "load next", "loaded next", "unload", "levelLoaded"}},
      {1, T::StreamFadeAsync, {"delay", "fadeToWhite", "wait 0.3", "cleanup", "send", "poll progress", "load next", "loaded next", "fadeFromWhite", "unload"}},
      {1, T::LoadingFadeAsync, kLoadingFade},
      {1, T::LoadingCustomAsync, {"delay", "cleanup", "load Loading", "loaded Loading", "wait 0.3", "send", "poll progress", "wait", "load next", "loaded next", "unload", "levelLoaded"}},
      {1, T::LoadingStreamFadeAsync, {"delay", "fadeToWhite", "wait 0.3", "cleanup", "load Loading", "loaded Loading", "fadeFromWhite", "send", "poll", "wait", "fadeToWhite", "load next", "loaded next", "fadeFromWhite", "unload"}},
      {1, T::LoadingCacheStreamFadeAsync, kHeld},
      {1, T::LoadingCacheStreamFadeInAsync, heldNoFadeIn},
      {1, T::LoadingCustomCacheStreamFadeAsync, kHeld},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode ? "Bundle" : "Resource") + " type " + std::to_string(static_cast<int>(c.type)));
    // A restart for each row gives an empty trace and a fresh loader, which would otherwise refuse
    // a request made too soon after the last load.
    UseMode(c.mode);
    ASSERT_TRUE(level_->LoadLevel("next", 0, c.type));
    RunLoad("next");
    EXPECT_EQ(E().Scenes().ActiveSceneName(), "next");
    // The whole trace is compared, so a missing, extra or swapped step fails the row.
    EXPECT_EQ(trace_, c.steps);
  }
}

// No frame is stepped between the two requests, so the second must be refused on the first one's
// account before any of the load has run.
TEST_F(LevelTest, TwoRequestsInOneFrameLoadOnce) {
  UseMode(0);
  EXPECT_TRUE(level_->LoadLevel("next", 0, LevelLoadType::Default));
  EXPECT_FALSE(level_->LoadLevel("other", 0, LevelLoadType::Default));
  RunLoad("next");
  // "cleanup" appears once in each routine, so its count is the number of loads that ran.
  EXPECT_EQ(std::count(trace_.begin(), trace_.end(), "cleanup"), 1);
  EXPECT_EQ(E().Scenes().ActiveSceneName(), "next");
}

// Stepping stops on the frame the new scene becomes active, and the waiting time is counted from
// there.
TEST_F(LevelTest, RefusedUntilThreeTenthsOfASecondAfterTheLoad) {
  UseMode(0);
  ASSERT_TRUE(level_->LoadLevel("next", 0, LevelLoadType::Default));
  while (E().Scenes().ActiveSceneName() != "next") Step();
  StepSeconds(0.2);
  EXPECT_FALSE(level_->LoadLevel("other", 0, LevelLoadType::Default));
  // 0.2 s and 0.15 s make 0.35 s, just past the 0.3 s limit.
  StepSeconds(0.15);
  EXPECT_TRUE(level_->LoadLevel("other", 0, LevelLoadType::Default));
}

// Stops the clock twice, once during the start delay and once in the middle of a fade, and expects
// the load to carry on from the same point each time.
TEST_F(LevelTest, AStoppedClockFreezesTheWaitsAndTheFades) {
  UseMode(0);
  engine::Time::SetTimeScale(0);
  ASSERT_TRUE(level_->LoadLevel("next", 0.5f, LevelLoadType::FadeAsync));
  StepSeconds(3);
  // "delay" is recorded before its wait begins, so it is there although the 0.5 s have not passed
  // in game time.
  EXPECT_EQ(trace_, (Trace{"delay"}));
  engine::Time::SetTimeScale(1);
  // 0.55 s uses up the 0.5 s delay and leaves about 0.05 s, so the routine stands in its 0.3 s
  // wait with the fade under way.
  StepSeconds(0.55);
  EXPECT_EQ(trace_.back(), "wait 0.3");
  engine::Time::SetTimeScale(0);
  float alpha = FadeScene::Instance()->Alpha();
  StepSeconds(2);
  EXPECT_EQ(FadeScene::Instance()->Alpha(), alpha) << "the fade stands still too";
  EXPECT_EQ(trace_.back(), "wait 0.3");
  engine::Time::SetTimeScale(1);
  RunLoad("next");
  EXPECT_EQ(E().Scenes().ActiveSceneName(), "next");
}

// Covers a plain fade and two routes through Loading. Destroying the old scene before the screen
// is fully white would let the player see it vanish.
TEST_F(LevelTest, TheOldSceneIsTornDownUnderAFullyWhiteScreen) {
  for (LevelLoadType type : {LevelLoadType::FadeAsync, LevelLoadType::LoadingFadeAsync, LevelLoadType::LoadingCacheStreamFadeAsync}) {
    UseMode(0);
    std::vector<float> atCleanup;
    // Takes the place of the recorder, so it has to be set after UseMode, which installs its own.
    // trace_ stays empty in this test.
    MgrLevel::StepTrace() = [&](const std::string& s) {
      // Read inside the hook, this is the alpha at the moment of the step and not at the end of a
      // frame.
      if (s == "cleanup") atCleanup.push_back(FadeScene::Instance()->Alpha());
    };
    ASSERT_TRUE(level_->LoadLevel("next", 0, type));
    RunLoad("next");
    ASSERT_FALSE(atCleanup.empty()) << int(type);
    EXPECT_EQ(atCleanup.front(), 1.0f) << "type " << int(type) << ": the fade is complete within the 0.3 s wait";
  }
}

TEST_F(LevelTest, TypeNineStaysWhiteUntilTheNewSceneFadesIn) {
  UseMode(0);
  // Written while the engine is already running, before the scene is asked for.
  std::ofstream(assets_->Path() / "Scenes" / "fadein.json") << R"({"objects": [{"name": "F", "components": [{"type": "FadeInScript"}]}]})";
  ASSERT_TRUE(level_->LoadLevel("next", 0, LevelLoadType::LoadingCacheStreamFadeInAsync));
  RunLoad("next");
  // One second is longer than a full fade, so an alpha still at 1 means nobody started one. It
  // also outlasts the time in which the loader refuses a new request.
  StepSeconds(1);
  EXPECT_FLOAT_EQ(FadeScene::Instance()->Alpha(), 1.0f);
  // The Default routine has no fade steps, so the screen can only clear through the FadeInScript
  // in the scene.
  ASSERT_TRUE(level_->LoadLevel("fadein", 0, LevelLoadType::Default));
  RunLoad("fadein");
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(FadeScene::Instance()->Alpha(), 0.0f);
}

// The action is due after 5 s and the load is requested after 2 s. The 5 s stepped after the load
// take the clock past 7 s, so an action that had survived would have run.
TEST_F(LevelTest, AnOldScenesDelayedActionNeverRuns) {
  UseMode(0);
  int ran = 0;
  App::GetMgrTool()->DelayCall(5, [&] { ++ran; }, false);
  StepSeconds(2);
  ASSERT_TRUE(level_->LoadLevel("next", 0, LevelLoadType::LoadingCacheStreamFadeAsync));
  RunLoad("next");
  StepSeconds(5);
  EXPECT_EQ(ran, 0);
}

// There is no archive for "missing", so the load breaks off after the Loading scene is up. The
// loader has to accept requests again and the white screen has to clear, or the game would be
// stuck.
TEST_F(LevelTest, AFailedArchiveReadFreesTheLoaderAndUncoversTheScreen) {
  UseMode(1);
  ASSERT_TRUE(level_->LoadLevel("missing", 0, LevelLoadType::LoadingCacheStreamFadeAsync));
  // A fixed time is stepped because RunLoad waits for the requested scene, which never becomes
  // active here.
  StepSeconds(4);
  EXPECT_NE(std::find(trace_.begin(), trace_.end(), "archive failed"), trace_.end());
  EXPECT_FALSE(level_->isLoading);
  EXPECT_EQ(E().Scenes().ActiveSceneName(), "Loading");
  EXPECT_EQ(log_->Count(engine::LogType::Error) >= 1, true);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(FadeScene::Instance()->Alpha(), 0.0f);
  // The game goes on: another request is accepted and loads.
  EXPECT_TRUE(level_->LoadLevel("next", 0, LevelLoadType::LoadingCacheStreamFadeAsync));
  RunLoad("next");
  EXPECT_EQ(E().Scenes().ActiveSceneName(), "next");
}

TEST_F(LevelTest, TheBackKeyHandlerIsGoneOnceARequestIsAccepted) {
  UseMode(0);
  auto* quit = GameObject::Create("Back Key")->AddComponent<QuitApp>();
  // The Ref turns false when the component is destroyed, while the raw pointer could no longer be
  // tested.
  engine::Ref<QuitApp> ref(quit);
  // With a delay of 2 s, a single step is far too short for the scene to change.
  ASSERT_TRUE(level_->LoadLevel("next", 2, LevelLoadType::LoadingCacheStreamFadeAsync));
  Step();
  EXPECT_FALSE(ref) << "gone at once, long before the old scene is replaced";
  EXPECT_EQ(E().Scenes().ActiveSceneName(), "");
}

TEST_F(LevelTest, GesturesAreOnAgainAfterALoad) {
  UseMode(0);
  engine::FingerGestures* g = engine::FingerGestures::Instance();
  ASSERT_NE(g, nullptr);
  App::GetMgrTool()->DisableGestures(true);
  ASSERT_FALSE(g->Enabled());
  ASSERT_TRUE(level_->LoadLevel("next", 0, LevelLoadType::Default));
  RunLoad("next");
  // The instance is looked up again, so the check does not depend on g having lived through the
  // load.
  EXPECT_TRUE(engine::FingerGestures::Instance()->Enabled());
}

// The loaders' "write unless there" helper: a file or FIFO in place is left alone (and never
// waited on), and a link planted at the path is replaced, never written through.
TEST_F(LevelTest, WriteFileIfMissingNeverWritesThroughALink) {
  namespace fs = std::filesystem;
  UseMode(0);
  MgrBundle* bundle = App::GetMgrBundle();
  ASSERT_NE(bundle, nullptr);
  using Write = std::function<void(const std::string&, const std::vector<uint8_t>&, int)>;
  // The loader and the archive manager each have their own helper. Wrapping both in one signature
  // runs the same cases against each.
  const std::pair<const char*, Write> writers[] = {
      {"level", [&](const std::string& p, const std::vector<uint8_t>& d, int n) { level_->WriteFileIfMissing(p, d, n); }},
      {"bundle", [&](const std::string& p, const std::vector<uint8_t>& d, int n) { bundle->WriteFileIfMissing(p, d, n); }},
  };
  struct Case {
    const char* what;
    // Puts something at the path before the write. An empty function leaves the path free.
    std::function<void(const fs::path& at, const fs::path& outside)> plant;
    // Bytes asked for, out of the six in data: 3 writes "abc", and 99 is cut to the six there are.
    int count;
    const char* file;  // what the path holds afterwards as a regular file; null: a FIFO
  };
  const Case cases[] = {
      {"missing", nullptr, 3, "abc"},
      {"count past the data", nullptr, 99, "abcdef"},
      {"a file there", [](const fs::path& at, const fs::path&) { std::ofstream(at) << "old"; }, 3, "old"},
      {"a dangling link", [](const fs::path& at, const fs::path& out) { fs::create_symlink(out, at); }, 3, "abc"},
      {"a FIFO", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, 3, nullptr},
  };
  const std::vector<uint8_t> data{'a', 'b', 'c', 'd', 'e', 'f'};
  for (const auto& [who, write] : writers)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(who) + ": " + c.what);
      // A new directory for each case keeps what one case planted away from the next.
      TempDir dir;
      const fs::path at = dir.Path() / "next.bundle", outside = dir.Path() / "outside";
      // Calling an empty std::function throws, so the cases that plant nothing are skipped here.
      if (c.plant) c.plant(at, outside);
      write(at.string(), data, c.count);
      EXPECT_FALSE(fs::exists(outside)) << "written through the link";
      // symlink_status does not follow links. A link left in place would be reported as a link and
      // fail the regular-file check below.
      const fs::file_status st = fs::symlink_status(at);
      if (!c.file) {
        EXPECT_TRUE(fs::is_fifo(st));
        // Reading stops here for the FIFO, because opening one with no writer would block the
        // test.
        continue;
      }
      ASSERT_TRUE(fs::is_regular_file(st));
      std::ifstream in(at, std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.file);
    }
}

// Fixture for the fade alone, with no level loader involved.
class FaderTest : public engine::test::EngineTest {
 protected:
  float AlphaAfter(int frames) {
    Step(frames);
    return FadeScene::Instance()->Alpha();
  }
};

TEST_F(FaderTest, FadeFromWhiteWhileClearFlashesWhiteThenClears) {
  FadeScene::Clear();
  Step(2);
  EXPECT_EQ(FadeScene::Instance()->Alpha(), 0.0f);
  // Starting from a clear screen, the call jumps to full white at once, before any frame is
  // stepped, and the fade goes down from there.
  FadeScene::FadeFromWhite();
  EXPECT_EQ(FadeScene::Instance()->Alpha(), 1.0f);
  EXPECT_LT(AlphaAfter(1), 1.0f);
  EXPECT_EQ(AlphaAfter(25), 0.0f) << "a full fade takes a quarter of a second";
}

// 0.3 s is the wait the load routines put between "fadeToWhite" and the next step, so the fade
// must be finished by then.
TEST_F(FaderTest, FadeToWhiteIsCompleteAtThreeTenthsOfASecond) {
  FadeScene::Clear();
  Step();
  FadeScene::FadeToWhite();
  StepSeconds(0.3);
  EXPECT_EQ(FadeScene::Instance()->Alpha(), 1.0f);
}

TEST_F(FaderTest, FadeToWhiteOnAStoppedClockStaysClear) {
  FadeScene::Instance();
  Step();
  engine::Time::SetTimeScale(0);
  FadeScene::FadeToWhite();
  EXPECT_EQ(AlphaAfter(60), 0.0f);
  engine::Time::SetTimeScale(1);
  // The request made on the stopped clock is kept, and the fade runs once time moves again.
  EXPECT_EQ(AlphaAfter(25), 1.0f);
}

TEST_F(FaderTest, WhiteAcrossASceneChangeAndClearMidFade) {
  FadeScene::FadeToWhite();
  // Enough steps to finish the fade, so the scene changes under full white.
  Step(30);
  E().Scenes().RegisterDocument("x", R"({"objects": []})", "x");
  E().Scenes().LoadScene("x");
  Step(5);
  EXPECT_EQ(FadeScene::Instance()->Alpha(), 1.0f);
  // The object found by name is the one the instance belongs to, so the scene change has not left
  // another in its place.
  EXPECT_EQ(GameObject::Find("Fade Scene"), FadeScene::Instance()->GetGameObject());
  FadeScene::FadeFromWhite();
  // Five steps leave the fade unfinished, which gives Clear something to interrupt.
  Step(5);
  EXPECT_GT(FadeScene::Instance()->Alpha(), 0.0f);
  FadeScene::Clear();
  EXPECT_EQ(FadeScene::Instance()->Alpha(), 0.0f);
  // Clear must also end the running fade, or the next frames would bring the white back.
  EXPECT_EQ(AlphaAfter(10), 0.0f);
}

}  // namespace
}  // namespace game

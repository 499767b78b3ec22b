/*
 * Tests how game assets are found and loaded: plain resources under a root folder, and assets
 * inside packed archives that the bundle manager reads. Archive tests write source files, pack
 * them, start the app and then run a load routine frame by frame until it ends. Results arrive
 * through callbacks, so a failed load shows as a callback that was not made. Reads of an archive
 * are counted from its log line, which tells a fresh read from reuse of a loaded archive. The last
 * test plays a sound in both asset modes and checks which copy was used.
 */
#include <gtest/gtest.h>

#include "AssetsTest.h"
#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrBundle.h"
#include "core/MgrResource.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace game {
namespace {

using engine::AudioClip;
using engine::GameObject;

class ResourcesTest : public test::AssetsTest {
 protected:
  MgrBundle* Bundle() { return App::GetMgrBundle(); }
  // Runs a routine on the bundle manager and steps until it ends (or a frame budget runs out).
  void Run(engine::Routine r, int maxFrames = 120) {
    // The handle reports when the routine is done. The frame budget turns a routine that never
    // ends into a failed expectation instead of a hang.
    auto h = Bundle()->StartRoutine(std::move(r));
    for (int i = 0; i < maxFrames && h.IsRunning(); ++i) Step();
    EXPECT_FALSE(h.IsRunning());
  }
  // Counts completed reads since the log was last cleared. The message must match in full, so
  // other lines naming the archive are not counted.
  size_t Reads(const std::string& archive) const {
    size_t n = 0;
    for (auto& l : log_->Lines()) n += l.message == archive + " load over !";
    return n;
  }
};

TEST_F(ResourcesTest, RootsPrefixThePath) {
  StartApp();
  struct Case { ResourceRoot root; const char* expected; };
  const Case cases[] = {{ResourceRoot::Root, "x/y"},        {ResourceRoot::JsonRoot, "Jsons/x/y"},
                        {ResourceRoot::PrefabRoot, "Prefabs/x/y"}, {ResourceRoot::AnimationRoot, "Animations/x/y"},
                        {ResourceRoot::TextureRoot, "Textures/x/y"}, {ResourceRoot::AudioRoot, "Audios/x/y"}};
  for (const Case& c : cases) EXPECT_EQ(MgrResource::PathFor("x/y", c.root), c.expected);
  // 6 is one past the last root. The cast compiles without complaint, so PathFor has to reject the
  // number at run time, and it returns no path instead of an unprefixed one.
  EXPECT_EQ(MgrResource::PathFor("x/y", static_cast<ResourceRoot>(6)), std::nullopt);
  EXPECT_TRUE(log_->Contains("root 6 is not a resource root"));

  // Two clips share a name but differ in length, 0.25 s and 0.5 s, so the length reveals which
  // folder was used.
  WriteWav("Audios/beep", 0.25);
  WriteWav("beep", 0.5);
  MgrResource* res = App::GetMgrResource();
  auto underAudios = res->Load<AudioClip>("beep", ResourceRoot::AudioRoot);
  auto atRoot = res->Load<AudioClip>("beep", ResourceRoot::Root);
  ASSERT_TRUE(underAudios && atRoot);
  EXPECT_DOUBLE_EQ(underAudios->Length(), 0.25);
  EXPECT_DOUBLE_EQ(atRoot->Length(), 0.5);
  EXPECT_EQ(res->Load<AudioClip>("beep", static_cast<ResourceRoot>(-1)), nullptr);
  EXPECT_NE(res->LoadTemplate("App", ResourceRoot::Root), nullptr);
}

TEST_F(ResourcesTest, JsonTextIsMissingWhenAbsentOrEmpty) {
  StartApp();
  WriteFile("Resources/Jsons/full.json", R"({"a": 1})");
  WriteFile("Resources/Jsons/empty.json", "");
  MgrResource* res = App::GetMgrResource();
  EXPECT_EQ(res->LoadJsonText("full"), R"({"a": 1})");
  // An empty file is treated like an absent one: callers get nullopt and never an empty string.
  // The log is cleared per name so that each must write its own line.
  for (const char* name : {"empty", "absent"}) {
    log_->Clear();
    EXPECT_EQ(res->LoadJsonText(name), std::nullopt) << name;
    EXPECT_TRUE(log_->Contains("this is jsons is null !")) << name;
  }
}

TEST_F(ResourcesTest, ArchiveNamesDropEveryPercentAndMatchThePacker) {
  struct Case { const char* asset; const char* archive; };
  const Case cases[] = {{"paodan", "paodan"},
                        {"Lock/NumLockView", "Lock2FNumLockView"},
                        {"big boom", "big+boom"},
                        {"100%", "10025"},
                        {"声", "E5A3B0"}};
  // The name is percent-encoded with a space as "+", and then the percent signs are dropped.
  // "Lock/NumLockView" becomes "Lock%2FNumLockView" and ends as "Lock2FNumLockView"; "100%" goes
  // through "100%25" to "10025".
  for (const Case& c : cases) EXPECT_EQ(MgrBundle::ArchiveNameFor(c.asset), c.archive) << c.asset;

  // The packer's file names for the same assets.
  WriteWav("BundleAudios/big boom", 0.25);
  WriteFile("Resources/Prefabs/Lock/NumLockView.json", R"({"object": {"name": "NumLockView"}})");
  ASSERT_TRUE(Pack());
  // The loader computes archive names on its own, so they must equal the names the packer writes
  // or the archive would not be found.
  EXPECT_TRUE(std::filesystem::exists(Root() / "StreamingAssets" / "big+boom.bundle"));
  EXPECT_TRUE(std::filesystem::exists(Root() / "StreamingAssets" / "Lock2FNumLockView.bundle"));
}

TEST_F(ResourcesTest, AnArchiveThatCannotBeReadIsLoggedOnceAndNeverCallsBack) {
  WriteFile("StreamingAssets/broken.bundle", "this is not a zip archive");
  StartApp();
  EXPECT_EQ(Bundle()->BaseLocation().rfind("file://", 0), 0u);
  struct Case { const char* archive; };
  // One archive does not exist and the other exists but cannot be opened. Both must end the
  // routine without a callback, since the caller gets no null asset to test for.
  for (const Case c : {Case{"absent"}, Case{"broken"}}) {
    log_->Clear();
    int calls = 0;
    Run(Bundle()->LoadAsset<AudioClip>(c.archive, "x", [&](std::shared_ptr<AudioClip>) { ++calls; }, true));
    EXPECT_EQ(calls, 0) << c.archive;
    EXPECT_FALSE(Bundle()->IsLoaded(c.archive)) << c.archive;
    size_t errors = 0;
    // rfind with position 0 matches only at the start of the message, so this counts lines that
    // begin with the archive's name and " : ".
    for (auto& l : log_->Lines()) errors += l.message.rfind(std::string(c.archive) + " : ", 0) == 0;
    EXPECT_EQ(errors, 1u) << c.archive;
    EXPECT_EQ(Reads(c.archive), 0u) << c.archive;
  }
}

TEST_F(ResourcesTest, UnloadAfterReadsTheArchiveAgainForTheNextAsset) {
  WriteWav("BundleAudios/splash", 0.25);
  ASSERT_TRUE(Pack());
  StartApp();
  std::vector<std::shared_ptr<AudioClip>> got;
  // The last argument, true, unloads the archive after each load, so the second pass has to read
  // it again.
  for (int i = 0; i < 2; ++i)
    Run(Bundle()->LoadAsset<AudioClip>("splash", "splash", [&](std::shared_ptr<AudioClip> c) { got.push_back(c); }, true));
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(Reads("splash"), 2u);
  EXPECT_FALSE(Bundle()->IsLoaded("splash"));
  EXPECT_FALSE(got[0]->IsReleased()) << "only the archive is unloaded, never the asset";
  EXPECT_DOUBLE_EQ(got[0]->Length(), 0.25);

  // Kept loaded: one read serves both, and the full unload releases what came out of it.
  got.clear();
  // Clearing the log restarts the read count for this half; the two reads from above would
  // otherwise be included.
  log_->Clear();
  for (int i = 0; i < 2; ++i)
    Run(Bundle()->LoadAssetAsync<AudioClip>("splash", "splash", [&](std::shared_ptr<AudioClip> c) { got.push_back(c); }, false));
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(Reads("splash"), 1u);
  EXPECT_TRUE(Bundle()->IsLoaded("splash"));
  Bundle()->UnloadAll(true);
  EXPECT_EQ(Bundle()->LoadedCount(), 0u);
  // The shared pointer keeps the clip object alive, but a full unload releases its content. Code
  // holding a clip from an archive must therefore not rely on the pointer alone.
  EXPECT_TRUE(got[0]->IsReleased());
  Bundle()->UnloadAll(true);  // an empty table stays empty
  Bundle()->Unload("never-read", true);
  EXPECT_EQ(Bundle()->LoadedCount(), 0u);
}

TEST_F(ResourcesTest, AnAssetMissingFromItsArchiveGivesNoCallbackButStillUnloads) {
  WriteFile("Resources/Prefabs/Crate.json", R"({"object": {"name": "Crate"}})");
  ASSERT_TRUE(Pack());
  StartApp();
  int calls = 0;
  // Two ways to miss: the archive holds "Crate" as a template and not as a clip, and it holds no
  // "Barrel" at all. In both cases the requested unload still has to happen.
  Run(Bundle()->LoadAsset<AudioClip>("Crate", "Crate", [&](std::shared_ptr<AudioClip>) { ++calls; }, true));
  Run(Bundle()->LoadAsset<GameObject>("Crate", "Barrel", [&](GameObject*) { ++calls; }, true));
  EXPECT_EQ(calls, 0) << "not a clip, then not there";
  EXPECT_FALSE(Bundle()->IsLoaded("Crate"));
  GameObject* crate = nullptr;
  // Passing false keeps the archive loaded while the template pointer is inspected below.
  Run(Bundle()->LoadAsset<GameObject>("Crate", "Crate", [&](GameObject* t) { crate = t; }, false));
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->Name(), "Crate");
}

TEST_F(ResourcesTest, AnAsyncLoadCallsBackInALaterFrameAndNotAfterACleanUp) {
  WriteWav("BundleAudios/splash", 0.25);
  ASSERT_TRUE(Pack());
  StartApp();
  // With the archive already loaded, only the asset load itself can be pending when the clean-up
  // comes.
  Run(Bundle()->LoadBundle("splash"));
  ASSERT_TRUE(Bundle()->IsLoaded("splash"));
  int calls = 0;
  auto h = Bundle()->StartRoutine(Bundle()->LoadAssetAsync<AudioClip>("splash", "splash", [&](auto) { ++calls; }, false));
  EXPECT_EQ(calls, 0);
  Bundle()->UnloadAll(true);  // the scene loader's clean-up, between the start and the load
  // The routine resumes to find its archive gone. It must end quietly, without a callback and
  // without staying alive.
  Step(3);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(calls, 0);
}

// PlayBundleAudio reads archives in a Bundle build and "BundleAudios/" in a Resource build.
TEST_F(ResourcesTest, BundleSoundsComeFromWhereTheAssetModeSays) {
  struct Case { int assetType; double archiveLength; double resourceLength; double expected; };
  const Case cases[] = {{0, 0.25, 0.75, 0.75}, {1, 0.25, 0.75, 0.25}};
  for (const Case& c : cases) {
    Restart();
    // The archive is packed from the 0.25 s version, and the source is then overwritten with the
    // 0.75 s one. Mode 0 must play 0.75 s from the resources, mode 1 0.25 s from the archive.
    WriteWav("BundleAudios/wave one", c.archiveLength);
    ASSERT_TRUE(Pack());
    // The built-in copy differs, so the test can tell which one played.
    WriteWav("BundleAudios/wave one", c.resourceLength);
    StartApp("\"_AssetType\": " + std::to_string(c.assetType));
    ASSERT_EQ(static_cast<int>(App::Instance()->_AssetType), c.assetType);
    MgrAudio* audio = App::GetMgrAudio();
    engine::AudioSource* started = nullptr;
    audio->PlayBundleAudio("wave one", [&](engine::AudioSource* s) { started = s; }, false, 1);
    EXPECT_EQ(started, nullptr) << "starts in a later frame";
    StepSeconds(0.15);
    ASSERT_NE(started, nullptr) << "asset type " << c.assetType;
    EXPECT_DOUBLE_EQ(started->Clip()->Length(), c.expected) << "asset type " << c.assetType;
    EXPECT_EQ(started->GetGameObject()->Name(), "Audio:wave one");
    // The archive name carries a "+" for the space. Mode 0 must not touch the archive at all, mode
    // 1 reads it once.
    EXPECT_EQ(Reads("wave+one"), c.assetType == 1 ? 1u : 0u);
    EXPECT_FALSE(App::GetMgrBundle()->IsLoaded("wave+one")) << "read with unloadAfter";
    AppTestAccess::SetTemplate("App");
  }
}

}  // namespace
}  // namespace game

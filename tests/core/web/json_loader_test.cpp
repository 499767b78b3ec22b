/*
 * Runs MgrData's JSON loader against scripted local servers and checks which answer wins, when,
 * and what is left in the disk cache. A typical test routes kPath, calls Load, steps frames with
 * RunUntilDone, then compares results_, Took and the files named by Bin and Meta. Times are read
 * from the virtual clock, so limits near 0.25 s and 2 s hold to within a few frames. Restart puts
 * a new engine and manager over the same cache folder to play a second run. The last tests cover
 * static helpers and the config servers chosen per edition.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "WebFixture.h"
#include "core/App.h"
#include "core/GetAppstore.h"
#include "core/MgrData.h"
#include "core/WebUrls.h"
#include "engine/core/Time.h"
#include "engine/io/HttpRequest.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using Answer = ScriptedServer::Answer;

const std::string kPath = "/json/adconfig.json";
const std::string kBody = R"({"ads":[1,2,3]})";

// A file that cannot be opened reads as an empty string, so comparing with a non-empty body also
// fails when the file is missing.
std::string ReadFile(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
// The temporary stream is closed at the end of the statement, so the text is in the file before
// the next line runs. An existing file is cut to zero first and keeps its inode; a failure to open
// goes unreported.
void WriteFile(const std::string& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// The quotes belong to the entity tag as HTTP sends it, so the loader has to store and return them
// too. Tests compare with "\"v1\"", not with v1.
Answer Ok(std::string body, std::string etag = "\"v1\"") {
  return Answer{200, std::move(body), {{"ETag", etag}, {"Last-Modified", "Wed, 01 May 2024 10:00:00 GMT"}}};
}

// Answers 304 when the request carries the given entity tag, else the body.
ScriptedServer::Script Revalidating(std::string body, std::string etag) {
  // Body and tag are captured by value because the script runs later, on the server's thread, when
  // the parameters of this function are gone.
  return [body, etag](const httplib::Request& req) {
    // A request without the header yields an empty string here, which differs from the tags used
    // in these tests, so an unconditional request gets the full body.
    if (req.get_header_value("If-None-Match") == etag) return Answer{304, "", {{"ETag", etag}}};
    return Ok(body, etag);
  };
}

class JsonLoaderTest : public WebTest {
 protected:
  void SetUp() override {
    WebTest::SetUp();
    MakeManager();
  }
  // Creating the component also runs the start-up sweep of the cache folders, so a test can call
  // this again just to trigger a sweep. Old results are dropped so that RunUntilDone waits for the
  // new manager's answer.
  void MakeManager() {
    mgr_ = E().CreateObject("MgrData")->AddComponent<MgrData>();
    results_.clear();
  }
  // The manager belongs to the engine that is being replaced, so mgr_ has to be set anew before
  // the next Load. The cache files stay on disk, and what the new manager knows of them comes from
  // there.
  void Restart() {
    EngineTest::Restart();
    MakeManager();
  }

  // Starts one race for kPath. The start time is taken before the routine runs, and answers are
  // appended rather than overwritten, so that a second callback would show up in the size of
  // results_.
  void Load(const std::string& primary, std::vector<std::string> mirrors = {}) {
    startedAt_ = Now();
    mgr_->StartRoutine(mgr_->LoadJson(primary, std::move(mirrors), kPath, JsonCacheKind::AdJsonCache,
                                      [this](const JsonRaceResult& r) {
                                        results_.push_back(r);
                                        doneAt_ = Now();
                                      }));
    // Lets the first request be answered, or reach its closed gate, before any frame passes.
    // Without this an instant answer could be seen a frame later on a slow machine.
    Settle();
  }
  // Returns at once if results_ already holds something, so a second Load in the same test needs
  // results_.clear() or a Restart first. The default of 6 s leaves ample room for a hedge of 0.25
  // s plus a budget of 2 s.
  bool RunUntilDone(double seconds = 6) { return FrameUntil([this] { return !results_.empty(); }, seconds); }
  double Took() const { return doneAt_ - startedAt_; }

  static std::string Url(const std::string& base) { return MgrData::CombineUrl(base, kPath); }
  // The cache name is the SHA-256 of the full URL, base included, so the same path on two servers
  // gives two separate entries. The body ends in .bin and its side record in .json.
  static std::string Bin(const std::string& base) {
    return (fs::path(MgrData::GetAdJsonCacheDir()) / (MgrData::Sha256Hex(Url(base)) + ".bin")).string();
  }
  static std::string Meta(const std::string& base) {
    return (fs::path(MgrData::GetAdJsonCacheDir()) / (MgrData::Sha256Hex(Url(base)) + ".json")).string();
  }
  // Stores a cached copy as an earlier run would have.
  static void Seed(const std::string& base, const std::string& body, const std::string& etag) {
    fs::create_directories(MgrData::GetAdJsonCacheDir());
    WriteFile(Bin(base), body);
    ASSERT_TRUE(MgrData::WriteMeta(Meta(base), MgrData::CacheMeta{Url(base), etag, "", 1000, 1000}));
  }

  MgrData* mgr_ = nullptr;
  std::vector<JsonRaceResult> results_;
  double startedAt_ = 0, doneAt_ = 0;
};

// A download killed between writing and renaming leaves "<file>.tmp<pid>-<n>" behind; the next
// start removes those whose process is gone (or that are old), and nothing else.
TEST_F(JsonLoaderTest, UnfinishedDownloadsOfAnEarlierRunAreSweptAtStart) {
  const std::string json = MgrData::GetAdJsonCacheDir(), tex = MgrData::GetAdTexCacheDir();
  fs::create_directories(json);
  fs::create_directories(tex);
  const std::string self = std::to_string(getpid());
  // The number after .tmp is the process id. 999999999 and 999999998 stand for processes that are
  // gone, while process 1 and the test itself are running, so their files stay. The row with old
  // set shows that age overrides a living process. Names without a numeric id after .tmp, and
  // finished files, are not touched.
  const struct { std::string file; bool kept; bool old = false; } cases[] = {
      {json + "/abc.bin.tmp999999999-0", false},
      {tex + "/abc.png.tmp999999998-12", false},
      {json + "/abc.bin.tmp1-0", true},
      {json + "/abd.bin.tmp1-1", false, true},
      {json + "/abc.json.tmp" + self + "-3", true},
      {json + "/abc.bin", true},
      {json + "/notes.tmp", true},
      {json + "/abc.bin.tmpx-1", true},
  };
  for (auto& c : cases) {
    WriteFile(c.file, "partial");
    // Two hours is old enough for the sweep to remove the file even though process 1 still runs;
    // the other row for process 1 has a fresh time and is kept.
    if (c.old) fs::last_write_time(c.file, fs::file_time_type::clock::now() - std::chrono::hours(2));
  }
  // SetUp has already made one manager and so run one sweep; the log is emptied so that the
  // message below can only come from the second one.
  log_->Clear();
  MakeManager();
  for (auto& c : cases) EXPECT_EQ(fs::exists(c.file), c.kept) << c.file;
  EXPECT_TRUE(log_->Contains("removed 3 unfinished download file(s)"));
  // The files of process 1 and of the test itself are still there, so a result of 0 also shows
  // that kept files are not counted.
  EXPECT_EQ(MgrData::RemoveStaleCacheTemps(), 0) << "nothing left to sweep";
}

TEST_F(JsonLoaderTest, OneBaseIsAskedAloneWithoutHedgeAndItsAnswerIsCached) {
  auto& s = NewServer();
  s.Route(kPath, Ok(kBody));
  Load(s.Base());
  ASSERT_TRUE(RunUntilDone());
  ASSERT_EQ(results_.size(), 1u);
  const JsonRaceResult& r = results_[0];
  EXPECT_EQ(r.statusCode, 200);
  EXPECT_EQ(r.Text(), kBody);
  EXPECT_EQ(r.etag, "\"v1\"");
  EXPECT_EQ(r.lastModified, "Wed, 01 May 2024 10:00:00 GMT");
  EXPECT_EQ(r.finalUrl, s.Base());
  // The answer arrived during Load, and 0.25 s is how long a load with mirrors waits before asking
  // them. Staying below it shows that this wait is skipped when the mirror list is empty.
  EXPECT_LT(Took(), 0.25) << "a load without mirrors must not wait for the hedge";
  EXPECT_EQ(ReadFile(Bin(s.Base())), kBody);
  auto meta = MgrData::ReadMeta(Meta(s.Base()));
  ASSERT_TRUE(meta);
  EXPECT_EQ(meta->url, Url(s.Base()));
  EXPECT_EQ(meta->etag, "\"v1\"");
  // A full body sets both times together; only a later 304 moves them apart.
  EXPECT_EQ(meta->savedAt, meta->lastCheckedAt);
  EXPECT_GT(meta->savedAt, 0);
}

// A server that sends no validators answers every load with the whole body. The same bytes are
// not written to disk again; a changed body is, and so is a cache file removed, replaced or
// rewritten behind the loader's back. The side record is refreshed every time, as before.
TEST_F(JsonLoaderTest, AnUnchangedBodyIsNotWrittenAgainAndAnyOtherIs) {
  auto& s = NewServer();
  const std::string bin = Bin(s.Base());
  // Tells a rewrite from an untouched file even when the bytes are equal. The loader writes a
  // temporary and renames it over the old file, and as both exist for a moment they cannot share
  // an inode number. A missing file counts as 0, and lstat looks at the name itself rather than at
  // a link's target.
  auto inode = [&] {
    struct stat st {};
    return ::lstat(bin.c_str(), &st) == 0 ? st.st_ino : ino_t(0);
  };
  const std::string other = R"({"ads":[4,5,6]})";  // as long as kBody
  // The served text is held by reference, so a row has to name a string that outlives the table,
  // as kBody and other do. The meddle function, if there is one, runs just before the load.
  struct Step {
    const char* what;
    const std::string& served;
    std::function<void()> meddle;
    bool written;
  };
  // The rows run in order and each builds on the file the row before left behind. "That body
  // again" is unwritten only because the row above stored it, and the last three rows disturb a
  // file that already holds the served bytes.
  const Step steps[] = {
      {"first answer", kBody, nullptr, true},
      {"the same body", kBody, nullptr, false},
      {"a changed body of the same size", other, nullptr, true},
      {"that body again", other, nullptr, false},
      {"file removed", other, [&] { fs::remove(bin); }, true},
      {"file replaced", other, [&] { WriteFile(bin + ".x", kBody); fs::rename(bin + ".x", bin); }, true},
      {"file cut in place", other, [&] { WriteFile(bin, "{}"); }, true},
  };
  int64_t checked = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.meddle) step.meddle();
    // Taken after the meddling, so that an inode changed by the test itself does not count as a
    // write by the loader. After "file removed" this is 0.
    const ino_t before = inode();
    // No ETag and no Last-Modified are sent, so the loader has nothing to revalidate with and
    // receives the whole body on each load.
    s.Route(kPath, Answer{200, step.served, {}});
    results_.clear();
    Load(s.Base());
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(results_.at(0).Text(), step.served);
    EXPECT_EQ(ReadFile(bin), step.served);
    EXPECT_EQ(inode() != before, step.written);
    auto meta = MgrData::ReadMeta(Meta(s.Base()));
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->savedAt, meta->lastCheckedAt);
    // Equal times are allowed, because two loads can fall within the same tick of the clock.
    EXPECT_GE(meta->lastCheckedAt, checked);
    checked = meta->lastCheckedAt;
  }
}

TEST_F(JsonLoaderTest, OneSilentBaseFailsOnceTheTwoSecondBudgetIsOver) {
  auto& s = NewServer();
  // The request reaches the server but is held at the gate, so the client sees neither an answer
  // nor an error and only the loader's own budget can end the race.
  s.Route(kPath, Ok(kBody), /*gated=*/true);
  Load(s.Base());
  ASSERT_TRUE(RunUntilDone());
  ASSERT_EQ(results_.size(), 1u);
  EXPECT_EQ(results_[0].statusCode, -1);
  EXPECT_TRUE(results_[0].bytes.empty());
  EXPECT_GT(Took(), 2.0);
  // The budget is checked once a frame, so the result comes slightly after 2 s. At 60 frames a
  // second the 0.1 s of slack is six frames.
  EXPECT_LT(Took(), 2.1);
  EXPECT_TRUE(log_->Contains("2s 内没有 200 / 可用 304 缓存 → 返回失败占位，请求地址：" + kPath));
  EXPECT_EQ(Client().ActiveCount(), 0u) << "the silent request is aborted";
}

TEST_F(JsonLoaderTest, PrimaryAnsweringDuringTheHedgeStillSendsTheMirrorThenAbortsIt) {
  auto& primary = NewServer();
  auto& mirror = NewServer();
  primary.Route(kPath, Ok(kBody));
  // The gate keeps the mirror's request in flight when the primary wins, so there is something
  // left to abort.
  mirror.Route(kPath, Ok("mirror"), /*gated=*/true);
  Load(primary.Base(), {mirror.Base()});
  ASSERT_TRUE(RunUntilDone());
  ASSERT_EQ(results_.size(), 1u);
  EXPECT_EQ(results_[0].statusCode, 200);
  EXPECT_EQ(results_[0].Text(), kBody);
  EXPECT_EQ(results_[0].finalUrl, primary.Base());
  // The clock is a sum of frame steps, and fifteen steps of 1/60 s may add up to a hair less than
  // 0.25; the tiny tolerance absorbs that.
  EXPECT_GE(Took(), 0.25 - 1e-9) << "the answer is only looked at once the mirrors went out";
  EXPECT_TRUE(log_->Contains("[JsonCodingLoader] GET " + Url(mirror.Base())));
  EXPECT_TRUE(log_->Contains("[JsonCodingLoader] request aborted: " + Url(mirror.Base())));
  EXPECT_EQ(Client().ActiveCount(), 0u);
  // 200 frames are more than 3 s, well past the 2 s budget, so a time-out still pending after the
  // win would have added a second result by now.
  Frame(200);
  EXPECT_EQ(results_.size(), 1u) << "exactly one callback";
}

TEST_F(JsonLoaderTest, PrimaryFailingAtOnceLetsTheMirrorWinAfterOneSecond) {
  auto& primary = NewServer();
  auto& mirror = NewServer();
  primary.Route(kPath, Answer{500, "down", {}});
  mirror.Route(kPath, Ok("mirror body"), /*gated=*/true);
  Load(primary.Base(), {mirror.Base()});
  // The primary's 500 must neither win nor end the race: with the mirror held, no result comes
  // within the first second, while the mirror has been asked exactly once.
  ASSERT_FALSE(RunUntilDone(1.0));
  EXPECT_EQ(mirror.Hits(kPath), 1);
  mirror.Open(kPath);
  ASSERT_TRUE(RunUntilDone());
  ASSERT_EQ(results_.size(), 1u);
  EXPECT_EQ(results_[0].statusCode, 200);
  EXPECT_EQ(results_[0].Text(), "mirror body");
  EXPECT_EQ(results_[0].finalUrl, mirror.Base());
  EXPECT_EQ(ReadFile(Bin(mirror.Base())), "mirror body");
  // The losing server gets no cache entry, since its error page would otherwise be offered as a
  // stored feed on a later run.
  EXPECT_FALSE(fs::exists(Bin(primary.Base())));
  EXPECT_FALSE(fs::exists(Meta(primary.Base())));
}

TEST_F(JsonLoaderTest, AnswersInTheSamePollGoToTheEarlierServerInTheList) {
  auto& primary = NewServer();
  auto& mirror = NewServer();
  primary.Route(kPath, Ok("primary"), true);
  mirror.Route(kPath, Ok("mirror"), true);
  Load(primary.Base(), {mirror.Base()});
  // The mirror is asked only after the hedge, so the gates may not open before its request has
  // arrived. The settling in each frame makes sure the primary's request is held as well.
  ASSERT_TRUE(FrameUntil([&] { return mirror.Hits(kPath) == 1; }, 1.0));
  // Both answers arrive between two frames; the next poll sees them together.
  mirror.Open(kPath);
  // Opened after the mirror on purpose: if the order of arrival decided, the mirror would win
  // here.
  primary.Open(kPath);
  // Polls the network without stepping a frame, so both requests finish before the race can look
  // at either.
  Settle();
  ASSERT_EQ(Client().ActiveCount(), 0u);
  Frame();
  ASSERT_EQ(results_.size(), 1u);
  EXPECT_EQ(results_[0].Text(), "primary");
  EXPECT_EQ(results_[0].finalUrl, primary.Base());
}

TEST_F(JsonLoaderTest, SecondRunRevalidatesAndGetsTheStoredBodyWith304) {
  auto& s = NewServer();
  s.Route(kPath, Revalidating(kBody, "\"v7\""));
  Load(s.Base());
  ASSERT_TRUE(RunUntilDone());
  ASSERT_EQ(results_.at(0).statusCode, 200);
  // Age the record so that a refresh is visible.
  auto meta = MgrData::ReadMeta(Meta(s.Base()));
  ASSERT_TRUE(meta);
  // With both times at 1000, the checks at the end can tell them apart: savedAt has to stay 1000
  // because the body was not fetched again, and lastCheckedAt has to move on.
  meta->savedAt = meta->lastCheckedAt = 1000;
  ASSERT_TRUE(MgrData::WriteMeta(Meta(s.Base()), *meta));

  Restart();
  Load(s.Base());
  ASSERT_TRUE(RunUntilDone());
  auto seen = s.Requests(kPath);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FALSE(seen[0].HasHeader("If-None-Match"));
  EXPECT_EQ(seen[1].Header("If-None-Match"), "\"v7\"");
  EXPECT_EQ(seen[1].Header("If-Modified-Since"), "Wed, 01 May 2024 10:00:00 GMT");
  const JsonRaceResult& r = results_.at(0);
  // The caller sees 304 as the status but gets the stored bytes with it, so code that uses a
  // result has to accept both 200 and 304 as success.
  EXPECT_EQ(r.statusCode, 304);
  EXPECT_EQ(r.Text(), kBody);
  EXPECT_EQ(r.etag, "\"v7\"");
  EXPECT_EQ(r.finalUrl, s.Base());
  auto after = MgrData::ReadMeta(Meta(s.Base()));
  ASSERT_TRUE(after);
  EXPECT_EQ(after->url, meta->url);
  EXPECT_EQ(after->etag, meta->etag);
  EXPECT_EQ(after->lastModified, meta->lastModified);
  EXPECT_EQ(after->savedAt, 1000);
  EXPECT_GT(after->lastCheckedAt, 1000);
  EXPECT_EQ(ReadFile(Bin(s.Base())), kBody);
}

TEST_F(JsonLoaderTest, A304WhoseBodyFileIsGoneIsIgnoredAndItsValidatorsDropped) {
  auto& s = NewServer();
  s.Route(kPath, Revalidating(kBody, "\"v1\""));
  Load(s.Base());
  ASSERT_TRUE(RunUntilDone());
  ASSERT_EQ(results_.at(0).statusCode, 200);
  // Only the body goes; the side record stays, so the next load still sends the tag and is
  // answered 304 with nothing to hand out.
  fs::remove(Bin(s.Base()));

  Restart();
  Load(s.Base());
  ASSERT_TRUE(RunUntilDone());
  EXPECT_EQ(s.Requests(kPath).at(1).Header("If-None-Match"), "\"v1\"");
  EXPECT_EQ(results_.at(0).statusCode, -1);
  EXPECT_TRUE(results_.at(0).bytes.empty());
  // The unusable 304 does not end the race early; the loader waits out the whole budget in case
  // another server answers, even though here there is none.
  EXPECT_GT(Took(), 2.0);
  EXPECT_FALSE(fs::exists(Meta(s.Base())));

  // Without validators the next load fetches the whole body again instead of being told 304 forever.
  Restart();
  Load(s.Base());
  ASSERT_TRUE(RunUntilDone());
  EXPECT_FALSE(s.Requests(kPath).at(2).HasHeader("If-None-Match"));
  EXPECT_EQ(results_.at(0).statusCode, 200);
  EXPECT_EQ(ReadFile(Bin(s.Base())), kBody);
}

TEST_F(JsonLoaderTest, UnreachableServersGiveFailureEvenWithACachedBody) {
  const std::string primary = "http://127.0.0.1:" + std::to_string(ClosedPort());
  const std::string mirror = "http://127.0.0.1:" + std::to_string(ClosedPort());
  // Both servers get a complete entry, which shows that a stored body is handed out only when a
  // server confirms it with a 304, not as a fallback when none can be reached.
  Seed(primary, kBody, "\"v1\"");
  Seed(mirror, kBody, "\"v1\"");
  Load(primary, {mirror});
  ASSERT_TRUE(RunUntilDone());
  ASSERT_EQ(results_.size(), 1u);
  EXPECT_EQ(results_[0].statusCode, -1);
  EXPECT_TRUE(results_[0].bytes.empty());
  // The budget starts when the mirrors are asked, so failure comes after 0.25 s of hedge plus 2 s
  // of budget, even though both connections are refused at once.
  EXPECT_GT(Took(), 2.25);
  EXPECT_EQ(ReadFile(Bin(primary)), kBody) << "a failed race leaves the cache alone";
}

TEST_F(JsonLoaderTest, AnEmpty200IsNeitherTakenNorCached) {
  auto& s = NewServer();
  // The tag is sent along to show that validators alone do not make an entry: storing them without
  // a body would earn a useless 304 next time.
  s.Route(kPath, Answer{200, "", {{"ETag", "\"e\""}}});
  Load(s.Base());
  ASSERT_TRUE(RunUntilDone());
  EXPECT_EQ(results_.at(0).statusCode, -1);
  EXPECT_GT(Took(), 2.0);
  EXPECT_FALSE(fs::exists(Bin(s.Base())));
  EXPECT_FALSE(fs::exists(Meta(s.Base())));
}

TEST_F(JsonLoaderTest, AStoppedGameClockHoldsTheMirrorsBack) {
  auto& primary = NewServer();
  auto& mirror = NewServer();
  primary.Route(kPath, Ok("primary"), /*gated=*/true);
  mirror.Route(kPath, Ok("mirror"));
  // The hedge runs on scaled game time. At scale 0 it does not advance, so the mirrors are not
  // asked and the budget behind it does not start.
  engine::Time::SetTimeScale(0);
  Load(primary.Base(), {mirror.Base()});
  // Far past the budget in real time: the race has not even begun.
  Frame(60 * 3);
  EXPECT_TRUE(results_.empty());
  EXPECT_EQ(mirror.Hits(kPath), 0);

  engine::Time::SetTimeScale(1);
  ASSERT_TRUE(RunUntilDone());
  EXPECT_EQ(mirror.Hits(kPath), 1);
  EXPECT_EQ(results_.at(0).Text(), "mirror");
  // The clock behind Took counts real time: 180 frames at 60 a second give 3 s while stopped, then
  // the hedge of 0.25 s runs, which makes 3.25 s.
  EXPECT_GE(Took(), 3.25 - 1e-9);
}

TEST_F(JsonLoaderTest, AStoppedGameClockDoesNotDelayALoadWithoutMirrors) {
  auto& s = NewServer();
  s.Route(kPath, Ok(kBody));
  engine::Time::SetTimeScale(0);
  Load(s.Base());
  ASSERT_TRUE(RunUntilDone());
  EXPECT_EQ(results_.at(0).statusCode, 200);
  EXPECT_LT(Took(), 0.25);

  // The budget counts real time too: a silent server still fails after 2 s while the game stands.
  s.Route(kPath, Ok(kBody), /*gated=*/true);
  // The first answer is still in the list, and RunUntilDone would return on it without waiting for
  // the second load.
  results_.clear();
  Load(s.Base());
  ASSERT_TRUE(RunUntilDone());
  EXPECT_EQ(results_.at(0).statusCode, -1);
  EXPECT_GT(Took(), 2.0);
  EXPECT_LT(Took(), 2.1);
}

TEST_F(JsonLoaderTest, ACorruptSideFileCountsAsNoRecord) {
  auto& s = NewServer();
  s.Route(kPath, Revalidating(kBody, "\"v1\""));
  Seed(s.Base(), "old body", "\"v1\"");
  WriteFile(Meta(s.Base()), "{\"url\": \"x\", \"etag\": ");
  Load(s.Base());
  ASSERT_TRUE(RunUntilDone());
  // The body file is there, but without a readable record there is no tag to send, so the loader
  // asks as if nothing were cached.
  EXPECT_FALSE(s.Requests(kPath).at(0).HasHeader("If-None-Match"));
  EXPECT_EQ(results_.at(0).statusCode, 200);
  EXPECT_EQ(results_.at(0).Text(), kBody);
  auto meta = MgrData::ReadMeta(Meta(s.Base()));
  ASSERT_TRUE(meta) << "the record is written anew";
  EXPECT_EQ(meta->etag, "\"v1\"");
}

TEST_F(JsonLoaderTest, AnUnwritableCacheFolderStillReturnsTheResult) {
  // A file where the folder should be: neither the folder nor any cache file can be made.
  WriteFile(MgrData::GetAdJsonCacheDir(), "in the way");
  auto& s = NewServer();
  s.Route(kPath, Ok(kBody));
  Load(s.Base());
  ASSERT_TRUE(RunUntilDone());
  ASSERT_EQ(results_.size(), 1u);
  EXPECT_EQ(results_[0].statusCode, 200);
  EXPECT_EQ(results_[0].Text(), kBody);
  EXPECT_EQ(results_[0].etag, "\"v1\"");
  EXPECT_TRUE(log_->Contains("cannot be used (something other than a folder is in its place); going without it"));
}

// What a cached body or side record may be replaced with. The old reader followed links (an outside
// file became the feed on every 304) and read without a cap (a 300 MB sparse file took a minute).
TEST_F(JsonLoaderTest, CachedFilesThatAreLinksFifosOrTooLargeAreNeverRead) {
  engine::test::TempDir outside;
  const fs::path secret = outside.Path() / "secret.json";
  WriteFile(secret.string(), R"({"outside":true})");
  const fs::path sparse = outside.Path() / "sparse.bin";
  // Each row gets both paths and plants one obstacle in place of a seeded file. A FIFO without a
  // writer would block an ordinary open for reading, so a loader that does not check the file type
  // would hang the test here.
  const struct {
    const char* name;
    std::function<void(const std::string& bin, const std::string& meta)> plant;
  } cases[] = {
      {"the body a link to an outside file", [&](const std::string& bin, const std::string&) { fs::create_symlink(secret, bin); }},
      {"the body a link to a 300 MB sparse file",
       [&](const std::string& bin, const std::string&) {
         { std::ofstream(sparse.string()) << "{"; }
         fs::resize_file(sparse, 300u << 20);
         fs::create_symlink(sparse, bin);
       }},
      {"the body a FIFO", [](const std::string& bin, const std::string&) { ASSERT_EQ(mkfifo(bin.c_str(), 0600), 0); }},
      {"the body a regular file over the cap",
       [](const std::string& bin, const std::string&) {
         { std::ofstream(bin) << "{"; }
         // One byte over the cap is the smallest size that has to be turned down.
         fs::resize_file(bin, engine::HttpRequest::kDefaultMaxBodyBytes + 1);
       }},
      {"the side record a FIFO",
       [](const std::string&, const std::string& meta) { ASSERT_EQ(mkfifo(meta.c_str(), 0600), 0); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new server per row has its own port and so its own cache names, which keeps one row's
    // planted files away from the next.
    auto& s = NewServer();
    s.Route(kPath, Revalidating(kBody, "\"v1\""));
    Seed(s.Base(), "stored body", "\"v1\"");
    // The row's name decides which file is cleared, so a new row that plants a side record needs
    // the words "side record" in its name.
    const bool side = std::string(c.name).find("side record") != std::string::npos;
    // The seeded file has to go first, since neither a link nor a FIFO can be created over an
    // existing name.
    fs::remove(side ? Meta(s.Base()) : Bin(s.Base()));
    c.plant(Bin(s.Base()), Meta(s.Base()));
    results_.clear();
    Load(s.Base());
    ASSERT_TRUE(RunUntilDone());
    ASSERT_EQ(results_.size(), 1u);
    EXPECT_NE(results_[0].Text(), R"({"outside":true})");
    // The first load may fail or fetch the feed anew; the test leaves that open and only rules out
    // a 304 and the outside text.
    EXPECT_NE(results_[0].statusCode, 304) << "a 304 is only taken with a body of our own";
    // The next load asks without validators and gets the whole feed.
    results_.clear();
    Load(s.Base());
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(results_.at(0).Text(), kBody);
  }
  EXPECT_EQ(ReadFile(secret.string()), R"({"outside":true})");
}

// A linked cache folder sent the feeds elsewhere, and the start-up sweep deleted outside files named
// like a temporary.
TEST_F(JsonLoaderTest, ALinkedCacheFolderIsReplacedByAFolderAndWhatItPointedAtIsLeftAlone) {
  engine::test::TempDir outside;
  // The name matches what the sweep removes, a temporary of a process that is gone, so it survives
  // only if the sweep does not go through the link.
  const std::string stale = "abc.bin.tmp999999999-0";
  WriteFile((outside.Path() / stale).string(), "someone else's");
  fs::create_directory_symlink(outside.Path(), MgrData::GetAdJsonCacheDir());
  fs::create_directory_symlink(outside.Path(), MgrData::GetIconsCacheDir());
  MakeManager();  // the sweep at wake-up
  EXPECT_TRUE(fs::exists(outside.Path() / stale));

  auto& s = NewServer();
  s.Route(kPath, Ok(kBody));
  Load(s.Base());
  ASSERT_TRUE(RunUntilDone());
  EXPECT_EQ(results_.at(0).Text(), kBody);
  // symlink_status does not follow links, so a link to a folder would fail this check where a
  // plain is_directory on the path would pass.
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(MgrData::GetAdJsonCacheDir())));
  EXPECT_EQ(ReadFile(Bin(s.Base())), kBody) << "the answer is cached in a folder of our own";
  size_t outsideFiles = 0;
  for (auto& f : fs::directory_iterator(outside.Path())) outsideFiles += f.path().filename() != stale;
  EXPECT_EQ(outsideFiles, 0u);
  EXPECT_TRUE(log_->Contains("was a link; made it a folder of its own"));
}

TEST_F(JsonLoaderTest, AFeedOverTheBodyCapIsLogged) {
  auto& s = NewServer();
  // Sixteen bytes over the cap of 8388608, sent with status 200, so the size alone is the reason
  // for the refusal.
  s.Route(kPath, Ok(std::string(engine::HttpRequest::kDefaultMaxBodyBytes + 16, ' ')));
  Load(s.Base());
  ASSERT_TRUE(RunUntilDone());
  EXPECT_EQ(results_.at(0).statusCode, -1);
  EXPECT_TRUE(log_->Contains("is refused: Response body exceeds the limit of 8388608 bytes"));
}

TEST_F(JsonLoaderTest, DestroyingTheRunnerEndsTheRaceWithoutCallbackAndStopsItsRequests) {
  auto& s = NewServer();
  s.Route(kPath, Ok(kBody), /*gated=*/true);
  Load(s.Base());
  Frame(5);
  ASSERT_EQ(Client().ActiveCount(), 1u);
  engine::Destroy(mgr_->GetGameObject());
  Frame(3);
  EXPECT_EQ(Client().ActiveCount(), 0u);
  // Runs past the 2 s budget, so a time-out that outlived the destroyed object would have called
  // back by now.
  Frame(200);
  EXPECT_TRUE(results_.empty());
}

TEST_F(JsonLoaderTest, SideRecordIsOneCompactObjectWithKeysInOrder) {
  MgrData::CacheMeta m{"https://a.invalid/json/x.json", "\"e\"", "Wed, 01 May 2024 10:00:00 GMT", 1714557600000, 1714557601234};
  EXPECT_EQ(MgrData::MetaToJson(m),
            R"({"url":"https://a.invalid/json/x.json","etag":"\"e\"","lastModified":"Wed, 01 May 2024 10:00:00 GMT",)"
            R"("savedAt":1714557600000,"lastCheckedAt":1714557601234})");
  // A server's validator that is not UTF-8 is written, not thrown on.
  m.etag = "\xff\xfe";
  std::string text = MgrData::MetaToJson(m);
  EXPECT_TRUE(nlohmann::json::accept(text));

  const std::string path = (data_->Path() / "m.json").string();
  ASSERT_TRUE(MgrData::WriteMeta(path, MgrData::CacheMeta{"u", "", "", 1, 2}));
  EXPECT_EQ(ReadFile(path), R"({"url":"u","etag":"","lastModified":"","savedAt":1,"lastCheckedAt":2})");
  auto back = MgrData::ReadMeta(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->lastCheckedAt, 2);
}

TEST_F(JsonLoaderTest, SideFilesThatAreNotRecordsReadAsNone) {
  // Both broken text and sound JSON of the wrong shape count as no record. A single field of the
  // wrong type, such as a number for the tag, spoils the whole record rather than just that field.
  const char* cases[] = {"", "{", "[]", "null", "42", R"({"etag": 5})", R"({"savedAt": "soon"})", "\xff\xfe{}"};
  const std::string path = (data_->Path() / "side.json").string();
  for (const char* c : cases) {
    WriteFile(path, c);
    EXPECT_FALSE(MgrData::ReadMeta(path)) << c;
  }
  EXPECT_FALSE(MgrData::ReadMeta((data_->Path() / "missing.json").string()));
}

TEST(MgrDataStatics, CombineUrlJoinsWithExactlyOneSlash) {
  struct Case { const char* a; const char* b; const char* out; };
  const Case cases[] = {
      {"https://h.invalid/", "/json/a.json", "https://h.invalid/json/a.json"},
      {"https://h.invalid", "json/a.json", "https://h.invalid/json/a.json"},
      {"https://h.invalid///", "///json/a.json", "https://h.invalid/json/a.json"},
      {"", "/json/a.json", "/json/a.json"},
      {"https://h.invalid/", "", "https://h.invalid/"},
      {"", "", ""},
  };
  for (auto& c : cases) EXPECT_EQ(MgrData::CombineUrl(c.a, c.b), c.out) << c.a << " + " << c.b;
}

TEST(MgrDataStatics, Sha256HexOfUtf8Text) {
  EXPECT_EQ(MgrData::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(MgrData::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // The character takes three bytes in UTF-8; the digest is 32 bytes whatever the input, hence 64
  // hex digits.
  EXPECT_EQ(MgrData::Sha256Hex("中").size(), 64u);
}

TEST(MgrDataStatics, PickImageFormat) {
  EXPECT_FALSE(MgrData::PickImageFormat({}));
  // The first entry of the list wins and comes back in lower case; an empty list gives no format.
  EXPECT_EQ(MgrData::PickImageFormat({"WebP", "png"}), "webp");
  EXPECT_EQ(MgrData::PickImageFormat({"png", "webp"}), "png");
}

// The country code is static and outlives an engine, so it is cleared on both sides of a test to
// keep one test's store region out of the next.
class ConfigBasesTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    app_ = App::Instance();
    ASSERT_TRUE(app_);
    engine::Log::SetEnabled(true);  // a Release root switches logging off
    GetAppstore::CountryCode.reset();
  }
  void TearDown() override {
    GetAppstore::CountryCode.reset();
    EngineTest::TearDown();
  }
  App* app_ = nullptr;
};

TEST_F(ConfigBasesTest, EachEditionGetsItsServers) {
  struct Case { ExportType type; const char* country; std::string primary; std::string backup; };
  // The country matters only to the ApplePay rows: no code and TW lead to the international host,
  // cn in lower case to the Chinese pair. The value 42 names no edition and has to give two empty
  // strings.
  const Case cases[] = {
      {ExportType::GoogleFree, nullptr, WebUrls::ConfigHostGoogle(), ""},
      {ExportType::GooglePaid, nullptr, WebUrls::ConfigHostGoogle(), ""},
      {ExportType::AmazonFree, nullptr, WebUrls::ConfigHostAmazon(), ""},
      {ExportType::AmazonPaid, nullptr, WebUrls::ConfigHostAmazon(), ""},
      {ExportType::HuaWeiFree, nullptr, WebUrls::ConfigHostHuawei(), WebUrls::ConfigHostHuaweiBackup()},
      {ExportType::HuaWeiPaid, nullptr, WebUrls::ConfigHostHuawei(), WebUrls::ConfigHostHuaweiBackup()},
      {ExportType::ApplePay, nullptr, WebUrls::ConfigHostApple(), ""},
      {ExportType::ApplePay, "TW", WebUrls::ConfigHostApple(), ""},
      {ExportType::ApplePay, "cn", WebUrls::ConfigHostAppleCn(), WebUrls::ConfigHostAppleCnBackup()},
      {static_cast<ExportType>(42), nullptr, "", ""},
  };
  for (auto& c : cases) {
    app_->_ExportType = c.type;
    if (c.country) GetAppstore::CountryCode = c.country;
    else GetAppstore::CountryCode.reset();
    // Both start with a leftover value, so a branch that forgets to set one of them is caught,
    // including those where the backup has to be empty.
    std::string primary = "stale", backup = "stale";
    MgrData::GetConfigBases(primary, backup);
    EXPECT_EQ(primary, c.primary) << static_cast<int>(c.type) << " " << (c.country ? c.country : "-");
    EXPECT_EQ(backup, c.backup) << static_cast<int>(c.type) << " " << (c.country ? c.country : "-");
  }
  EXPECT_TRUE(log_->Contains(" ad 是否是中国商店或本地地区设置为中国：True"));
  EXPECT_TRUE(log_->Contains(" ad 是否是中国商店或本地地区设置为中国：False"));
  EXPECT_TRUE(log_->Contains("cache primary " + WebUrls::ConfigHostApple()));
}

TEST_F(ConfigBasesTest, DefaultHostsNeverResolve) {
  for (const std::string& base : {WebUrls::ConfigHostAppleCn(), WebUrls::ConfigHostAppleCnBackup(), WebUrls::ConfigHostApple(),
                                  WebUrls::ConfigHostGoogle(), WebUrls::ConfigHostAmazon(), WebUrls::ConfigHostHuawei(),
                                  WebUrls::ConfigHostHuaweiBackup()}) {
    EXPECT_TRUE(base.starts_with("https://")) << base;
    EXPECT_TRUE(base.ends_with(".invalid")) << base << ": a base is scheme and host only, on a host that cannot resolve";
  }
  for (const std::string& page : {WebUrls::IcpFilingSite(), WebUrls::ContactPageCn(), WebUrls::ContactPageIntl(),
                                  WebUrls::PrivacyPageCn(), WebUrls::PrivacyPageIntl(), WebUrls::PrivacyPageHuawei(),
                                  WebUrls::TermsPageCn(), WebUrls::TermsPageIntl()}) {
    std::string host = page.substr(8, page.find('/', 8) - 8);
    EXPECT_TRUE(host.ends_with(".invalid")) << page;
  }
  EXPECT_TRUE(WebUrls::PrivacyPageHuawei().ends_with("/privacy-huawei"));
  EXPECT_TRUE(WebUrls::TermsPageIntl().ends_with("/terms/"));
}

TEST_F(ConfigBasesTest, ASettingPointsAServerElsewhere) {
  engine::EngineOptions o;
  o.settings["web.ConfigHostGoogle"] = "http://127.0.0.1:9";
  o.settings["web.SiteIntl"] = "http://127.0.0.1:8";
  EngineTest::Restart(o);
  // The restart replaced the engine, so the App fetched in SetUp may not be used any more and is
  // asked for again.
  App* app = App::Instance();
  ASSERT_TRUE(app);
  app->_ExportType = ExportType::GoogleFree;
  std::string primary, backup;
  MgrData::GetConfigBases(primary, backup);
  EXPECT_EQ(primary, "http://127.0.0.1:9");
  // The setting replaces only the site; the path of the page is still appended to it.
  EXPECT_EQ(WebUrls::ContactPageIntl(), "http://127.0.0.1:8/contact/");
}

}  // namespace
}  // namespace game::test

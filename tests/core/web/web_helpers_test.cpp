/*
 * Drives MgrTool's web requests against a scripted server and its file helpers against real files
 * in the test's data folder. The web tests route an answer first, start a request on a tool
 * component, then run frames until a callback fires or the server's hit count shows the request
 * arrived. Only then do they compare what the server recorded, what the callbacks received or what
 * was logged. The folder tests need no server: they build a small tree, clear it and count the log
 * lines by prefix.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "WebFixture.h"
#include "core/MgrTool.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using Answer = ScriptedServer::Answer;

class WebHelpersTest : public WebTest {
 protected:
  // The base set-up has to run first, since the engine and the servers used here come from the
  // fixture. Both pointers are borrowed; nothing in this class frees them.
  void SetUp() override {
    WebTest::SetUp();
    tool_ = E().CreateObject("MgrTool")->AddComponent<MgrTool>();
    server_ = &NewServer();
  }
  // Returns false if the condition is still unmet at FrameUntil's limit of 5, so callers assert
  // the result before they read anything a callback should have filled in.
  bool RunUntil(const std::function<bool()>& done) { return FrameUntil(done, 5); }

  MgrTool* tool_ = nullptr;
  ScriptedServer* server_ = nullptr;
};

TEST_F(WebHelpersTest, GetBuildsTheQueryInOrderEscapedWithTheTrailingAmpersand) {
  struct Case { MgrTool::WebFields query; std::string target; };
  // Every pair is written as key=value&, which leaves the ampersand at the end. Keys are escaped
  // like values: a raw # in "k#" would start a fragment and cut the query off. A space becomes +,
  // and 船 becomes its three UTF-8 bytes, %E8%88%B9. An empty list still adds the question mark.
  const Case cases[] = {
      {{{"a", "1"}, {"b", "2"}}, "/q?a=1&b=2&"},
      // A value cannot add a parameter or change one.
      {{{"a", "1&admin=true"}, {"b", "x=y"}}, "/q?a=1%26admin%3Dtrue&b=x%3Dy&"},
      {{{"name", "船 长"}, {"k#", "v"}}, "/q?name=%E8%88%B9+%E9%95%BF&k%23=v&"},
      {{}, "/q?"},
  };
  server_->Route("/q", Answer{200, "ok", {}});
  int seen = 0;
  for (auto& c : cases) {
    std::optional<std::string> error, text;
    bool called = false;
    tool_->StartRoutine(MgrTool::GetRequestRoutine(server_->Base() + "/q", c.query,
                                                   [&](const std::optional<std::string>& e, const std::optional<std::string>& t) {
                                                     called = true;
                                                     error = e;
                                                     text = t;
                                                   }));
    ASSERT_TRUE(RunUntil([&] { return called; }));
    EXPECT_FALSE(error);
    EXPECT_EQ(text, "ok");
    // All cases share one route, so the hit count must grow by exactly one per case; a repeated
    // request would fail here.
    ASSERT_EQ(server_->Hits("/q"), ++seen);
    EXPECT_EQ(server_->Requests("/q").back().target, c.target);
  }

  // No query: the url as it is.
  bool called = false;
  // nullopt is not the same as an empty list: it gives "/q", where the empty list above gives
  // "/q?".
  tool_->StartRoutine(MgrTool::GetRequestRoutine(server_->Base() + "/q", std::nullopt,
                                                 [&](const std::optional<std::string>&, const std::optional<std::string>&) { called = true; }));
  ASSERT_TRUE(RunUntil([&] { return called; }));
  EXPECT_EQ(server_->Requests("/q").back().target, "/q");
}

TEST_F(WebHelpersTest, GetReportsAnHttpErrorThroughTheCallbackAndTheLog) {
  server_->Route("/missing", Answer{404, "nope", {}});
  std::optional<std::string> error, text;
  bool called = false;
  tool_->StartRoutine(MgrTool::GetRequestRoutine(server_->Base() + "/missing", std::nullopt,
                                                 [&](const std::optional<std::string>& e, const std::optional<std::string>& t) {
                                                   called = true;
                                                   error = e;
                                                   text = t;
                                                 }));
  ASSERT_TRUE(RunUntil([&] { return called; }));
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("404"), std::string::npos) << *error;
  // The server did send the body "nope", but on an error status the callback gets no text, only
  // the error.
  EXPECT_FALSE(text);
  EXPECT_TRUE(log_->Contains(*error));
}

TEST_F(WebHelpersTest, PostJsonSendsTheAuthenticationHeaderItsKindNames) {
  struct Case { std::string auth; MgrTool::AuthHeaderType kind; const char* header; };
  // A null header means that neither header may be sent. That holds for an empty auth value, which
  // must not go out as an empty header, and for a kind outside the named ones, here 7, even with a
  // value present.
  const Case cases[] = {
      {"", MgrTool::AuthHeaderType::token, nullptr},
      {"", MgrTool::AuthHeaderType::loginSession, nullptr},
      {"abc", MgrTool::AuthHeaderType::token, "token"},
      {"s-1", MgrTool::AuthHeaderType::loginSession, "loginSession"},
      {"abc", static_cast<MgrTool::AuthHeaderType>(7), nullptr},
  };
  server_->Route("/j", Answer{200, "{\"ok\":true}", {}});
  for (auto& c : cases) {
    std::string got;
    tool_->StartRoutine(MgrTool::PostJsonRoutine(server_->Base() + "/j", R"({"名":"船"})", c.auth, c.kind,
                                                 [&](const std::string& t) { got = t; }, nullptr));
    // An empty string stands for "no answer yet", which works because the routed body is not
    // empty. There is no failure callback, so a failed post would show up as this wait running
    // out.
    ASSERT_TRUE(RunUntil([&] { return !got.empty(); }));
    EXPECT_EQ(got, "{\"ok\":true}");
    auto seen = server_->Requests("/j").back();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.Header("Content-Type"), "application/json");
    EXPECT_EQ(seen.body, R"({"名":"船"})");
    // Both names are checked in every case, so a value sent under the wrong header fails too.
    for (const char* h : {"token", "loginSession"}) {
      if (c.header && std::string(h) == c.header) {
        EXPECT_EQ(seen.Header(h), c.auth);
      } else {
        EXPECT_FALSE(seen.HasHeader(h)) << h << " for kind " << static_cast<int>(c.kind);
      }
    }
  }
}

TEST_F(WebHelpersTest, PostFormSplitsAnswersIntoSuccessAndFailure) {
  struct Case { Answer answer; std::optional<std::string> success; std::optional<std::string> failure; };
  // A 200 with an empty body counts as a failure with its own message. For the 500 only the status
  // has to appear somewhere in the failure text.
  const Case cases[] = {
      {Answer{200, "fine", {}}, "fine", std::nullopt},
      {Answer{200, "", {}}, std::nullopt, "服务器返回数据为空！"},
      {Answer{500, "boom", {}}, std::nullopt, "500"},
  };
  for (auto& c : cases) {
    server_->Route("/f", c.answer);
    std::optional<std::string> success, failure;
    tool_->PostForm(server_->Base() + "/f", {{"productId", "1001"}, {"platform", "苹果"}},
                    [&](const std::string& t) { success = t; }, [&](const std::string& t) { failure = t; });
    // This tests whether either optional is set, not its content, so even an empty string would
    // end the wait.
    ASSERT_TRUE(RunUntil([&] { return success || failure; }));
    EXPECT_EQ(success, c.success);
    if (c.failure) {
      ASSERT_TRUE(failure);
      EXPECT_NE(failure->find(*c.failure), std::string::npos) << *failure;
    } else {
      EXPECT_FALSE(failure);
    }
  }
  auto seen = server_->Requests("/f").back();
  // Unlike the GET query, the form body has no trailing ampersand.
  EXPECT_EQ(seen.body, "productId=1001&platform=%E8%8B%B9%E6%9E%9C");
}

TEST_F(WebHelpersTest, PostFormTextOnlyLogsAFailure) {
  server_->Route("/t", Answer{503, "busy", {}});
  bool called = false;
  tool_->StartRoutine(MgrTool::PostFormTextRoutine(server_->Base() + "/t", {{"a", "1"}}, [&](const std::string&) { called = true; }));
  // No callback reports a failure here, so the end is read from outside. The hit proves the
  // request went out, and the zero count proves the transfer is over; either alone could hold too
  // early.
  ASSERT_TRUE(RunUntil([&] { return server_->Hits("/t") == 1 && Client().ActiveCount() == 0; }));
  Frame(2);
  EXPECT_FALSE(called);
  EXPECT_TRUE(log_->Contains("503"));
}

TEST_F(WebHelpersTest, ResetAllDropsAPendingPostAndStopsItsTransfer) {
  // The gate holds the answer back, so the transfer is surely still running when ResetAll is
  // called.
  server_->Route("/slow", Answer{200, "late", {}}, /*gated=*/true);
  bool called = false;
  tool_->PostForm(server_->Base() + "/slow", {}, [&](const std::string&) { called = true; }, [&](const std::string&) { called = true; });
  ASSERT_TRUE(RunUntil([&] { return server_->Hits("/slow") == 1; }));
  ASSERT_EQ(Client().ActiveCount(), 1u);
  tool_->ResetAll();
  // No frame runs in between: the transfer must be gone when ResetAll returns.
  EXPECT_EQ(Client().ActiveCount(), 0u);
  server_->Open("/slow");
  // With the gate now open, these frames give a late answer its chance to reach either callback; a
  // dropped post must not report failure either.
  Frame(10);
  EXPECT_FALSE(called);
}

TEST_F(WebHelpersTest, ReadFileBytesReadsAWholeFileAndGivesNoneForAMissingOne) {
  const auto path = (data_->Path() / "blob.bin").string();
  // The explicit length 3 keeps the zero byte; without it the string would end at "a". The
  // temporary stream closes at the end of the statement, so the file is complete before it is
  // read.
  std::ofstream(path, std::ios::binary) << std::string("a\0b", 3);
  auto bytes = MgrTool::ReadFileBytes(path);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, (std::vector<uint8_t>{'a', 0, 'b'}));
  EXPECT_TRUE(log_->Contains(" texture path:   " + path));
  EXPECT_FALSE(MgrTool::ReadFileBytes((data_->Path() / "none.bin").string()));
}

class ClearDirectoryTest : public engine::test::EngineTest {
 protected:
  fs::path Make(const std::string& rel, const std::string& text = "x") {
    fs::path p = data_->Path() / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
    return p;
  }
  // Adds each comparison as 0 or 1, giving the number of messages that begin with the prefix.
  size_t Lines(const std::string& prefix) {
    size_t n = 0;
    for (auto& l : log_->Lines()) n += l.message.starts_with(prefix);
    return n;
  }
};

TEST_F(ClearDirectoryTest, EmptiesFilesThenSubFoldersAndKeepsTheFolder) {
  Make("cache/a.bin");
  Make("cache/a.json");
  Make("cache/sub/deep/b.bin");
  const fs::path folder = data_->Path() / "cache";
  MgrTool::ClearDirectory(folder.string());
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_EQ(Lines("已删除文件: "), 2u);
  // Only direct children are logged: "sub" goes as one folder, with no line for "deep" or b.bin
  // inside it.
  EXPECT_EQ(Lines("已删除目录: "), 1u);
  EXPECT_TRUE(log_->Contains("已删除目录: " + (folder / "sub").string()));
  EXPECT_EQ(log_->Count(engine::LogType::Error), 0u);
}

TEST_F(ClearDirectoryTest, AMissingFolderIsAWarning) {
  const std::string folder = (data_->Path() / "nothing").string();
  MgrTool::ClearDirectory(folder);
  EXPECT_TRUE(log_->Contains("目标目录不存在: " + folder));
  EXPECT_EQ(log_->Count(engine::LogType::Warning), 1u);
  EXPECT_FALSE(fs::exists(folder));
}

TEST_F(ClearDirectoryTest, SymbolicLinksAreDeletedWithoutTouchingWhatTheyPointAt) {
  const fs::path outsideFile = Make("outside/keep.txt", "precious");
  const fs::path outsideDir = outsideFile.parent_path();
  Make("cache/own.bin");
  const fs::path folder = data_->Path() / "cache";
  fs::create_directories(folder / "sub");
  fs::create_symlink(outsideFile, folder / "file-link");
  fs::create_directory_symlink(outsideDir, folder / "dir-link");
  // This link sits one level down, so it covers the removal of a whole sub-folder, which must not
  // follow links either.
  fs::create_directory_symlink(outsideDir, folder / "sub" / "nested-link");

  MgrTool::ClearDirectory(folder.string());
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_TRUE(fs::exists(outsideFile));
  EXPECT_TRUE(fs::is_directory(outsideDir));
  std::ifstream in(outsideFile);
  std::string text;
  in >> text;
  // Existence alone would not show a file that had been emptied, so the content is read back as
  // well.
  EXPECT_EQ(text, "precious");
  // The links count as files; only the real sub-folder as a folder.
  EXPECT_EQ(Lines("已删除文件: "), 3u);
  EXPECT_EQ(Lines("已删除目录: "), 1u);

  // A link given as the folder itself is not emptied either.
  fs::create_directory_symlink(outsideDir, data_->Path() / "linked-cache");
  MgrTool::ClearDirectory((data_->Path() / "linked-cache").string());
  EXPECT_TRUE(fs::exists(outsideFile));
}

}  // namespace
}  // namespace game::test

/*
 * Runs HttpClient against a real httplib server on the loopback interface. The server listens on
 * its own thread, while the client does its work on the test thread, driven by Poll. Most tests
 * build a request, pass it to Run, which sends it and polls until it is done, and then check the
 * result kind, status, headers and body. The handlers that stall or stream watch a shared release
 * flag, which TearDown sets so that the server thread can be joined promptly.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/io/HttpClient.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// A local server on an ephemeral port of 127.0.0.1, started and stopped by each test.
class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Odd-CASE", "yes");
      res.set_header("ETag", "\"v1\"");
      res.set_content("hello", "text/plain");
    });
    // Answers with whatever status the path asks for, so one route serves the whole table of
    // result kinds. A 304 goes out without a body, as HTTP demands.
    server_.Get("/status/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_header("ETag", "\"v1\"");
      if (res.status != 304) res.set_content("status body", "text/plain");
    });
    // Writes one "name=value" line per header received, which lets a test see whether a value was
    // split into a second header.
    server_.Get("/echo-headers", [](const httplib::Request& req, httplib::Response& res) {
      std::string out;
      for (auto& [k, v] : req.headers) out += k + "=" + v + "\n";
      res.set_content(out, "text/plain");
    });
    server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock<std::mutex> lock(mutex_);
      // Holds the answer until TearDown releases it, or for 5 seconds at most, so a forgotten
      // release cannot block the server thread for good.
      cv_.wait_for(lock, std::chrono::seconds(5), [this] { return release_.load(); });
      res.set_content("late", "text/plain");
    });
    server_.Get("/stream", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream", [this](size_t, httplib::DataSink& sink) {
        // At most ~10 s of slow chunks; the client aborts long before that.
        for (int i = 0; i < 500 && !release_; ++i) {
          std::string chunk(1024, 'x');
          // A failed write means the client has gone, and returning false ends the transfer. The
          // flag is read here without the mutex, which is why it is atomic.
          if (!sink.write(chunk.data(), chunk.size())) return false;
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        sink.done();
        return true;
      });
    });
    // set_content announces the full length up front, so the client can know the body size before
    // any of it arrives.
    server_.Get("/big", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(std::string(std::stoul(req.get_param_value("n")), 'b'), "application/octet-stream");
    });
    server_.Get("/bigchunked", [](const httplib::Request& req, httplib::Response& res) {
      size_t n = std::stoul(req.get_param_value("n"));
      // Chunked transfer carries no total length, so the client can notice an oversized body only
      // while receiving. `n` is captured by value because the provider runs after this handler has
      // returned.
      res.set_chunked_content_provider("application/octet-stream", [n](size_t, httplib::DataSink& sink) {
        std::string chunk(64 * 1024, 'c');
        // The last piece is trimmed to what is left: n=4096 is sent as a single write of 4096
        // bytes, and n=9437184 as 144 writes of 64 KiB.
        for (size_t sent = 0; sent < n; sent += chunk.size())
          if (!sink.write(chunk.data(), std::min(chunk.size(), n - sent))) return false;
        sink.done();
        return true;
      });
    });
    // Url is called when the request comes in, not when the route is registered, since the port is
    // not known until the bind below.
    server_.Get("/redirect-to-http", [this](const httplib::Request&, httplib::Response& res) { res.set_redirect(Url("/ok")); });

    // Binding happens before the thread starts, so port_ is set once and needs no lock when
    // handlers read it later.
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits up to about a second for the server loop to start, so that a test does not race the
    // new thread.
    for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }

  void TearDown() override {
    // Close the client's kept-alive connections first, or the server waits them out.
    client_.reset();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Set under the mutex so that /slow cannot test the flag, miss the notification and then
      // sleep on until its own time limit.
      release_ = true;
    }
    cv_.notify_all();
    // stop makes listen_after_bind return; the join would never finish without it.
    server_.stop();
    thread_.join();
    Log::SetEcho(true);
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Polls like the frame loop does (bounded: at most ~20 s of waiting for socket activity).
  void Run(const std::shared_ptr<HttpRequest>& r) {
    client_->Send(r);
    // Checked for failing requests too: even a refused URL or an unreachable network must report
    // its end from a later Poll, so callers see one order of events.
    EXPECT_FALSE(r->IsDone()) << "a request must never be done inside Send";
    for (int i = 0; i < 2000 && !r->IsDone(); ++i) client_->Poll(10);
    ASSERT_TRUE(r->IsDone()) << r->Url();
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable cv_;
  // Guarded by mutex_ where /slow waits on it, and read directly by the /stream loop.
  std::atomic<bool> release_{false};
  // Held in an optional so that TearDown can destroy the client while the server is still running.
  std::optional<HttpClient> client_{std::in_place};
};

TEST_F(HttpTest, OkWithHeadersReadIgnoringCase) {
  auto r = HttpRequest::Get(Url("/ok"));
  Run(r);
  EXPECT_EQ(r->Result(), HttpResult::Success);
  EXPECT_EQ(r->StatusCode(), 200);
  EXPECT_EQ(r->Text(), "hello");
  EXPECT_TRUE(r->Error().empty());
  EXPECT_EQ(r->GetResponseHeader("x-odd-case"), "yes");
  EXPECT_EQ(r->GetResponseHeader("X-ODD-CASE"), "yes");
  EXPECT_EQ(r->GetResponseHeader("etag"), "\"v1\"");
  // The server never sends this header, so the lookup must give no value rather than an empty
  // string.
  EXPECT_FALSE(r->GetResponseHeader("Last-Modified"));
  EXPECT_FLOAT_EQ(r->DownloadProgress(), 1.0f);
}

TEST_F(HttpTest, StatusCodesAndTheirResultKinds) {
  struct Case { int status; HttpResult result; };
  const Case cases[] = {
      {304, HttpResult::Success},  // not modified is an answer, not an error
      {404, HttpResult::ProtocolError},
      {500, HttpResult::ProtocolError},
  };
  for (auto& c : cases) {
    auto r = HttpRequest::Get(Url("/status/" + std::to_string(c.status)));
    Run(r);
    EXPECT_EQ(r->StatusCode(), c.status);
    EXPECT_EQ(r->Result(), c.result) << c.status;
    EXPECT_EQ(r->IsHttpError(), c.status >= 400) << c.status;
    // An answer with any status counts as a working network; 4xx and 5xx are reported through
    // IsHttpError alone.
    EXPECT_FALSE(r->IsNetworkError()) << c.status;
    EXPECT_EQ(r->GetResponseHeader("ETAG"), "\"v1\"") << c.status;
    if (c.status >= 400) {
      EXPECT_NE(r->Error().find(std::to_string(c.status)), std::string::npos) << r->Error();
    }
  }
}

TEST_F(HttpTest, RequestHeadersAreSentWithoutControlCharacters) {
  auto r = HttpRequest::Get(Url("/echo-headers"));
  r->SetHeader("If-None-Match", "\"v1\"");
  // With CR and LF taken out, the value becomes "aInjected: 1" and stays one header. Had the line
  // break survived, the echo would hold a line of its own starting with "Injected=".
  r->SetHeader("X-Test", "a\r\nInjected: 1");
  r->SetHeader("X-\nBad", "v");
  Run(r);
  ASSERT_EQ(r->Result(), HttpResult::Success);
  std::string seen = r->Text();
  EXPECT_NE(seen.find("If-None-Match=\"v1\""), std::string::npos) << seen;
  EXPECT_NE(seen.find("X-Test=aInjected: 1"), std::string::npos) << seen;
  EXPECT_EQ(seen.find("\nInjected="), std::string::npos) << seen;
  EXPECT_NE(seen.find("X-Bad=v"), std::string::npos) << seen;
}

TEST_F(HttpTest, PostFormAndJson) {
  auto form = HttpRequest::PostForm(Url("/echo"), {{"productId", "42"}, {"platform", "苹果 x&y"}});
  Run(form);
  ASSERT_EQ(form->Result(), HttpResult::Success);
  // A space becomes %20, not "+", and the "&" inside the value becomes %26, so it cannot be taken
  // for the separator between fields.
  EXPECT_EQ(form->Text(), "application/x-www-form-urlencoded|productId=42&platform=%E8%8B%B9%E6%9E%9C%20x%26y");

  auto json = HttpRequest::PostJson(Url("/echo"), R"({"a":1})");
  json->SetHeader("token", "secret");
  Run(json);
  ASSERT_EQ(json->Result(), HttpResult::Success);
  EXPECT_EQ(json->Text(), R"(application/json|{"a":1})");
}

TEST_F(HttpTest, RefusedConnectionIsANetworkError) {
  // A port that was just free: nothing listens there.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port in `addr` is 0, so the system picks a free one; getsockname then reads it back, still
  // in network byte order.
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  auto r = HttpRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/ok");
  Run(r);
  EXPECT_EQ(r->Result(), HttpResult::ConnectionError);
  EXPECT_TRUE(r->IsNetworkError());
  EXPECT_EQ(r->StatusCode(), 0);
  EXPECT_FALSE(r->Error().empty());
}

TEST_F(HttpTest, TimeOutIsANetworkError) {
  // /slow holds its answer far longer than this request waits, so the time limit is what ends it.
  auto r = HttpRequest::Get(Url("/slow"));
  r->SetTimeout(0.2);
  Run(r);
  EXPECT_EQ(r->Result(), HttpResult::ConnectionError);
  EXPECT_EQ(r->Error(), "Request timeout");
}

TEST_F(HttpTest, AbortMidTransferEndsTheRequest) {
  auto r = HttpRequest::Get(Url("/stream"));
  // Sent directly because Run would poll on to the end, and this test has to stop between the
  // first bytes and the last.
  client_->Send(r);
  for (int i = 0; i < 2000 && r->DownloadedBytes() == 0; ++i) client_->Poll(10);
  ASSERT_GT(r->DownloadedBytes(), 0u);
  ASSERT_FALSE(r->IsDone());
  r->Abort();
  // Abort takes effect at once, with no Poll in between, and also removes the request from the
  // client's active set.
  EXPECT_TRUE(r->IsDone());
  EXPECT_EQ(r->Result(), HttpResult::ConnectionError);
  EXPECT_EQ(r->Error(), "Request aborted");
  EXPECT_EQ(client_->ActiveCount(), 0u);
  // A later poll must not overwrite the result of a request that has already ended.
  client_->Poll(0);
  EXPECT_EQ(r->Error(), "Request aborted");
  r->Abort();  // twice is harmless
}

TEST_F(HttpTest, RedirectsAreFollowedOnlyToHttps) {
  auto r = HttpRequest::Get(Url("/redirect-to-http"));
  Run(r);
  EXPECT_EQ(r->Result(), HttpResult::ConnectionError);
  EXPECT_NE(r->Error().find("Redirect refused"), std::string::npos) << r->Error();

  // With no redirects allowed, the redirect itself is the answer.
  auto none = HttpRequest::Get(Url("/redirect-to-http"));
  none->SetRedirectLimit(0);
  // A 302 is below 400 and therefore a Success, with its target left for the caller to read from
  // the Location header.
  Run(none);
  EXPECT_EQ(none->Result(), HttpResult::Success);
  EXPECT_EQ(none->StatusCode(), 302);
  EXPECT_EQ(none->GetResponseHeader("location"), Url("/ok"));
}

TEST_F(HttpTest, BodiesOverTheCapAreAborted) {
  struct Case { std::string path; size_t cap; };
  const Case cases[] = {
      {"/big?n=4096", 1024},                 // announced length over the cap
      {"/bigchunked?n=4096", 1024},          // no length: cut while receiving
      {"/bigchunked?n=9437184", 0},          // 9 MiB against the default cap of 8 MiB
  };
  for (auto& c : cases) {
    auto r = HttpRequest::Get(Url(c.path));
    // A cap of 0 in the table means the request keeps its default limit.
    if (c.cap) r->SetMaxBodyBytes(c.cap);
    Run(r);
    EXPECT_EQ(r->Result(), HttpResult::DataProcessingError) << c.path;
    // The count must stay within the cap even when one received piece would cross it, as with 4096
    // bytes against 1024.
    EXPECT_LE(r->DownloadedBytes(), c.cap ? c.cap : HttpRequest::kDefaultMaxBodyBytes) << c.path;
    EXPECT_NE(r->Error().find("exceeds the limit"), std::string::npos) << c.path << ": " << r->Error();
  }
  // Exactly the cap is allowed: 1024 bytes against a limit of 1024 succeed.
  auto fits = HttpRequest::Get(Url("/bigchunked?n=1024"));
  fits->SetMaxBodyBytes(1024);
  Run(fits);
  EXPECT_EQ(fits->Result(), HttpResult::Success);
  EXPECT_EQ(fits->DownloadedBytes(), 1024u);
}

TEST_F(HttpTest, UnreachableNetworkFailsOnTheNextPoll) {
  client_->SetReachable(false);
  auto r = HttpRequest::Get(Url("/ok"));
  Run(r);
  EXPECT_EQ(r->Result(), HttpResult::ConnectionError);
  // The flag acts on new requests of the same client, so going back online needs no new client.
  client_->SetReachable(true);
  auto again = HttpRequest::Get(Url("/ok"));
  Run(again);
  EXPECT_EQ(again->Result(), HttpResult::Success);
}

TEST_F(HttpTest, FileUrlsOnlyWhereAllowed) {
  test::TempDir dir;
  auto file = dir.Path() / "a.bin";
  std::ofstream(file, std::ios::binary) << "archive bytes";
  std::string url = "file://" + file.string();

  auto plain = HttpRequest::Get(url);
  Run(plain);
  // File access is chosen per request and is off by default, so a plain request to an existing
  // file fails.
  EXPECT_EQ(plain->Result(), HttpResult::ConnectionError);

  auto allowed = HttpRequest::Get(url);
  allowed->SetAllowFileUrls(true);
  Run(allowed);
  EXPECT_EQ(allowed->Result(), HttpResult::Success);
  // No HTTP exchange took place, so the status stays 0 even on success; callers have to look at
  // Result instead.
  EXPECT_EQ(allowed->StatusCode(), 0);
  EXPECT_EQ(allowed->Text(), "archive bytes");

  auto missing = HttpRequest::Get("file://" + (dir.Path() / "none.bin").string());
  missing->SetAllowFileUrls(true);
  Run(missing);
  EXPECT_EQ(missing->Result(), HttpResult::ConnectionError);
}

}  // namespace
}  // namespace engine

// The title's frame cost with the promotion corner fed by a local server: a small feed against one
// of 60,000 records (under the body cap). The corner reads its feed again on every rotation, so a
// run spans several rotations; the two should cost about the same.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/HttpModule.h"
#include "frontend/promo/AdView.h"

namespace {

std::string Feed(int records) {
  std::string ids, items;
  for (int i = 1; i <= records; ++i) {
    ids += (i > 1 ? "," : "") + std::to_string(i);
    items += (i > 1 ? "," : "") + std::string("{\"AppID\":") + std::to_string(i) +
             ",\"RandomAd\":true,\"RandomAdPoster\":true,\"GoogleAdd\":\"market://details?id=a" + std::to_string(i) +
             "\",\"TitleButtonTexNameEn\":\"t" + std::to_string(i % 7) + "\"}";
  }
  return "{\"Type\":1,\"PosterNum\":4,\"GoogleMaxNum\":" + std::to_string(records) + ",\"PosterList\":[" + ids +
         "],\"GoogleList\":[" + ids + "],\"ADItemMessages\":[" + items + "]}";
}

void BM_TitleFrameWithFeed(benchmark::State& state) {
  engine::Log::SetEcho(false);
  httplib::Server server;
  const std::string feed = Feed(static_cast<int>(state.range(0)));
  server.Get("/json/adconfig.json", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(feed, "application/json");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  {
    engine::EngineOptions o;
    const auto dir = std::filesystem::temp_directory_path() / "boat-title-bench";
    std::filesystem::remove_all(dir);
    o.dataDir = dir.string();
    o.settings["web.ConfigHostGoogle"] = "http://127.0.0.1:" + std::to_string(port);
    engine::Engine e(std::move(o));
    game::AdView::ResetShared();
    game::App::Instance()->_ExportType = game::ExportType::GoogleFree;
    if (!e.Scenes().LoadSceneNow("title")) {
      state.SkipWithError("the title did not load");
    } else {
      e.RunFrames(60);
      for (auto _ : state) {
        e.Step();
        // The answers come in on the network's time: give them a moment between frames.
        if (e.Http() && e.Http()->Client().ActiveCount() > 0) e.Http()->Client().Poll(1);
      }
      state.counters["records"] = static_cast<double>(state.range(0));
      // The same body at every rotation: parsed once.
      state.counters["parses"] = game::AdView::Feed.Parses();
    }
  }
  server.stop();
  serving.join();
}
// 3,000 frames: 50 s of game time, about eight rotations of the corner.
BENCHMARK(BM_TitleFrameWithFeed)->Arg(10)->Arg(60000)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

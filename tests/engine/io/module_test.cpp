/*
 * Exercises the HTTP client, the offline setting and asset archives through a running engine.
 * OperationWaiter suspends a routine on an operation and notes the frame in which it resumed,
 * while StepUntil supplies the frames and the real time that the operation needs. The HTTP test
 * talks to a local server on a thread of its own. The archive test writes JSON assets, packs them
 * with the packer program and loads the resulting bundles through file URLs. Scenes must be
 * registered from their archive before they can be loaded by name.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/io/AssetArchive.h"
#include "engine/io/HttpModule.h"
#include "support/EngineTest.h"

namespace engine {

// Waits in a routine for an asynchronous operation, as the game's loaders do.
class OperationWaiter : public Behaviour {
  ENGINE_COMPONENT(OperationWaiter, Behaviour)
 public:
  Routine Wait(std::shared_ptr<AsyncOperation> op) {
    co_await WaitFor(op);
    // Reached only after the awaited operation has let the routine go on, so a value of 0 or more
    // doubles as the "finished" flag.
    doneAtFrame = Time::FrameCount();
  }
  int64_t doneAtFrame = -1;
};
ENGINE_REGISTER_COMPONENT(OperationWaiter)

namespace {

namespace fs = std::filesystem;

class ServiceModulesTest : public test::EngineTest {
 protected:
  // Steps frames until `done` holds, giving a server thread time to answer (bounded).
  template <class F>
  bool StepUntil(F done) {
    // At most 3000 frames with a sleep of at least 1 ms each, so a server that never answers fails
    // the test after some seconds instead of hanging it.
    for (int i = 0; i < 3000 && !done(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks once more after the loop, so `done` must be harmless to call repeatedly.
    return done();
  }
  OperationWaiter* Waiter() { return E().CreateObject("waiter")->AddComponent<OperationWaiter>(); }
};

TEST_F(ServiceModulesTest, ARoutineWaitsForAnHttpRequestPolledOnceAFrame) {
  httplib::Server server;
  server.Get("/feed", [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "application/json"); });
  server.set_keep_alive_max_count(1);  // the engine keeps its client: let the server close at once
  // The port is bound before the thread starts, so its number is known here and the request has
  // somewhere to connect.
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread t([&] { server.listen_after_bind(); });

  HttpModule* http = Engine::Current().Http();
  ASSERT_TRUE(http);
  auto request = HttpRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/feed");
  http->Client().Send(request);
  OperationWaiter* w = Waiter();
  int64_t startFrame = Time::FrameCount();
  w->StartRoutine(w->Wait(request));
  EXPECT_TRUE(StepUntil([&] { return w->doneAtFrame >= 0; }));
  EXPECT_GT(w->doneAtFrame, startFrame);
  EXPECT_EQ(request->Result(), HttpResult::Success);
  EXPECT_EQ(request->Text(), "{}");

  // listen_after_bind blocks its thread until the server is stopped, so stop must come before
  // join.
  server.stop();
  t.join();
}

class OfflineTest : public ServiceModulesTest {
 protected:
  void Configure(EngineOptions& o) override { o.settings["offline"] = "1"; }
};

TEST_F(OfflineTest, TheOfflineSettingMakesTheNetworkUnreachable) {
  EXPECT_FALSE(Engine::Current().Http()->Client().IsReachable());
  auto request = HttpRequest::Get("http://127.0.0.1:9/none");
  Engine::Current().Http()->Client().Send(request);
  // A single frame is enough: no server has to answer, the request simply fails.
  Step();
  EXPECT_TRUE(request->IsNetworkError());
}

TEST_F(ServiceModulesTest, SceneAndTemplateArchivesLoadAndUnload) {
  test::TempDir dir;
  auto write = [](const fs::path& p, const std::string& s) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << s;
  };
  write(dir.Path() / "assets/Scenes/archived_level_zz.json", R"({"objects": [{"name": "FromArchive"}]})");
  write(dir.Path() / "assets/Resources/Prefabs/Lock/ArchivedGate.json", R"({"object": {"name": "ArchivedGate"}})");
  fs::path out = dir.Path() / "StreamingAssets";
  std::string cmd = std::string(BOAT_BIN_DIR) + "/packer " + (dir.Path() / "assets").string() + " " + out.string() + " >/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);

  auto sceneOp = AssetArchiveRequest::Send("file://" + (out / "archived_level_zz.bundle").string());
  auto gateOp = AssetArchiveRequest::Send("file://" + (out / (AssetArchive::ArchiveNameFor("Lock/ArchivedGate") + ".bundle")).string());
  OperationWaiter* w = Waiter();
  w->StartRoutine(w->Wait(sceneOp));
  // The routine waits for the scene only; the gate's request is polled directly, so both are
  // finished before either archive is taken.
  ASSERT_TRUE(StepUntil([&] { return w->doneAtFrame >= 0 && gateOp->IsDone(); }));

  auto gateArchive = gateOp->TakeArchive();
  ASSERT_TRUE(gateArchive) << gateOp->Error();
  Ref<GameObject> gate = gateArchive->LoadTemplate("Lock/ArchivedGate");
  ASSERT_TRUE(gate);
  EXPECT_EQ(gate->Name(), "ArchivedGate");
  gateArchive->Unload(true);
  // The Ref turns false once its object is destroyed, which is how the test sees that Unload(true)
  // took the template along.
  EXPECT_FALSE(gate) << "unloading with its objects destroys the template";

  auto sceneArchive = sceneOp->TakeArchive();
  ASSERT_TRUE(sceneArchive) << sceneOp->Error();
  EXPECT_EQ(sceneArchive->RegisterScenes(E().Scenes()), 1);
  ASSERT_TRUE(E().Scenes().LoadSceneNow("archived_level_zz"));
  EXPECT_EQ(E().Scenes().ActiveSceneName(), "archived_level_zz");
  EXPECT_TRUE(GameObject::Find("FromArchive"));
  sceneArchive->Unload(false);
  EXPECT_TRUE(E().Scenes().SceneExists("archived_level_zz")) << "the loaded scene stays usable";
  auto again = AssetArchiveRequest::Send("file://" + (out / "archived_level_zz.bundle").string());
  ASSERT_TRUE(StepUntil([&] { return again->IsDone(); }));
  auto second = again->TakeArchive();
  ASSERT_TRUE(second);
  // Registers the same scene name again, this time to show that Unload(true) removes it where
  // Unload(false) left it.
  second->RegisterScenes(E().Scenes());
  second->Unload(true);
  EXPECT_FALSE(E().Scenes().SceneExists("archived_level_zz"));
}

}  // namespace
}  // namespace engine

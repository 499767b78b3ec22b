/*
 * Plays a world from start to end with finger input, following a description made of stages and
 * moves, and checks pictures, timing and the log on the way. LoadWorld has to come first, since it
 * finds the boat that the sailing and Play rely on. Play waits for the handover and gives the
 * stages in order to PlayStage, which brings the boat there, waits for the tool, takes a picture
 * and passes the moves to MakeMove. RandomFingers is a separate run that plays seeded random
 * gestures and checks that the boat stays within its bounds.
 */
#include "support/WorldBot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>

#include "core/App.h"
#include "core/MgrLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UICamera.h"
#include "gameplay/ship/Ship.h"
#include "worlds/frame/GameStartScript.h"

namespace game::test {

namespace fs = std::filesystem;

void WorldBot::Configure(engine::EngineOptions& o) {
  GameTest::Configure(o);
  const char* size = std::getenv("BOAT_E2E_SCREEN");
  int w = 0, h = 0;
  // Both numbers must parse and be positive, as in "1280x720"; otherwise the screen size in the
  // options stays as it was.
  if (size && std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
    o.screenWidth = w;
    o.screenHeight = h;
  }
}

bool WorldBot::LoadWorld(const std::string& scene) {
  if (!LoadScene(scene)) return false;
  // Taken once the scene is loaded, so Play's time limit leaves the loading out. A re-entry in
  // RandomFingers sets it again.
  t0_ = Now();
  auto* start = engine::FindObjectOfType<GameStartScript>();
  ship_ = start ? start->ship.Get() : nullptr;
  EXPECT_NE(ship_, nullptr) << scene << " has no GameStartScript with its boat";
  return ship_ != nullptr;
}

bool WorldBot::SailUntil(const std::function<bool()>& done, double seconds) {
  const double end = Now() + seconds;
  while (!done() && Now() < end) {
    // While the boat is not under user control no tap is sent, and the loop just waits for the
    // next turn.
    if (ship_->IsUserControl()) {
      engine::Vector2 b = ScreenOf(ship_->GetTransform()->Position());
      // Touches 300 pixels to the right of the boat for 40 frames. At 60 frames a second the 0.8 s
      // wait below is 48 frames, so one tap is over before the next begins.
      Tap({b.x + 300, 300}, 40);
    }
    StepUntil(done, 0.8);
  }
  return done();
}

bool WorldBot::SailIntoStage(double controlWithin, double arriveWithin) {
  // Control must be seen first: the second wait ends when control is gone, which would already
  // hold before the handover.
  if (!StepUntil([&] { return ship_->IsUserControl(); }, controlWithin)) return false;
  return SailUntil([&] { return !ship_->IsUserControl(); }, arriveWithin);
}

// Finds the target without failing the test when it is missing, unlike Spot, so Grab can poll for
// a piece that has yet to appear.
engine::GameObject* WorldBot::Piece(const BotTarget& t) {
  if (t.object) return t.object();
  const size_t slash = t.path.find('/');
  engine::GameObject* root = engine::GameObject::Find(t.path.substr(0, slash));
  if (!root || slash == std::string::npos) return root;
  engine::Transform* child = root->GetTransform()->Find(t.path.substr(slash + 1));
  return child ? child->GetGameObject() : nullptr;
}

engine::Vector3 WorldBot::Spot(const BotTarget& t) {
  // A target with an object function ignores its path for the lookup; the path then serves only as
  // a name in messages.
  if (!t.object) return Where(t.path) + t.offset;
  engine::GameObject* go = t.object();
  EXPECT_NE(go, nullptr) << "no object for the target " << t.path;
  return go ? go->GetTransform()->Position() + t.offset : engine::Vector3{};
}

bool WorldBot::Grab(const BotWorld& world, const BotTarget& target, const std::function<bool()>& goal) {
  // A world without a toolReady function counts as ready at any time.
  auto ready = [&] { return !world.toolReady || world.toolReady(); };
  if (!StepUntil([&] { return goal() || (ready() && Piece(target)); }, 20)) return false;
  if (goal()) return true;
  StepSeconds(0.6);  // the claw comes to rest
  // Looked up again because the piece may have gone or been replaced during the pause.
  engine::GameObject* piece = Piece(target);
  if (!piece) return false;
  const engine::Vector2 at = ScreenOf(piece->GetTransform()->Position() + target.offset);
  EXPECT_TRUE(OnScreen(at)) << piece->Name() << " is off screen";
  // Names a covered piece here, where the cause is visible, instead of leaving only a goal that
  // was not reached. The check does not stop the tap.
  EXPECT_EQ(engine::UICamera::Raycast(at), piece) << piece->Name() << " is not what the finger touches";
  Tap(at, 3);
  Step(4);
  // A grab that worked leaves the tool busy, so a tool still ready after these frames means the
  // tap had no effect.
  if (world.toolReady && world.toolReady()) {
    ADD_FAILURE() << "the tool took no aim at " << piece->Name();
    return false;
  }
  // The outcome of this wait is dropped on purpose: true means that a try was made, and MakeMove
  // checks the goal itself.
  StepUntil([&] { return ready() || goal(); }, 20);
  return true;
}

bool WorldBot::MakeMove(const BotWorld& world, const BotMove& move) {
  // A path's point is read once; a target given by its object is looked up again at every try, once
  // the tool is ready (it may have changed).
  const bool untargeted = move.kind == BotMove::Kind::Sail || move.kind == BotMove::Kind::Grab;
  const bool fixed = !move.target.object;
  // Sail uses no target and Grab finds its own through Piece, so Spot is skipped for them; it
  // would fail the test on a missing path.
  const engine::Vector3 first = fixed && !untargeted ? Spot(move.target) : engine::Vector3{};
  auto at = [&] { return fixed ? first : Spot(move.target); };
  // The move's own depth wins over the world's. A Tap is the exception: without a depth of its own
  // it goes to the target's plain screen point, not to one at aimDepth.
  const float depth = move.depth > 0 ? move.depth : world.aimDepth;
  // The goal is tested before each try, so a move whose goal already holds sends no input and
  // succeeds.
  for (int attempt = 0; attempt < move.tries && !move.goal(); ++attempt) {
    try_ = attempt;
    switch (move.kind) {
      case BotMove::Kind::Shoot: {
        // A tool that does not become ready ends the move at once; the remaining tries are not
        // used.
        if (world.toolReady && !StepUntil(world.toolReady, 5)) return false;
        const engine::Vector2 from = ScreenOf(Where(world.tool)) + engine::Vector2{120, 80};
        Drag(from, FingerAt(at(), depth));
        break;
      }
      case BotMove::Kind::Tap:
        Tap(move.depth > 0 ? FingerAt(at(), move.depth) : ScreenOf(at()));
        break;
      case BotMove::Kind::Hold:
        if (world.toolReady && !StepUntil(world.toolReady, 5)) return false;
        Hold(FingerAt(at(), depth), move.holdSeconds);
        break;
      case BotMove::Kind::Sail:
        // Sail can use its wait twice, here and in the common wait below: with a wait of 10 one
        // try may take about 20 s.
        SailUntil(move.goal, move.wait);
        break;
      case BotMove::Kind::Act:
        if (world.toolReady && !StepUntil(world.toolReady, 8)) return false;
        if (move.act) move.act(at());
        break;
      case BotMove::Kind::Grab:
        if (!Grab(world, move.target, move.goal)) return false;
        break;
    }
    // Gives the input time to take effect before another try. With 3 tries and a wait of 5 this
    // adds up to 15 s at most.
    StepUntil(move.goal, move.wait);
  }
  try_ = 0;
  return move.goal();
}

bool WorldBot::PlayStage(const BotWorld& world, const BotStage& stage) {
  const std::string who = world.name + " stage " + stage.name;
  switch (stage.entry) {
    case BotStage::Entry::Trigger:
      if (!SailIntoStage(stage.controlWithin, stage.arriveWithin)) {
        ADD_FAILURE() << who << ": no trigger took the boat";
        return false;
      }
      break;
    case BotStage::Entry::Until:
      if (!SailUntil(stage.arrived, stage.arriveWithin)) {
        ADD_FAILURE() << who << ": never arrived";
        return false;
      }
      break;
    case BotStage::Entry::Stay:
      break;
  }
  // The stage's own test replaces the world's instead of adding to it. With neither set there is
  // no wait.
  const auto& ready = stage.ready ? stage.ready : world.toolReady;
  if (ready && !StepUntil(ready, stage.readyWithin)) {
    ADD_FAILURE() << who << ": not ready within " << stage.readyWithin << " s";
    return false;
  }
  // SettleStill does the same pause and settling as the other branch but also measures the pan,
  // for which it needs a target to follow.
  if (stage.stillOnceReady && stage.settle && !stage.targets.empty()) {
    SettleStill(who, Spot(stage.targets.front()), stage.pause);
  } else {
    if (stage.pause > 0) StepSeconds(stage.pause);
    if (stage.settle) SettleCamera();
  }
  if (stage.check) stage.check();
  // Read after the settling, so a target that moved meanwhile is checked where it stands now.
  std::vector<engine::Vector3> targets;
  for (const BotTarget& t : stage.targets) targets.push_back(Spot(t));
  // If both depths are zero, Picture leaves out the check of the finger's reach.
  Picture(world.name + "_" + stage.name, targets, stage.reachDepth > 0 ? stage.reachDepth : world.aimDepth);
  for (size_t i = 0; i < stage.moves.size(); ++i) {
    if (!MakeMove(world, stage.moves[i])) {
      ADD_FAILURE() << who << ": move " << i + 1 << " (" << stage.moves[i].target.path << ") did not reach its goal";
      return false;
    }
    // Runs only once the move's goal holds, before the next move starts.
    if (stage.moves[i].after) stage.moves[i].after();
  }
  if (stage.goal && !StepUntil(stage.goal, stage.goalWithin)) {
    ADD_FAILURE() << who << ": the stage's goal does not hold after its moves";
    return false;
  }
  return true;
}

void WorldBot::Play(const BotWorld& world) {
  ASSERT_NE(ship_, nullptr) << "LoadWorld first";
  EXPECT_EQ(engine::GameObject::Find("LeftLimit"), nullptr) << "the left barrier is off until the start marker";
  // The entry: the boat drives in by itself and is handed over.
  ASSERT_TRUE(StepUntil([&] { return ship_->IsUserControl(); }, 12)) << "handed over at the start marker";
  EXPECT_NE(engine::GameObject::Find("LeftLimit"), nullptr) << "the left barrier is up";
  Picture(world.name + "_0_entry", {}, world.aimDepth);
  // A stage starts from where the one before left the boat, so a failure ends the run; PlayStage
  // has already reported it.
  for (const BotStage& stage : world.stages)
    if (!PlayStage(world, stage)) return;

  MgrLevel* level = App::GetMgrLevel();
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(StepUntil([&] { return level->isLoading; }, 5)) << "the world asks for ship-select";
  EXPECT_EQ(level->targetScene, "selectship");
  EXPECT_LT(Now() - t0_, world.limit) << "the world took too long to play";
  RecordProperty("game_seconds", std::to_string(Now() - t0_));
  // The recorder has been listening since SetUp, so errors logged before Play count as well.
  for (const auto& line : log_->Lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.message;
}

void WorldBot::SettleStill(const std::string& who, engine::Vector3 spot, double pause) {
  const engine::Vector2 armed = ScreenOf(spot);
  // The bot waits no longer than it would anyway (a stage's towers and timers run on).
  float most = 0;
  if (pause > 0) {
    StepSeconds(pause);
    most = (ScreenOf(spot) - armed).Magnitude();
  }
  SettleCamera();
  // Keeps the larger of the two shifts, so a picture that moved during the pause and then came
  // back is still noticed.
  most = std::max(most, (ScreenOf(spot) - armed).Magnitude());
  // Scaled to a screen 720 pixels high, so one limit fits different sizes: a shift of 12 pixels on
  // a 1440 pixel screen counts as 12 * 720 / 1440 = 6.
  const float pan = most * 720.0f / static_cast<float>(E().ScreenHeight());
  std::printf("[pan] %s at %d fps: %.1f px\n", who.c_str(), frameRate_, pan);
  std::string key = "pan_" + who;
  // The name holds spaces, and the property key gets underscores instead: "pan_a stage 1" becomes
  // "pan_a_stage_1".
  std::replace(key.begin(), key.end(), ' ', '_');
  RecordProperty(key, std::to_string(pan));
  EXPECT_LT(pan, kStillPixels) << who << " at " << frameRate_ << " fps: the picture still pans after the tool is armed";
}

int WorldBot::RandomFingers(const std::string& scene, unsigned seed, int frames, float left, float right) {
  // All draws come from this one generator, so a seed repeats its gestures as long as the game
  // runs the same way. An added or removed draw shifts everything after it.
  std::mt19937 rng(seed);
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
  auto anywhere = [&] {
    // Braces evaluate from left to right, so x is drawn before y; with parentheses the order would
    // be open and a seed could give other points.
    return engine::Vector2{std::uniform_real_distribution<float>(0, static_cast<float>(E().ScreenWidth()))(rng),
                           std::uniform_real_distribution<float>(0, static_cast<float>(E().ScreenHeight()))(rng)};
  };
  E().Render()->UseNullTarget();
  int held = 0, reentries = 0;
  engine::Vector2 finger, drift;
  for (int frame = 0; frame < frames; ++frame) {
    // A scene change still in progress is left to finish before the world is loaded again.
    if (E().Scenes().ActiveSceneName() != scene && !App::GetMgrLevel()->isLoading) {
      // A back key left the world: come back in, as the player would through the ship select.
      if (!LoadWorld(scene)) {
        ADD_FAILURE() << "could not re-enter " << scene;
        return reentries;
      }
      ++reentries;
    }
    if (held > 0) {
      finger = finger + drift;
      engine::Input::InjectTouch(0, drift.x == 0 && drift.y == 0 ? engine::TouchPhase::Stationary : engine::TouchPhase::Moved, finger);
      // The last frame of a gesture sends its move and then the lift at the same point. With held
      // at 3 the finger moves in three frames and lifts in the third.
      if (--held == 0) engine::Input::InjectTouch(0, engine::TouchPhase::Ended, finger);
    } else if (chance(0.08)) {
      // A chance of 0.08 in each idle frame starts a new touch after about 12 idle frames on
      // average.
      finger = anywhere();
      const bool drag = chance(0.4);
      drift = drag ? engine::Vector2{std::uniform_real_distribution<float>(-12, 12)(rng), std::uniform_real_distribution<float>(-8, 8)(rng)}
                   : engine::Vector2{0, 0};
      // The longest gesture is 90 frames; at 12 pixels a frame it covers 1080 pixels, so a drag
      // may run off the screen.
      held = std::uniform_int_distribution<int>(1, 90)(rng);
      engine::Input::InjectTouch(0, engine::TouchPhase::Began, finger);
    } else if (chance(0.0004)) {
      // Reached only when no finger is down and no touch began, so about once in 2700 idle frames.
      engine::Input::InjectKeyPress(engine::KeyCode::Escape);
    }
    Step();
    // The boat belongs to the world's scene, so ship_ is read only while that scene is active;
    // LoadWorld finds it anew after a re-entry.
    if (ship_ && E().Scenes().ActiveSceneName() == scene) {
      const engine::Vector3 p = ship_->GetTransform()->Position();
      // Written as a negated range so that a position that is not a number fails too, since its
      // comparisons are all false.
      if (!(p.x > left && p.x < right && p.y > 3 && p.y < 12)) {
        ADD_FAILURE() << "the boat left the world at frame " << frame << ": " << p.x << ", " << p.y;
        break;
      }
    }
  }
  // The loop can end in the middle of a gesture; this lift keeps the finger from staying down for
  // later steps.
  if (held > 0) engine::Input::InjectTouch(0, engine::TouchPhase::Ended, finger);
  return reentries;
}

fs::path WorldBot::ShotDir() const {
  const char* env = std::getenv("BOAT_E2E_SHOTS");
  // An empty variable counts as unset. The default lies in the test's data folder and disappears
  // with it, so set the variable to keep the pictures.
  fs::path dir = env && *env ? fs::path(env) : data_->Path() / "shots";
  fs::create_directories(dir);
  return dir;
}

// Saves the frame, checks that it is a picture (many colours) and not the previous one again, and
// that every target is on screen with its aiming point within the finger's reach.
void WorldBot::Picture(const std::string& name, const std::vector<engine::Vector3>& targets, float depth) {
  auto* render = E().Render();
  ASSERT_NE(render, nullptr);
  const std::string path = (ShotDir() / (name + ".png")).string();
  render->CaptureScreenshot(path);
  // This step also advances the game by one frame, so the targets passed in were read one frame
  // earlier.
  Step();
  engine::Image frame;
  ASSERT_TRUE(render->ReadFrame(frame)) << name;
  std::set<uint32_t> colours;
  std::vector<uint32_t> signature;
  // Every twelfth pixel each way is enough: a 1280 by 720 frame gives 107 * 60 = 6420 samples.
  for (int y = 0; y < frame.height; y += 12)
    for (int x = 0; x < frame.width; x += 12) {
      const engine::Color c = engine::RenderModule::PixelAt(frame, x, y);
      // Packs each channel into 5 bits, so slight differences in shade fall together: 0.5 * 31 =
      // 15.5 is stored as 15.
      uint32_t q = (static_cast<uint32_t>(c.r * 31) << 10) | (static_cast<uint32_t>(c.g * 31) << 5) | static_cast<uint32_t>(c.b * 31);
      colours.insert(q);
      signature.push_back(q);
    }
  EXPECT_GT(colours.size(), 40u) << name << " looks blank";
  if (!previous_.empty()) {
    size_t same = 0;
    // Samples are matched by position, which means something only while the frame size stays the
    // same.
    for (size_t i = 0; i < signature.size() && i < previous_.size(); ++i) same += signature[i] == previous_[i];
    // Of 6420 samples, 5778 or more equal ones make it a repeat, so a small moving detail does not
    // pass for a new picture.
    EXPECT_LT(same, signature.size() * 9 / 10) << name << " looks like the picture before it";
  }
  previous_ = signature;
  render->UseNullTarget();  // the frames between pictures need no rasterising
  EXPECT_TRUE(fs::exists(path)) << path;
  for (const engine::Vector3& t : targets) {
    EXPECT_TRUE(OnScreen(ScreenOf(t))) << name << ": a target at " << t.x << ", " << t.y << " is off screen";
    if (depth > 0) EXPECT_TRUE(OnScreen(FingerAt(t, depth))) << name << ": a target at " << t.x << ", " << t.y << " is out of the finger's reach";
  }
}

}  // namespace game::test

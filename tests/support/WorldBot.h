// The world bot: plays a world scene from injected touches alone, from the boat's entry to the
// world's "selectship" request, stage by stage from a table. Per stage it sails the boat in with
// taps right of the boat, waits until the stage is ready, settles the camera, takes a screenshot (to
// $BOAT_E2E_SHOTS, else the test's data folder) that must be a picture and differ from the one
// before, checks that the stage's targets are on screen and within the finger's reach, then makes
// the stage's moves (aimed shots, taps, holds) until each one's goal holds.
//
//   TEST_F(WorldBot, PlaysMyWorld) {
//     ASSERT_TRUE(LoadWorld("game4_redaiyulin"));
//     auto* l1 = engine::FindObjectOfType<ReDaiYuLinLeave1>();
//     BotWorld w{.name = "redai", .tool = "Ship/HuoDanPao", .aimDepth = 14,
//                .toolReady = [&] { return cannon->GetGunState() == AimedCannon::GunState::Idel; }};
//     w.stages.push_back({.name = "1", .targets = {{"ReDaiYuLinLeave1/Vine"}},
//                         .moves = {{.target = {"ReDaiYuLinLeave1/Vine"}, .goal = [&] { return l1->Ended(); }}}});
//     Play(w);
//   }
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "support/GameTest.h"

namespace engine {
class GameObject;
}

namespace game {
class Ship;
}

namespace game::test {

// A point the bot aims at or taps: an object's path ("AiJiLeave1/Statue") plus an offset in the world.
struct BotTarget {
  std::string path{};
  engine::Vector3 offset{};
  // Where set, the object instead of the one at `path`, looked up each time it is used: a piece the
  // scene holds by reference (a stage's lock) or one that changes (the vine segment to aim at now).
  // `path` then only names it in failure messages.
  std::function<engine::GameObject*()> object{};
};

// One thing the bot does at a stage, tried (up to `tries` times) until `goal` holds.
struct BotMove {
  enum class Kind {
    Shoot,  // waits for the tool, drags a finger from beside it to the target at the aim depth, lifts it
    Tap,    // taps the target (through the aim depth when `depth` is set; a plain screen point else)
    Hold,   // holds a finger on the target at the aim depth for `holdSeconds`
    Sail,   // sails on with taps right of the boat until `goal` (no target)
    Act,    // runs `act`, a world's own way of working its tool (the laser's held beam), on the target
    Grab,   // waits for the tool and the target (or the goal), taps the target where it is drawn (it
            // must be what the finger touches), expects the tool to take it (toolReady no longer
            // holds) and waits until the tool is ready again or the goal holds (the robot arm's claw)
  };
  Kind kind = Kind::Shoot;
  BotTarget target{};
  std::function<bool()> goal{};
  double holdSeconds = 1;
  // Seconds to wait for the goal after each try.
  double wait = 3.5;
  int tries = 3;
  // The depth the finger is converted at; 0 takes the world's aim depth (Shoot, Hold) or none (Tap).
  float depth = 0;
  // Checks once the goal holds.
  std::function<void()> after{};
  // Kind::Act: works the tool on the target's place until the goal holds or it gives up.
  std::function<void(engine::Vector3)> act{};
};

struct BotStage {
  // The screenshot's name (the world's name, "_", this) and the failure messages' stage name.
  std::string name{};
  enum class Entry {
    Trigger,  // waits for the hand-back, then sails until a trigger takes the boat
    Until,    // sails until `arrived` holds
    Stay,     // stays: the stage follows straight on from the one before
  };
  Entry entry = Entry::Trigger;
  std::function<bool()> arrived{};
  // Seconds the entry may take: sailing until `arrived` (Until), or until a trigger takes the boat
  // (Trigger) after waiting `controlWithin` for the hand-back.
  double arriveWithin = 40;
  double controlWithin = 4;
  // Holds when the stage is ready to play; empty takes the world's toolReady.
  std::function<bool()> ready{};
  double readyWithin = 8;
  // Seconds stepped after `ready` before the picture, and whether the camera settles first.
  double pause = 0;
  bool settle = true;
  // Once ready (the tool armed), the picture holds still: until the camera has settled for the bot's
  // first touch, the first target moves less than kStillPixels on screen (at 720 p), so it does not
  // slide under the finger. Checked where the stage has targets and settles.
  bool stillOnceReady = true;
  // What must be on screen and in the finger's reach in the picture.
  std::vector<BotTarget> targets{};
  // Depth of the reach check; 0 takes the world's aim depth.
  float reachDepth = 0;
  // Checks at the picture (the hint shows, the framing is wide, ...).
  std::function<void()> check{};
  std::vector<BotMove> moves{};
  // The stage's own goal, checked after its moves (it may take `goalWithin` seconds to hold).
  std::function<bool()> goal{};
  double goalWithin = 1;
};

struct BotWorld {
  std::string name{};
  // The mounted tool's path (where a shot's drag starts).
  std::string tool{};
  // The depth the tool converts a finger at; 0: the tool takes taps where the pieces are drawn, and
  // the pictures check only that the targets are on screen.
  float aimDepth = 14;
  // Holds when the tool is armed and ready for the next move.
  std::function<bool()> toolReady{};
  std::vector<BotStage> stages{};
  // Game seconds the whole world may take.
  double limit = 300;
};

class WorldBot : public GameTest {
 protected:
  static constexpr float kStillPixels = 6;

  // BOAT_E2E_SCREEN=WxH plays on another screen size (1024x768 for 4:3).
  void Configure(engine::EngineOptions& options) override;
  // Loads the world scene and finds its boat (through GameStartScript).
  bool LoadWorld(const std::string& scene);
  // Plays the table: the entry, every stage in order, then waits for the "selectship" request. No
  // error line may be logged on the way.
  void Play(const BotWorld& world);

  // Pieces of Play, for a bot that plays part of a world itself.
  bool SailUntil(const std::function<bool()>& done, double seconds);
  bool SailIntoStage(double controlWithin = 4, double arriveWithin = 40);
  bool PlayStage(const BotWorld& world, const BotStage& stage);
  bool MakeMove(const BotWorld& world, const BotMove& move);
  // One Grab (see BotMove::Kind::Grab); false when there was nothing to tap or the tool took no aim.
  bool Grab(const BotWorld& world, const BotTarget& target, const std::function<bool()>& goal);
  void Picture(const std::string& name, const std::vector<engine::Vector3>& targets, float depth);
  // The target's object (its `object`, else the one at its path), and the point it stands for.
  static engine::GameObject* Piece(const BotTarget& target);
  static engine::Vector3 Spot(const BotTarget& target);
  std::filesystem::path ShotDir() const;
  // Random taps, drags and back keys for `frames` frames in `scene` (a generator seeded with `seed`),
  // on the null target, re-entering the scene whenever a back key has left it; a failure when the
  // boat leaves x in (left, right), y in (3, 12). The number of re-entries.
  int RandomFingers(const std::string& scene, unsigned seed, int frames, float left, float right);

  // What the bot does between a stage's arming and its first touch: steps `pause` seconds, then until
  // the camera settles, and checks that the picture moved less than kStillPixels (at 720 p) at `spot`
  // meanwhile; `who` names the stage in the report and the failure.
  void SettleStill(const std::string& who, engine::Vector3 spot, double pause);

  // The try of the move being made (0 for the first and between moves), so a target given by its
  // object can change after a miss.
  int Try() const { return try_; }

  Ship* ship_ = nullptr;
  double t0_ = 0;

 private:
  int try_ = 0;
  std::vector<uint32_t> previous_{};
};

}  // namespace game::test

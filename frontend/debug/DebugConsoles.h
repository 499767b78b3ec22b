// Tools for test builds: two on-screen log consoles drawn with the immediate-mode GUI, a frame-rate
// counter, a frame-time label, a per-scene shortcut to another scene, and a screenshot key. The root
// object makes the console from its template only in the Debug build model; in the Release model
// none of them draws anything and the shortcut does nothing.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/MgrLevel.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class MgrLanguage;

// The kinds of log line a console sorts; the engine's own three map onto log, warning and error.
enum class ConsoleLogKind { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

namespace DebugTools {
// True when the root object runs in the Debug build model.
bool InDebugModel();
// Screen width / 720 in whole numbers, never below 1 (a narrow screen would get 0 and draw nothing).
int ConsoleScale(int screenWidth);
// Moves the language manager to the next entry of its supported list and logs its value name.
// Does nothing (and returns false) without a manager or with an empty list.
bool NextLanguage(MgrLanguage* lang);
// " <n> name : message" as a console line shows.
std::string LineText(int n, const std::string& name, const std::string& message);
}  // namespace DebugTools

class TestConsole : public engine::Behaviour {
  ENGINE_COMPONENT(TestConsole, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<TestConsole>& t);

  class MyDebug : public engine::Behaviour {
    ENGINE_COMPONENT(MyDebug, engine::Behaviour)
   public:
    static void Reflect(engine::TypeBuilder<MyDebug>&) {}
    static void AddLine(const std::string& name, const std::string& message);
    static void Clear();

    static std::vector<std::string> messages;
    static std::vector<std::string> names;
    static bool isShow;
    static bool Show;
    static std::string btnstr;

    engine::Vector2 scrollPosition;
    std::string languageLabel;
    float scale = 1;

    // Where the panel's controls sit on a W x H screen at scale s.
    static engine::Rect ClearRect(float W, float H, float s) { return {W - 140 * s, H - 70 * s, 50 * s, 50 * s}; }
    static engine::Rect ToggleRect(float W, float H, float s) { return {W - 70 * s, H - 70 * s, 50 * s, 50 * s}; }
    static engine::Rect LanguageRect(float, float H, float s) { return {70, H - 70 * s, 50 * s, 50 * s}; }

    void Start() override;
    void OnGUI() override;
  };

  std::string output;
  std::string stack;
  bool isError = true;
  bool isLog = true;
  bool isWarning = true;
  bool isException = true;
  static int messagesNum;

  void OnLog(const std::string& message, const std::string& stackTrace, ConsoleLogKind kind);
  bool Subscribed() const { return listener_ >= 0; }

  void Awake() override;
  void OnDestroy() override;

 private:
  int listener_ = -1;
  engine::Ref<MyDebug> panel_;
};

class MyTestConsole : public engine::Behaviour {
  ENGINE_COMPONENT(MyTestConsole, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MyTestConsole>& t);

  class MyDebug : public engine::Behaviour {
    ENGINE_COMPONENT(MyDebug, engine::Behaviour)
   public:
    static void Reflect(engine::TypeBuilder<MyDebug>&) {}
    static void AddLine(const std::string& name, const std::string& message);

    static std::vector<std::string> messages;
    static std::vector<std::string> names;
    static bool isShow;

    engine::Vector2 scrollPosition;
    bool open = false;
    std::string label = "Show";
    float scale = 1;

    void Start() override;
    void OnGUI() override;
  };

  std::string output;
  std::string stack;
  bool isError = true;
  bool isLog = true;
  bool isWarning = true;
  bool isException = true;

  void OnLog(const std::string& message, const std::string& stackTrace, ConsoleLogKind kind);

  void Awake() override;
  void OnDestroy() override;

 private:
  int listener_ = -1;
  engine::Ref<MyDebug> panel_;
};

class FPSCounter : public engine::Behaviour {
  ENGINE_COMPONENT(FPSCounter, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FPSCounter>& t);
  int frameRange = 60;
  int AverageFPS() const { return average_; }
  int HighestFPS() const { return highest_; }
  int LowestFPS() const { return lowest_; }

  void InitBuffer();
  // Adds one sample of 1 / frame time; a frame of no time has no rate and adds nothing.
  void UpdateBuffer(double frameSeconds);
  void CalculateFPS();
  void Update() override;

 private:
  std::vector<int> buffer_;
  int index_ = 0;
  int average_ = 0, highest_ = 0, lowest_ = 0;
};

class ShowFPS : public engine::Behaviour {
  ENGINE_COMPONENT(ShowFPS, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ShowFPS>&) {}
  float smoothed = 0;
  // "16.7 ms (60 fps)"; with no frame time yet the rate has no figure.
  static std::string Text(float smoothedSeconds);
  void Update() override;
  void OnGUI() override;
};

class QuickTest : public engine::Behaviour {
  ENGINE_COMPONENT(QuickTest, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<QuickTest>& t);
  std::string NextLevel;
  LevelLoadType loadType = LevelLoadType::LoadingCacheStreamFadeAsync;
  std::function<void()> Event;
  void Run();
};

// Holding Space saves one screenshot a frame, "shot_<game seconds>.png".
class screenshot : public engine::Behaviour {
  ENGINE_COMPONENT(screenshot, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<screenshot>&) {}
  void Update() override;
};

}  // namespace game

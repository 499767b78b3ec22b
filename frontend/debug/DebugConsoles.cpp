/*
 * Collects engine log lines and draws them on screen, and adds small measuring and shortcut
 * components. Each console subscribes to the log in Awake, filters and colours lines in OnLog, and
 * stores them through its nested MyDebug, whose OnGUI draws them. The line lists are static, so
 * they are shared by all instances of a console type and outlive a destroyed one. The two consoles
 * keep separate lists, while DebugTools and the helpers in the unnamed namespace serve both.
 */
#include "frontend/debug/DebugConsoles.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/App.h"
#include "core/MgrLanguage.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/GUI.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TestConsole)
ENGINE_REGISTER_COMPONENT(TestConsole::MyDebug)
ENGINE_REGISTER_COMPONENT(MyTestConsole)
ENGINE_REGISTER_COMPONENT(MyTestConsole::MyDebug)
ENGINE_REGISTER_COMPONENT(FPSCounter)
ENGINE_REGISTER_COMPONENT(ShowFPS)
ENGINE_REGISTER_COMPONENT(QuickTest)
ENGINE_REGISTER_COMPONENT(screenshot)

namespace {

// The console is made of the components above, so its template is ours to offer; the root makes it
// in the Debug model in every program that links the front end.
[[maybe_unused]] const bool kConsoleOffered = (App::OfferDebugConsole("Prefabs/DebugConsole"), true);

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

float ScreenW() { return static_cast<float>(engine::Engine::Current().ScreenWidth()); }
float ScreenH() { return static_cast<float>(engine::Engine::Current().ScreenHeight()); }

// Every type other than Error and Warning becomes Log, so the listeners never pass Exception or
// Assert to OnLog; those kinds need a direct call.
ConsoleLogKind KindOf(engine::LogType t) {
  switch (t) {
    case engine::LogType::Error: return ConsoleLogKind::Error;
    case engine::LogType::Warning: return ConsoleLogKind::Warning;
    default: return ConsoleLogKind::Log;
  }
}

std::string StartLine(bool isLog, bool isWarning, bool isError, bool isException) {
  return std::string("已启动！") + "isLog : " + TrueFalse(isLog) + "; isWarning : " + TrueFalse(isWarning) + "; isError : " +
         TrueFalse(isError) + "; isException : " + TrueFalse(isException);
}

// The table is indexed by the enumerator's integer value, so its order must follow LevelLoadType.
// A value outside the table gives an empty string.
const char* LoadTypeName(LevelLoadType t) {
  static const char* const names[] = {"Default", "FadeAsync", "StreamAsync", "CustomAsync", "StreamFadeAsync", "LoadingFadeAsync",
                                      "LoadingCustomAsync", "LoadingStreamFadeAsync", "LoadingCacheStreamFadeAsync",
                                      "LoadingCacheStreamFadeInAsync", "LoadingCustomCacheStreamFadeAsync"};
  const int i = static_cast<int>(t);
  return i >= 0 && i < static_cast<int>(std::size(names)) ? names[i] : "";
}

// Lines stacked from y = 50 s downwards, each as tall as its wrapped text.
void DrawLines(const std::vector<std::string>& names, const std::vector<std::string>& messages, float s, int fontSize) {
  const float W = ScreenW(), H = ScreenH();
  engine::GUIStyle style = engine::GUIStyle::Label();
  style.wordWrap = true;
  style.fontSize = fontSize;
  float y = 50 * s;
  // Names and messages are parallel lists; taking the shorter length keeps both indexes in range.
  const size_t n = std::min(names.size(), messages.size());
  for (size_t i = 0; i < n; ++i) {
    const std::string text = DebugTools::LineText(static_cast<int>(i) + 1, names[i], messages[i]);
    const float h = style.CalcHeight(text, H);
    engine::GUI::Label({0, y, W, h}, text, style);
    y += h;
  }
}

}  // namespace

// ---- shared helpers ----

bool DebugTools::InDebugModel() {
  // With no root object the answer is false, so the consoles stay undrawn.
  App* app = App::Instance();
  return app && app->_ExportModel == ExportModel::Debug;
}

// Whole-number division: 1080 gives 1, 1440 gives 2, and 700 gives 0, which is raised to 1.
int DebugTools::ConsoleScale(int screenWidth) { return std::max(1, screenWidth / 720); }

std::string DebugTools::LineText(int n, const std::string& name, const std::string& message) {
  return " <" + std::to_string(n) + "> " + name + " : " + message;
}

// Finds the current language by name in the supported list, steps one entry on with wrap-around,
// and turns the new name back into an enum value. With three entries and the last one current, p
// is 2, p + 1 reaches the size, and next becomes 0.
bool DebugTools::NextLanguage(MgrLanguage* lang) {
  if (!lang) return false;
  const std::vector<std::string>& list = lang->_CurrentSupportLanguageList;
  if (list.empty()) return false;
  const std::string current = LanguageValueName(static_cast<int>(lang->GetLanguage()));
  // A current language that is not in the list leaves p at 0, so the step goes to the second
  // entry, or to the first if there is only one.
  size_t p = 0;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == current) p = i;
  const size_t next = p + 1 >= list.size() ? 0 : p + 1;
  // Stays 0, the first language value, when the list entry matches no known name.
  int chosen = 0;
  for (int v = 0; v < kLanguageCount; ++v)
    if (list[next] == LanguageValueName(v)) chosen = v;
  engine::Log::Info(LanguageValueName(chosen));
  lang->languageType = static_cast<LanguageType>(chosen);
  return true;
}

// ---- TestConsole ----

int TestConsole::messagesNum = 200;
std::vector<std::string> TestConsole::MyDebug::messages;
std::vector<std::string> TestConsole::MyDebug::names;
bool TestConsole::MyDebug::isShow = false;
// Static, so TestConsole::OnLog can open the panel without holding an instance of it. btnstr is
// the toggle's caption and has to change together with this flag.
bool TestConsole::MyDebug::Show = false;
std::string TestConsole::MyDebug::btnstr = "Show";

void TestConsole::Reflect(engine::TypeBuilder<TestConsole>& t) {
  t.Field("isError", &TestConsole::isError)
      .Field("isLog", &TestConsole::isLog)
      .Field("isWarning", &TestConsole::isWarning)
      .Field("isException", &TestConsole::isException);
}

void TestConsole::Awake() {
  // The listener captures a Ref and tests it before each call, instead of capturing a raw this
  // that could outlive the component.
  engine::Ref<TestConsole> self(this);
  listener_ = engine::Log::AddListener([self](const std::string& m, const std::string& st, engine::LogType t) {
    if (self) self->OnLog(m, st, KindOf(t));
  });
  panel_ = GetGameObject()->AddComponent<MyDebug>();
  // Written straight to the list, so this first line appears whatever the filter flags say and
  // carries no colour tag.
  MyDebug::AddLine("调试测试程序", StartLine(isLog, isWarning, isError, isException));
}

// A console that goes must stop hearing the log, or every later line would reach a dead object.
void TestConsole::OnDestroy() {
  if (listener_ >= 0) engine::Log::RemoveListener(listener_);
  listener_ = -1;
  // Logged after the listener is removed, so this console does not record its own farewell line.
  engine::Log::Info("Destroy test");
  if (panel_) engine::Destroy(panel_.Get());
  if (auto* fps = GetComponent<ShowFPS>()) engine::Destroy(fps);
}

// Keeps the latest line in output and stack, then filters by kind. A line whose flag is off, or an
// Assert, leaves the plain text there and is not added to the list; an accepted one is stored
// again with its colour tags.
void TestConsole::OnLog(const std::string& message, const std::string& stackTrace, ConsoleLogKind kind) {
  output = message;
  stack = stackTrace;
  const char* tag = nullptr;
  bool open = false;
  switch (kind) {
    case ConsoleLogKind::Error: if (isError) { tag = "<color=#A90404FF>"; open = true; } break;
    case ConsoleLogKind::Exception: if (isException) { tag = "<color=#A90404FF>"; open = true; } break;
    case ConsoleLogKind::Warning: if (isWarning) tag = "<color=#0002FFFF>"; break;
    case ConsoleLogKind::Log: if (isLog) tag = "<color=#000000FF>"; break;
    case ConsoleLogKind::Assert: break;
  }
  if (!tag) return;
  // Errors and exceptions force the panel open; the caption changes too, so the button offers the
  // action that fits.
  if (open) {
    MyDebug::Show = true;
    MyDebug::btnstr = "Hide";
  }
  output = std::string(tag) + message + "</color>";
  stack = std::string(tag) + stackTrace + "</color>";
  MyDebug::AddLine(output, stack);
}

// Both lists grow together, so entry i of one always belongs to entry i of the other. Clear
// empties both for the same reason.
void TestConsole::MyDebug::AddLine(const std::string& name, const std::string& message) {
  names.push_back(name);
  messages.push_back(message);
}

void TestConsole::MyDebug::Clear() {
  names.clear();
  messages.clear();
}

// The scale is taken once here, while OnGUI reads the screen size on each call.
void TestConsole::MyDebug::Start() { scale = static_cast<float>(DebugTools::ConsoleScale(engine::Engine::Current().ScreenWidth())); }

// Immediate-mode drawing: each Button call both draws the control and reports its click. Clear and
// the toggle are drawn even while the panel is closed, since otherwise it could not be opened
// again by hand.
void TestConsole::MyDebug::OnGUI() {
  if (!DebugTools::InDebugModel()) return;
  const float W = ScreenW(), H = ScreenH(), s = scale;
  engine::GUIStyle button = engine::GUIStyle::Button();
  button.fontSize = static_cast<int>(20 * s);
  if (engine::GUI::Button(ClearRect(W, H, s), "Clear", button)) Clear();
  if (engine::GUI::Button(ToggleRect(W, H, s), btnstr, button)) {
    Show = !Show;
    btnstr = Show ? "Hide" : "Show";
  }
  if (!Show) return;
  // The first rectangle is the visible window, the last one the scrollable content. At scale 1 the
  // content is 75300 high, a fixed size that does not depend on the number of lines.
  scrollPosition = engine::GUI::BeginScrollView({25 * s, 10 * s, 0.8f * W, 0.5f * H}, scrollPosition, {0, 0, 0.8f * W, 300 * s + 75000});
  DrawLines(names, messages, s, static_cast<int>(10 * s));
  engine::GUI::EndScrollView();
  MgrLanguage* lang = App::GetMgrLanguage();
  // Rebuilt on each call, so a change made by the button below shows up the next time the panel is
  // drawn.
  languageLabel = std::string("Language：\n") + (lang ? LanguageValueName(static_cast<int>(lang->GetLanguage())) : "");
  if (engine::GUI::Button(LanguageRect(W, H, s), languageLabel, button)) DebugTools::NextLanguage(lang);
}

// ---- MyTestConsole ----

std::vector<std::string> MyTestConsole::MyDebug::messages;
std::vector<std::string> MyTestConsole::MyDebug::names;
bool MyTestConsole::MyDebug::isShow = false;

void MyTestConsole::Reflect(engine::TypeBuilder<MyTestConsole>& t) {
  t.Field("isError", &MyTestConsole::isError)
      .Field("isLog", &MyTestConsole::isLog)
      .Field("isWarning", &MyTestConsole::isWarning)
      .Field("isException", &MyTestConsole::isException);
}

// Subscribes the same way as TestConsole, but feeds its own MyDebug lists; with both consoles
// present, each receives every log line.
void MyTestConsole::Awake() {
  engine::Ref<MyTestConsole> self(this);
  listener_ = engine::Log::AddListener([self](const std::string& m, const std::string& st, engine::LogType t) {
    if (self) self->OnLog(m, st, KindOf(t));
  });
  panel_ = GetGameObject()->AddComponent<MyDebug>();
  MyDebug::AddLine("调试测试程序", StartLine(isLog, isWarning, isError, isException));
}

void MyTestConsole::OnDestroy() {
  if (listener_ >= 0) engine::Log::RemoveListener(listener_);
  listener_ = -1;
  // The listener is already gone here, so the line does not come back into this console.
  engine::Log::Info("Destroy test");
  if (panel_) engine::Destroy(panel_.Get());
  if (auto* fps = GetComponent<ShowFPS>()) engine::Destroy(fps);
}

// Same filter as TestConsole::OnLog with lighter colours for warnings and plain lines, but an
// error does not open the panel.
void MyTestConsole::OnLog(const std::string& message, const std::string& stackTrace, ConsoleLogKind kind) {
  output = message;
  stack = stackTrace;
  const char* tag = nullptr;
  switch (kind) {
    case ConsoleLogKind::Error: if (isError) tag = "<color=#A90404FF>"; break;
    case ConsoleLogKind::Exception: if (isException) tag = "<color=#A90404FF>"; break;
    case ConsoleLogKind::Warning: if (isWarning) tag = "<color=#FFD800FF>"; break;
    case ConsoleLogKind::Log: if (isLog) tag = "<color=#FFFFFFFF>"; break;
    case ConsoleLogKind::Assert: break;
  }
  if (!tag) return;
  output = std::string(tag) + message + "</color>";
  stack = std::string(tag) + stackTrace + "</color>";
  MyDebug::AddLine(output, stack);
}

void MyTestConsole::MyDebug::AddLine(const std::string& name, const std::string& message) {
  names.push_back(name);
  messages.push_back(message);
}

void MyTestConsole::MyDebug::Start() { scale = static_cast<float>(DebugTools::ConsoleScale(engine::Engine::Current().ScreenWidth())); }

// The open flag and caption belong to the instance here, unlike the static ones of
// TestConsole::MyDebug, so a new panel starts closed.
void MyTestConsole::MyDebug::OnGUI() {
  if (!DebugTools::InDebugModel()) return;
  const float W = ScreenW(), H = ScreenH(), s = scale;
  engine::GUIStyle button = engine::GUIStyle::Button();
  button.fontSize = static_cast<int>(20 * s);
  if (engine::GUI::Button({W - 70 * s, H - 70 * s, 50 * s, 50 * s}, label, button)) {
    open = !open;
    label = open ? "Hide" : "Show";
  }
  if (!open) return;
  // The content height grows with the list, with one extra line's room: 9 lines at scale 2 give
  // 300 * 2 * 10 = 6000.
  const float lines = static_cast<float>(names.size() + 1);
  scrollPosition = engine::GUI::BeginScrollView({25 * s, 10 * s, W - 50 * s, H - 20 * s}, scrollPosition, {0, 0, W, 300 * s * lines});
  DrawLines(names, messages, s, static_cast<int>(20 * s));
  engine::GUI::EndScrollView();
}

// ---- frame rate ----

void FPSCounter::Reflect(engine::TypeBuilder<FPSCounter>& t) { t.Field("frameRange", &FPSCounter::frameRange); }

// Raises a zero or negative frameRange to 1 and fills the buffer with zeros. Those zeros count
// until they are overwritten: 30 samples of 60 in a 60-slot buffer give an average of 30 and a
// lowest of 0.
void FPSCounter::InitBuffer() {
  if (frameRange <= 0) frameRange = 1;
  buffer_.assign(static_cast<size_t>(frameRange), 0);
  index_ = 0;
}

// Needs a buffer from InitBuffer, because it writes at index_ without checking the size; Update
// sees to that.
void FPSCounter::UpdateBuffer(double frameSeconds) {
  // Written as a negated comparison so that NaN is turned away along with zero and negative times.
  if (!(frameSeconds > 0)) return;
  const double rate = 1.0 / frameSeconds;
  // The cap keeps the conversion within int range. Other rates lose their fraction: 0.017 seconds
  // gives 58.
  buffer_[index_] = rate > 1e9 ? 1000000000 : static_cast<int>(rate);
  if (++index_ >= frameRange) index_ = 0;
}

void FPSCounter::CalculateFPS() {
  // Summed in 64 bits, because a few capped samples of 1000000000 would already overflow an int.
  long long sum = 0;
  // The minimum starts from a real sample; starting from 0 would make it 0 for good.
  int hi = 0, lo = buffer_.empty() ? 0 : buffer_[0];
  for (int v : buffer_) {
    sum += v;
    hi = std::max(hi, v);
    lo = std::min(lo, v);
  }
  average_ = frameRange > 0 ? static_cast<int>(sum / frameRange) : 0;
  highest_ = hi;
  lowest_ = lo;
}

void FPSCounter::Update() {
  // Also catches a frameRange changed while running: the buffer is rebuilt at the new size and the
  // old samples are dropped.
  if (frameRange <= 0 || static_cast<int>(buffer_.size()) != frameRange) InitBuffer();
  UpdateBuffer(engine::Time::UnscaledDeltaTime());
  CalculateFPS();
}

std::string ShowFPS::Text(float smoothedSeconds) {
  // Avoids dividing by zero; a value of 0 reads "0.0 ms (- fps)".
  if (!(smoothedSeconds > 0)) return fmt::format("{:.1f} ms (- fps)", smoothedSeconds * 1000.0f);
  return fmt::format("{:.1f} ms ({:.0f} fps)", smoothedSeconds * 1000.0f, 1.0f / smoothedSeconds);
}

void ShowFPS::Update() { smoothed += (static_cast<float>(engine::Time::UnscaledDeltaTime()) - smoothed) * 0.1f; }

void ShowFPS::OnGUI() {
  if (!DebugTools::InDebugModel()) return;
  const int W = engine::Engine::Current().ScreenWidth(), H = engine::Engine::Current().ScreenHeight();
  engine::GUIStyle style = engine::GUIStyle::Label();
  style.alignment = engine::TextAnchor::UpperLeft;
  // Two percent of the width in whole numbers: a width of 1080 gives a font size of 21.
  style.fontSize = W * 2 / 100;
  style.textColor = engine::Color{0, 0, 1, 1};
  engine::GUI::Label({0.85f * W, 0, static_cast<float>(W), static_cast<float>(H * 2 / 100)}, Text(smoothed), style);
}

// ---- scene shortcut and screenshot key ----

void QuickTest::Reflect(engine::TypeBuilder<QuickTest>& t) {
  t.Field("NextLevel", &QuickTest::NextLevel).Field("loadType", &QuickTest::loadType).Method("Run", &QuickTest::Run);
}

void QuickTest::Run() {
  if (!DebugTools::InDebugModel()) return;
  // A callback set from code takes the place of the scene change; NextLevel and loadType are used
  // only when there is none.
  if (Event) {
    Event();
    engine::Log::Info("quick test : event");
    return;
  }
  engine::Log::Info("quick test:  next level : " + NextLevel + "   loadType: " + LoadTypeName(loadType));
  if (MgrLevel* level = App::GetMgrLevel()) level->LoadLevel(NextLevel, 0, loadType, 0, true, true);
}

void screenshot::Update() {
  // GetKey reports the held state, so this passes on each frame the key is down. Frames with equal
  // game time produce the same file name.
  if (!engine::Input::GetKey(engine::KeyCode::Space)) return;
  if (auto* render = engine::Engine::Current().Render())
    render->CaptureScreenshot(fmt::format("shot_{}.png", static_cast<float>(engine::Time::GameTime())));
}

}  // namespace game

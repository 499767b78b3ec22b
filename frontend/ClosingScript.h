// Writes the engine's screen settings to "ScreenSelectorPrefs.txt" in the writable data folder when
// the app quits: six lines, each a decimal integer (0 for a setting never stored), in the order of
// ClosingScript::kScreenKeys. The file is replaced whole (temporary file, then rename), so a crash
// mid-write never leaves half a file.
#pragma once
#include <array>
#include <string>

namespace game {

class ClosingScript {
 public:
  // The engine's preference keys of the screen settings, in the file's order: resolution width,
  // resolution height, full-screen mode, stereo 3D, graphics quality level, selected monitor.
  static constexpr std::array<const char*, 6> kScreenKeys = {
      "screen.resolution.width", "screen.resolution.height", "screen.fullscreen.mode",
      "screen.stereo3d", "quality.level", "screen.monitor"};
  static constexpr const char* kFileName = "ScreenSelectorPrefs.txt";

  // Run once by every engine before its first scene: hooks SaveScreenPrefs to the quitting event.
  static void RunOnStart();
  // Writes the file; false (logged) when it cannot be written.
  static bool SaveScreenPrefs();
};

}  // namespace game

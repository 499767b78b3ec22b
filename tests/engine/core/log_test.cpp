// What the terminal log shows of lines that carry the in-game consoles' markup.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/LogText.h"

namespace engine::test {
namespace {

// With colour on, a recognised style tag writes a reset and then whatever style is still open, so
// the inner `</color>` of the nested case gives `\x1b[0m` plus the red code before `c`. A line
// that had markup ends with one more reset. `<size=20>` leaves no code of its own, and an unknown
// colour name still loses its tag but sets no colour.
TEST(TerminalLogTest, MarkupIsRemovedForAPlainStreamAndBecomesAnsiColourForATerminal) {
  const struct { const char* line; const char* plain; const char* ansi; } cases[] = {
      {"<color=#DC00FFFF>Release Model !</color>", "Release Model !", "\x1b[0m\x1b[38;2;220;0;255mRelease Model !\x1b[0m\x1b[0m"},
      {"<color=#ff0000>RELEASE</color>", "RELEASE", "\x1b[0m\x1b[38;2;255;0;0mRELEASE\x1b[0m\x1b[0m"},
      {"语言\n<color=green>跳过</color>", "语言\n跳过", "语言\n\x1b[0m\x1b[38;2;0;128;0m跳过\x1b[0m\x1b[0m"},
      // A closing tag restores the colour outside it.
      {"<color=#f00>a<color=#00f>b</color>c</color>", "abc",
       "\x1b[0m\x1b[38;2;255;0;0ma\x1b[0m\x1b[38;2;0;0;255mb\x1b[0m\x1b[38;2;255;0;0mc\x1b[0m\x1b[0m"},
      {"<b>bold</b> <i>it</i> <size=20>big</size>", "bold it big", "\x1b[0m\x1b[1mbold\x1b[0m \x1b[0m\x1b[3mit\x1b[0m big\x1b[0m"},
      // Text that only looks like markup stays.
      {"a < b, <3, <div>, <color>x</color=1>", "a < b, <3, <div>, <color>x</color=1>", "a < b, <3, <div>, <color>x</color=1>"},
      {"<color=nonsense>x</color>", "x", "\x1b[0mx\x1b[0m\x1b[0m"},
      {"plain", "plain", "plain"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(Log::ForTerminal(c.line, false), c.plain) << c.line;
    EXPECT_EQ(Log::ForTerminal(c.line, true), c.ansi) << c.line;
  }
}

// Standard error itself: a file gets plain text, a terminal (a pseudo-terminal here) the colours.
TEST(TerminalLogTest, TheStreamDecidesWhatAWrittenLineLooksLike) {
  auto capture = [](int fd, int readFd) {
    // Text buffered so far must leave before descriptor 2 is pointed elsewhere, or it would land
    // in the capture. The same flush before restoring keeps the logged lines from missing it.
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(fd, STDERR_FILENO);
    Log::SetEnabled(true);
    Log::SetEcho(true);
    Log::Info("<color=#DC00FFFF>Release Model !</color>");
    Log::Warning("careful");
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    Log::SetEcho(false);
    std::string got;
    char buf[512];
    ::fcntl(readFd, F_SETFL, O_NONBLOCK);
    // The caller still holds the write end open, so a blocking read would wait forever once the
    // data runs out. In non-blocking mode the empty descriptor returns -1 and ends the loop.
    for (ssize_t n; (n = ::read(readFd, buf, sizeof buf)) > 0;) got.append(buf, size_t(n));
    return got;
  };
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const std::string plain = capture(pipeFds[1], pipeFds[0]);
  ::close(pipeFds[0]);
  ::close(pipeFds[1]);
  EXPECT_EQ(plain, "Release Model !\n[warning] careful\n");

  int master = -1, slave = -1;
  ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  const std::string tty = capture(slave, master);
  ::close(slave);
  ::close(master);
  // Substring searches are used here because a terminal may rewrite line ends on output.
  EXPECT_NE(tty.find("\x1b[38;2;220;0;255mRelease Model !"), std::string::npos) << tty;
  EXPECT_EQ(tty.find("<color="), std::string::npos);
  // Yellow covers the prefix alone; the reset comes before the message text.
  EXPECT_NE(tty.find("\x1b[33m[warning] \x1b[0mcareful"), std::string::npos) << tty;
}

}  // namespace
}  // namespace engine::test

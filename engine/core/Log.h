// Logging: three levels, one global switch, and an event for in-game consoles.
#pragma once
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log = 0, Warning = 1, Error = 2 };

namespace Log {
// Writes one line to standard error (when output is on) and raises the log event.
void Write(LogType type, std::string_view message);
inline void Info(std::string_view m) { Write(LogType::Log, m); }
inline void Warning(std::string_view m) { Write(LogType::Warning, m); }
inline void Error(std::string_view m) { Write(LogType::Error, m); }

template <class... A> void Infof(fmt::format_string<A...> f, A&&... a) { Write(LogType::Log, fmt::format(f, std::forward<A>(a)...)); }
template <class... A> void Warningf(fmt::format_string<A...> f, A&&... a) { Write(LogType::Warning, fmt::format(f, std::forward<A>(a)...)); }
template <class... A> void Errorf(fmt::format_string<A...> f, A&&... a) { Write(LogType::Error, fmt::format(f, std::forward<A>(a)...)); }

// The global switch. When off, nothing is written and no event is raised.
void SetEnabled(bool on);
bool Enabled();
// Quiet mode keeps the event but stops writing to standard error (tests use it).
void SetEcho(bool on);

// Listener for (message, stack trace, kind). Returns an id for RemoveListener.
using Listener = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;
int AddListener(Listener l);
void RemoveListener(int id);
}  // namespace Log

}  // namespace engine

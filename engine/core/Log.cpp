#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

namespace engine::Log {
namespace {
bool g_enabled = true;
bool g_echo = true;
int g_nextId = 1;
struct Entry { int id; Listener fn; };
std::vector<Entry>& Listeners() { static std::vector<Entry> l; return l; }
}  // namespace

void Write(LogType type, std::string_view message) {
  if (!g_enabled) return;
  if (g_echo) {
    const char* prefix = type == LogType::Error ? "[error] " : type == LogType::Warning ? "[warning] " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
  }
  if (Listeners().empty()) return;
  std::string msg(message);
  // Snapshot: a listener may add or remove listeners.
  auto snapshot = Listeners();
  for (auto& e : snapshot) e.fn(msg, std::string(), type);
}

void SetEnabled(bool on) { g_enabled = on; }
bool Enabled() { return g_enabled; }
void SetEcho(bool on) { g_echo = on; }

int AddListener(Listener l) {
  int id = g_nextId++;
  Listeners().push_back({id, std::move(l)});
  return id;
}

void RemoveListener(int id) {
  auto& l = Listeners();
  for (auto it = l.begin(); it != l.end(); ++it)
    if (it->id == id) { l.erase(it); return; }
}
}  // namespace engine::Log

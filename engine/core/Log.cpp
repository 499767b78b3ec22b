/*
 * Writes log messages to stderr and passes them on to listeners. For stderr, ForTerminal turns
 * rich-text tags into ANSI styles on a terminal and strips them elsewhere; listeners get the text
 * with its tags intact. SetEnabled(false) silences both outputs, SetEcho(false) only stderr.
 */
#include "engine/core/Log.h"
#include "engine/core/LogText.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <vector>

namespace engine::Log {
namespace {
bool g_enabled = true;
bool g_echo = true;
int g_nextId = 1;
struct Entry { int id; Listener fn; };
// A local static is built on first use, so a listener can be added even while other globals are
// still being initialised.
std::vector<Entry>& Listeners() { static std::vector<Entry> l; return l; }

struct Rgb { int r, g, b; };

std::optional<Rgb> ParseColour(std::string_view v) {
  auto lower = [](std::string_view t) {
    std::string o(t);
    for (char& c : o) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return o;
  };
  if (!v.empty() && v[0] == '#') {
    v.remove_prefix(1);
    auto hex = [&](size_t at, size_t n, int& out) {
      out = 0;
      for (size_t i = at; i < at + n; ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(v[i])));
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        out = out * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'a' + 10);
      }
      // Repeats a single digit, as in CSS: f is 15 and gives 255, 8 gives 136, which is hex 88.
      if (n == 1) out *= 17;
      return true;
    };
    Rgb c{};
    // Digits per channel, 0 for a length that is not accepted. The 4 and 8 digit forms carry an
    // alpha that is allowed but not read.
    const size_t w = v.size() == 3 || v.size() == 4 ? 1 : v.size() == 6 || v.size() == 8 ? 2 : 0;
    if (w == 0 || !hex(0, w, c.r) || !hex(w, w, c.g) || !hex(2 * w, w, c.b)) return std::nullopt;
    return c;
  }
  static const struct { const char* name; Rgb rgb; } kNames[] = {
      {"black", {0, 0, 0}},       {"white", {255, 255, 255}}, {"red", {255, 0, 0}},     {"green", {0, 128, 0}},
      {"lime", {0, 255, 0}},      {"blue", {0, 0, 255}},      {"yellow", {255, 255, 0}}, {"cyan", {0, 255, 255}},
      {"magenta", {255, 0, 255}}, {"orange", {255, 165, 0}},  {"grey", {128, 128, 128}}, {"gray", {128, 128, 128}},
  };
  const std::string name = lower(v);
  for (auto& n : kNames)
    if (name == n.name) return n.rgb;
  return std::nullopt;
}

// The tag at the start of `s` ("<b>", "</color>", "<size=12>"): its name, whether it closes, its value.
struct Tag {
  std::string name;
  bool closing = false;
  std::string value;
  size_t length = 0;
};

// Returns nothing for text that is not a known, well-formed tag; the caller then prints the '<' as
// an ordinary character.
std::optional<Tag> ReadTag(std::string_view s) {
  const size_t end = s.find('>');
  if (s.size() < 3 || s[0] != '<' || end == std::string_view::npos) return std::nullopt;
  std::string_view body = s.substr(1, end - 1);
  Tag t;
  t.length = end + 1;
  if (!body.empty() && body[0] == '/') {
    t.closing = true;
    body.remove_prefix(1);
  }
  const size_t eq = body.find('=');
  t.name = std::string(body.substr(0, eq));
  if (eq != std::string_view::npos) t.value = std::string(body.substr(eq + 1));
  for (char& c : t.name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool known = t.name == "color" || t.name == "b" || t.name == "i" || t.name == "size";
  if (!known || (t.closing && eq != std::string_view::npos)) return std::nullopt;
  // An opening color or size tag needs a value, so without one it stays visible as text.
  if (!t.closing && (t.name == "color" || t.name == "size") && t.value.empty()) return std::nullopt;
  return t;
}

bool StderrIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }
}  // namespace

std::string ForTerminal(std::string_view message, bool ansi) {
  std::string out;
  out.reserve(message.size() + 16);
  // What is open, so that a closing tag can restore what was in force before it.
  std::vector<std::optional<Rgb>> colours;
  // Depths, not flags: closing the inner of two nested b tags leaves the text bold.
  int bold = 0, italic = 0;
  bool styled = false;
  // Resets everything and then applies what is still open, so one closing tag cannot leave its own
  // style behind or remove another's. The innermost colour that could be parsed wins.
  auto restyle = [&] {
    out += "\x1b[0m";
    if (bold > 0) out += "\x1b[1m";
    if (italic > 0) out += "\x1b[3m";
    for (auto it = colours.rbegin(); it != colours.rend(); ++it)
      if (*it) {
        out += "\x1b[38;2;" + std::to_string((*it)->r) + ";" + std::to_string((*it)->g) + ";" + std::to_string((*it)->b) + "m";
        break;
      }
  };
  for (size_t i = 0; i < message.size();) {
    std::optional<Tag> tag = message[i] == '<' ? ReadTag(message.substr(i)) : std::nullopt;
    if (!tag) {
      out += message[i++];
      continue;
    }
    i += tag->length;
    // The tag's text has already been skipped, so without ANSI it simply vanishes; size has no
    // terminal form and vanishes in both cases.
    if (!ansi || tag->name == "size") continue;
    if (tag->name == "color") {
      if (tag->closing) {
        if (!colours.empty()) colours.pop_back();
      } else {
        // An unknown colour is pushed as an empty entry so that its closing tag removes that
        // entry. With an unknown colour inside red, the inner text stays red, and so does the text
        // after the inner closing tag.
        colours.push_back(ParseColour(tag->value));
      }
    } else {
      int& depth = tag->name == "b" ? bold : italic;
      // A stray closing tag stops at 0, so it cannot cancel a later opening one.
      depth = tag->closing ? std::max(0, depth - 1) : depth + 1;
    }
    styled = true;
    restyle();
  }
  // Ends with a reset so that an unclosed tag does not style whatever is printed next.
  if (styled) out += "\x1b[0m";
  return out;
}


void Write(LogType type, std::string_view message) {
  if (!g_enabled) return;
  if (g_echo) {
    const char* prefix = type == LogType::Error ? "[error] " : type == LogType::Warning ? "[warning] " : "";
    const bool ansi = StderrIsTerminal();
    const std::string line = ForTerminal(message, ansi);
    // On a terminal the level's prefix shows in red (errors) or yellow (warnings).
    if (ansi && type != LogType::Log) std::fprintf(stderr, "%s%s\x1b[0m", type == LogType::Error ? "\x1b[31m" : "\x1b[33m", prefix);
    else std::fputs(prefix, stderr);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (Listeners().empty()) return;
  std::string msg(message);
  // Snapshot: a listener may add or remove listeners.
  auto snapshot = Listeners();
  // A listener removed during this loop still gets the current message; one added gets its first
  // with the next.
  for (auto& e : snapshot) e.fn(msg, std::string(), type);
}

void SetEnabled(bool on) { g_enabled = on; }
bool Enabled() { return g_enabled; }
void SetEcho(bool on) { g_echo = on; }

int AddListener(Listener l) {
  // Ids count upwards and are not reused on removal, so an old id cannot remove a newer listener.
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

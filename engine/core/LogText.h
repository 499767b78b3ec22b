// How a log line looks on standard error.
#pragma once
#include <string>
#include <string_view>

namespace engine::Log {

// Lines may carry the rich-text markup of the in-game consoles (<color=#RRGGBBAA>, <color=name>,
// <b>, <i>, <size=N>): for a plain stream the tags are removed, for a terminal (`ansi`) colour,
// bold and italics become ANSI escapes, reset at the end of the line. Anything else between angle
// brackets is text and stays.
std::string ForTerminal(std::string_view message, bool ansi);

}  // namespace engine::Log

// URL escaping used for names derived from asset names.
#pragma once
#include <string>
#include <string_view>

namespace engine {

// Escapes text as a URL query component: letters, digits and "-_.~" stay, a space becomes "+",
// every other byte (UTF-8 bytes included) becomes "%" and two upper-case hex digits.
std::string EscapeUrlQuery(std::string_view text);

}  // namespace engine

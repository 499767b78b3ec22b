// Sound names the shells share.
#pragma once
#include <string>
#include <vector>

namespace game::shell_hits {

inline const std::vector<std::string> kCannonHits = {"pk_cannon_hit01", "pk_cannon_hit02", "pk_cannon_hit03",
                                                     "pk_cannon_hit04", "pk_cannon_hit05"};

}  // namespace game::shell_hits

// Sorting layer names, project data in assets/ProjectSettings/SortingLayers.json:
//   {"layers": ["Background", "Default", "Foreground"]}
// Layers earlier in the list draw first. "Default" is always present.
#pragma once
#include <string>
#include <vector>

namespace engine {

namespace SortingLayers {
// The draw rank of a layer name; unknown names log once and rank as "Default".
int Rank(const std::string& name);
bool Exists(const std::string& name);
const std::vector<std::string>& Names();
// Bumped whenever the list changes (renderers cache their rank).
int Generation();
// Replaces the list until the next reload (tests; the project file is read on first use otherwise).
void SetNames(std::vector<std::string> names);
// Forgets the list; the next use reads the project file of the current engine (each new engine does this).
void Reload();
}  // namespace SortingLayers

}  // namespace engine

// What the parent area, the privacy consent and the rating prompts share: the edition's rating page,
// the language test, links behind the parental gate, and built-in panels opened as views.
#pragma once
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace game::parent {

// The store's rating page of this build's edition; empty (logged) for an edition outside the seven.
std::string RatePageUrl();
// Whether the interface shows simplified Chinese (traditional Chinese gets the international choice).
bool IsChinese();
// Whether it shows simplified or traditional Chinese.
bool IsChineseSpeaking();
// With the kid lock on, opens the parental gate and runs `action` once it is passed; without, runs it
// now. False when the gate could not open: the action will never run.
bool RunGated(std::function<void()> action);
// Opens `url` through the link guard, behind the gate when the build asks for it. An empty link is
// logged and opens nothing.
void OpenLinkGated(const std::string& url);
// Copies the built-in template `name` under the scene's UI root and registers it with the scene's
// back-key handler: `onBack` runs on the back key (none: the back key destroys the panel). None
// (logged) when the template or the UI root is missing.
engine::GameObject* OpenBuiltInView(const std::string& name, std::function<void(engine::GameObject*)> onBack);

}  // namespace game::parent

// Small helpers the props share: their sounds by name and their tag tests.
#pragma once
#include <string>
#include <string_view>

namespace engine {
class Collider2D;
}

namespace game::props {

// MgrAudio.PlayAudio of the clip once, volume 1, pitch 1.
void Play(const std::string& clip);
// MgrAudio.PlayOneShot of the clip, volume 1, pitch 1.
void PlayOneShot(const std::string& clip);
// Whether the other collider's object carries the tag; false for none.
bool Tagged(const engine::Collider2D* other, std::string_view tag);

}  // namespace game::props

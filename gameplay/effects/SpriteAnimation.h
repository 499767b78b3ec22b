// Frame-by-frame animation of a UI sprite through the frames of its atlas whose names start with a
// prefix (plain string order), with per-frame durations and what to do after the last frame.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class UISprite;
}

namespace game {

// A named set of sprites for frame animations: a list of (name, sprite) pairs, the sprite being a
// sheet region ("Textures/sheet#name") or a generated shape.
class SpriteAtlas : public engine::Behaviour {
  ENGINE_COMPONENT(SpriteAtlas, engine::Behaviour)
 public:
  struct Entry {
    std::string name;
    std::shared_ptr<engine::Sprite> sprite;
    static void ReflectFields(engine::RecordBuilder<Entry>& b) { b.Field("name", &Entry::name).Field("sprite", &Entry::sprite); }
  };
  static void Reflect(engine::TypeBuilder<SpriteAtlas>& t);
  std::vector<Entry> sprites;
  std::shared_ptr<engine::Sprite> Find(const std::string& name) const;
};

enum class LastFrameType { Null = 0, Empty = 1, FirstFrame = 2 };

class SpriteAnimation : public engine::Behaviour {
  ENGINE_COMPONENT(SpriteAnimation, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<SpriteAnimation>& t);

  float m_Delay = 0;
  bool m_Loop = true;
  bool m_AutoPlay = true;
  bool m_StartHide = false;
  bool m_PixelPerfect = false;
  LastFrameType m_LastFrameType = LastFrameType::Null;
  float m_DefaultDelta = 0.1f;
  int m_StartFrame = 0;
  std::vector<float> m_FixedDeltas;
  // The atlas the frames come from; one on the same object when not set.
  engine::Ref<SpriteAtlas> m_Atlas;

  const std::string& Prefix() const { return m_Prefix; }
  void SetPrefix(const std::string& p);
  bool IsPlaying() const { return playing_; }
  int CurrentFrame() const { return index_; }
  const std::vector<std::string>& FrameNames() const { return names_; }

  void Play(bool forward);
  void Show();
  void Hide();
  bool IsHidden() const;
  void Pause() { playing_ = false; }
  void Resume() { playing_ = true; }
  void ResetToFirstFrame();
  void GoToFrame(int n);

  void Start() override;
  void Update() override;

 private:
  void RebuildFrames();
  void ShowFrame(int n);
  bool FindSprite();

  std::string m_Prefix;
  bool playing_ = false;
  int index_ = 0;
  engine::Ref<engine::UISprite> sprite_;
  std::vector<std::string> names_;
  float timeInFrame_ = 0;
  bool forward_ = true;
};

}  // namespace game

/*
 * RebuildFrames collects the matching atlas names into names_, Update walks that list with index_,
 * and ShowFrame turns the name back into a sprite. names_ is a snapshot, so a change to the atlas
 * goes unnoticed until Start, Play or a new prefix rebuilds it. Time advances only while playing_
 * is set, and visibility is handled separately through the sprite's alpha.
 */
#include "gameplay/effects/SpriteAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UISprite.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SpriteAtlas)
ENGINE_REGISTER_COMPONENT(SpriteAnimation)

void SpriteAtlas::Reflect(engine::TypeBuilder<SpriteAtlas>& t) { t.Field("sprites", &SpriteAtlas::sprites); }

// A linear search in which the first of several equal names wins; an unknown name gives null.
std::shared_ptr<engine::Sprite> SpriteAtlas::Find(const std::string& name) const {
  for (const Entry& e : sprites)
    if (e.name == name) return e.sprite;
  return nullptr;
}

void SpriteAnimation::Reflect(engine::TypeBuilder<SpriteAnimation>& t) {
  t.Field("m_Delay", &SpriteAnimation::m_Delay)
      .Field("m_Prefix", &SpriteAnimation::m_Prefix)
      .Field("m_Loop", &SpriteAnimation::m_Loop)
      .Field("m_AutoPlay", &SpriteAnimation::m_AutoPlay)
      .Field("m_StartHide", &SpriteAnimation::m_StartHide)
      .Field("m_PixelPerfect", &SpriteAnimation::m_PixelPerfect)
      .Field("m_LastFrameType", &SpriteAnimation::m_LastFrameType)
      .Field("m_DefaultDelta", &SpriteAnimation::m_DefaultDelta)
      .Field("m_StartFrame", &SpriteAnimation::m_StartFrame)
      .Field("m_FixedDeltas", &SpriteAnimation::m_FixedDeltas)
      .Field("m_Atlas", &SpriteAnimation::m_Atlas)
      .Method("Show", &SpriteAnimation::Show)
      .Method("Hide", &SpriteAnimation::Hide)
      .Method("Pause", &SpriteAnimation::Pause)
      .Method("Resume", &SpriteAnimation::Resume)
      .Method("ResetToFirstFrame", &SpriteAnimation::ResetToFirstFrame);
}

// The result speaks for the sprite alone; code that needs the atlas must test m_Atlas itself.
bool SpriteAnimation::FindSprite() {
  if (!sprite_) sprite_ = GetComponent<engine::UISprite>();
  if (!m_Atlas) m_Atlas = GetComponent<SpriteAtlas>();
  return sprite_ != nullptr;
}

void SpriteAnimation::SetPrefix(const std::string& p) {
  if (p == m_Prefix) return;
  m_Prefix = p;
  RebuildFrames();
}

void SpriteAnimation::RebuildFrames() {
  FindSprite();
  names_.clear();
  if (sprite_ && m_Atlas) {
    for (const SpriteAtlas::Entry& e : m_Atlas->sprites)
      if (m_Prefix.empty() || e.name.rfind(m_Prefix, 0) == 0) names_.push_back(e.name);
    // Plain string order puts "run10" before "run2", so frame numbers need leading zeros.
    std::sort(names_.begin(), names_.end());
  }
  // Filled just while empty: durations that are already there survive a change of prefix, even if
  // the new frame count differs.
  if (m_FixedDeltas.empty()) m_FixedDeltas.assign(names_.size(), m_DefaultDelta);
}

void SpriteAnimation::Start() {
  RebuildFrames();
  // These two types finish at the last frame, so looping is switched off before any automatic
  // Play.
  if (m_LastFrameType == LastFrameType::Empty || m_LastFrameType == LastFrameType::FirstFrame) m_Loop = false;
  if (m_StartHide && sprite_) sprite_->SetAlpha(0);
  if (m_AutoPlay) Play(true);
}

void SpriteAnimation::Play(bool forward) {
  forward_ = forward;
  RebuildFrames();
  Invoke("Show", m_Delay);
  playing_ = true;
  // Starting below zero makes the first frame also last through the delay: with a delay of 0.5 and
  // a frame time of 0.1 the first change comes after 0.6 s.
  timeInFrame_ = -m_Delay;
  if (forward) index_ = m_StartFrame;
  else if (index_ == 0) index_ = static_cast<int>(names_.size()) - 1;
  ShowFrame(index_);
}

// Out-of-range frames (an empty atlas, a start frame past the end) show nothing new.
void SpriteAnimation::ShowFrame(int n) {
  if (!sprite_ || !m_Atlas || n < 0 || n >= static_cast<int>(names_.size())) return;
  sprite_->SetSprite(m_Atlas->Find(names_[n]));
}

void SpriteAnimation::Show() {
  if (FindSprite()) sprite_->SetAlpha(1);
}

void SpriteAnimation::Hide() {
  if (FindSprite()) sprite_->SetAlpha(0);
}

bool SpriteAnimation::IsHidden() const { return sprite_ && sprite_->Alpha() == 0; }

void SpriteAnimation::ResetToFirstFrame() {
  playing_ = false;
  index_ = 0;
  ShowFrame(0);
}

void SpriteAnimation::GoToFrame(int n) {
  playing_ = false;
  index_ = n;
  ShowFrame(n);
  if (FindSprite()) {
    sprite_->SetAlpha(1);
    if (m_PixelPerfect) sprite_->MakePixelPerfect();
  }
}

void SpriteAnimation::Update() {
  if (!playing_ || names_.size() < 2 || m_FixedDeltas.size() < 2) return;
  timeInFrame_ += static_cast<float>(engine::Time::DeltaTime());
  // A frame past the end of the durations keeps the default one.
  const float delta = index_ >= 0 && index_ < static_cast<int>(m_FixedDeltas.size()) ? m_FixedDeltas[index_] : m_DefaultDelta;
  if (timeInFrame_ <= delta) return;
  // The excess time is dropped, so one Update moves at most one frame however long it took.
  timeInFrame_ = 0;
  index_ += forward_ ? 1 : -1;
  if (index_ >= static_cast<int>(names_.size()) || index_ < 0) {
    if (m_LastFrameType == LastFrameType::FirstFrame) ResetToFirstFrame();
    else if (m_LastFrameType == LastFrameType::Empty && sprite_) sprite_->SetAlpha(0);
    // Runs for each end type. With Null and no loop the final picture stays on screen while
    // CurrentFrame already reports m_StartFrame.
    index_ = m_StartFrame;
    playing_ = m_Loop;
    if (!m_Loop) return;
  }
  ShowFrame(index_);
  if (m_PixelPerfect && sprite_) sprite_->MakePixelPerfect();
}

}  // namespace game

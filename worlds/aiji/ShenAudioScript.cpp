/*
 * Keeps one looping sound and fades it out on request. Start must have run before FadeOut for
 * there to be a source to fade; the tween works on volume_ and copies each value to that source.
 */
#include "worlds/aiji/ShenAudioScript.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"

namespace game {

void ShenAudioScript::Reflect(engine::TypeBuilder<ShenAudioScript>& t) {
  t.Field("AudioClipName", &ShenAudioScript::AudioClipName).Field("m_waterDistance", &ShenAudioScript::m_waterDistance);
  t.Method("FadeOut", &ShenAudioScript::FadeOut);
}

void ShenAudioScript::Start() {
  if (MgrAudio* audio = App::GetMgrAudio()) source_ = audio->PlayAudio(AudioClipName, true, 0, 1, nullptr, false);
}

void ShenAudioScript::FadeOut() {
  m_waterDistance = SoundState::Death;
  // The tween's callbacks hold this reference instead of a bare `this`, so they can test whether
  // the component still exists.
  engine::Ref<ShenAudioScript> self(this);
  // Reads volume_, not the source: a second FadeOut at 0.4 goes on from 0.4.
  engine::Tweens::To([self] { return self ? self->volume_ : 0.0f; },
                     [self](float v) {
                       if (!self) return;
                       self->volume_ = v;
                       if (engine::AudioSource* s = self->source_.Get()) s->SetVolume(v);
                     },
                     0, 1, this);
}

ENGINE_REGISTER_COMPONENT(ShenAudioScript)

}  // namespace game

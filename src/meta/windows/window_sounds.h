#pragma once
// The window controller's sounds, played on the effects holder when there is one.
#include <cstddef>
#include <vector>

#include "services/sound_base.h"

namespace window_sounds {

inline void Shot(const engine::AudioClip& clip) {
  if (SoundBase* s = SoundBase::Instance) s->PlayShot(clip);
}
/// Clip `i` of one of the holder's arrays (swish, gameOver, star), when it has one.
inline void Shot(std::vector<engine::AudioClip> SoundBase::*clips, size_t i) {
  if (SoundBase* s = SoundBase::Instance; s && i < (s->*clips).size()) s->PlayShot((s->*clips)[i]);
}
inline void Click() {
  if (SoundBase* s = SoundBase::Instance) s->PlayShot(s->click);
}

}  // namespace window_sounds

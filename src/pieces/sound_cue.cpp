/*
 * Hands each cue to the single program-wide listener, or drops it when none is set.
 */
#include "pieces/sound_cue.h"

#include <utility>

SoundCues::Listener SoundCues::listener_;

void SoundCues::Listen(Listener listener) { listener_ = std::move(listener); }

void SoundCues::Play(SoundCue cue, engine::Random& random) {
  if (listener_) listener_(cue, random);
}

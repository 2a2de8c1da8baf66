// The pieces' and the rules' sound cues, played on the effects holder's clips.
#include "game/sound_cue_player.h"

#include "pieces/sound_cue.h"
#include "platform/random.h"
#include "services/sound_base.h"

namespace {

// Fetches the holder on each call and returns when there is none, so a cue played before the
// holder exists is dropped rather than queued. A cue with no case here plays nothing, since the
// switch has no default.
void PlayCue(SoundCue cue, engine::Random& random) {
  SoundBase* s = SoundBase::Instance;
  if (!s) return;
  switch (cue) {
    case SoundCue::StripedOrColorBombAppears: s->PlayShot(s->appearStipedColorBomb); break;
    case SoundCue::PackageAppears: s->PlayShot(s->appearPackage); break;
    case SoundCue::StripeBlast: s->PlayShot(s->strippedExplosion); break;
    case SoundCue::PackageBlast: s->PlayShot(s->destroyPackage); break;
    case SoundCue::Explosion: s->PlayShot(s->explosion); break;
    case SoundCue::PieceCleared:
      // With an empty list there is no index to draw, so the cue stays silent. With three clips
      // the call is Range(0, 3), and its result indexes the list directly.
      if (!s->destroy.empty())
        s->PlayShot(s->destroy[static_cast<size_t>(random.Range(0, static_cast<int>(s->destroy.size())))]);
      break;
    case SoundCue::ColorBombBlast: s->PlayShot(s->colorBombExpl); break;
    case SoundCue::WrongMatch: s->PlayShot(s->wrongMatch); break;
    case SoundCue::NoMatches: s->PlayShot(s->noMatch); break;
    case SoundCue::StarReached: s->PlayShot(s->getStarIngr); break;
    case SoundCue::LevelComplete:
      // Uses just the first clip; the check keeps an empty list from being indexed.
      if (!s->complete.empty()) s->PlayShot(s->complete[0]);
      break;
    case SoundCue::BoostBomb: s->PlayShot(s->boostBomb); break;
    case SoundCue::BoostColorReplace: s->PlayShot(s->boostColorReplace); break;
    case SoundCue::BlockBroken: s->PlayShot(s->block_destroy); break;
  }
}

}  // namespace

void ListenToSoundCues() { SoundCues::Listen(PlayCue); }

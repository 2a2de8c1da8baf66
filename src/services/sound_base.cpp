/*
 * Keeps the effects holder and plays clips through its AudioSource. Awake finds the source, lets
 * KeepOne decide whether this holder stays, and only then sets the volume from the stored switch,
 * so both keys must be in place before Awake runs. Callers reach the holder through Instance,
 * which can be null.
 */
#include "services/sound_base.h"

#include <string>

#include "platform/engine.h"
#include "services/kept_holder.h"

SoundBase* SoundBase::Instance = nullptr;

namespace {
// Numbers from 0: `Clips("swish", 2)` gives "swish_0" and "swish_1".
std::vector<engine::AudioClip> Clips(const std::string& name, int count) {
  std::vector<engine::AudioClip> out;
  for (int i = 0; i < count; ++i) out.push_back({name + "_" + std::to_string(i)});
  return out;
}
}  // namespace

void SoundBase::UseDefaultClips() {
  click = {"click"};
  alert = {"alert"};
  timeOut = {"timeOut"};
  cash = {"cash"};
  boostBomb = {"boostBomb"};
  boostColorReplace = {"boostColorReplace"};
  explosion = {"explosion"};
  getStarIngr = {"getStarIngr"};
  strippedExplosion = {"strippedExplosion"};
  block_destroy = {"block_destroy"};
  wrongMatch = {"wrongMatch"};
  noMatch = {"noMatch"};
  appearStipedColorBomb = {"appearStipedColorBomb"};
  appearPackage = {"appearPackage"};
  destroyPackage = {"destroyPackage"};
  colorBombExpl = {"colorBombExpl"};
  swish = Clips("swish", 2);
  drop = Clips("drop", 1);
  star = Clips("star", 3);
  gameOver = Clips("gameOver", 2);
  destroy = Clips("destroy", 5);
  complete = Clips("complete", 2);
}

void SoundBase::Awake() {
  audioSource = gameObject()->GetComponent<engine::AudioSource>();
  if (!kept_holder::KeepOne(*this, Instance)) return;
  if (audioSource) audioSource->SetVolume(kept_holder::SwitchVolume(gameObject()->engine(), switchKey, launchedKey));
}

void SoundBase::OnDestroy() {
  // A surplus holder being destroyed must not clear the pointer to the kept one.
  if (Instance == this) Instance = nullptr;
}

void SoundBase::PlayShot(const engine::AudioClip& clip) {
  if (audioSource) audioSource->PlayOneShot(clip);
}

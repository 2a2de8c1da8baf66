#include "meta/windows/animation_manager.h"

#include "meta/level_flow.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "services/sound_base.h"

namespace {
void Play(const std::vector<engine::AudioClip>& clips, size_t i) {
  if (SoundBase* s = SoundBase::Instance; s && i < clips.size()) s->PlayShot(clips[i]);
}
}  // namespace

void AnimationManager::OnEnable() {
  if (playSound && SoundBase::Instance) Play(SoundBase::Instance->swish, 0);
  if (showLength > 0) {
    auto* animation = gameObject()->GetComponent<engine::Animation>();
    if (!animation) {
      animation = gameObject()->AddComponent<engine::Animation>();
      engine::AnimationClip show;
      show.length = showLength;
      show.SetCurve(engine::AnimProperty::ScaleX, {{{0, 0.6f}, {0.25f, 1.05f}, {0.35f, 1}, {showLength, 1}}});
      show.SetCurve(engine::AnimProperty::ScaleY, {{{0, 0.6f}, {0.25f, 1.05f}, {0.35f, 1}, {showLength, 1}}});
      show.AddEvent(showLength, "OnFinished");
      animation->AddClip(show, "show");
    }
    animation->Play("show");
  }
}

bool AnimationManager::OnMessage(std::string_view message) {
  if (message != "OnFinished") return false;
  OnFinished();
  return true;
}

void AnimationManager::OnFinished() {
  const std::string& name = gameObject()->name;
  if (name == "PrePlay") {
    CloseMenu();
    if (LevelFlow* flow = LevelFlow::Current()) flow->SetGameStatus(GameState::WaitForPopup);
  } else if (name.find("gratzWord") != std::string::npos || name == "NoMoreMatches" || name == "CompleteLabel" ||
             name == "RewardedMoves" || name == "RewardedSecs") {
    gameObject()->SetActive(false);
  }
}

void AnimationManager::CloseMenu() {
  if (SoundBase* s = SoundBase::Instance) s->PlayShot(s->click);
  LevelFlow* flow = LevelFlow::Current();
  if (flow && gameObject()->engine().activeScene() == "game" && flow->gameStatus() == GameState::Pause)
    flow->SetGameStatus(GameState::WaitAfterClose);
  if (SoundBase::Instance) Play(SoundBase::Instance->swish, 1);
  gameObject()->SetActive(false);
}

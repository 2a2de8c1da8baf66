#include "meta/init_script.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"
#include "meta/stored_keys.h"
#include "platform/ui.h"
#include "services/music_base.h"
#include "services/services.h"
#include "services/sound_base.h"

InitScript* InitScript::Instance = nullptr;
int InitScript::Lifes = 0;
int InitScript::Gems = 0;
float InitScript::RestLifeTimer = 0;
std::string InitScript::DateOfExit;
int InitScript::openLevel = 0;

void InitScript::ResetClassState() {
  Instance = nullptr;
  Lifes = Gems = openLevel = 0;
  RestLifeTimer = 0;
  DateOfExit.clear();
}

void InitScript::Awake() {
  auto& e = gameObject()->engine();
  auto& settings = e.settings();
  auto& ads = *Services::Get().ads;
  if (!ads.IsInitialized()) ads.Initialize(adsGameId, testMode);
  e.app.targetFrameRate = 60;
  Instance = this;

  RestLifeTimer = settings.GetFloat(StoredKeys::RestLifeTimer, 0);
  DateOfExit = settings.GetString(StoredKeys::DateOfExit, "");
  Gems = settings.GetInt(StoredKeys::Gems, 0);
  Lifes = settings.GetInt(StoredKeys::Lifes, 0);
  if (settings.GetInt(StoredKeys::Lauched, 0) == 0) {  // first launch
    Lifes = CapOfLife;
    settings.SetInt(StoredKeys::Lifes, Lifes);
    Gems = FirstGems;
    settings.SetInt(StoredKeys::Gems, Gems);
    settings.SetInt(StoredKeys::Music, 1);
    settings.SetInt(StoredKeys::Sound, 1);
    settings.SetInt(StoredKeys::Lauched, 1);
    settings.Save();
  }

  if (menuCanvas && e.resources.HasTemplate("Prefabs/Rate")) {
    if (auto* window = e.resources.Instantiate(e, "Prefabs/Rate")) {
      window->SetActive(false);
      window->transform().SetParent(menuCanvas.get());
      window->transform().localPosition = {};
      window->transform().localScale = engine::Vector3::one();
      rate = window;
    }
  }

  if (MusicBase::Instance && MusicBase::Instance->audioSource)
    MusicBase::Instance->audioSource->SetVolume(static_cast<float>(settings.GetInt(StoredKeys::Music, 0)));
  if (SoundBase::Instance && SoundBase::Instance->audioSource)
    SoundBase::Instance->audioSource->SetVolume(static_cast<float>(settings.GetInt(StoredKeys::Sound, 0)));

  canShowAds = settings.GetInt(StoredKeys::RemoveAds, 0) == 0;

  if (menuCanvas)  // every window starts closed
    for (auto* child : menuCanvas->children()) child->SetActive(false);

  // A damaged save was set aside: the player is told, as the game starts afresh.
  if (!settings.movedAsideTo().empty() && messageWindow) {
    if (auto* text = messageWindow->transform().Find("Text"))
      if (auto* label = text->GetComponent<engine::TextLabel>())
        label->text = "Your saved progress could not be read.\nIt was kept aside and the game starts afresh.";
    messageWindow->SetActive(true);
  }
  // The save was held by another program: nothing of it was read, and
  // nothing of this run will be written over it.
  if (settings.savingDisabled() && messageWindow) {
    if (auto* text = messageWindow->transform().Find("Text"))
      if (auto* label = text->GetComponent<engine::TextLabel>())
        label->text = "Your saved progress is in use by another program.\nThis game will not be saved: "
                      "close that program and start the game again.";
    messageWindow->SetActive(true);
  }
}

void InitScript::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

int InitScript::GetLife() {
  if (Lifes > CapOfLife) {
    Lifes = CapOfLife;
    auto& settings = gameObject()->engine().settings();
    settings.SetInt(StoredKeys::Lifes, Lifes);
    settings.Save();
  }
  return Lifes;
}

void InitScript::AddLife(int count) {
  Lifes = std::min(Lifes + count, CapOfLife);
  auto& settings = gameObject()->engine().settings();
  settings.SetInt(StoredKeys::Lifes, Lifes);
  settings.Save();
}

void InitScript::SpendLife(int count) {
  if (Lifes < 1) return;
  Lifes -= count;
  auto& settings = gameObject()->engine().settings();
  settings.SetInt(StoredKeys::Lifes, Lifes);
  settings.Save();
}

void InitScript::ShowRate() {
  if (rate) rate->SetActive(true);
}

void InitScript::ShowVideo() {
  if (!canShowAds) return;
  auto& ads = *Services::Get().ads;
  if (ads.IsReady("video")) ads.Show("video");
  else if (ads.IsReady("defaultZone")) ads.Show("defaultZone");
}

void InitScript::AddLeaderBoardScore(int level) {
  auto& s = Services::Get();
  s.gameServices->ReportScore(s.ids.leaderboard_highest_level, level);
}

void InitScript::Unlock_Acheievemnt(int level) {
  auto& s = Services::Get();
  const std::string id = s.ids.AchievementForLevel(level);
  if (!id.empty()) s.gameServices->ReportProgress(id, 100);
}

void InitScript::ShowLevelError(int level) {
  if (!messageWindow) return;
  if (auto* text = messageWindow->transform().Find("Text"))
    if (auto* label = text->GetComponent<engine::TextLabel>())
      label->text = "Level " + std::to_string(level) + " could not be opened.\nIts file is missing or damaged.";
  messageWindow->SetActive(true);
}

/*
 * Keeps the player's lives, gems, boosters and open level, and pays rewards, purchases and wheel
 * prizes into them. Awake fills the static profile_ from the store after reading the settings it
 * depends on, and Update then refills lives against the clock. Changes to lives, gems and boosters
 * end in SaveProfile, whose Flush waits while a SaveTogether is alive, so several changes can
 * reach the disk as one. Level, star and leaderboard writes only set their keys and leave the
 * saving to a later flush. The remaining methods connect the map, windows, ads and game services
 * to that progress.
 */
#include "meta/init_script.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "meta/fortune_wheel.h"
#include "meta/level_flow.h"
#include "meta/stored_keys.h"
#include "meta/toast.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "services/music_base.h"
#include "services/service_ids.h"
#include "services/services.h"
#include "services/sound_base.h"

InitScript* InitScript::Instance = nullptr;
Profile InitScript::profile_;
// The number of SaveTogether objects alive. It is static because the wheel's holds must also hold
// back the flushes made here.
int InitScript::heldFlushes_ = 0;
int InitScript::waitedPurchaseGems = 0;
std::string InitScript::timeForReps;
bool InitScript::sound = false;
bool InitScript::music = false;

namespace {

engine::Settings& Store(const engine::Component& c) { return c.gameObject()->engine().settings(); }

bool Shown(const engine::ObjRef& window) { return window && window->activeSelf(); }

// Closes a shown window through its controller (which plays its sounds).
void CloseWindow(const engine::ObjRef& window) {
  // SendMessage's result decides the fallback: the window is switched off directly only when no
  // controller took the message.
  if (Shown(window) && !window->SendMessage("CloseMenu")) window->SetActive(false);
}

}  // namespace

// Brings the statics back to their starting values. Not to be called while a SaveTogether is
// alive: its destructor would take the count from 0 to -1 and skip its save.
void InitScript::ResetClassState() {
  Instance = nullptr;
  profile_ = Profile{};
  waitedPurchaseGems = 0;
  heldFlushes_ = 0;
  timeForReps.clear();
  sound = music = false;
}

// The time for one life in seconds: 0 hours, 15 minutes and 30 seconds give 0 + 900 + 30 = 930.
float InitScript::RefillPeriod() const {
  return TotalTimeForRestLifeHours * 3600 + TotalTimeForRestLifeMin * 60 + TotalTimeForRestLifeSec;
}

void InitScript::Apply(const ProfileConfig& config) {
  CapOfLife = config.CapOfLife;
  TotalTimeForRestLifeHours = config.TotalTimeForRestLifeHours;
  TotalTimeForRestLifeMin = config.TotalTimeForRestLifeMin;
  TotalTimeForRestLifeSec = config.TotalTimeForRestLifeSec;
  FirstGems = config.FirstGems;
  rewardedGems = config.rewardedGems;
  losingLifeEveryGame = config.losingLifeEveryGame;
  timeScale = config.timeScale;
  maxLevels = config.maxLevels;
  ShowRateEvery = config.ShowRateEvery;
  adsGameId = config.adsGameId;
  testMode = config.testMode;
}

// The order matters: the settings come first, because the ads start and the first launch's lives
// and gems use them; the profile is read before a cut-short spin is paid into it.
void InitScript::Awake() {
  auto& e = gameObject()->engine();
  auto& settings = e.settings();
  if (readConfigAsset) {
    if (auto text = e.resources.LoadText("profile")) {
      ProfileConfig config;
      ParseProfileConfig(*text, config, "profile settings");
      Apply(config);
    }
  }

  if (auto text = e.resources.LoadText("services")) ParseServiceIds(*text, Services::Get(), "service identifiers");
  auto& ads = *Services::Get().ads;
  // Guarded, as the services are reached through a shared object that may have been initialized
  // before this component woke.
  if (!ads.IsInitialized()) ads.Initialize(adsGameId, testMode);
  // Signing in is started and not awaited.
  if (auto& services = *Services::Get().gameServices; !services.IsSignedIn()) services.SignIn();
  e.app.targetFrameRate = 60;
  Instance = this;

  profile_.countdown = settings.GetFloat(StoredKeys::RestLifeTimer, 0);
  // Fills countedTo, which the first catch-up in Update measures the time away from.
  ReadStoredDates();
  profile_.gems = settings.GetInt(StoredKeys::Gems, 0);
  profile_.lives = settings.GetInt(StoredKeys::Lifes, 0);
  if (profile_.lives < 0) {
    engine::Log::Error("Stored lives " + std::to_string(profile_.lives) + " are below zero; counted as 0");
    profile_.lives = 0;
  }
  for (size_t i = 0; i < profile_.boosters.size(); ++i)
    profile_.boosters[i] = settings.GetInt(StoredKeys::Booster(static_cast<BoostType>(i)), 0);
  // A missing key reads as 0, so a fresh store takes this branch. The mark is saved together with
  // the starting lives and gems, so they are given once.
  if (settings.GetInt(StoredKeys::Lauched, 0) == 0) {  // first launch
    profile_.lives = CapOfLife;
    settings.SetInt(StoredKeys::Lifes, profile_.lives);
    profile_.gems = FirstGems;
    settings.SetInt(StoredKeys::Gems, profile_.gems);
    // A switch the player set on the start screen before this first load is kept.
    if (!settings.HasKey(StoredKeys::Music)) settings.SetInt(StoredKeys::Music, 1);
    if (!settings.HasKey(StoredKeys::Sound)) settings.SetInt(StoredKeys::Sound, 1);
    settings.SetInt(StoredKeys::Lauched, 1);
    settings.Save();
  }

  if (menuCanvas && e.resources.HasTemplate("Prefabs/Rate")) {
    if (auto* window = e.resources.Instantiate(e, "Prefabs/Rate")) {
      window->SetActive(false);
      // Joining the canvas here puts the window among the children closed further down.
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
  // The sound holders are not attached to the camera: our audio is not
  // positional, and they must outlive this scene's camera.

  canShowAds = settings.GetInt(StoredKeys::RemoveAds, 0) == 0;

  // Must come before the notices below, or a message window on this canvas would be closed again
  // at once.
  if (menuCanvas)  // every window starts closed
    for (auto* child : menuCanvas->children()) child->SetActive(false);

  // A damaged save was set aside: the player is told, as the game starts afresh.
  if (!settings.movedAsideTo().empty() && messageWindow) {
    if (auto* text = messageWindow->transform().Find("Text"))
      if (auto* label = text->GetComponent<engine::TextLabel>())
        label->text = settings.carriedOver()
                          ? "Your save file was damaged.\nAll it held was copied to\na new one: nothing was lost."
                          : "Your saved progress could not be read.\nIt was kept aside and the game starts afresh.";
    messageWindow->SetActive(true);
  }
  // The save was held by another program: nothing of it was read, and
  // nothing of this run will be written over it.
  if (settings.savingDisabled() && messageWindow) {
    // The same label as the notice above: if both conditions hold, this text is the one the player
    // sees.
    if (auto* text = messageWindow->transform().Find("Text"))
      if (auto* label = text->GetComponent<engine::TextLabel>())
        label->text = "Your saved progress is in use\nby another program. This game\nwill not be saved: close that\n"
                      "program and start the game again.";
    messageWindow->SetActive(true);
  }
  // Last, since it adds to the gems and boosters loaded above and saves the whole profile.
  PayCutShortSpin();
}

// Loads the time lives were counted to, and rewrites dates stored as local text into instants. An
// unreadable exit date leaves countedTo empty; an unreadable spin date stays as it is, for
// CheckSpin to report.
void InitScript::ReadStoredDates() {
  auto& settings = gameObject()->engine().settings();
  // The profile is static and may still hold the time of an earlier load.
  profile_.countedTo.reset();
  const std::string exit = settings.GetString(StoredKeys::DateOfExit, "");
  if (!engine::Clock::IsNoDate(exit)) {
    if (const auto read = engine::Clock::ParseStored(exit)) {
      profile_.countedTo = read;
      // An older save's local text, read once in this time zone and kept as an instant from now on.
      if (!engine::Clock::IsInstantText(exit)) settings.SetString(StoredKeys::DateOfExit, engine::Clock::FormatInstant(*read));
    } else {
      engine::Log::Error("The stored exit time \"" + exit + "\" cannot be read; no time away is counted");
    }
  }
  const std::string spin = settings.GetString(StoredKeys::Spin, "");
  if (!engine::Clock::IsNoDate(spin) && !engine::Clock::IsInstantText(spin))
    if (const auto read = engine::Clock::Parse(spin)) settings.SetString(StoredKeys::Spin, engine::Clock::FormatInstant(*read));
}

// Pays the prize StartSpin stored when the wheel never got to pay it. The text is a booster name,
// a space and a count; a count of 2 or more pays gems, a smaller one pays a single booster, as in
// RewardIcon::SetSpinReward.
void InitScript::PayCutShortSpin() {
  auto& settings = gameObject()->engine().settings();
  const std::string prize = settings.GetString(StoredKeys::WheelPrize, "");
  if (prize.empty()) return;
  const auto space = prize.find(' ');
  const std::string name = prize.substr(0, space);
  int count = 0;
  bool read = space != std::string::npos;
  if (read) {
    const std::string digits = prize.substr(space + 1);
    // Digits only, and at most nine of them: 999999999 still fits a 32-bit int, so stoi cannot
    // throw.
    read = !digits.empty() && digits.size() < 10 && digits.find_first_not_of("0123456789") == std::string::npos;
    if (read) count = std::stoi(digits);
  }
  BoostType type = BoostType::None;
  // A name that matches nothing leaves the type at None, which is refused below unless the count
  // makes it a gem prize.
  for (int i = 0; i <= static_cast<int>(BoostType::None); ++i)
    if (BoostTypeName(static_cast<BoostType>(i)) == name) type = static_cast<BoostType>(i);
  // Taken off before the prize is stored, in the same flush: it is paid once.
  settings.DeleteKey(StoredKeys::WheelPrize);
  // The name matters only for boosters: an unknown name with count 20 still pays 20 gems, while
  // with count 1 it is refused.
  if (!read || (count < 2 && type == BoostType::None)) {
    engine::Log::Error("The stored wheel prize \"" + prize + "\" cannot be read; nothing is paid");
    // No paying method runs on this path, so the key's removal needs its own save.
    settings.Save();
    return;
  }
  engine::Log::Info("The wheel's last spin was cut short; its prize \"" + prize + "\" is paid now");
  if (count >= 2) {
    AddGems(count);
  } else {
    BuyBoost(type, 0, 1);
    ShowToast("Your wheel prize: one " + name);
  }
}

// Holds back Flush for as long as the object lives, and may be nested. In a priced spin TurnWheel
// takes the count to 1, SpendGems' flush is skipped, StartSpin goes to 2 and back to 1, and the
// one save comes when TurnWheel returns.
InitScript::SaveTogether::SaveTogether(engine::Settings& store) : store_(store) { ++heldFlushes_; }

InitScript::SaveTogether::~SaveTogether() {
  // Only the outermost holder saves, and it does so even if nothing was changed meanwhile.
  if (--heldFlushes_ == 0) store_.Save();
}

// The save used by the profile's methods. Code that calls Save() on the settings directly writes
// at once, whatever is being held.
void InitScript::Flush() {
  if (heldFlushes_ == 0) Store(*this).Save();
}

// Saves the profile with the counted time brought up to the clock, never back. With lives counted
// to 15:00 and a clock set back to 14:00 it stays at 15:00, so that hour cannot be earned a second
// time.
void InitScript::SaveLives() {
  auto& e = gameObject()->engine();
  if (!profile_.countedTo || *profile_.countedTo < e.clock.Now()) profile_.countedTo = e.clock.Now();
  SaveProfile();
}

// Writes the whole profile but does not move countedTo, so a change of gems stores the countdown
// with the instant it already belongs to.
void InitScript::SaveProfile() {
  auto& settings = Store(*this);
  settings.SetInt(StoredKeys::Lifes, profile_.lives);
  settings.SetFloat(StoredKeys::RestLifeTimer, profile_.countdown);
  // The countdown is as of this instant: the two are stored together or not at all.
  if (profile_.countedTo) settings.SetString(StoredKeys::DateOfExit, engine::Clock::FormatInstant(*profile_.countedTo));
  settings.SetInt(StoredKeys::Gems, profile_.gems);
  // A booster the player never had gets no key.
  for (size_t i = 0; i < profile_.boosters.size(); ++i) {
    const std::string key = StoredKeys::Booster(static_cast<BoostType>(i));
    // A missing key reads as 0 and equals an empty count, so nothing is written; a booster spent
    // down to 0 differs from its stored 1 and is.
    if (settings.GetInt(key, 0) != profile_.boosters[i]) settings.SetInt(key, profile_.boosters[i]);
  }
  Flush();
}

// Grants the lives earned since countedTo through CatchUpLives and saves the result. The return
// value tells Update whether the running countdown should take over from here.
bool InitScript::CheckPassedTime() {
  const auto now = gameObject()->engine().clock.Now();
  const LivesCatchUp caught =
      CatchUpLives(profile_.lives, profile_.countdown, profile_.countedTo, now, CapOfLife, RefillPeriod());
  if (caught.clockBehind)
    engine::Log::Warning("The clock reads " + engine::Clock::Format(now) + ", before the time lives were counted to (" +
                         engine::Clock::Format(caught.countedTo) + "); no time away is counted");
  profile_.lives = caught.lives;
  profile_.countdown = caught.countdown;
  profile_.countedTo = caught.countedTo;
  SaveLives();
  return caught.counting;
}

// Runs the countdown by one frame and adds at most one life, however long the tick. At full lives
// the countdown still runs and starts over, but gives nothing.
void InitScript::TimeCount(float tick) {
  const float period = RefillPeriod();
  if (profile_.countdown <= 0) profile_.countdown = period;
  profile_.countdown -= tick;
  // The life comes with a second or less to go: at 1.01 s a tick of 0.02 s leaves 0.99 s, so a
  // life is added and a full period starts.
  if (profile_.countdown <= 1 && profile_.lives < CapOfLife) {
    profile_.lives = std::min(profile_.lives + 1, CapOfLife);
    profile_.countdown = period;
    SaveLives();
  }
}

void InitScript::Update() {
  auto& e = gameObject()->engine();
  // Real time: the game speed and the pause window do not slow the refill.
  const float tick = e.time.unscaledDeltaTime();
  // Must run before countedTo is moved below, or the time away would be gone before it was
  // counted. Once the countdown runs, the catch-up is not repeated until the game returns from the
  // background.
  if (!refillRunning && profile_.lives < CapOfLife) refillRunning = CheckPassedTime();
  if (refillRunning) TimeCount(tick);
  // The time counted to moves on with the play, also while the clock stands behind it,
  // and catches up with the clock when the clock is ahead (a long frame, the clock moved on).
  const auto now = e.clock.Now();
  // While the clock stands behind, play time is added instead: counted to 15:00 with the clock at
  // 14:00, a minute of play gives 15:01.
  const auto played = std::chrono::duration_cast<engine::Clock::TimePoint::duration>(std::chrono::duration<double>(tick));
  if (!profile_.countedTo || *profile_.countedTo + played < now) profile_.countedTo = now;
  else *profile_.countedTo += played;
}

void InitScript::OnEnable() {
  // A token of 0 means not subscribed; the test keeps a second enabling from handling each tap
  // twice.
  if (!levelSelectedToken_)
    levelSelectedToken_ = LevelsMap::LevelSelected.Add([this](const LevelReachedEventArgs& args) { OnLevelClicked(args); });
}

void InitScript::OnDisable() {
  if (levelSelectedToken_) LevelsMap::LevelSelected.Remove(levelSelectedToken_);
  levelSelectedToken_ = 0;
  SaveOnDisable();
}

void InitScript::OnDestroy() {
  // The handler captures this, so it must not stay subscribed after the component is gone.
  if (levelSelectedToken_) LevelsMap::LevelSelected.Remove(levelSelectedToken_);
  levelSelectedToken_ = 0;
  // FortuneWheelManager::GiveReward reads this through closed() and then leaves its prize in the
  // store instead of paying into a closing profile.
  closed_ = true;
  // Another instance may have taken the place in its Awake already; that one is left alone.
  if (Instance == this) Instance = nullptr;
}

void InitScript::OnApplicationPause(bool paused) {
  if (paused) SaveOnLeave();
  else refillRunning = false;  // the next frame counts the time in the background
}

void InitScript::OnApplicationQuit() { SaveOnLeave(); }

void InitScript::SaveOnLeave() { SaveLives(); }

void InitScript::SaveOnDisable() { SaveLives(); }

// Not a plain getter: lives above the cap, as after the cap was lowered in the settings, are cut
// to it and saved.
int InitScript::GetLife() {
  if (profile_.lives > CapOfLife) {
    profile_.lives = CapOfLife;
    SaveLives();
  }
  return profile_.lives;
}

void InitScript::AddLife(int count) {
  profile_.lives = std::min(profile_.lives + count, CapOfLife);
  SaveLives();
}

// Does nothing at zero lives and gives the caller no sign of it, so whether a game may start has
// to be checked beforehand.
void InitScript::SpendLife(int count) {
  if (profile_.lives < 1) return;
  // Never below zero, whatever the count.
  profile_.lives = std::max(profile_.lives - count, 0);
  SaveLives();
}

void InitScript::RestoreLifes() {
  profile_.lives = CapOfLife;
  SaveLives();
}

// Besides adding and saving, this shows the toast and closes the gem shop, so callers need do
// neither.
void InitScript::AddGems(int count) {
  profile_.gems += count;
  SaveProfile();
  ShowToast("Added " + std::to_string(count) + " Golds Successfully");
  CloseWindow(gemsShop);
}

// The balance is not tested here: the caller compares first, as TurnWheel does with the price.
void InitScript::SpendGems(int count) {
  if (SoundBase* s = SoundBase::Instance) s->PlayShot(s->cash);
  profile_.gems -= count;
  SaveProfile();
}

void InitScript::SetGems(int count) {
  profile_.gems = count;
  SaveProfile();
}

// Only adds to the inventory; the price is ignored, so paying is the caller's part. The type is
// used directly as an index and must have an entry in boosters.
void InitScript::BuyBoost(BoostType boostType, int /*price*/, int count) {
  profile_.boosters[static_cast<size_t>(boostType)] += count;
  SaveProfile();
}

void InitScript::SpendBoost(BoostType boostType) {
  int& owned = profile_.boosters[static_cast<size_t>(boostType)];
  if (owned <= 0) {  // the inventory never goes below zero
    engine::Log::Warning("No " + StoredKeys::Booster(boostType) + " booster left to spend");
    return;
  }
  --owned;
  SaveProfile();
}

void InitScript::SetOpenLevel(int level) {
  profile_.openLevel = level;
  Store(*this).SetInt(StoredKeys::OpenLevel, level);
}

std::string InitScript::GetLevelKey(int number) { return StoredKeys::LevelStars(number); }

// Stores the count as given, without comparing it with the one already there.
void InitScript::SaveLevelStarsCount(int level, int starsCount) {
  engine::Log::Info("Stars count " + std::to_string(starsCount) + " of level " + std::to_string(level) + " saved.");
  Store(*this).SetInt(GetLevelKey(level), starsCount);
}

void InitScript::OnLevelClicked(const LevelReachedEventArgs& args) {
  auto& e = gameObject()->engine();
  // A tap on an interface element (a window over the map) is not a tap on the map.
  if (e.input.IsPointerOverUI()) return;
  // With one of these windows open, a tap that reaches the map must not change the open level
  // beneath it.
  if (Shown(menuPlay) || Shown(gemsShop) || Shown(liveShop)) return;
  // Set before the flow is called, as neither MenuPlayEvent nor LoadLevel is passed a level
  // number.
  SetOpenLevel(args.Number);
  e.settings().Save();
  if (LevelFlow* flow = LevelFlow::Current()) {
    flow->MenuPlayEvent();
    if (!flow->LoadLevel()) {  // the level-start window would show a goal read from a bad file
      ShowLevelError(args.Number);
      return;
    }
  }
  // Also reached when there is no LevelFlow: the window then opens without a level having been
  // loaded.
  if (menuPlay) menuPlay->SetActive(true);
}

// Without a toast the message is dropped silently, so nothing may depend on its being seen.
void InitScript::ShowToast(const std::string& text) {
  Toast* t = toast.get();
  if (!t) return;
  t->SetText(text);
  // Shown anew, so a second message restarts the show from its beginning.
  t->gameObject()->SetActive(false);
  // Needed after the switch-off above, since activating an object that is already active would not
  // restart it.
  t->gameObject()->SetActive(true);
}

// Pays what currentReward names, so that must be set before the video is shown. The gems case has
// no toast or shop closing of its own because AddGems does both.
void InitScript::GiveRewards() {
  switch (currentReward) {
    case RewardedAdsType::GetLifes:
      if (rewardObject) {
        SetRewardIcon(1);
        rewardObject->SetActive(true);
      }
      AddLife(1);
      CloseWindow(liveShop);
      ShowToast("Added one Life");
      break;
    case RewardedAdsType::GetGems:
      if (rewardObject) {
        SetRewardIcon(0);
        rewardObject->SetActive(true);
      }
      AddGems(rewardedGems);
      break;
    case RewardedAdsType::GetGoOn:
      if (preFailed) preFailed->SendMessage("GoOnFailed");
      break;
  }
  shouldGiveReward = false;
}

// Expects rewardObject to be set; GiveRewards tests it before each call. Here 1 stands for a life
// and any other value for gems.
void InitScript::SetRewardIcon(int i) {
  if (auto* reward = rewardObject->GetComponent<RewardIcon>()) {
    reward->SetIconSprite(i);
    return;
  }
  // The pop-up's parts by name: the count and the picture; its heading stays.
  if (auto* count = rewardObject->transform().Find("Count"))
    if (auto* label = count->GetComponent<engine::TextLabel>()) label->text = i == 1 ? "+1" : "+10";
  if (auto* icon = rewardObject->transform().Find("Icon"))
    if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = i == 1 ? "heart" : "gem";
}

// The waiting amount is cleared once paid, so a repeated call adds 0 gems rather than the same
// purchase again.
void InitScript::PurchaseSucceded() {
  AddGems(waitedPurchaseGems);
  waitedPurchaseGems = 0;
}

void InitScript::RemoveAds() {
  if (noAdsBtn) noAdsBtn->SetActive(false);
  Store(*this).SetInt(StoredKeys::RemoveAds, 1);
  Flush();  // bought: stored at once, like every purchase
  // Turns off ShowVideo for this run; the stored key does so from the next Awake on. Rewarded
  // videos do not look at it.
  canShowAds = false;
  ShowToast("Remove Ads Bought Successfully");
}

void InitScript::ShowRewardedMessgae() {
  if (currentReward != RewardedAdsType::GetGoOn) return;
  LevelFlow* flow = LevelFlow::Current();
  // Entry 1 is the message for levels limited by time; other limits, and no flow at all, use entry
  // 0.
  const size_t i = flow && flow->limitType() == LIMIT::TIME ? 1 : 0;
  if (rewardedMesaage[i]) rewardedMesaage[i]->SetActive(true);
}

void InitScript::ShowRate() {
  if (rate) rate->SetActive(true);
}

// Tries the "video" placement first and "defaultZone" second; with neither ready the game goes on
// without an ad.
void InitScript::ShowVideo() {
  if (!canShowAds) return;
  auto& ads = *Services::Get().ads;
  if (ads.IsReady("video")) ads.Show("video");
  else if (ads.IsReady("defaultZone")) ads.Show("defaultZone");
}

void InitScript::ShowRewardedAd() {
  auto& ads = *Services::Get().ads;
  if (!ads.IsReady("rewardedVideo")) return;
  // The video may end after this component is destroyed, so the callback keeps a Ref it can test
  // instead of a bare this.
  engine::Ref<InitScript> self(this);
  ads.Show("rewardedVideo", [self](AdShowResult result) {
    // A video that ends with any other result pays nothing.
    if (result == AdShowResult::Finished && self) self->GiveRewards();
  });
}

bool InitScript::GetRewardedAdReady() const { return Services::Get().ads->IsReady("rewardedVideo"); }

void InitScript::ShowNetworkRewardedAd() { Services::Get().network->ShowRewardedVideo(AdNetwork::kDefaultLocation); }

void InitScript::ShowAds(bool flag) {
  if (!flag) return;
  shouldGiveReward = false;  // so its completion pays nothing
  Services::Get().network->ShowRewardedVideo(AdNetwork::kGameOverLocation);
}

void InitScript::CacheInterestial() {
  auto& network = *Services::Get().network;
  if (!network.HasRewardedVideo(AdNetwork::kGameOverLocation)) network.CacheRewardedVideo(AdNetwork::kGameOverLocation);
}

// Reports the level in any case, but the offline copy only rises: with 12 stored, level 9 changes
// nothing and 13 replaces it.
void InitScript::AddLeaderBoardScore(int level) {
  auto& s = Services::Get();
  s.gameServices->ReportScore(s.ids.leaderboard_highest_level, level);
  // Offline the player's store keeps the best score for the game's own window.
  if (dynamic_cast<OfflineGameServices*>(s.gameServices.get())) {
    auto& store = Store(*this);
    const std::string key = StoredKeys::Leaderboard(s.ids.leaderboard_highest_level);
    if (level > store.GetInt(key, 0)) store.SetInt(key, level);
  }
}

void InitScript::Unlock_Acheievemnt(int level) {
  auto& s = Services::Get();
  const std::string id = s.ids.AchievementForLevel(level);
  // An empty id means this level has no achievement, so there is nothing to report or store.
  if (id.empty()) return;
  s.gameServices->ReportProgress(id, 100);
  if (dynamic_cast<OfflineGameServices*>(s.gameServices.get()))
    Store(*this).SetInt(StoredKeys::Achievement(id), 100);
}

// Uses the same window and label as the notices in Awake, replacing whatever text was there.
void InitScript::ShowLevelError(int level) {
  if (!messageWindow) return;
  if (auto* text = messageWindow->transform().Find("Text"))
    if (auto* label = text->GetComponent<engine::TextLabel>())
      label->text = "Level " + std::to_string(level) + " could not be opened.\nIts file is missing or damaged.";
  messageWindow->SetActive(true);
}

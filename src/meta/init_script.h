#pragma once
// The player profile: lives, gems, boosters and the switches kept between
// runs, the windows other parts open, the pay-out of rewarded videos and
// purchases, and the calls into ads and game services. Lives, gems, the
// refill countdown, the instant it was counted to, the boosters and the level
// last opened are one Profile value that outlives a scene; this component is
// its one writer, and stores it whole in one flush.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "meta/levels_map.h"
#include "meta/profile.h"
#include "meta/profile_config.h"
#include "platform/clock.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "rules/boost_type.h"

class Toast;
namespace engine {
class Settings;
class TextLabel;
}

/// What the pending rewarded video pays.
enum class RewardedAdsType { GetLifes = 0, GetGems = 1, GetGoOn = 2 };

class InitScript : public engine::Component {
 public:
  static InitScript* Instance;

  /// The player's profile as it stands (read it here; change it through the members below).
  /// Its `countedTo` only moves forward: with the clock set back it runs on with the time played.
  static const Profile& profile() { return profile_; }
  /// Takes `profile` as it is, without storing it: a test's or a tool's starting point.
  static void Assume(const Profile& profile) { profile_ = profile; }

  // Class-level run-time state.
  static int waitedPurchaseGems;  // gems of the pack whose purchase is in flight
  static std::string timeForReps; // the last countdown text the life counter showed
  static bool sound;              // last state set by the sound switch
  static bool music;              // last state set by the music switch

  /// The current lives, as they are (no clamping).
  static int lifes() { return profile_.lives; }

  // Configuration: the defaults live in ProfileConfig, overridable from the
  // "profile" asset (see profile_config.h); Awake copies them here.
  int CapOfLife = ProfileConfig{}.CapOfLife;
  float TotalTimeForRestLifeHours = ProfileConfig{}.TotalTimeForRestLifeHours;
  float TotalTimeForRestLifeMin = ProfileConfig{}.TotalTimeForRestLifeMin;
  float TotalTimeForRestLifeSec = ProfileConfig{}.TotalTimeForRestLifeSec;
  int FirstGems = ProfileConfig{}.FirstGems;
  int rewardedGems = ProfileConfig{}.rewardedGems;
  bool losingLifeEveryGame = ProfileConfig{}.losingLifeEveryGame;  // false: a won level gives back the life it took
  float timeScale = ProfileConfig{}.timeScale;                     // game speed while playing
  int maxLevels = ProfileConfig{}.maxLevels;
  int ShowRateEvery = ProfileConfig{}.ShowRateEvery;
  std::string adsGameId = ProfileConfig{}.adsGameId;
  bool testMode = ProfileConfig{}.testMode;
  /// When false, Awake keeps the values set on the component (tests) instead of the asset's.
  bool readConfigAsset = true;

  /// Seconds from one life to the next: hours·3600 + minutes·60 + seconds. The one
  /// source of the period: the life counter reads it here.
  float RefillPeriod() const;
  /// Copies a configuration onto the component.
  void Apply(const ProfileConfig& config);

  // Run-time state.
  bool canShowAds = true;
  RewardedAdsType currentReward = RewardedAdsType::GetLifes;
  bool shouldGiveReward = false;

  // Windows and window parts (objects of the global menu canvas, by name).
  engine::ObjRef menuCanvas;       // "CanvasGlobal"
  engine::ObjRef rewardObject;     // "Reward"
  engine::ObjRef gemsShop;         // "GemsShop"
  engine::ObjRef liveShop;         // "LiveShop"
  engine::ObjRef preFailed;        // "PreFailed"
  engine::ObjRef menuPlay;         // "MenuPlay", the level-start window
  engine::ObjRef menuGameOver;     // "MenuFailed"
  engine::ObjRef boostShop;        // "BoostShop"
  engine::ObjRef settingObject;    // "Settings"
  engine::ObjRef pauseMenuObject;  // "MenuPause"
  engine::ObjRef menuComplete;     // "MenuComplete"
  engine::ObjRef preplay;          // "PrePlay"
  engine::ObjRef spinWheel;        // "SpinWheel"
  engine::ObjRef boostInfo;        // "BoostInfo"
  engine::ObjRef tutorial;         // the first level's tutorial
  engine::ObjRef rate;             // created from "Prefabs/Rate" at start-up
  engine::ObjRef noAdsBtn;         // the button that buys the removal of ads
  engine::Ref<Toast> toast;        // "Toast", the short confirmation message
  engine::ObjRef messageWindow;    // "Message": a level or the save could not be read
  /// Messages confirming a bought continue: [0] moves level, [1] time level.
  std::array<engine::ObjRef, 2> rewardedMesaage;
  std::array<engine::ObjRef, 3> stars_MenuPlay;
  std::array<engine::ObjRef, 3> starsMenuComplete;
  engine::Ref<engine::TextLabel> menuCompleteScoreText;
  std::vector<engine::ObjRef> boostIcons;
  std::array<engine::Ref<engine::TextLabel>, 4> packCount;
  std::array<engine::Ref<engine::TextLabel>, 4> packPrice;
  engine::ObjRef video;
  engine::ObjRef buyBtn;
  engine::ObjRef soundOff_Setting;
  engine::ObjRef musicOff_Setting;
  engine::ObjRef soundOff_Pause;
  engine::ObjRef musicOff_Pause;

  // Lives. Every change stores the whole profile (the countdown with the time it is as of)
  /// in one flush, so a game killed at any moment neither gains nor loses refill time.
  /// Lives above the cap are cut to it (and stored); returns the lives.
  int GetLife();
  void AddLife(int count);
  /// Only with at least one life.
  void SpendLife(int count);
  void RestoreLifes();

  // The refill, counted here whatever is shown (the map, a level, a window).
  /// The catch-up for time away (start-up, resume), CatchUpLives applied and stored:
  /// every missing life when the time covers them all (false: no countdown), else a
  /// life per whole period and the rest off the countdown (true).
  bool CheckPassedTime();
  /// Counts `tick` seconds of play off the countdown, adding a life when it runs out.
  void TimeCount(float tick);
  /// Brings the time counted to up to the clock (never back), then stores the profile.
  void SaveLives();
  /// Stores the profile (lives, countdown, the time counted to, gems, boosters; the open
  /// level is stored as it is chosen) in one flush, or in the held one of a SaveTogether.
  void SaveProfile();
  /// True while the countdown runs (it stops on resume, so the next frame catches up).
  bool refillRunning = false;

  /// While one lives, the profile's own flushes wait: everything written meanwhile
  /// (a price and what it bought) reaches the disk in the one flush at its end.
  class SaveTogether {
   public:
    explicit SaveTogether(engine::Settings& store);
    ~SaveTogether();
    SaveTogether(const SaveTogether&) = delete;
    SaveTogether& operator=(const SaveTogether&) = delete;

   private:
    engine::Settings& store_;
  };

  // Gems: callers check the balance before spending.
  /// Adds, tells the player with the toast, and closes the gem shop.
  void AddGems(int count);
  void SpendGems(int count);
  void SetGems(int count);

  // Boosters: the store holds the count of each under its member name.
  /// The caller has taken the gems already; `price` is not used here.
  void BuyBoost(BoostType boostType, int price, int count);
  void SpendBoost(BoostType boostType);

  // Levels.
  /// The level chosen on the map (or next, or again): kept and stored, not flushed.
  void SetOpenLevel(int level);
  /// "Level.007.StarsCount".
  static std::string GetLevelKey(int number);
  /// Written without a flush: the next flush or the quit save stores it.
  void SaveLevelStarsCount(int level, int starsCount);
  /// The map's level-selected event: stores the level and opens the level-start window.
  void OnLevelClicked(const LevelReachedEventArgs& args);

  // Rewards and purchases.
  /// Pays the pending rewarded video by currentReward.
  void GiveRewards();
  /// Pays the pack whose purchase went through, once.
  void PurchaseSucceded();
  void RemoveAds();
  /// With a continue pending, shows the message confirming it (moves or seconds).
  void ShowRewardedMessgae();
  /// Sets the toast's text and shows it; it hides itself when its animation ends.
  void ShowToast(const std::string& text);

  /// Shows the rate window.
  void ShowRate();
  /// Asks for an interstitial advertisement.
  void ShowVideo();
  /// Shows a rewarded video; a finished one is paid by GiveRewards.
  void ShowRewardedAd();
  /// Whether the rewarded placement is ready.
  bool GetRewardedAdReady() const;
  // The second ad network (for buttons; nothing in the game calls them).
  /// A rewarded video at the network's default location; paid if a reward is still owed.
  void ShowNetworkRewardedAd();
  /// true: a rewarded video at the network's game-over location that pays nothing.
  void ShowAds(bool flag);
  /// Caches a rewarded video at the game-over location unless one is cached.
  void CacheInterestial();
  /// Reports a won level to the game services.
  void AddLeaderBoardScore(int level);
  void Unlock_Acheievemnt(int level);
  /// Tells the player a level could not be opened.
  void ShowLevelError(int level);

  /// The save made when the app goes to the background or quits.
  void SaveOnLeave();
  /// The save made when the profile is disabled (the timer is stored whatever it is).
  void SaveOnDisable();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void Update() override;

  /// True once destroyed (the game closing): what it would pay waits in the store for the next start.
  bool closed() const { return closed_; }

  /// Forgets the class-level values (a fresh process, for tests and tools).
  static void ResetClassState();

 private:
  // The reward pop-up for a video reward: "+1" and a heart (1), "+10" and a gem (0).
  void SetRewardIcon(int i);
  // Flushes the store unless a SaveTogether holds the flush.
  void Flush();
  // Reads the stored dates, converting the local texts of older saves to instants.
  void ReadStoredDates();
  // Pays the wheel's prize of a spin that was cut short (the game closed or killed while it turned).
  void PayCutShortSpin();
  static Profile profile_;
  static int heldFlushes_;
  int levelSelectedToken_ = 0;
  bool closed_ = false;
};

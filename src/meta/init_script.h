#pragma once
// The player profile: lives, gems and the switches kept between runs, the
// windows other parts open, and the calls into ads and game services. Lives
// and gems are class-level values that outlive a scene.
#include <string>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

class InitScript : public engine::Component {
 public:
  static InitScript* Instance;

  // Class-level run-time state.
  static int Lifes;
  static int Gems;
  static float RestLifeTimer;
  static std::string DateOfExit;
  static int openLevel;

  // Configuration (scene values).
  int CapOfLife = 5;
  int FirstGems = 20;
  bool losingLifeEveryGame = false;  // false: a won level gives back the life it took
  float timeScale = 0.9f;  // game speed while playing
  int maxLevels = 200;
  int ShowRateEvery = 0;
  std::string adsGameId;
  bool testMode = false;

  // Run-time state.
  bool canShowAds = true;
  bool shouldGiveReward = false;

  // Windows (objects of the global menu canvas, by name).
  engine::ObjRef menuCanvas;       // "CanvasGlobal"
  engine::ObjRef menuPlay;         // "MenuPlay"
  engine::ObjRef preplay;          // "PrePlay"
  engine::ObjRef menuGameOver;     // "MenuFailed"
  engine::ObjRef menuComplete;     // "MenuComplete"
  engine::ObjRef preFailed;        // "PreFailed"
  engine::ObjRef rate;             // created from "Prefabs/Rate" at start-up
  engine::ObjRef messageWindow;    // "Message": a level or the save could not be read

  int GetLife();
  void AddLife(int count);
  void SpendLife(int count);

  /// Shows the rate window.
  void ShowRate();
  /// Asks for an interstitial advertisement.
  void ShowVideo();
  /// Reports a won level to the game services.
  void AddLeaderBoardScore(int level);
  void Unlock_Acheievemnt(int level);
  /// Tells the player a level could not be opened.
  void ShowLevelError(int level);

  void Awake() override;
  void OnDestroy() override;

  /// Forgets the class-level values (a fresh process, for tests and tools).
  static void ResetClassState();
};

#pragma once
// The start screen ("main"): the title, Play and Settings, the loading bar
// shown while the game scene loads, and the opening cover that hides itself.
// The back key, which leaves the app from here, is BackKey's (back_key.h).
#include <memory>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class TextLabel;
struct SceneLoad;
}  // namespace engine

/// The start screen's buttons and its loading screen.
class GUIEvents : public engine::Component {
 public:
  engine::Ref<engine::Image> loadingBar;   // the bar's fill picture
  engine::Ref<engine::TextLabel> progress;  // "Loading... N%"

  void Start() override;
  /// The buttons, also reachable as messages of the same names.
  bool OnMessage(std::string_view message) override;

  void Settings();
  /// Shows "Loading" and loads the game scene in the background, switching once it is ready.
  void Play();
  void Pause();
  void Back();
  void ShowAchievemnet();
  void showLeaderBoard();
  void RateUS();

  /// The store's page of the app, opened by RateUS.
  static constexpr const char* kStorePage = "market://details?id=com.plumtuck.game";

 private:
  engine::Routine Loading(std::shared_ptr<engine::SceneLoad> load);
  std::shared_ptr<engine::SceneLoad> load_;
};

/// Loads the start screen.
class SceneLoader : public engine::Component {
 public:
  void LoadGame();
};

/// An opening cover: hides its own object 1.5 s after it starts.
class Starter : public engine::Component {
 public:
  float delay = 1.5f;
  void Start() override;

 private:
  engine::Routine HideLater(float seconds);
};

/// The pause button of the level screen, "Pause", at the top right of `canvas`: it opens
/// "MenuPause" while the level is played.
engine::GameObject* BuildPauseButton(engine::Engine& e, engine::GameObject* canvas);

/// The "main" scene's objects: camera, background, title, buttons, loading screen and cover.
void BuildStartScreen(engine::Engine& e);

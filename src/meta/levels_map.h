#pragma once
// The level map: a tall picture the player scrolls, one button per level along
// a winding path, and a figure standing on the furthest level open. A level
// opens once the level before it has at least one star; tapping an open level
// raises the level-selected event, which the profile answers.
#include <memory>
#include <string>
#include <vector>

#include "meta/map_path.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace engine {
class Button;
class Canvas;
class Engine;
class GameObject;
class Image;
class TextLabel;
class UiElement;
}  // namespace engine
class InitScript;
class MapCamera;

struct LevelReachedEventArgs {
  int Number = 0;  // the level tapped
};

/// Where the map's stars are read and written.
class IMapProgressManager {
 public:
  virtual ~IMapProgressManager() = default;
  virtual int LoadLevelStarsCount(int level) = 0;
  virtual void SaveLevelStarsCount(int level, int starsCount) = 0;
  virtual void ClearLevelProgress(int level) = 0;
};

/// Stars in the player's store, "Level.007.StarsCount".
class SettingsMapProgressManager : public IMapProgressManager {
 public:
  static std::string GetLevelKey(int level);
  int LoadLevelStarsCount(int level) override;
  void SaveLevelStarsCount(int level, int starsCount) override;
  void ClearLevelProgress(int level) override;
};

enum class TranslationType { Teleportation = 0, Walk = 1 };
enum class StarsType { Separated = 0, Solid = 1 };

/// One level's button on the map.
class MapLevel : public engine::Component {
 public:
  int Number = 0;
  bool IsLocked = true;
  int StarsCount = 0;
  engine::Ref<engine::Image> Lock;
  engine::Vector2 PathPivot;   // where the figure stands, world units
  std::string SceneName;       // empty for the game's levels
  float OverScale = 1.05f, ClickScale = 0.95f;
  engine::Ref<engine::GameObject> StarsHoster, SolidStarsHoster;
  engine::Ref<engine::Image> Star1, Star2, Star3;
  engine::Ref<engine::Image> SolidStars[4];
  engine::Ref<engine::Image> face;
  engine::Ref<engine::Button> button;
  float normalSize = 0;        // the button's size in world units, remembered when built

  void UpdateState(int stars, bool locked);
  /// Pointer feedback: grows under the pointer, shrinks while pressed.
  void Update() override;
  void OnDisable() override;
  void Click();
  float scale() const { return scale_; }
  /// Hidden (not drawn, not tapped) while it passes under one of the map's fixed controls,
  /// so a control never stands over a level button as the map scrolls; shown again after.
  void SetClipped(bool clipped);
  bool clipped() const { return clipped_; }

 private:
  float scale_ = 1;
  bool clipped_ = false;
  std::vector<engine::Ref<engine::UiElement>> hidden_;  // the parts it switched off, to switch on again
};

class LevelsMap : public engine::Component {
 public:
  static LevelsMap* Instance;
  /// Raised when an open level is tapped.
  static engine::EventOf<LevelReachedEventArgs> LevelSelected;
  /// Raised when the figure arrives at a level.
  static engine::EventOf<LevelReachedEventArgs> LevelReached;

  bool IsGenerated = false;
  int Count = 10;
  engine::Ref<::WaypointsMover> WaypointsMover;
  engine::Ref<MapLevel> CharacterLevel;
  ::TranslationType TranslationType = ::TranslationType::Walk;
  bool StarsEnabled = true;
  ::StarsType StarsType = ::StarsType::Separated;
  bool ScrollingEnabled = true;
  engine::Ref<::MapCamera> MapCamera;
  bool IsClickEnabled = true;
  bool IsConfirmationEnabled = false;
  std::vector<engine::Ref<MapLevel>> levelBtns;
  Path path;                              // one waypoint per level, level 1 first
  engine::Ref<engine::Canvas> canvas;     // the buttons' canvas
  engine::Ref<engine::Image> figure;      // the figure's picture, over the buttons

  /// The one padlock rule, for every kind of level button: a level is open once the
  /// level before it has a star; the first level is always open.
  static bool IsLevelLocked(int number);
  static void OnLevelSelected(int number);
  static void GoToLevel(int number);
  static void CompleteLevel(int number) { CompleteLevel(number, 1); }
  static void CompleteLevel(int number, int starsCount);
  static void ClearAllProgress();
  static bool GetIsClickEnabled() { return Instance && Instance->IsClickEnabled; }
  static bool GetIsConfirmationEnabled() { return Instance && Instance->IsConfirmationEnabled; }
  static bool IsStarsEnabled() { return Instance && Instance->StarsEnabled; }
  static void OverrideMapProgressManager(std::shared_ptr<IMapProgressManager> manager);
  static IMapProgressManager& Progress();

  MapLevel* GetLevel(int number) const;
  /// Re-reads every button's stars and lock, puts the figure on the highest open level
  /// and centres the view on it.
  void Refresh();
  void UpdateButtons();

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  /// Keeps the buttons over their places on the picture as the view moves.
  void LateUpdate() override;

 private:
  void PlaceCharacter(MapLevel* level);
  void Reached(MapLevel* level);
  void ClipUnderControls(engine::Vector2 screen);
  struct Clipping {
    bool found = false;                              // the controls' canvases were looked for
    size_t objects = 0;                              // among this many objects
    std::vector<engine::Ref<engine::Canvas>> canvases;
    std::vector<engine::Rect> controls;              // what they showed when last read
    engine::Vector2 screen;
    engine::Vector3 view;
    float size = 0;
  } clip_;
  static std::shared_ptr<IMapProgressManager> progress_;
};

/// The number label of a level button, taken from the button's name ("Level12").
class MapLevelNumber : public engine::Component {
 public:
  void OnEnable() override;
};

/// The level number in an object name such as "Level12"; 0 when there is none.
int LevelNumberOfName(const std::string& name);

/// Builds the map under `parent` (the map's object) with `levels` buttons; its buttons
/// open the windows of `profile` (none: they open nothing).
LevelsMap* BuildLevelsMap(engine::Engine& e, engine::GameObject* parent, int levels, InitScript* profile = nullptr);

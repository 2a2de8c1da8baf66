// The "game" scene: camera, sound holders, profile, windows, the map, the
// in-game interface, the board's field and the controller.
#include "board/board_templates.h"
#include "board/game_field_anim.h"
#include <string>
#include <vector>

#include "game/background.h"
#include "game/booster_row.h"
#include "game/level_display.h"
#include "game/level_manager.h"
#include "game/particle_spawing.h"
#include "game/scenes.h"
#include "game/sound_cue_player.h"
#include "game/tutorial_manager.h"
#include "meta/init_script.h"
#include "meta/levels_map.h"
#include "meta/start_screen.h"
#include "meta/map_camera.h"
#include "meta/profile_bar.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/back_key.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_registry.h"
#include "pieces/effects/effect_templates.h"
#include "pieces/effects/object_pooler.h"
#include "pieces/piece_templates.h"
#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"
#include "rules/ai.h"
#include "rules/boost_animation.h"
#include "rules/boost_icon.h"
#include "rules/goal_panel_builder.h"
#include "services/events_listener.h"
#include "game/view_fit.h"
#include "board/regions.h"
#include "meta/stored_keys.h"
#include "services/music_base.h"
#include "services/sound_base.h"

namespace {

// The field's scale: a 9-wide board, placed at x = -9 / 2.75, is centred on the camera.
constexpr float kFieldScale = (2 * 9 / 2.75f) / (1.2f * 8);

void EnsureSoundHolders(engine::Engine& e) {
  ListenToSoundCues();
  if (!SoundBase::Instance) {
    auto* o = e.CreateObject("Sound", nullptr, false);
    o->AddComponent<engine::AudioSource>();
    auto* sound = o->AddComponent<SoundBase>();
    sound->UseDefaultClips();
    sound->switchKey = StoredKeys::Sound;
    sound->launchedKey = StoredKeys::Lauched;
    o->SetActive(true);
  }
  if (!MusicBase::Instance) {
    auto* o = e.CreateObject("Music", nullptr, false);
    o->AddComponent<engine::AudioSource>()->loop = true;
    auto* music = o->AddComponent<MusicBase>();
    music->switchKey = StoredKeys::Music;
    music->launchedKey = StoredKeys::Lauched;
    o->SetActive(true);
  }
}

// The picture behind the board, one per region of 20 levels.
void BuildBackground(engine::Engine& e, engine::GameObject* level) {
  auto* o = e.CreateObject("Background", level, false);
  o->AddComponent<engine::SpriteRenderer>()->sortingLayer = -1;
  auto* background = o->AddComponent<Background>();
  for (const regions::Region& r : regions::kRegions) background->pictures.push_back("bg_" + std::string(r.id));
  o->SetActive(true);
}

// The first level's tutorial: the overlay (a dark veil between the board and the
// lifted pieces, a caption and the hand), shown by the manager that listens to the level.
void BuildFirstLevelTutorial(engine::Engine& e) {
  constexpr int kVeilOrder = TutorialManager::kLiftedOrder - 1;
  constexpr int kAboveLifted = TutorialManager::kLiftedOrder + 4;
  auto* overlay = e.CreateObject("TutorialOverlay", nullptr, false);
  auto* veil = e.CreateObject("Dim", overlay);
  veil->transform().localScale = {40, 40, 1};
  auto* veilPicture = veil->AddComponent<engine::SpriteRenderer>("tutorial_dim", kVeilOrder);
  veilPicture->color = {0, 0, 0, 0.6f};
  auto* caption = e.CreateObject("Caption", overlay);
  caption->transform().localPosition = {0, -4.3f, 0};
  caption->transform().localScale = {0.9f, 0.9f, 1};
  caption->AddComponent<engine::SpriteRenderer>("tutorial_caption", kAboveLifted);
  auto* hand = e.CreateObject("Hand", overlay, false);
  hand->AddComponent<engine::SpriteRenderer>("tutorial_hand", kAboveLifted);
  auto* manager = e.CreateObject("TutorialManager")->AddComponent<TutorialManager>();
  manager->tutorial = overlay;
  hand->AddComponent<HandTutorial>()->tutorialManager = manager;
  hand->SetActive(true);
}

}  // namespace

void BuildGameScene(engine::Engine& e) {
  EnsureSoundHolders(e);
  RegisterPieceTemplates(e);
  RegisterEffectTemplates(e);
  RegisterBoostEffectTemplates(e);
  RegisterRateWindow(e);

  auto* cameraObject = e.CreateObject("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().localPosition = {0, 0, -10};
  cameraObject->AddComponent<engine::Camera>()->orthographicSize = 6.5f;
  cameraObject->AddComponent<MapCamera>();

  // The global menu canvas and its windows, all closed at start-up.
  auto* canvas = e.CreateObject("CanvasGlobal");
  canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
  canvas->AddComponent<BackKey>();
  // The profile, created inactive so its start-up sees its windows set.
  auto* profileObject = e.CreateObject("InitScript", nullptr, false);
  auto* profile = profileObject->AddComponent<InitScript>();
  profile->menuCanvas = canvas;
  BuildRegisteredWindows(e, canvas, *profile);
  profileObject->SetActive(true);

  auto* levelsMap = e.CreateObject("LevelsMap");
  BuildLevelsMap(e, levelsMap, profile->maxLevels, profile);
  BuildSpinWheelButton(e, levelsMap, profile->spinWheel.get());
  BuildProfileBar(e, *profile);
  // The map's own buttons stand along the screen's bottom edge, however tall it is.
  for (engine::GameObject* o : levelsMap->children())
    if (o->name == "MapButtons")
      if (auto* c = o->GetComponent<engine::Canvas>()) c->verticalAlign = 0;

  // The in-game interface and its canvas.
  auto* level = e.CreateObject("Level", nullptr, false);
  BuildBackground(e, level);
  BuildSparkles(e, level);
  auto* inGameCanvas = e.CreateObject("Canvas", level);
  // At the top of a tall screen, with its booster row at the bottom: the spare height lies between.
  inGameCanvas->AddComponent<engine::Canvas>()->verticalAlign = 1;
  BuildLevelDisplay(e, inGameCanvas);
  BuildPauseButton(e, inGameCanvas);
  // The no-more-moves banner: shown by the hint search, it hides itself when its show ends.
  auto* noMoreMatches = e.CreateObject("NoMoreMatches", inGameCanvas, false);
  auto* noMoreMatchesImage = noMoreMatches->AddComponent<engine::Image>();
  noMoreMatchesImage->sprite = "NoMoreMatches";
  noMoreMatchesImage->size = {600, 140};
  auto* noMoreMatchesShow = noMoreMatches->AddComponent<AnimationManager>();
  noMoreMatchesShow->playSound = false;
  noMoreMatchesShow->showLength = 1.5f;
  // The praise words after long cascades: banners that hide themselves when shown.
  std::vector<engine::ObjRef> praise;
  for (const char* word : {"great", "super", "awesome", "amazing"}) {
    auto* banner = e.CreateObject(std::string("gratzWord_") + word, inGameCanvas, false);
    banner->transform().localPosition = {0, 120, 0};
    auto* image = banner->AddComponent<engine::Image>();
    image->sprite = std::string("praise_") + word;
    image->size = {520, 160};
    image->raycastTarget = false;
    auto* anim = banner->AddComponent<AnimationManager>();
    anim->playSound = false;
    anim->showLength = 1.2f;
    praise.push_back(banner);
  }
  auto* emptyBoost = e.CreateObject("EmptyBoost", inGameCanvas, false);
  auto* emptyIcon = emptyBoost->AddComponent<BoostIcon>();

  // The field every cell and piece hangs under; it slides in at a level start.
  RegisterBoardTemplates(e);
  auto* field = e.CreateObject("GameField", nullptr, false);
  field->transform().localScale = {kFieldScale, kFieldScale, 1};
  field->AddComponent<engine::Animation>();
  auto* fieldAnim = field->AddComponent<GameFieldAnim>();

  auto* controllerObject = e.CreateObject("LevelManager", nullptr, false);
  auto* controller = controllerObject->AddComponent<LevelManager>();
  controller->GameField = field;
  controller->FailedCost = 9;  // gems for a continue when the limit runs out
  fieldAnim->onSettled = [] {
    if (LevelManager* lm = LevelManager::THIS) lm->SetGameStatus(GameState::Playing);
  };
  controller->Level = level;
  controller->LevelsMap = levelsMap;
  BuildBoosterRow(e, inGameCanvas, *controller);
  if (engine::GameObject* row = inGameCanvas->transform().Find("Boosters")) row->AddComponent<engine::PinToBottom>();
  controllerObject->AddComponent<ViewFit>();
  BoostIcon::BindLevel(controller);
  controller->emptyBoostIcon = emptyIcon;
  controller->gratzWords = praise;
  // The pooled clearing effects, outside the field (which is emptied between levels) but at its scale.
  e.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
  for (auto [parent, name] : {std::pair{&controller->colorBombParticlesParent, "ColorBombParticlesParent"},
                              std::pair{&controller->wrappedCandyParticlesParent, "WrappedCandyParticlesParent"},
                              std::pair{&controller->candyParticlesParent, "CandyParticlesParent"}}) {
    engine::GameObject* o = e.CreateObject(name);
    o->transform().localScale = {kFieldScale, kFieldScale, 1};
    *parent = o;
  }
  BuildGoalPanel(e, inGameCanvas, *controller);
  AttachGoalCounters(inGameCanvas);
  controllerObject->AddComponent<AI>();
  auto* reports = controllerObject->AddComponent<EventsListener>();
  reports->reports = {{&LevelManager::OnEnterGame, "OnEnterGame"}, {&LevelManager::OnWin, "OnWin"},
                      {&LevelManager::OnLose, "OnLose"}};
  reports->level = []() -> std::optional<AnalyticsEvent::Level> {
    const LevelManager* lm = LevelManager::THIS;
    if (!lm) return std::nullopt;
    const bool won = lm->gameStatus() == GameState::Win;  // the moves left before the victory fired them
    return AnalyticsEvent::Level{lm->currentLevel, lm->limitType == LIMIT::TIME, won ? lm->limitWhenWon : lm->Limit,
                                 LevelManager::Score};
  };
  controllerObject->SetActive(true);
  BuildFirstLevelTutorial(e);
}

void BuildMainScene(engine::Engine& e) {
  EnsureSoundHolders(e);
  BuildStartScreen(e);
}

void RegisterScenes(engine::Engine& e) {
  e.RegisterScene("main", BuildMainScene);
  e.RegisterScene("game", BuildGameScene);
}

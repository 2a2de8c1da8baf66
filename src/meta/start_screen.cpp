#include "meta/start_screen.h"

#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "meta/init_script.h"
#include "meta/level_flow.h"
#include "meta/stored_keys.h"
#include "meta/title_art.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/back_key.h"
#include "meta/windows/service_overlays.h"
#include "meta/windows/window_kit.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "services/services.h"
#include "services/sound_base.h"

namespace {

void Click() {
  if (SoundBase* s = SoundBase::Instance) s->PlayShot(s->click);
}

// Windows start hidden, so they are looked for among every object of the scene.
engine::GameObject* FindWindow(engine::Engine& e, std::string_view name) {
  // The name alone is not enough: BuildStartScreen makes both a button and a window called
  // "Settings". The AnimationManager tells the window apart.
  for (auto& o : e.objects())
    if (o->name == name && !o->destroyed() && o->GetComponent<AnimationManager>()) return o.get();
  return nullptr;
}

void Show(engine::Engine& e, std::string_view name) {
  if (engine::GameObject* o = FindWindow(e, name)) o->SetActive(true);
  else engine::Log::Warning("No window named " + std::string(name) + " to show");
}

// Rounds to the nearest percent: 0.456 reads "Loading... 46%".
std::string LoadingText(float progress) {
  return "Loading... " + std::to_string(static_cast<int>(std::lround(progress * 100))) + "%";
}

}  // namespace

void GUIEvents::Start() { gameObject()->engine().app.keepScreenAwake = true; }

// The strings must match the object names given in BuildStartScreen letter for letter, odd
// spellings included, because the buttons send their own names.
bool GUIEvents::OnMessage(std::string_view message) {
  if (message == "Settings") Settings();
  else if (message == "Play") Play();
  else if (message == "Pause") Pause();
  else if (message == "Back") Back();
  else if (message == "ShowAchievemnet") ShowAchievemnet();
  else if (message == "showLeaderBoard") showLeaderBoard();
  else if (message == "RateUS") RateUS();
  else return false;
  return true;
}

void GUIEvents::Settings() {
  Click();
  engine::Engine& e = gameObject()->engine();
  Show(e, "Settings");
  // With no profile in this scene, the switches' "off" markers are set from the store here.
  if (InitScript::Instance) return;
  if (engine::GameObject* window = FindWindow(e, "Settings")) {
    for (auto [marker, key] : {std::pair{"SoundOff/soundOff_Setting", StoredKeys::Sound},
                               std::pair{"MusicOff/musicOff_Setting", StoredKeys::Music}})
      if (engine::GameObject* m = window->transform().Find(marker)) {
        // Before the first launch's defaults are written, sound and music play, unless switched off.
        const bool on = (e.settings().GetInt(StoredKeys::Lauched, 0) == 0 && !e.settings().HasKey(key)) ||
                        e.settings().GetInt(key, 0) == 1;
        m->SetActive(!on);
      }
  }
}

void GUIEvents::Play() {
  // `load_` is not cleared again, so a second tap cannot start another load.
  if (load_) return;  // already loading
  Click();
  auto& e = gameObject()->engine();
  if (auto* loading = gameObject()->transform().Find("Loading")) loading->SetActive(true);
  load_ = e.LoadSceneAsync("game");
  // Holds the switch back until the Loading routine has shown a full bar.
  load_->allowSceneActivation = false;
  StartRoutine(Loading(load_));
}

// The load is taken by value, so the suspended routine keeps its own share of it across frames.
engine::Routine GUIEvents::Loading(std::shared_ptr<engine::SceneLoad> load) {
  while (!load->isDone) {
    // From 0.9 on the scene counts as loaded and only the switch remains, so text and bar jump to
    // full.
    const bool ready = load->progress >= 0.9f;
    if (progress) progress->text = LoadingText(ready ? 1.0f : load->progress);
    // Stretches 0…0.9 over the whole bar: a progress of 0.45 fills half of it.
    if (loadingBar) loadingBar->fillAmount = ready ? 1.0f : load->progress / 0.9f;
    if (ready) load->allowSceneActivation = true;
    co_await engine::NextFrame();
  }
}

// Only opens the window. The level's status turns to Pause in AnimationManager::OnFinished, when
// the window's show animation has ended, so until then the status is still Playing. Outside a
// running level the tap does nothing, not even a click sound.
void GUIEvents::Pause() {
  LevelFlow* flow = LevelFlow::Current();
  if (!flow || flow->gameStatus() != GameState::Playing) return;
  Click();
  Show(gameObject()->engine(), "MenuPause");
}

void GUIEvents::Back() {
  Click();
  gameObject()->engine().LoadScene("main");
}

void GUIEvents::ShowAchievemnet() {
  Click();
  Services::Get().gameServices->ShowAchievementsUI();
}

void GUIEvents::showLeaderBoard() {
  Click();
  Services::Get().gameServices->ShowLeaderboardUI();
}

void GUIEvents::RateUS() {
  Click();
  gameObject()->engine().app.OpenURL(kStorePage);
}

void SceneLoader::LoadGame() { gameObject()->engine().LoadScene("main"); }

// The delay is read once here; changing it later does not move the hiding.
void Starter::Start() { StartRoutine(HideLater(delay)); }

engine::Routine Starter::HideLater(float seconds) {
  co_await engine::Wait(seconds);
  gameObject()->SetActive(false);
}

namespace {

// Pictures made here let taps through unless `takesInput` is set, so decoration does not block the
// buttons.
engine::Image* Panel(engine::Engine& e, engine::GameObject* parent, const char* name, engine::Vector2 at,
                     engine::Vector2 size, engine::Color color, bool takesInput = false) {
  auto* o = e.CreateObject(name, parent);
  o->transform().localPosition = {at.x, at.y, 0};
  auto* image = o->AddComponent<engine::Image>();
  image->size = size;
  image->color = color;
  image->raycastTarget = takesInput;
  return image;
}

engine::TextLabel* Label(engine::Engine& e, engine::GameObject* parent, const char* name, const std::string& text,
                         engine::Vector2 at, engine::Vector2 size, float fontSize) {
  auto* o = e.CreateObject(name, parent);
  o->transform().localPosition = {at.x, at.y, 0};
  auto* label = o->AddComponent<engine::TextLabel>();
  label->size = size;
  label->text = text;
  label->fontSize = fontSize;
  label->outlineColor = {0.2f, 0.08f, 0.3f, 1};
  return label;
}

engine::Color Rgb(unsigned rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, 1};
}

// "Background": the evening sky over the plum hills, centred on the screen. A phone shows the middle of its
// width; above and below it, its own flat sky and grass go on as far as a tall screen reaches.
void Backdrop(engine::Engine& e, engine::GameObject* parent) {
  constexpr float w = static_cast<float>(title_art::kBackWidth) * 100, h = static_cast<float>(title_art::kBackHeight) * 100;
  constexpr float reach = 1200;  // more than any screen of 9:21 shows past the picture
  Panel(e, parent, "Background", {0, (h + reach) / 2}, {w, reach + 2}, Rgb(title_art::kSkyTop));
  Panel(e, parent, "Background", {0, -(h + reach) / 2}, {w, reach + 2}, Rgb(title_art::kGround));
  Panel(e, parent, "Background", {0, 0}, {w, h}, engine::Color::White())->sprite = "title_back";
}

// The title picture, "Title": the name with the plum character and the pieces, in a soft
// light whose rays reach across the sky (a small picture drawn large).
void TitlePicture(engine::Engine& e, engine::GameObject* parent, engine::Vector2 at) {
  Panel(e, parent, "TitleLight", {at.x, at.y - 20}, {1300, 1300}, engine::Color::White())->sprite = "title_light";
  Panel(e, parent, "Title", at,
        {static_cast<float>(title_art::kLogoWidth) * 100, static_cast<float>(title_art::kLogoHeight) * 100},
        engine::Color::White())
      ->sprite = "title_logo";
}

// A wide button named `name` whose tap sends `name` to the screen's GUIEvents.
void MenuButton(engine::Engine& e, engine::GameObject* parent, GUIEvents* events, const char* name,
                const char* text, engine::Vector2 at, window_kit::Tint tint) {
  engine::GameObject* o = window_kit::WideButton(e, parent, name, text, at, tint, {360, 124});
  // The handler runs at some later tap, so it keeps a Ref and checks it each time. `name` is kept
  // as a bare pointer and must outlive the button; the callers pass literals.
  engine::Ref<GUIEvents> target(events);
  window_kit::OnClick(o, [target, name] {
    if (GUIEvents* g = target.get()) g->OnMessage(name);
  });
}

}  // namespace

void BuildStartScreen(engine::Engine& e) {
  auto* cameraObject = e.CreateObject("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().localPosition = {0, 0, -10};
  cameraObject->AddComponent<engine::Camera>();

  auto* canvas = e.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* events = canvas->AddComponent<GUIEvents>();

  Backdrop(e, canvas);
  // The title sits in the sky, in the light of the backdrop, inside the screen's sides with room to spare.
  TitlePicture(e, canvas, {0, 380});
  engine::TextLabel* subtitle = Label(e, canvas, "Subtitle", "a match-three journey", {0, 196}, {470, 56}, 34);
  subtitle->color = {1, 0.94f, 0.86f, 1};
  subtitle->shrinkToFit = true;

  MenuButton(e, canvas, events, "Play", "Play", {0, -130}, window_kit::Tint::Green);
  MenuButton(e, canvas, events, "Settings", "Settings", {0, -290}, window_kit::Tint::Orange);
  // The game services' screens (offline: the game's own window).
  for (auto [name, text, x] : {std::tuple{"ShowAchievemnet", "Awards", -95.0f},
                               std::tuple{"showLeaderBoard", "Best", 95.0f}}) {
    engine::GameObject* o = window_kit::WideButton(e, canvas, name, text, {x, -430}, window_kit::Tint::Blue, {170, 90});
    engine::Ref<GUIEvents> target(events);
    const std::string message = name;
    window_kit::OnClick(o, [target, message] {
      if (GUIEvents* g = target.get()) g->OnMessage(message);
    });
  }

  // The settings: the sound and music switches, each with its "off" marker, and restoring purchases.
  constexpr float kSettingsHeight = 620;
  // Windows live on a canvas of their own over the screen, as in the game scene.
  auto* windows = e.CreateObject("CanvasGlobal");
  windows->AddComponent<engine::Canvas>()->sortingOrder = 10;
  windows->AddComponent<BackKey>();  // closes a window in front, or quits
  engine::GameObject* settings = window_kit::Window(e, windows, "Settings", "Settings", kSettingsHeight);
  window_kit::CloseButton(e, settings, kSettingsHeight);
  for (auto [name, sprite, marker, caption, x] :
       {std::tuple{"SoundOff", "ui_sound", "soundOff_Setting", "Sound", -105.0f},
        std::tuple{"MusicOff", "ui_music", "musicOff_Setting", "Music", 105.0f}}) {
    engine::GameObject* button = window_kit::IconButton(e, settings, name, sprite, {x, 50}, 140);
    window_kit::Icon(e, button, marker, "ui_off", {0, 0}, {140, 140})->gameObject()->SetActive(false);
    window_kit::Label(e, settings, std::string(name) + "Caption", caption, {x, -60}, 34, {180, 50});
  }
  engine::GameObject* restore = window_kit::WideButton(e, settings, "RestorePurchases", "Restore purchases", {0, -200},
                                                       window_kit::Tint::Blue, {340, 80});
  restore->transform().Find("Text")->GetComponent<engine::TextLabel>()->shrinkToFit = true;  // a long caption
  settings->SetActive(false);
  BuildServiceOverlays(e, windows);

  // The loading screen: over everything, so nothing under it can be tapped while the game loads.
  auto* loading = e.CreateObject("Loading", canvas, false);
  auto* shade = loading->AddComponent<engine::Image>();
  shade->size = {2800, 2800};
  shade->color = {0.1f, 0.05f, 0.16f, 0.96f};
  Panel(e, loading, "BarBack", {0, 0}, {480, 44}, {0.05f, 0.02f, 0.1f, 1});
  engine::Image* bar = Panel(e, loading, "Bar", {0, 0}, {468, 32}, {0.98f, 0.78f, 0.3f, 1});
  bar->fillAmount = 0;
  events->loadingBar = bar;
  events->progress = Label(e, loading, "Progress", "Loading... 0%", {0, 80}, {560, 70}, 44);

  // The opening cover, which also keeps the buttons from being tapped before they are seen.
  auto* cover = e.CreateObject("Starter", canvas);
  auto* coverImage = cover->AddComponent<engine::Image>();
  coverImage->size = {2800, 2800};  // over the whole of the tallest screen, so nothing is tapped through it
  coverImage->color = Rgb(title_art::kSkyTop);
  Backdrop(e, cover);
  TitlePicture(e, cover, {0, 60});
  cover->AddComponent<Starter>();
}

engine::GameObject* BuildPauseButton(engine::Engine& e, engine::GameObject* canvas) {
  // A canvas that already has a GUIEvents keeps it, because a second one would answer the same
  // messages and the back key again.
  auto* events = canvas->GetComponent<GUIEvents>();
  if (!events) events = canvas->AddComponent<GUIEvents>();
  engine::GameObject* button = window_kit::IconButton(e, canvas, "Pause", "ui_button_round", {225, 572}, 86);
  window_kit::Label(e, button, "Text", "II", {0, 2}, 40, {86, 60});
  engine::Ref<GUIEvents> target(events);
  window_kit::OnClick(button, [target] {
    if (GUIEvents* g = target.get()) g->Pause();
  });
  return button;
}

/*
 * Builds the strip of labels above the board and keeps their text current. Counters poll: on each
 * Update a counter compares its object's name with a fixed set of names and writes the matching
 * value, so renaming an object changes what it shows. The caption over the limit is rewritten only
 * when it is enabled or a level is loaded. AttachGoalCounters must run once the "Targets" panel
 * exists under the canvas, because it adds counters to labels already there.
 */
#include "game/level_display.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "game/level_manager.h"
#include "meta/init_script.h"
#include "meta/stored_keys.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "services/sound_base.h"

namespace {

using engine::GameObject;

// Takes a picker rather than a clip, so the sound base is read only after it is known to exist.
void PlaySound(const engine::AudioClip& (*pick)(const SoundBase&)) {
  if (SoundBase* s = SoundBase::Instance) s->PlayShot(pick(*s));
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  // The search resumes behind the inserted text, so a replacement that contains `what` is not
  // replaced again. `what` must not be empty: an empty string is found at every position and the
  // loop would not end.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

std::string Description(const LevelManager& lm) {
  const auto& d = lm.targetDiscriptions;
  // The list can be set to fewer than four texts; a missing one reads as empty.
  auto at = [&d](size_t i) { return i < d.size() ? d[i] : std::string(); };
  switch (lm.target) {
    case Target::SCORE: return ReplaceAll(at(0), "%n", std::to_string(lm.targetScore));
    case Target::BLOCKS: return at(1);
    case Target::INGREDIENT: return at(2);
    case Target::COLLECT: return at(3);
  }
  return {};
}

}  // namespace

std::string ClockText(int seconds) {
  // Minutes are not carried into hours: 3725 s gives m = 62 and s = 3725 - 3720 = 5, so "62:05".
  const int m = static_cast<int>(std::floor(seconds / 60.0));
  const int s = static_cast<int>(std::floor(seconds - 60.0 * m));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", m, s);
  return buf;
}

void Counter_::Start() {
  // A label already handed over by CounterLabel or AddCounters is kept.
  if (!txt) txt = gameObject()->GetComponent<engine::TextLabel>();
}

void Counter_::OnEnable() {
  alert = false;
  lastTime = 0;
}

void Counter_::Update() {
  engine::TextLabel* label = txt.get();
  if (!label) return;
  const std::string& name = gameObject()->name;
  const LevelManager* lm = LevelManager::THIS;
  auto& store = gameObject()->engine().settings();
  // The names down to "Level" work without a controller, or check for it themselves as ShowLimit
  // does. A new name that reads `lm` belongs below the null test.
  if (name == "Score") {
    label->text = std::to_string(LevelManager::Score);
  } else if (name == "BestScore") {
    const int level = store.GetInt(StoredKeys::OpenLevel, 0);
    label->text = "Best score:" + std::to_string(store.GetInt(StoredKeys::LevelScore(level), 0));
  } else if (name == "Limit") {
    ShowLimit();
  } else if (name == "Lifes") {
    if (InitScript::Instance) label->text = std::to_string(InitScript::Instance->GetLife());
  } else if (name == "Gems") {
    label->text = std::to_string(InitScript::profile().gems);
  } else if (name == "Level") {
    label->text = "Level " + std::to_string(store.GetInt(StoredKeys::OpenLevel, 0));
  } else if (!lm) {
    return;  // the goal counters need a level
  } else if (name == "TargetBlocks") {
    label->text = std::to_string(lm->TargetBlocks);
  } else if (name == "TargetIngr1") {
    label->text = std::to_string(lm->ingrCountTarget[0]);
  } else if (name == "TargetIngr2") {
    label->text = std::to_string(lm->ingrCountTarget[1]);
  } else if (name == "TargetScore") {
    label->text = std::to_string(lm->targetScore);
  } else if (name == "TargetDescription1") {
    label->text = Description(*lm);
  }
}

// Relies on Update having checked the label, but tests the controller itself.
void Counter_::ShowLimit() {
  const LevelManager* lm = LevelManager::THIS;
  engine::TextLabel* label = txt.get();
  if (!lm) return;
  const bool playing = lm->gameStatus() == GameState::Playing;
  if (lm->limitType == LIMIT::MOVES) {
    label->text = std::to_string(lm->Limit);
    // Both kinds of level set the scale, since the same label serves both and would otherwise keep
    // the clock's smaller one.
    label->scale = 1;
    if (lm->Limit < 6) {
      label->color = kWarning;
      // The flag makes the sound play once per drop below 6: going from 6 to 5 sounds, 4 and 3
      // stay silent. Outside Playing the number turns red, but the sound waits.
      if (!alert && playing) {
        alert = true;
        PlaySound([](const SoundBase& s) -> const engine::AudioClip& { return s.alert; });
      }
    } else {
      // Back at 6 or more, for example after extra moves, the warning is armed again.
      alert = false;
      label->color = engine::Color::White();
    }
    return;
  }
  label->text = ClockText(lm->Limit);
  label->scale = kClockScale;
  // Unlike the moves, the clock is red only during Playing, from 30 seconds down.
  if (lm->Limit > 30 || !playing) {
    label->color = engine::Color::White();
    return;
  }
  label->color = kWarning;
  const double now = gameObject()->engine().time.time();
  // Spaces the sound by game time: if it played at 100, it stays silent until the time is past
  // 130.
  if (now > lastTime + 30) {
    lastTime = now;
    PlaySound([](const SoundBase& s) -> const engine::AudioClip& { return s.timeOut; });
  }
}

void MovesLabel::Reset() {
  const LevelManager* lm = LevelManager::THIS;
  if (!lm) return;
  if (auto* label = gameObject()->GetComponent<engine::TextLabel>())
    label->text = lm->limitType == LIMIT::TIME ? "Timer" : "Moves";
}

void MovesLabel::OnEnable() {
  engine::Ref<MovesLabel> self(this);
  // The callback holds a Ref and tests it instead of capturing `this`, so a call that finds the
  // component gone does nothing.
  token_ = LevelManager::OnLevelLoaded.Add([self] {
    if (MovesLabel* m = self.get()) m->Reset();
  });
  // A level loaded before this point raised its event unheard, so the caption is also set at once.
  Reset();
}

// Pairs with OnEnable; without the removal, each new enabling would add one more handler.
void MovesLabel::OnDisable() {
  LevelManager::OnLevelLoaded.Remove(token_);
  token_ = 0;
}

namespace {

// Canvas units around the centre of the 720 x 1280 safe area, which every
// screen shows whole. The strip stays within 274 of the centre line and
// above y = 398, where the board's room begins.
constexpr engine::Vector3 kStripAt = {0, 519, 0};
// Around y = 519 a height of 242 spans 398 to 640, the top edge of the area; half the width is
// 274.
constexpr engine::Vector2 kStripSize = {548, 242};
constexpr engine::Vector3 kLimitBoxAt = {-195, 573, 0};
constexpr engine::Vector2 kLimitBoxSize = {130, 118};
constexpr engine::Color kStripColor = {0.17f, 0.08f, 0.3f, 0.88f};
constexpr engine::Color kBoxColor = {0.32f, 0.17f, 0.5f, 1};
constexpr engine::Color kCaptionColor = {1.0f, 0.86f, 0.45f, 1};

GameObject* Child(engine::Engine& e, const std::string& name, GameObject* parent, engine::Vector3 at) {
  GameObject* o = e.CreateObject(name, parent);
  o->transform().localPosition = at;
  return o;
}

// `name` does double duty: it names the object and selects the value Counter_::Update writes. The
// label is returned so that the caller can still change it, as the "Level" line does with its
// colour.
engine::TextLabel* CounterLabel(engine::Engine& e, const std::string& name, GameObject* parent, engine::Vector3 at,
                                engine::Vector2 size, float fontSize) {
  GameObject* o = Child(e, name, parent, at);
  auto* label = o->AddComponent<engine::TextLabel>();
  label->size = size;
  label->fontSize = fontSize;
  label->outlineColor = {0.1f, 0.05f, 0.2f, 1};
  o->AddComponent<Counter_>()->txt = label;
  return label;
}

void Panel(GameObject* o, engine::Vector2 size, engine::Color color) {
  auto* image = o->AddComponent<engine::Image>();
  image->size = size;
  image->color = color;
  image->raycastTarget = false;
}

/// Every label below `o` named for a counter gets one.
void AddCounters(GameObject* o) {
  // These must stay equal to names tested in Counter_::Update. An object that already has a
  // counter is passed over, so a second run over the same tree adds nothing.
  static const char* const kNames[] = {"TargetBlocks", "TargetIngr1", "TargetIngr2", "TargetScore"};
  for (const char* name : kNames)
    if (o->name == name && o->GetComponent<engine::TextLabel>() && !o->GetComponent<Counter_>())
      o->AddComponent<Counter_>()->txt = o->GetComponent<engine::TextLabel>();
  for (GameObject* c : o->children()) AddCounters(c);
}

}  // namespace

void HidesWhileShown::OnEnable() {
  if (other) other->SetActive(false);
}

// Shows the other object again whether or not it was visible before.
void HidesWhileShown::OnDisable() {
  if (other) other->SetActive(true);
}

void BuildLevelDisplay(engine::Engine& e, GameObject* inGameCanvas) {
  // The lives bar of the map would stand over the strip.
  if (GameObject* lives = e.Find("ProfileBar")) inGameCanvas->AddComponent<HidesWhileShown>()->other = lives;
  // The strip behind it all: built first, so it draws under everything on the canvas.
  GameObject* strip = Child(e, "TopStrip", inGameCanvas, kStripAt);
  Panel(strip, kStripSize, kStripColor);

  GameObject* box = Child(e, "LimitBox", inGameCanvas, kLimitBoxAt);
  Panel(box, kLimitBoxSize, kBoxColor);
  GameObject* caption = Child(e, "MovesLabel", box, {0, 38, 0});
  auto* captionLabel = caption->AddComponent<engine::TextLabel>();
  captionLabel->size = {124, 34};
  captionLabel->fontSize = 28;
  captionLabel->color = kCaptionColor;
  // Stands until MovesLabel::Reset finds a controller and picks the word for the level.
  captionLabel->text = "Moves";
  caption->AddComponent<MovesLabel>();
  CounterLabel(e, "Limit", box, {0, -17, 0}, {124, 66}, 60);

  // A width of 240 around x = 0 ends at -120, ten units clear of the limit box, whose right edge
  // is -195 + 65 = -130. "Level" reaches down to 616 - 18 = 598, where "Score" begins (574 + 24).
  CounterLabel(e, "Level", inGameCanvas, {0, 616, 0}, {240, 36}, 30)->color = kCaptionColor;
  CounterLabel(e, "Score", inGameCanvas, {0, 574, 0}, {240, 48}, 44);
}

void AttachGoalCounters(GameObject* inGameCanvas) {
  // Without a "Targets" child nothing is attached and nothing is reported.
  if (GameObject* targets = inGameCanvas->transform().Find("Targets")) {
    AddCounters(targets);
  }
}

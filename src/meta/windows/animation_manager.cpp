/*
 * Runs one menu window from opening to closing, choosing what to do by the name of the object it
 * sits on. Activating a window runs OnEnable, which fills in the window and plays its show
 * animation; the end of that clip comes back as OnFinished, and a button or the back key ends in
 * CloseMenu, which deactivates the object. Buttons and clips arrive as text through OnMessage,
 * which turns a name into a method call. LevelFlow holds the level's state and InitScript the
 * shared menu objects; either may be absent, so both are tested before use.
 */
#include "meta/windows/animation_manager.h"
#include "meta/service_binding.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <string>

#include "meta/init_script.h"
#include "meta/level_flow.h"
#include "meta/stored_keys.h"
#include "platform/float_text.h"
#include "meta/windows/window_animation.h"
#include "meta/windows/window_stack.h"
#include "meta/windows/window_sounds.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "rules/boost_icon.h"

using window_sounds::Shot;

namespace {

// Searches depth first: a child is tested before its own descendants, and those before the next
// sibling, so with duplicate names the first in that order wins. The root itself is never tested.
engine::GameObject* FindByName(engine::GameObject* root, std::string_view name) {
  for (engine::GameObject* child : root->children()) {
    if (child->name == name) return child;
    if (engine::GameObject* found = FindByName(child, name)) return found;
  }
  return nullptr;
}

// Same walk as FindByName, matching only the start of the name. Case counts: "soundOff" finds
// "soundOff_Pause" but passes over a parent called "SoundOff".
engine::GameObject* FindByPrefix(engine::GameObject* root, std::string_view prefix) {
  for (engine::GameObject* child : root->children()) {
    if (child->name.starts_with(prefix)) return child;
    if (engine::GameObject* found = FindByPrefix(child, prefix)) return found;
  }
  return nullptr;
}

// Accepts null, so the result of Part can be passed straight in for windows that lack the piece.
void SetShown(engine::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

/// A price as the shop shows it: the shortest form that reads back the same (0.99, 5, 2.5).
std::string PlainNumber(float value) { return engine::FloatText(value); }

}  // namespace

// ---- the window's parts -----------------------------------------------------------

engine::GameObject* AnimationManager::Window(std::string_view name) const {
  // The canvas registered with the profile comes first; the window's own parent stands in when
  // there is no profile or no canvas in it. Only direct children are compared, so a part deep
  // inside some window can't be mistaken for a window of the same name.
  engine::GameObject* canvas = nullptr;
  if (InitScript* profile = InitScript::Instance; profile && profile->menuCanvas) canvas = profile->menuCanvas.get();
  if (!canvas) canvas = gameObject()->parent();
  if (!canvas) return nullptr;
  for (engine::GameObject* child : canvas->children())
    if (child->name == name) return child;
  return nullptr;
}

// Activation is all that is needed here: the shown window's own OnEnable does its opening steps.
// Anything those steps read, such as the stored OpenLevel, must therefore be set before this call.
void AnimationManager::ShowWindow(std::string_view name) {
  if (engine::GameObject* window = Window(name)) window->SetActive(true);
  else engine::Log::Warning("No window \"" + std::string(name) + "\" to show");
}

// The path is tried first because it is exact; the name search is the fallback for callers that
// know only the object's name, such as "menuCompleteScoreText".
engine::GameObject* AnimationManager::Part(std::string_view pathOrName) const {
  if (engine::GameObject* found = gameObject()->transform().Find(pathOrName)) return found;
  return FindByName(gameObject(), pathOrName);
}

// Writes `value` only on success, so the caller's number survives a failure. With strip "x ", the
// text "x 300" becomes "300" and gives 300; an empty label, "12a" or a number too large for int
// gives false and a log line.
bool ReadWholeNumber(engine::GameObject* label, std::string_view strip, int& value) {
  auto* text = label ? label->GetComponent<engine::TextLabel>() : nullptr;
  if (!text) {
    engine::Log::Warning(std::string("No label \"") + (label ? label->name : std::string("?")) + "\" to read a number from");
    return false;
  }
  std::string s = text->text;
  // An empty strip has to be skipped: find would match it at position 0 forever and the loop would
  // never end.
  if (!strip.empty())
    for (size_t at; (at = s.find(strip)) != std::string::npos;) s.erase(at, strip.size());
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  while (!s.empty() && s.back() == ' ') s.pop_back();
  int parsed = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), parsed);
  // Parsing stops at the first character that is not part of the number, so the end pointer must
  // reach the end of the text; otherwise "12a" would pass as 12.
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) {
    engine::Log::Warning("The label \"" + label->name + "\" holds \"" + text->text + "\", not a whole number");
    return false;
  }
  value = parsed;
  return true;
}

// ---- opening, the end of the show, closing -------------------------------------------

void AnimationManager::OnEnable() {
  const std::string& name = gameObject()->name;
  auto& settings = gameObject()->engine().settings();
  if (playSound) Shot(&SoundBase::swish, 0);
  if (name == "MenuPlay") {
    // The stars belong to the level in OpenLevel, not to the one being played. A stored value
    // outside 1 to 3 lights none; 2 lights Star1 and Star2 and hides Star3.
    const int stars = settings.GetInt(StoredKeys::LevelStars(settings.GetInt(StoredKeys::OpenLevel, 0)), 0);
    for (int i = 1; i <= 3; ++i) SetShown(Part("Image/Star" + std::to_string(i)), stars >= 1 && stars <= 3 && i <= stars);
  } else if (name == "PreFailed") {
    Shot(&SoundBase::gameOver, 0);
    // The same object is reused for each offer, so the earlier tap on Give up and a disabled Buy
    // button must be undone at every opening.
    giveUpPressed = false;
    SetShown(Part("Image/Video"), false);
    if (auto* buy = Part("Buy"))
      if (auto* button = buy->GetComponent<engine::Button>()) button->interactable = true;
  } else if (name == "Settings" || name == "MenuPause") {
    // The "off" markers tell the stored switches (the pause window's too, so that its
    // switches agree with a change made in the settings).
    const bool pause = name == "MenuPause";
    InitScript* profile = InitScript::Instance;
    if (profile) {
      // A switch that was never stored reads as 0, so it counts as off and its marker is shown.
      SetShown((pause ? profile->soundOff_Pause : profile->soundOff_Setting).get(),
               settings.GetInt(StoredKeys::Sound, 0) == 0);
      SetShown((pause ? profile->musicOff_Pause : profile->musicOff_Setting).get(),
               settings.GetInt(StoredKeys::Music, 0) == 0);
    }
  } else if (name == "GemsShop") {
    InitScript* profile = InitScript::Instance;
    if (profile && profile->noAdsBtn && !profile->canShowAds) profile->noAdsBtn->SetActive(false);
    if (LevelFlow* flow = LevelFlow::Current(); flow && profile) {
      const auto& packs = flow->gemsProducts();
      // The profile has label slots for four packs, hence the second bound. A missing label is
      // skipped, and without a level flow the labels keep the text they already had.
      for (size_t i = 0; i < packs.size() && i < 4; ++i) {
        if (profile->packCount[i]) profile->packCount[i]->text = std::to_string(packs[i].count);
        if (profile->packPrice[i]) profile->packPrice[i]->text = "$ " + PlainNumber(packs[i].price);
      }
    }
  } else if (name == "MenuComplete") {
    // Hidden now so that ShowStars can reveal them one by one after the show animation, with none
    // left over from an earlier win.
    for (int i = 1; i <= 3; ++i) SetShown(Part("Image/Star" + std::to_string(i)), false);
  }
  // Runs for every window that has this button, after the branches above, so readiness of a
  // rewarded ad has the last word on whether it shows.
  if (auto* video = gameObject()->transform().Find("Image/Video")) {
    InitScript* profile = InitScript::Instance;
    video->SetActive(profile && profile->GetRewardedAdReady());
  }

  // The show animation: the window's own, or a pop whose end calls OnFinished.
  auto* animation = gameObject()->GetComponent<WindowAnimation>();
  // Built at the first opening only. The component stays on the object, so later openings replay
  // the same clip, and changing showLength afterwards has no effect on it.
  if (!animation && showLength > 0) {
    animation = gameObject()->AddComponent<WindowAnimation>();
    animation->clip = PopClip(showLength);
  }
  if (animation) animation->Play();
}

void AnimationManager::OnDisable() {
  if (auto* video = gameObject()->transform().Find("Image/Video")) video->SetActive(true);
}

// Reached through the "OnFinished" message. For the banners and offers this is what makes them go
// away on their own; for MenuComplete it starts the star and score routines, which run side by
// side.
void AnimationManager::OnFinished() {
  const std::string& name = gameObject()->name;
  LevelFlow* flow = LevelFlow::Current();
  if (name == "MenuComplete") {
    // A won level shows at least the one star it keeps (see SaveLevelRecords).
    StartRoutine(ShowStars(flow ? std::max(flow->stars(), 1) : 0));
    StartRoutine(CountScore(flow ? flow->Score() : 0));
  } else if (name == "MenuPause") {
    // Only a level in play is paused. CloseMenu looks for this Pause status to know that play has
    // to be resumed.
    if (flow && flow->gameStatus() == GameState::Playing) flow->SetGameStatus(GameState::Pause);
  } else if (name == "PrePlay") {
    // Closing comes first because CloseMenu may itself change the status; the popup wait set
    // afterwards is the one that must remain.
    CloseMenu();
    if (flow) flow->SetGameStatus(GameState::WaitForPopup);
  } else if (name == "PreFailed") {
    // The countdown ran out and the player did not continue.
    if (flow && flow->Limit() < 1) flow->SetGameStatus(GameState::GameOver);
    SetShown(Part("Image/Video"), false);
    CloseMenu();
  } else if (IsSelfHidingBanner(name)) {
    gameObject()->SetActive(false);
  }
  if (name == "MenuPlay") {
    // A fresh level-start window: no booster chosen yet.
    std::vector<BoostIcon*> boosts;
    gameObject()->GetComponentsInChildren(boosts, true);
    for (BoostIcon* boost : boosts) boost->InitBoost();
  }
}

// Star i plays star sound i - 1, and half a second passes after each. With 2 stars, Star1 appears
// at once and Star2 half a second later.
engine::Routine AnimationManager::ShowStars(int stars) {
  for (int i = 1; i <= stars && i <= 3; ++i) {
    SetShown(Part("Image/Star" + std::to_string(i)), true);
    Shot(&SoundBase::star, static_cast<size_t>(i - 1));
    co_await engine::Wait(0.5);
  }
}

engine::Routine AnimationManager::CountScore(int score) {
  auto* label = Part("menuCompleteScoreText");
  auto* text = label ? label->GetComponent<engine::TextLabel>() : nullptr;
  // A score of 1200 shows 0, 500, 1000 and then 1200; the line after the loop supplies the exact
  // value, which is rarely a multiple of 500.
  for (int c = 0; c <= score; c += 500) {
    if (text) text->text = std::to_string(c);
    co_await engine::Wait(0.00001);
  }
  if (text) text->text = std::to_string(score);
}

// The window's own consequence comes first, then the return from pause, and hiding the object
// comes last.
void AnimationManager::CloseMenu() {
  const std::string& name = gameObject()->name;
  window_sounds::Click();
  LevelFlow* flow = LevelFlow::Current();
  if (name == "MenuPreGameOver") {
    ShowGameOver();
  } else if (name == "MenuComplete") {
    if (flow) flow->SetGameStatus(GameState::Map);
    InitScript* profile = InitScript::Instance;
    const int maxLevels = profile ? profile->maxLevels : 0;
    // After the last level no further window opens. Without a profile maxLevels is 0, which has
    // the same effect.
    if (flow && flow->currentLevel() < maxLevels) {
      const int next = flow->currentLevel() + 1;
      // Stored before MenuPlay is shown, since that window's OnEnable reads OpenLevel to pick
      // whose stars to draw.
      gameObject()->engine().settings().SetInt(StoredKeys::OpenLevel, next);
      // The level-start window shows the next level's goal, so its file is read as a map click
      // would; a file that cannot be read opens nothing but the message that says so.
      flow->MenuPlayEvent();
      if (profile) profile->SetOpenLevel(next);
      if (flow->LoadLevel()) ShowWindow("MenuPlay");
      else if (profile) profile->ShowLevelError(next);
    }
  } else if (name == "MenuFailed") {
    if (flow) flow->SetGameStatus(GameState::Map);
  } else if (name == "MenuPlay") {
    // Offered again by Replay once the level had ended: not played, the ended level gives way to the map.
    if (flow && (flow->gameStatus() == GameState::Win || flow->gameStatus() == GameState::GameOver))
      flow->SetGameStatus(GameState::Map);
  }
  // Play resumes by way of WaitAfterClose rather than directly. The test is on the status, not the
  // name, so any window closed over a paused game does this.
  if (flow && gameObject()->engine().activeScene() == "game" && flow->gameStatus() == GameState::Pause)
    flow->SetGameStatus(GameState::WaitAfterClose);
  Shot(&SoundBase::swish, 1);
  gameObject()->SetActive(false);
}

// A window not listed ignores the key: MenuPause, PreFailed and MenuComplete stay open until one
// of their own buttons or their animation ends them.
void AnimationManager::BackButton() {
  static constexpr std::string_view kClosedByBack[] = {"MenuPlay", "Settings", "BoostInfo", "GemsShop",
                                                       "LiveShop", "BoostShop", "Reward",   "SpinWheel"};
  for (std::string_view name : kClosedByBack)
    if (gameObject()->name == name) {
      CloseMenu();
      return;
    }
}

void AnimationManager::PlaySoundButton() { window_sounds::Click(); }
void AnimationManager::SwishSound() { Shot(&SoundBase::swish, 1); }

// ---- operations by name ------------------------------------------------------------

bool AnimationManager::OnMessage(std::string_view message) {
  // "Buy:Pack2" splits into op "Buy" and arg "Pack2". Without a colon the whole message is the op
  // and arg is empty.
  const size_t colon = message.find(':');
  const std::string_view op = message.substr(0, colon);
  const std::string_view arg = colon == std::string_view::npos ? std::string_view{} : message.substr(colon + 1);

  using Plain = void (AnimationManager::*)();
  static const std::map<std::string_view, Plain> plain = {
      {"CloseMenu", &AnimationManager::CloseMenu},     {"BackButton", &AnimationManager::BackButton},
      {"OnFinished", &AnimationManager::OnFinished},   {"Play", &AnimationManager::Play},
      {"Replay", &AnimationManager::Replay},           {"Next", &AnimationManager::Next},
      {"Home", &AnimationManager::Home},               {"BackToMap", &AnimationManager::BackToMap},
      {"BuyGems", &AnimationManager::BuyGems},         {"BuyLifeShop", &AnimationManager::BuyLifeShop},
      {"GoOnFailed", &AnimationManager::GoOnFailed},   {"GiveUp", &AnimationManager::GiveUp},
      {"WaitForGiveUp", &AnimationManager::WaitForGiveUp}, {"ShowAds", &AnimationManager::ShowAds},
      {"ShowGameOver", &AnimationManager::ShowGameOver},   {"SpinWheel", &AnimationManager::SpinWheel},
      {"ShowInfo", &AnimationManager::ShowInfo},       {"Info", &AnimationManager::Info},
      {"PlayTutorial", &AnimationManager::PlayTutorial}, {"GoRate", &AnimationManager::GoRate},
      {"PlaySoundButton", &AnimationManager::PlaySoundButton}, {"SwishSound", &AnimationManager::SwishSound},
  };
  // Purchase messages get the first look, but only without an argument; what they decline goes on
  // to the tables below.
  if (arg.empty() && HandlePurchaseMessage(op)) return true;
  // A name from this table sent with an argument does not match here and ends up reported as
  // unhandled.
  if (auto it = plain.find(op); it != plain.end() && arg.empty()) {
    (this->*(it->second))();
    return true;
  }

  using WithObject = void (AnimationManager::*)(engine::GameObject*);
  // Pairs a method with the way to find its object when the message names none. "Buy" has no
  // default, because only the sender knows which pack was meant.
  struct ObjectOp {
    WithObject call;
    std::function<engine::GameObject*(const AnimationManager&)> byDefault;
  };
  static const std::map<std::string_view, ObjectOp> withObject = {
      {"BuyLife", {&AnimationManager::BuyLife, [](const AnimationManager& m) { return m.Part("BuyLife"); }}},
      {"BuyFailed", {&AnimationManager::BuyFailed, [](const AnimationManager& m) { return m.Part("Buy"); }}},
      {"Buy", {&AnimationManager::Buy, [](const AnimationManager&) -> engine::GameObject* { return nullptr; }}},
      {"SoundOff", {&AnimationManager::SoundOff,
                    [](const AnimationManager& m) { return FindByPrefix(m.gameObject(), "soundOff"); }}},
      {"MusicOff", {&AnimationManager::MusicOff,
                    [](const AnimationManager& m) { return FindByPrefix(m.gameObject(), "musicOff"); }}},
  };
  if (auto it = withObject.find(op); it != withObject.end()) {
    engine::GameObject* target = arg.empty() ? it->second.byDefault(*this) : Part(arg);
    // Still answers true: the operation was recognised, and only its object is missing.
    if (!target) {
      engine::Log::Warning(std::string(message) + " on \"" + gameObject()->name + "\": no object to act on");
      return true;
    }
    (this->*(it->second.call))(target);
    return true;
  }

  if (op == "BuyBoost") {
    // "BuyBoost:Type,price,count"
    const std::string text(arg);
    // For "Bomb,5,3" the commas are at 4 and 6, giving type "Bomb", price "5" and count "3". With
    // fewer than two commas b is npos and the message is refused.
    const size_t a = text.find(','), b = a == std::string::npos ? a : text.find(',', a + 1);
    int price = 0, count = 0;
    bool ok = b != std::string::npos;
    BoostType type = BoostType::None;
    if (ok) {
      ok = false;
      // BoostType::None bounds the search, so it can't be bought itself.
      for (int t = 0; t < static_cast<int>(BoostType::None); ++t)
        if (BoostTypeName(static_cast<BoostType>(t)) == text.substr(0, a)) {
          type = static_cast<BoostType>(t);
          ok = true;
        }
      const std::string p = text.substr(a + 1, b - a - 1), c = text.substr(b + 1);
      ok = ok && std::from_chars(p.data(), p.data() + p.size(), price).ptr == p.data() + p.size() && !p.empty() &&
           std::from_chars(c.data(), c.data() + c.size(), count).ptr == c.data() + c.size() && !c.empty();
    }
    if (!ok) {
      engine::Log::Warning("BuyBoost wants \"BuyBoost:Type,price,count\", not \"" + std::string(message) + "\"");
      return true;
    }
    BuyBoost(type, price, count);
    return true;
  }
  return false;
}

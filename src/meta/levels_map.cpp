/*
 * Builds the level map and keeps its buttons in step with the stored stars and the moving view.
 * BuildLevelsMap creates the picture, path, buttons and figure, and only then sets IsGenerated,
 * without which Refresh does nothing. LateUpdate projects each level's world position onto the
 * canvas, then ClipUnderControls hides the buttons that fixed controls cover. A tap runs from
 * MapLevel::Click to OnLevelSelected, which raises LevelSelected for an open level and, unless
 * confirmation is on, sends the figure there; LevelReached follows its arrival. Stars are read and
 * written through one shared progress manager, from which the locks are worked out.
 */
#include "meta/levels_map.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "meta/init_script.h"
#include "meta/map_camera.h"
#include "meta/map_target_icon.h"
#include "meta/stored_keys.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"
#include "services/sound_base.h"

namespace {

// The last of a region's 20 levels stands 19 steps up: 1.2 + 19 · 0.9 = 18.3, still inside the
// region's 20 units. A larger step or more levels a region must keep that sum below kRegionHeight.
constexpr float kLevelStep = 0.9f;       // world units between levels of a region, upwards
constexpr float kRegionHeight = 20.0f;   // 20 levels a region
constexpr float kMapWidth = 7.2f;
constexpr float kButtonSize = 92;        // canvas units
constexpr float kTapTravel = 14;         // screen pixels of travel that make a press a drag
// Levels stand about 97 canvas units apart: a button's stars stay above the next button
// down, and the figure stands at its button's right, below the next button up.
constexpr engine::Vector2 kFigureOffset = {66, 8};
constexpr engine::Vector2 kFigureSize = {52, 72};
// One id per region from the bottom up, each completing a sprite name "map_<id>". BuildLevelsMap
// clamps the index to 9, so regions past the tenth repeat the last picture; that 9 has to follow a
// change in the list's length.
constexpr const char* kRegionIds[] = {"meadow", "forest", "beach", "desert", "snow",
                                      "volcano", "night", "candy", "underwater", "castle"};

constexpr float kTopMargin = 3;         // world units of picture above the last region's top

// Each region holds its 20 levels, from a little above its lower edge.
engine::Vector2 LevelPlace(int n) {
  // The sine runs on the level's number over the whole map, not within its region, so the path
  // does not break at a region's edge. Level 21 has k = 20, region 1 and place 0 in it: x = 2.1 ·
  // sin(11), about -2.1, and y = 20 + 1.2 = 21.2.
  const float k = static_cast<float>(n - 1);
  // NOLINTNEXTLINE(bugprone-integer-division): the whole number of regions below is meant
  const float region = static_cast<float>((n - 1) / 20), inRegion = static_cast<float>((n - 1) % 20);
  return {2.1f * std::sin(k * 0.55f), kRegionHeight * region + 1.2f + kLevelStep * inRegion};
}

}  // namespace

LevelsMap* LevelsMap::Instance = nullptr;
engine::EventOf<LevelReachedEventArgs> LevelsMap::LevelSelected;
engine::EventOf<LevelReachedEventArgs> LevelsMap::LevelReached;
std::shared_ptr<IMapProgressManager> LevelsMap::progress_;

std::string SettingsMapProgressManager::GetLevelKey(int level) { return StoredKeys::LevelStars(level); }
// A level without a stored count reads as 0 stars, which is also what keeps the level after it
// locked.
int SettingsMapProgressManager::LoadLevelStarsCount(int level) {
  return engine::Engine::Get().settings().GetInt(GetLevelKey(level), 0);
}
void SettingsMapProgressManager::SaveLevelStarsCount(int level, int starsCount) {
  engine::Engine::Get().settings().SetInt(GetLevelKey(level), starsCount);
}
// Removes the key instead of writing 0; LoadLevelStarsCount gives 0 either way.
void SettingsMapProgressManager::ClearLevelProgress(int level) {
  engine::Engine::Get().settings().DeleteKey(GetLevelKey(level));
}

// The settings-backed manager is made on first use, so an override set earlier is kept and no
// start-up call is needed.
IMapProgressManager& LevelsMap::Progress() {
  if (!progress_) progress_ = std::make_shared<SettingsMapProgressManager>();
  return *progress_;
}
// Passing null drops the current manager, and the next Progress() makes a settings-backed one
// again. Don't hold a reference from Progress() across this call: the manager behind it may be
// gone.
void LevelsMap::OverrideMapProgressManager(std::shared_ptr<IMapProgressManager> manager) {
  progress_ = std::move(manager);
}

// Only the level just before counts. With 3, 0 and 2 stars on levels 1 to 3, level 3 is locked but
// level 4 is open. Level 1 is open whatever is stored.
bool LevelsMap::IsLevelLocked(int number) {
  return number > 1 && Progress().LoadLevelStarsCount(number - 1) == 0;
}

void LevelsMap::Awake() { Instance = this; }
// Clears the pointer only while it is still this map's, so a map that took over before the old one
// was destroyed stays registered.
void LevelsMap::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
// Enabled before its buttons are built, the map has nothing to refresh; BuildLevelsMap refreshes
// it at the end. Later enables pick up stars won in the meantime.
void LevelsMap::OnEnable() {
  if (IsGenerated) Refresh();
}

MapLevel* LevelsMap::GetLevel(int number) const {
  for (const auto& ref : levelBtns)
    if (MapLevel* l = ref.get(); l && l->Number == number) return l;
  return nullptr;
}

void LevelsMap::UpdateButtons() {
  for (const auto& ref : levelBtns)
    if (MapLevel* l = ref.get()) l->UpdateState(Progress().LoadLevelStarsCount(l->Number), IsLevelLocked(l->Number));
}

// Brings the whole map up to date: buttons first, because the search below reads the IsLocked that
// UpdateButtons has just set, then the figure and the view on the highest open level.
void LevelsMap::Refresh() {
  if (!IsGenerated) return;
  UpdateButtons();
  MapLevel* highest = nullptr;
  for (const auto& ref : levelBtns)
    if (MapLevel* l = ref.get(); l && !l->IsLocked && (!highest || l->Number > highest->Number)) highest = l;
  if (highest && !highest->IsLocked) {
    PlaceCharacter(highest);
  } else {
    // Reached only when there is no open button at all, such as a map built for 0 levels; the
    // number logged is then 0.
    engine::Log::Info("Can't jump to locked level number " + std::to_string(highest ? highest->Number : 0) + ".");
  }
  // Movement left over in deltaV is cleared along with the jump, so that it does not carry on from
  // the new position.
  if (::MapCamera* cam = MapCamera.get()) {
    cam->deltaV = {};
    cam->SetPosition(highest ? highest->PathPivot : engine::Vector2{});
  }
  // Places the buttons for the new view at once instead of leaving them at their old positions
  // until the next frame.
  LateUpdate();
}

// Puts the figure at the level without a walk and without raising LevelReached. Waypoints count
// from 0 and levels from 1, hence Number - 1.
void LevelsMap::PlaceCharacter(MapLevel* level) {
  CharacterLevel = level;
  if (::WaypointsMover* mover = WaypointsMover.get()) mover->JumpTo(level->Number - 1);
}

// The common end of a jump and a walk: GoToLevel calls it directly when teleporting and from the
// mover's callback when walking.
void LevelsMap::Reached(MapLevel* level) {
  CharacterLevel = level;
  // Levels of the game itself have no scene of their own: only the subscribers hear of it.
  LevelReached.Raise(LevelReachedEventArgs{level->Number});
}

// Subscribers hear of open levels only. A locked number still goes on to GoToLevel, which logs and
// refuses it. With confirmation enabled the figure stays where it is, and moving it is left to a
// separate GoToLevel call.
void LevelsMap::OnLevelSelected(int number) {
  if (LevelSelected.size() > 0 && !IsLevelLocked(number)) LevelSelected.Raise(LevelReachedEventArgs{number});
  if (GetIsConfirmationEnabled()) return;
  GoToLevel(number);
}

// Does nothing without a map. Teleporting places the figure and raises LevelReached before
// returning; walking returns at once and raises it on arrival, so callers can't count on the event
// having happened.
void LevelsMap::GoToLevel(int number) {
  LevelsMap* map = Instance;
  if (!map) return;
  MapLevel* level = map->GetLevel(number);
  const bool locked = IsLevelLocked(number);
  if (map->TranslationType == ::TranslationType::Teleportation) {
    if (locked || !level) {
      engine::Log::Info("Can't jump to locked level number " + std::to_string(number) + ".");
      return;
    }
    map->PlaceCharacter(level);
    map->Reached(level);
    return;
  }
  if (locked || !level) {
    engine::Log::Info("Can't go to locked level number " + std::to_string(number) + ".");
    return;
  }
  ::WaypointsMover* mover = map->WaypointsMover.get();
  if (!mover) return;
  // The walk ends some frames later, when the map or the button may already be destroyed. The
  // callback therefore holds Refs and checks both, not raw pointers.
  engine::Ref<MapLevel> target(level);
  engine::Ref<LevelsMap> owner(map);
  mover->MoveTo(number - 1, [owner, target] {
    if (owner.get() && target.get()) owner.get()->Reached(target.get());
  });
}

// Stores a won level's stars. Counts outside 1 to 3 are refused, since a stored 0 would lock the
// next level again.
void LevelsMap::CompleteLevel(int number, int starsCount) {
  if (IsLevelLocked(number)) {
    engine::Log::Info("Can't complete locked level " + std::to_string(number) + ".");
    return;
  }
  if (starsCount < 1 || starsCount > 3) {
    engine::Log::Info("Can't complete level " + std::to_string(number) + ". Invalid stars count " +
                      std::to_string(starsCount) + ".");
    return;
  }
  const int old = Progress().LoadLevelStarsCount(number);
  // Keeps the best result: with 3 stars stored, a replay that earns 1 writes 3 again.
  Progress().SaveLevelStarsCount(number, std::max(old, starsCount));
  // Updates the buttons only, which also unlocks the next level's; a full Refresh would move the
  // figure and the view as well.
  if (Instance) Instance->UpdateButtons();
}

// The number of levels is taken from the current map's buttons, so without a map nothing is
// cleared. It relies on the buttons being numbered 1 to count without gaps, as BuildLevelsMap
// makes them. The Refresh afterwards finds only level 1 open.
void LevelsMap::ClearAllProgress() {
  const int count = Instance ? static_cast<int>(Instance->levelBtns.size()) : 0;
  for (int n = 1; n <= count; ++n) Progress().ClearLevelProgress(n);
  if (Instance) Instance->Refresh();
}

void LevelsMap::LateUpdate() {
  engine::Engine& e = gameObject()->engine();
  engine::Camera* cam = engine::Camera::main();
  engine::Canvas* c = canvas.get();
  if (!cam || !c) return;
  const engine::Vector2 screen = e.screenSize();
  const float k = c->ScaleFor(screen);
  // Without a positive scale a screen point can't be turned into canvas units, so the old
  // positions are kept for this frame.
  if (k <= 0) return;
  for (const auto& ref : levelBtns) {
    MapLevel* l = ref.get();
    if (!l) continue;
    const engine::Vector3 s = cam->WorldToScreenPoint({l->PathPivot.x, l->PathPivot.y, 0});
    const engine::Vector2 u = c->FromScreen({s.x, s.y}, screen);
    l->transform().localPosition = {u.x, u.y, 0};
  }
  // Has to follow the loop above: it compares the buttons' rectangles at the positions just set
  // with those of the controls.
  ClipUnderControls(screen);
  engine::Image* f = figure.get();
  ::WaypointsMover* mover = WaypointsMover.get();
  if (f && mover) {
    const engine::Vector3 p = mover->transform().position();
    const engine::Vector3 s = cam->WorldToScreenPoint({p.x, p.y, 0});
    // Beside its button rather than on top, where it would cover the next level's.
    const engine::Vector2 u = c->FromScreen({s.x, s.y}, screen);
    f->transform().localPosition = {u.x + kFigureOffset.x, u.y + kFigureOffset.y, 0};
  }
}

namespace {

// Rectangles that merely touch do not overlap: with widths of 10 at x = 0 and x = 10, the test 10
// < 0 + 10 fails.
bool Overlap(engine::Rect a, engine::Rect b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Whether an element puts anything on the screen. Fully transparent images, empty labels and other
// kinds of element, such as a button without its face, hide nothing and so don't count as
// controls.
bool Drawn(const engine::UiElement& e) {
  if (const auto* image = dynamic_cast<const engine::Image*>(&e)) return image->color.a > 0;
  if (const auto* label = dynamic_cast<const engine::TextLabel*>(&e)) return !label->text.empty() && label->color.a > 0;
  return false;
}

}  // namespace

// The fixed controls: what the canvases between the map's buttons and the windows draw (the
// map's own buttons, the lives bar, the wheel's button), a backdrop over the whole screen aside.
// Their canvases are looked for again when objects come or go, or the screen changes size.
void LevelsMap::ClipUnderControls(engine::Vector2 screen) {
  engine::Engine& e = gameObject()->engine();
  engine::Canvas* own = canvas.get();
  engine::Camera* cam = engine::Camera::main();
  if (!own || !cam) return;
  const bool screenChanged = screen.x != clip_.screen.x || screen.y != clip_.screen.y;
  // Going through every object is kept for these cases; the number of objects serves as the sign
  // that some came or went. Other frames reuse the canvases found before.
  if (!clip_.found || screenChanged || e.objects().size() != clip_.objects) {
    clip_.found = true;
    clip_.objects = e.objects().size();
    clip_.canvases.clear();
    // The order assumed for the windows when "CanvasGlobal" has no canvas to read it from.
    int windowsOrder = 10;
    if (engine::GameObject* windows = e.Find("CanvasGlobal"))
      if (auto* c = windows->GetComponent<engine::Canvas>()) windowsOrder = c->sortingOrder;
    for (const auto& o : e.objects()) {
      if (o->destroyed()) continue;
      auto* c = o->GetComponent<engine::Canvas>();
      // Strictly between the two: with the map's buttons at 1 and the windows at 10, the bottom
      // buttons' canvas at 2 is taken, while the map's own canvas and the windows are not.
      if (c && c != own && c->sortingOrder > own->sortingOrder && c->sortingOrder < windowsOrder)
        clip_.canvases.emplace_back(c);
    }
  }
  bool changed = screenChanged;
  {
    std::vector<engine::Rect> controls;
    for (const auto& ref : clip_.canvases) {
      engine::Canvas* c = ref.get();
      // The list keeps canvases that are switched off, so whether one is showing is asked anew
      // every frame.
      if (!c || !c->isActiveAndEnabled()) continue;
      std::vector<engine::UiElement*> parts;
      c->gameObject()->GetComponentsInChildren(parts);
      for (const engine::UiElement* part : parts) {
        // A part that belongs to a canvas nested in this one is skipped here; it counts only if
        // its own canvas is in the list.
        if (!part->enabled() || !Drawn(*part) || part->canvas() != c) continue;
        const engine::Rect r = part->ScreenRect(screen);
        // A backdrop as large as the screen would overlap every level button and hide the whole
        // map; an empty rectangle covers nothing.
        if (r.w <= 0 || r.h <= 0 || (r.w >= screen.x && r.h >= screen.y)) continue;
        controls.push_back(r);
      }
    }
    changed = changed || controls.size() != clip_.controls.size() ||
              !std::equal(controls.begin(), controls.end(), clip_.controls.begin(), [](engine::Rect a, engine::Rect b) {
                return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
              });
    clip_.controls = std::move(controls);
  }
  (void)changed;  // the buttons move with the view and the figure's walk: clipped again every frame
  clip_.screen = screen;
  for (const auto& ref : levelBtns) {
    MapLevel* l = ref.get();
    engine::Button* b = l ? l->button.get() : nullptr;
    if (!b) continue;
    // The button's own rectangle, whether or not it is clipped now (its size stays).
    const engine::Rect r = b->ScreenRect(screen);
    bool under = false;
    for (const engine::Rect& c : clip_.controls) under = under || Overlap(r, c);
    l->SetClipped(under);
  }
}

void MapLevel::SetClipped(bool clipped) {
  // Returns early only when the button is neither clipped now nor was before. A button that stays
  // clipped goes through the search below on every call.
  if (!clipped && !clipped_) return;
  clipped_ = clipped;
  if (clipped) {
    // Looked over again each time: a part switched on while the button is clipped (the goal
    // badge, shown a moment after the level's file is read) is hidden with the rest.
    std::vector<engine::UiElement*> parts;
    gameObject()->GetComponentsInChildren(parts, true);
    for (engine::UiElement* part : parts)
      if (part->enabled()) {
        part->SetEnabled(false);
        // Only parts switched off here are remembered, so unclipping does not turn on one that was
        // already off for a reason of its own, such as a goal badge still waiting for its level
        // file.
        hidden_.emplace_back(part);
      }
  } else {
    for (auto& part : hidden_)
      if (engine::UiElement* p = part.get()) p->SetEnabled(true);
    hidden_.clear();
  }
}

// Shows a star count and lock state handed in by the caller; nothing is read from the store here.
// Without a map the separate stars are shown, not the solid picture.
void MapLevel::UpdateState(int stars, bool locked) {
  StarsCount = stars;
  const bool solid = LevelsMap::Instance && LevelsMap::Instance->StarsType == ::StarsType::Solid;
  const bool starsShown = !LevelsMap::Instance || LevelsMap::Instance->StarsEnabled;
  if (engine::GameObject* o = StarsHoster.get()) o->SetActive(starsShown && !solid);
  if (engine::GameObject* o = SolidStarsHoster.get()) o->SetActive(starsShown && solid);
  engine::Image* singles[3] = {Star1.get(), Star2.get(), Star3.get()};
  // The separate stars add up, while the solid pictures exclude each other: for 2 stars Star1 and
  // Star2 are on, and of the four pictures only SolidStars[2].
  for (int i = 0; i < 3; ++i)
    if (singles[i]) singles[i]->gameObject()->SetActive(stars > i);
  for (int i = 0; i < 4; ++i)
    if (engine::Image* img = SolidStars[i].get()) img->gameObject()->SetActive(stars == i);
  IsLocked = locked;
  if (engine::Image* lock = Lock.get()) lock->gameObject()->SetActive(locked);
  if (engine::Image* f = face.get()) f->sprite = locked ? "map_level_locked" : "map_level_open";
  if (engine::Button* b = button.get()) b->interactable = !locked;
}

// Scales the button under the pointer: ClickScale while pressed, OverScale while hovered, 1
// otherwise and on the frame of release.
void MapLevel::Update() {
  if (!LevelsMap::GetIsClickEnabled() || !button) return;
  engine::Engine& e = gameObject()->engine();
  const engine::Input& input = e.input;
  const engine::Rect r = button->ScreenRect(e.screenSize());
  const engine::Vector2 p = input.mousePosition();
  // Being inside the rectangle is not enough: ElementAt must name this button, so one lying under
  // a window or another control does not react.
  const bool over = p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h &&
                    input.ElementAt(p) == button.get();
  float want = 1;
  if (over) want = input.GetMouseButton() ? ClickScale : OverScale;
  if (input.GetMouseButtonUp()) want = 1;
  scale_ = want;
  transform().localScale = {scale_, scale_, 1};
}

// Update does not run while the button is disabled, so a hover or press scale would otherwise
// still be there when the map is shown again.
void MapLevel::OnDisable() {
  scale_ = 1;
  transform().localScale = {1, 1, 1};
}

void MapLevel::Click() {
  if (!LevelsMap::GetIsClickEnabled()) return;
  LevelsMap* map = LevelsMap::Instance;
  // A press that turned into a drag of the map is no tap.
  if (map && map->MapCamera && map->MapCamera->travel() > kTapTravel) return;
  scale_ = 1;
  transform().localScale = {1, 1, 1};
  if (IsLocked) return;
  if (SoundBase* s = SoundBase::Instance) s->PlayShot(s->click);
  // The buttons stand on the map, not on the interface: while the event is raised only
  // the windows above the map count as interface.
  engine::Canvas* c = map ? map->canvas.get() : nullptr;
  // The earlier value is put back after the event rather than a plain true, so a canvas that was
  // not receiving input stays that way.
  const bool receives = c && c->receivesInput;
  if (c) c->receivesInput = false;
  LevelsMap::OnLevelSelected(Number);
  if (c) c->receivesInput = receives;
}

// The number in an object name, or 0 when the name is not "Level" followed by digits alone:
// "Level12" gives 12, while "Level", "Level1a" and "LevelsMap" give 0.
int LevelNumberOfName(const std::string& name) {
  if (name.rfind("Level", 0) != 0 || name.size() == 5) return 0;
  int n = 0;
  for (size_t i = 5; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    n = n * 10 + (name[i] - '0');
  }
  return n;
}

void MapLevelNumber::OnEnable() {
  // The label sits two levels below its button.
  engine::GameObject* o = gameObject()->parent();
  o = o ? o->parent() : nullptr;
  if (!o) return;
  if (auto* label = gameObject()->GetComponent<engine::TextLabel>()) {
    // The text comes from the grandparent's name, as in Level12 / NumberHolder / Number. Renaming
    // the button object or changing this nesting changes or loses the number shown.
    const int n = LevelNumberOfName(o->name);
    if (n > 0) label->text = std::to_string(n);
  }
}

namespace {

// Opens a window of the profile's menu canvas by name.
void OpenWindow(const engine::Ref<InitScript>& profile, const char* name) {
  // The Ref and the canvas are checked at each tap, as the buttons may be pressed with no profile
  // or menu canvas there. Only direct children of the canvas are searched.
  engine::GameObject* canvas = profile ? profile->menuCanvas.get() : nullptr;
  if (!canvas) return;
  if (SoundBase* s = SoundBase::Instance) s->PlayShot(s->click);
  for (engine::GameObject* w : canvas->children())
    if (w->name == name && !w->destroyed()) {
      w->SetActive(true);
      return;
    }
  engine::Log::Warning(std::string("No window \"") + name + "\" to open from the map");
}

void MapButton(engine::Engine& e, engine::GameObject* parent, const char* name, const char* sprite,
               engine::Vector2 at, std::function<void()> click) {
  auto* o = e.CreateObject(name, parent);
  o->transform().localPosition = {at.x, at.y, 0};
  auto* face = o->AddComponent<engine::Image>();
  face->sprite = "ui_button_round";
  face->size = {96, 96};
  // Neither the face nor the icon takes the pointer, leaving the press to the Button added to the
  // same object below.
  face->raycastTarget = false;
  auto* iconObject = e.CreateObject("Icon", o);
  auto* icon = iconObject->AddComponent<engine::Image>();
  icon->sprite = sprite;
  icon->size = {62, 62};
  icon->raycastTarget = false;
  auto* button = o->AddComponent<engine::Button>();
  button->size = {96, 96};
  button->onClick.push_back(std::move(click));
}

}  // namespace

// Builds the map under `parent` for levels 1 to `levels`. `profile` may be null: the map's own
// buttons then do nothing.
LevelsMap* BuildLevelsMap(engine::Engine& e, engine::GameObject* parent, int levels, InitScript* profile) {
  auto* map = parent->AddComponent<LevelsMap>();
  // Set here as well as in Awake, so that the pointer is right for the rest of the build, whose
  // Refresh reads the map's star settings through it.
  LevelsMap::Instance = map;
  map->Count = levels;
  // Rounds up to whole regions: 20 levels give 39 / 20 = 1, 21 give 40 / 20 = 2. No levels still
  // give one region, so there is a picture to show.
  const int regionCount = std::max(1, (levels + 19) / 20);
  const float height = kRegionHeight * static_cast<float>(regionCount) + kTopMargin;

  // The picture: one backdrop per region, each shown once the view first rises to it.
  auto* world = e.CreateObject("MapWorld", parent);
  std::vector<engine::Ref<engine::GameObject>> sections;
  for (int r = 0; r < regionCount; ++r) {
    auto* section = e.CreateObject("MapLocation" + std::to_string(r + 1), world, r == 0);
    section->transform().localPosition = {0, kRegionHeight * (static_cast<float>(r) + 0.5f), 1};
    section->transform().localScale = {1, kRegionHeight / 16.0f, 1};
    section->AddComponent<engine::SpriteRenderer>(std::string("map_") + kRegionIds[std::min(r, 9)], -10);
    sections.push_back(section);
  }
  // Above the last region, more of its scenery.
  auto* top = e.CreateObject("MapTop", world);
  // Centred 8 units above the last region's top, at y = 28 for a single region. Its order of -11
  // puts it behind the regions' -10 wherever the two meet.
  top->transform().localPosition = {0, height - kTopMargin + 8, 1};
  // Mirrored, so its sky meets the sky at the region's top.
  top->AddComponent<engine::SpriteRenderer>(std::string("map_") + kRegionIds[std::min(regionCount - 1, 9)], -11)
      ->flipY = true;
  // Pushed in level order, so that waypoint n - 1 is level n; PlaceCharacter and GoToLevel rely on
  // this.
  for (int n = 1; n <= levels; ++n) map->path.waypoints.push_back(LevelPlace(n));
  // The path: stones along the curve between the levels.
  auto* stones = e.CreateObject("PathStones", world);
  for (int i = 0; i + 1 < map->path.Count(); ++i) {
    const float length = map->path.SegmentLength(i);
    // Splits the segment into steps of about 0.3 units and leaves both ends free for the buttons:
    // a length of 1.0 gives count 3 and stones at 1/3 and 2/3. Below 0.6 there is one step and no
    // stone.
    const int count = std::max(1, static_cast<int>(length / 0.3f));
    for (int k = 1; k < count; ++k) {
      const engine::Vector2 p = map->path.At(static_cast<float>(i) + static_cast<float>(k) / static_cast<float>(count));
      auto* stone = e.CreateObject("Stone", stones);
      stone->transform().localPosition = {p.x, p.y, 0.5f};
      stone->AddComponent<engine::SpriteRenderer>("map_stone", -5);
    }
  }
  auto* character = e.CreateObject("Character", world);
  auto* mover = character->AddComponent<WaypointsMover>();
  // The mover points at the map's own path, so the map must stay alive as long as the mover uses
  // it.
  mover->path = &map->path;
  map->WaypointsMover = mover;

  // The buttons ride on their own canvas, under the windows, following the picture.
  auto* canvasObject = e.CreateObject("MapCanvas", parent);
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->sortingOrder = 1;
  canvas->scrolls = true;
  map->canvas = canvas;
  for (int n = 1; n <= levels; ++n) {
    auto* o = e.CreateObject("Level" + std::to_string(n), canvasObject);
    auto* level = o->AddComponent<MapLevel>();
    level->Number = n;
    level->PathPivot = LevelPlace(n);
    level->normalSize = kButtonSize;
    auto* face = o->AddComponent<engine::Image>();
    face->sprite = "map_level_locked";
    face->size = {kButtonSize, kButtonSize};
    face->raycastTarget = false;
    auto* button = o->AddComponent<engine::Button>();
    button->size = {kButtonSize, kButtonSize};
    engine::Ref<MapLevel> owner(level);
    button->onClick.push_back([owner] {
      if (MapLevel* l = owner.get()) l->Click();
    });
    level->face = face;
    level->button = button;
    auto* holder = e.CreateObject("NumberHolder", o);
    auto* numberObject = e.CreateObject("Number", holder);
    numberObject->transform().localPosition = {0, 4, 0};
    auto* number = numberObject->AddComponent<engine::TextLabel>();
    number->size = {kButtonSize, 60};
    number->fontSize = n < 100 ? 40 : 33;
    number->outlineColor = {0.05f, 0.1f, 0.3f, 1};
    // Added after the TextLabel, because its OnEnable looks for the label on the same object.
    numberObject->AddComponent<MapLevelNumber>();
    // The goal badge on the button's left rim, clear of a three-digit number, the padlock and the stars;
    // it shows once the level's file has been read.
    auto* goalObject = e.CreateObject("TargetIcon", o);
    goalObject->transform().localPosition = {-56, 4, 0};
    auto* goal = goalObject->AddComponent<engine::Image>();
    goal->size = {34, 34};
    goal->raycastTarget = false;
    goal->SetEnabled(false);
    goalObject->AddComponent<MapTargetIcon>()->targetSprite = {"map_goal_score", "map_goal_collect",
                                                               "map_goal_ingredient", "map_goal_blocks",
                                                               "map_goal_time"};
    auto* lockObject = e.CreateObject("Lock", o);
    lockObject->transform().localPosition = {32, -32, 0};
    auto* lock = lockObject->AddComponent<engine::Image>();
    lock->sprite = "map_lock";
    lock->size = {40, 40};
    lock->raycastTarget = false;
    level->Lock = lock;
    auto* starsHoster = e.CreateObject("StarsHoster", o);
    level->StarsHoster = starsHoster;
    engine::Ref<engine::Image>* singles[3] = {&level->Star1, &level->Star2, &level->Star3};
    for (int i = 0; i < 3; ++i) {
      auto* s = e.CreateObject("Star" + std::to_string(i + 1), starsHoster);
      // The stars stand at x = -26, 0 and 26, the middle one 5 units lower, which makes a shallow
      // arc under the button.
      s->transform().localPosition = {-26.0f + 26.0f * static_cast<float>(i), i == 1 ? -41.0f : -36.0f, 0};
      auto* img = s->AddComponent<engine::Image>();
      img->sprite = "ui_star_full";
      img->size = {28, 28};
      img->raycastTarget = false;
      *singles[i] = img;
    }
    auto* solidHoster = e.CreateObject("SolidStarsHoster", o);
    level->SolidStarsHoster = solidHoster;
    // Four pictures, for 0 to 3 stars: the index is the star count that UpdateState compares with.
    for (int i = 0; i < 4; ++i) {
      auto* s = e.CreateObject("SolidStars" + std::to_string(i), solidHoster);
      s->transform().localPosition = {0, -38, 0};
      auto* img = s->AddComponent<engine::Image>();
      img->sprite = "map_stars_" + std::to_string(i);
      img->size = {80, 28};
      img->raycastTarget = false;
      level->SolidStars[i] = img;
    }
    map->levelBtns.push_back(level);
  }
  // The figure is drawn over the buttons, standing beside its level's.
  auto* figureObject = e.CreateObject("CharacterFigure", canvasObject);
  auto* figure = figureObject->AddComponent<engine::Image>();
  figure->sprite = "map_character";
  figure->size = kFigureSize;
  figure->raycastTarget = false;
  map->figure = figure;

  // The map's own buttons, along the bottom: settings, the wheel's place, lives, gems.
  auto* buttonsObject = e.CreateObject("MapButtons", parent);
  auto* buttonsCanvas = buttonsObject->AddComponent<engine::Canvas>();
  // Above the level buttons' 1, which is what makes ClipUnderControls treat these buttons as fixed
  // controls. It has to stay below the windows' order as well.
  buttonsCanvas->sortingOrder = 2;
  const engine::Ref<InitScript> player(profile);
  MapButton(e, buttonsObject, "MapSettings", "ui_sound", {-280, -575}, [player] { OpenWindow(player, "Settings"); });
  // The daily wheel's button goes here.
  e.CreateObject("WheelButtonPlace", buttonsObject)->transform().localPosition = {-150, -575, 0};
  // The life shop opens only while lives are missing; at the cap the tap does nothing, not even
  // the click sound. GetLife also cuts and stores lives above the cap.
  MapButton(e, buttonsObject, "MapLives", "ui_heart", {150, -575}, [player] {
    if (player && player->GetLife() < player->CapOfLife) OpenWindow(player, "LiveShop");
  });
  MapButton(e, buttonsObject, "MapGems", "ui_gem", {280, -575}, [player] { OpenWindow(player, "GemsShop"); });

  if (engine::Camera* cam = engine::Camera::main()) {
    if (auto* mapCamera = cam->gameObject()->GetComponent<MapCamera>()) {
      // The view's limits: x from -3.6 to 3.6, and y from 0 to 20 units a region plus the 3 of the
      // top margin, so 43 for two regions.
      mapCamera->Bounds = {-kMapWidth / 2, 0, kMapWidth, height};
      mapCamera->mapCanvas = canvas;
      mapCamera->mapLocations = sections;
      map->MapCamera = mapCamera;
    }
  }
  // Set only once everything exists, since Refresh and OnEnable rely on it. A map built while
  // inactive skips the Refresh here and gets it from OnEnable when first shown.
  map->IsGenerated = true;
  if (map->isActiveAndEnabled()) map->Refresh();
  return map;
}

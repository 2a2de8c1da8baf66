/*
 * Shows the levels as a grid of buttons, hides the rows that do not fit its area, and turns taps
 * into the map's level-selected event. The builder makes one entry per level; enabling the list
 * then reads stars and locks from the settings, so progress made since it was last shown appears.
 * Scrolling changes a single offset, from which Layout works out where each button stands. Update
 * tells taps from drags, and Select relies on that when a button's click arrives.
 */
#include "meta/level_list.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "meta/levels_map.h"
#include "meta/stored_keys.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "services/sound_base.h"

namespace {

constexpr float kButtonSize = 124;
constexpr float kColumnStep = 130;
constexpr float kDragStart = 14;  // canvas units of travel that turn a tap into a scroll


}  // namespace

// Missing stars read as 0, so on a new profile every level above 1 is locked.
bool IsLevelLocked(int number) {
  if (number <= 1) return false;
  return engine::Engine::Get().settings().GetInt(StoredKeys::LevelStars(number - 1), 0) == 0;
}

void LevelList::OnEnable() {
  auto& settings = gameObject()->engine().settings();
  int highestOpen = 1;
  for (Entry& entry : entries) {
    entry.locked = IsLevelLocked(entry.number);
    const int stars = std::clamp(settings.GetInt(StoredKeys::LevelStars(entry.number), 0), 0, 3);
    // With stars on levels 1 to 3, level 4 is the highest open one, and the list scrolls to its
    // row.
    if (!entry.locked) highestOpen = std::max(highestOpen, entry.number);
    if (entry.button) entry.button->interactable = !entry.locked;
    if (entry.face)
      entry.face->color = entry.locked ? engine::Color{0.62f, 0.6f, 0.68f, 0.45f} : engine::Color::White();
    for (int i = 0; i < 3; ++i) {
      engine::Image* star = entry.stars[i].get();
      if (!star) continue;
      star->sprite = i < stars ? "ui_star_full" : "ui_star_empty";
      star->SetEnabled(!entry.locked);
    }
  }
  dragging_ = dragged_ = false;
  ScrollTo(highestOpen);
}

float LevelList::MaxScroll() const {
  // Rounds up so that a part-filled last row can be reached: 30 levels in 4 columns give 8 rows,
  // 1200 units high, which leaves 200 to scroll in an area of 1000. A list shorter than its area
  // stays at 0.
  const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
  return std::max(0.0f, static_cast<float>(rows) * rowHeight - (top - bottom));
}

// A row already in full view leaves the scroll alone. With 100 levels, number 50 is in row 12,
// counted from 0, with its top at 1800; from scroll 0 the offset becomes 1650.
void LevelList::ScrollTo(int number) {
  const int row = (number - 1) / columns;
  const float rowTop = static_cast<float>(row) * rowHeight;
  const float visible = top - bottom;
  // Keep the row inside the area, a little below its upper edge where it can.
  if (rowTop < scroll_ || rowTop + rowHeight > scroll_ + visible) scroll_ = rowTop - rowHeight;
  scroll_ = std::clamp(scroll_, 0.0f, MaxScroll());
  Layout();
}

void LevelList::Layout() {
  for (size_t i = 0; i < entries.size(); ++i) {
    Entry& entry = entries[i];
    engine::GameObject* o = entry.object.get();
    if (!o) continue;
    const int row = static_cast<int>(i) / columns, col = static_cast<int>(i) % columns;
    // Centres the columns on 0: four of them stand at -195, -65, 65 and 195.
    const float x = (static_cast<float>(col) - static_cast<float>(columns - 1) / 2) * kColumnStep;
    // At scroll 0 the first row is centred at 325 and the sixth at -425; the seventh, at -575,
    // would reach down to -637 and is hidden.
    const float y = top - rowHeight * (static_cast<float>(row) + 0.5f) + scroll_;
    o->transform().localPosition = {x, y, 0};
    // Only rows wholly inside the area are shown: nothing hangs over the header.
    const bool inside = y + kButtonSize / 2 <= top && y - kButtonSize / 2 >= bottom;
    if (o->activeSelf() != inside) o->SetActive(inside);
  }
}

void LevelList::Update() {
  engine::Engine& e = gameObject()->engine();
  engine::Canvas* c = canvas.get();
  if (!c) return;
  const engine::Input& input = e.input;
  const engine::Vector2 screen = e.screenSize();
  const float k = c->ScaleFor(screen);
  if (k <= 0) return;
  const float y = (input.mousePosition().y - screen.y / 2) / k;  // canvas units from the centre
  if (input.GetMouseButtonDown()) {
    dragged_ = false;
    // A press on a window over the list is the window's.
    engine::UiElement* under = input.ElementAt(input.mousePosition());
    dragging_ = y <= top && y >= bottom && (!under || under->canvas() == c);
    lastY_ = y;
    travel_ = 0;
    return;
  }
  if (dragging_ && input.GetMouseButton()) {
    const float dy = y - lastY_;
    lastY_ = y;
    // Adds up travel in both directions, so moving back and forth counts as a drag even when it
    // ends where it began.
    travel_ += std::fabs(dy);
    if (travel_ >= kDragStart) dragged_ = true;
    if (dragged_ && dy != 0) {
      // Rows follow the pointer upwards as the offset grows. Travel from before the threshold is
      // not made up.
      scroll_ = std::clamp(scroll_ + dy, 0.0f, MaxScroll());
      Layout();
    }
  }
  // Only the hold ends here. dragged_ stays set until the next press, so Select can still refuse a
  // click that comes with the release.
  if (!input.GetMouseButton()) dragging_ = false;
}

void LevelList::Select(int number) {
  if (dragged_ || IsLevelLocked(number)) return;
  if (SoundBase* s = SoundBase::Instance) s->PlayShot(s->click);
  // The list stands where the map will be: a tap on it is a tap on the map, not on the
  // interface, so while the event is raised only the windows above it count as interface.
  engine::Canvas* c = canvas.get();
  const bool receives = c && c->receivesInput;
  if (c) c->receivesInput = false;
  LevelsMap::LevelSelected.Raise(LevelReachedEventArgs{number});
  if (c) c->receivesInput = receives;
}

LevelList* BuildLevelList(engine::Engine& e, engine::GameObject* parent, int levels) {
  auto* canvasObject = e.CreateObject("LevelListCanvas", parent);
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->sortingOrder = 1;  // under the windows of the global menu canvas

  auto* background = canvasObject->AddComponent<engine::Image>();
  background->size = {1400, 1400};
  background->color = {0.2f, 0.3f, 0.42f, 1};
  background->raycastTarget = false;

  auto* header = e.CreateObject("Header", canvasObject);
  header->transform().localPosition = {0, 570, 0};
  auto* title = header->AddComponent<engine::TextLabel>();
  title->size = {600, 80};
  title->text = "Choose a level";
  title->fontSize = 52;
  title->color = {1.0f, 0.9f, 0.5f, 1};
  title->outlineColor = {0.1f, 0.12f, 0.25f, 1};

  auto* list = canvasObject->AddComponent<LevelList>();
  list->canvas = canvas;
  // The click handlers hold this reference instead of a bare pointer and do nothing once the list
  // is gone.
  engine::Ref<LevelList> owner(list);
  for (int n = 1; n <= levels; ++n) {
    auto* o = e.CreateObject("Level" + std::to_string(n), canvasObject);
    auto* face = o->AddComponent<engine::Image>();
    face->sprite = "ui_button_round";
    face->size = {kButtonSize, kButtonSize};
    face->raycastTarget = false;
    auto* button = o->AddComponent<engine::Button>();
    button->size = {kButtonSize, kButtonSize};
    button->onClick.push_back([owner, n] {
      if (LevelList* l = owner.get()) l->Select(n);
    });
    auto* numberObject = e.CreateObject("Number", o);
    numberObject->transform().localPosition = {0, 6, 0};
    auto* number = numberObject->AddComponent<engine::TextLabel>();
    number->size = {kButtonSize, 70};
    number->text = std::to_string(n);
    number->fontSize = 46;
    number->outlineColor = {0.08f, 0.2f, 0.2f, 1};
    // Star pictures and the real lock state are not set here; OnEnable fills them in.
    LevelList::Entry entry{n, o, button, face, {}, true};
    for (int i = 0; i < 3; ++i) {
      auto* starObject = e.CreateObject("Star" + std::to_string(i + 1), o);
      starObject->transform().localPosition = {-36.0f + 36.0f * static_cast<float>(i), -60, 0};
      auto* star = starObject->AddComponent<engine::Image>();
      star->size = {38, 38};
      star->raycastTarget = false;
      entry.stars[i] = star;
    }
    list->entries.push_back(entry);
  }
  return list;
}

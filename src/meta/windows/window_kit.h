#pragma once
// The shared look of the pop-up windows: a framed panel with its title
// ribbon, wide and round buttons, labels and icons, all in canvas units of the
// 720 × 1280 reference canvas. The canvas scales with the screen's height, so
// a 9:21 screen shows only about 548 units across: panels stay kPanelWidth
// wide and everything in them fits on every screen from 9:16 to 9:21.
//
// A button is an object named for what it does. Clicking it sends its message
// (by default its own name) to its window, the nearest object above it that
// carries an AnimationManager, so AnimationManager::OnMessage runs the
// operation of that name ("CloseMenu", "Play", "Buy:Pack2", …).
#include <functional>
#include <string>
#include <string_view>

#include "platform/math.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

namespace window_kit {

inline constexpr float kPanelWidth = 520;
inline constexpr engine::Vector2 kWideButton = {230, 82};
inline constexpr float kRoundButton = 100;
inline constexpr float kCloseButton = 72;
/// Width of an offer row inside a panel.
inline constexpr float kRowWidth = 450;

enum class Tint { Green, Orange, Blue };

/// A closed window named `name` under `canvas`, with its AnimationManager (a
/// short pop when shown), a panel `height` units tall named "Panel" and the
/// title ribbon "Title" (an image and the label reading `title`) across the
/// panel's top edge. Content goes directly under the returned object; its
/// origin is the panel's centre.
engine::GameObject* Window(engine::Engine& e, engine::GameObject* canvas, std::string_view name,
                           std::string_view title, float height);

/// The y of the panel's top edge for a window of `height` (content starts below about top − 90).
constexpr float PanelTop(float height) { return height / 2; }

/// The y of a window's gem plate (BuildGemBalance): just above its title ribbon.
constexpr float GemPlateY(float height) { return PanelTop(height) + 76; }

/// The window a part belongs to: the nearest object from `part` up that carries an AnimationManager.
engine::GameObject* WindowOf(engine::GameObject* part);

/// A wide pill button named `name` at `at` (relative to `parent`), reading
/// `caption` in its child "Text". Clicking sends `message` (empty: `name`) to
/// its window.
engine::GameObject* WideButton(engine::Engine& e, engine::GameObject* parent, std::string_view name,
                               std::string_view caption, engine::Vector2 at, Tint tint = Tint::Green,
                               engine::Vector2 size = kWideButton, std::string_view message = {});

/// A round button named `name` showing `sprite`; clicking sends `message` (empty: `name`).
engine::GameObject* IconButton(engine::Engine& e, engine::GameObject* parent, std::string_view name,
                               std::string_view sprite, engine::Vector2 at, float diameter = kRoundButton,
                               std::string_view message = {});

/// The red "Close" button in the panel's top-right corner of a window made by
/// Window(); it sends "CloseMenu".
engine::GameObject* CloseButton(engine::Engine& e, engine::GameObject* window, float height);

/// Makes `o` pressable over `size`: clicking sends `message` (empty: the object's
/// name) to its window. Pictures and labels under `o` must not take the pointer
/// (Icon and Label never do).
engine::GameObject* Pressable(engine::GameObject* o, engine::Vector2 size, std::string_view message = {});

/// Draws `button`'s face and its text greyed while its Button does not react,
/// so a button that ignores taps looks it.
void DimsWhenOff(engine::GameObject* button);

/// Makes clicking `button` do `action` instead of sending its message.
void OnClick(engine::GameObject* button, std::function<void()> action);

/// A centred label on its own object named `name`.
engine::TextLabel* Label(engine::Engine& e, engine::GameObject* parent, std::string_view name, std::string_view text,
                         engine::Vector2 at, float fontSize = 36, engine::Vector2 size = {420, 60});

/// A picture on its own object named `name`; it never takes the pointer, so
/// an icon laid on a button leaves the button pressable.
engine::Image* Icon(engine::Engine& e, engine::GameObject* parent, std::string_view name, std::string_view sprite,
                    engine::Vector2 at, engine::Vector2 size);

/// A lighter inset row behind one offer, `height` units tall and kRowWidth wide.
engine::Image* Row(engine::Engine& e, engine::GameObject* parent, std::string_view name, engine::Vector2 at,
                   float height = 120);

/// A gem-price plate named `name` with the price label "Price" on it, reading `text`.
engine::GameObject* PriceTag(engine::Engine& e, engine::GameObject* parent, std::string_view name,
                             std::string_view text, engine::Vector2 at, bool withGem = true);

/// Star `i` of three ("Star1"…, the middle one raised) over its empty slot
/// ("StarSlot1"…), both `size` units wide; the star is returned.
engine::GameObject* StarSlot(engine::Engine& e, engine::GameObject* parent, int i, float size);

}  // namespace window_kit

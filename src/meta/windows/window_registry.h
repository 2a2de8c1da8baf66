#pragma once
// The windows of the global menu canvas, each registered once, in one table
// (window_registry.cpp): its name, its builder, and what it does of its own
// when it opens, finishes showing, closes, plays and meets the back key.
// AnimationManager runs what every window shares and asks the table for the
// rest, so nothing else branches on a window's name. A new window is one file
// (its builder and its hooks) and one row of the table; the canvas draws its
// windows in the table's order, the last one on top.
#include <optional>
#include <span>
#include <string_view>

class AnimationManager;
class InitScript;
enum class RewardedAdsType;
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

/// What one window does of its own at the moments every window has; an empty hook does nothing.
struct WindowHooks {
  /// On opening, after the swish and before the show animation starts.
  void (*open)(AnimationManager&) = nullptr;
  /// At the end of the show animation.
  void (*finished)(AnimationManager&) = nullptr;
  /// On closing, after the click and before the window is hidden.
  void (*close)(AnimationManager&) = nullptr;
  /// Its Play button, after the click.
  void (*play)(AnimationManager&) = nullptr;
};

struct WindowEntry {
  /// The object name the game knows the window by ("MenuPlay", "GemsShop", …).
  std::string_view name;
  /// Builds it, closed, on the canvas; sets the profile's reference to it. Null for a window
  /// the game makes later from a template.
  engine::GameObject* (*build)(engine::Engine&, engine::GameObject* canvas, InitScript&) = nullptr;
  const WindowHooks* hooks = nullptr;
  /// The back key closes it; otherwise the key leaves it open.
  bool closedByBack = false;
  /// What its video offer ("Image/Video") earns, for a window that has one.
  std::optional<RewardedAdsType> videoReward = std::nullopt;
  /// A banner over the board rather than a window: the board and the back key stay with what lies behind.
  bool banner = false;
  /// The continue offer: its banner stops at "WaitForGiveUp" until the player answers.
  bool waitsForAnswer = false;
};

/// Every registered window, in the canvas's order.
std::span<const WindowEntry> RegisteredWindows();

/// The entry of the window named `name`, or null for an object that is not a registered window
/// (the banners that hide themselves, the start screen's windows).
const WindowEntry* FindRegisteredWindow(std::string_view name);

/// Builds every registered window on `canvas`, closed and in the table's order.
void BuildRegisteredWindows(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);

#pragma once
// Which windows of a menu canvas are shown, and which of them is in front.
// The canvas draws its children in order, so the last one shown is on top.
// The banners that hide themselves, the pre-play banner and the toast are not
// windows here: they leave the board and the back key to what lies behind.
#include <string_view>

namespace engine {
class GameObject;
}

/// A banner that hides itself when its show ends ("gratzWord…", "NoMoreMatches",
/// "CompleteLabel", "RewardedMoves", "RewardedSecs").
bool IsSelfHidingBanner(std::string_view name);

/// Whether `child` of a menu canvas is a shown window that stands over what lies behind it.
bool IsShownWindow(const engine::GameObject& child);

/// The window in front on `canvas` (the last shown one), or null when none is shown.
engine::GameObject* TopmostWindow(const engine::GameObject* canvas);

/*
 * Finds the front window by walking the canvas's children from last drawn to first and stopping at
 * the first that is active, not destroyed, and neither a banner nor a toast.
 */
#include "meta/windows/window_stack.h"

#include "meta/toast.h"
#include "meta/windows/window_registry.h"
#include "platform/game_object.h"

bool IsSelfHidingBanner(std::string_view name) {
  // "gratzWord" may sit anywhere in the name, so a suffixed one still counts; the other names must
  // match whole.
  return name.find("gratzWord") != std::string_view::npos || name == "NoMoreMatches" || name == "CompleteLabel" ||
         name == "RewardedMoves" || name == "RewardedSecs";
}

bool IsShownWindow(const engine::GameObject& child) {
  if (!child.activeInHierarchy() || child.destroyed()) return false;
  if (IsSelfHidingBanner(child.name)) return false;
  if (const WindowEntry* entry = FindRegisteredWindow(child.name); entry && entry->banner) return false;
  return !child.GetComponent<Toast>();
}

engine::GameObject* TopmostWindow(const engine::GameObject* canvas) {
  if (!canvas) return nullptr;
  const auto& children = canvas->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (IsShownWindow(**it)) return *it;
  return nullptr;
}

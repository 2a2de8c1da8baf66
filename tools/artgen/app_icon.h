// The game's icon: what a desktop shows in its menus and on the window's
// title bar, drawn at the usual sizes of an icon theme.
#pragma once

#include <string>

namespace artgen {

// Icon sizes in pixels: the hicolor theme's usual ones, and 192 for a phone's home screen.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 192, 256, 512};

// Writes DIR/<N>x<N>/apps/plumtuck.png for every size (the layout of an icon
// theme, so the folder installs as it is); false, with the reason in `error`.
bool WriteAppIcons(const std::string& dir, std::string& error);

}  // namespace artgen

#pragma once
// Where the interface's lettering comes from.
#include <string>

namespace engine {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

/// The font file for labels: `configured` when given, else $PLUMTUCK_FONT,
/// else DejaVu Sans Bold at its usual place, else what fontconfig's fc-match
/// names for it. Empty when none of them is a readable file.
std::string LocateFont(const std::string& configured);

}  // namespace engine

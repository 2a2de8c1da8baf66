#pragma once
// The pictures of the cover and the start screen, drawn by the art generator: their sizes,
// and the one flat colour at the top and at the bottom of the backdrop, which the screens
// continue with plain panels when the window is taller than the picture.
// Header only and free of any include, so the art generator (which links nothing of the
// game) reads the same numbers.
namespace title_art {

/// The backdrop, in picture units (100 canvas units each): 3:4, for a tablet's width;
/// a phone shows its middle.
inline constexpr double kBackWidth = 9.6, kBackHeight = 12.8;
/// The title picture: the name, the plum character and the pieces.
inline constexpr double kLogoWidth = 5.0, kLogoHeight = 3.0;

/// The sky above the backdrop and the grass below it, 0xRRGGBB.
inline constexpr unsigned kSkyTop = 0x2E1648;
inline constexpr unsigned kGround = 0x3F7A48;

}  // namespace title_art

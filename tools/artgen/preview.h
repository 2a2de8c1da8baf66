// A mock board built from the generated sprites with the game's placement
// rules, for checking by eye that cells, layers, pieces and the frame line up.
#pragma once

#include <cairo.h>

#include <map>
#include <string>

namespace artgen {

// Sprite name → its 2x picture.
using SpriteSet = std::map<std::string, cairo_surface_t*>;

// Cell kinds of the mock board, one character a cell, rows top to bottom
// separated by '/': '.' plain, '#' hole, 'b' block, 'd' double block, 'w' wire,
// 's' solid, 'u' undestroyable, 't' thriving.
inline constexpr const char* kDefaultPreviewBoard = "...../u..w./..#../bd..s/.t.b.";

// Writes a PNG of the mock board to `file`. Returns false and sets `error`
// when the board text is malformed, a sprite is missing or the file cannot
// be written.
bool WritePreview(const std::string& file, const std::string& board, const SpriteSet& sprites, std::string& error);

}  // namespace artgen

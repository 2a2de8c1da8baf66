// How a piece is lit: the shadow, body, bevel, outline and shine that every
// piece picture shares, so the whole set has one light from the top left.
#pragma once

#include "canvas.h"
#include "shapes.h"

namespace artgen {

// Piece pictures are 1.76 × 1.76 units; the game draws pieces at scale 0.6.
inline constexpr double kPieceSize = 1.76;

// The soft drop shadow under a piece outline.
void PieceShadow(Canvas& c, const PathFn& outline);
// Body fill, inner facets, bevel and dark rim of a shaped piece.
void PieceBody(Canvas& c, const PieceShape& shape, Rgb base);
// Gloss and highlight dot, drawn last.
void PieceShine(Canvas& c, const PieceShape& shape);
// Runs `inside` with the context clipped to `outline`.
void Clipped(cairo_t* cr, const PathFn& outline, const std::function<void()>& inside);

}  // namespace artgen

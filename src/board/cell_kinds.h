#pragma once
// What each kind of cell does in play, one row per kind. The swap, the hint
// search, gravity, the damage, the scoring and the level file's checks all read
// this table, so a new obstacle is one row here plus its template and picture.
#include <span>
#include <string>

#include "board/types.h"

struct CellKind {
  SquareTypes type = SquareTypes::EMPTY;
  /// A hole: no cell at all.
  bool hole = false;
  /// Filled by a block: no piece stands in it or falls into it, and refills stop on it.
  bool fills = false;
  /// Holds its piece in place (a wire): the piece cannot be swapped, dragged or fall out.
  bool holdsPiece = false;
  /// A clear in a cell beside it breaks it.
  bool brokenFromBeside = false;
  /// No hit ever removes it.
  bool unbreakable = false;
  /// Spreads into a neighbouring plain piece's cell after a move that broke none of its kind;
  /// where it grows, the piece standing there fades away.
  bool spreads = false;
  /// As a level file's block digit: block layers laid under the cell's piece (they count for the
  /// blocks goal), and the file's obstacle digit is laid on the cell too.
  int blockLayers = 0;
  bool carriesObstacle = false;
  /// Each layer broken counts for the blocks goal.
  bool countsForBlocksGoal = false;
  /// Points paid for each layer broken.
  int points = 0;
  /// The object and picture of its layer when it is the file's obstacle digit (its template is
  /// "Prefabs/" + the name); none when it is no obstacle.
  const char* layerName = nullptr;
  const char* layerPicture = nullptr;
  /// Drawn in front of the piece (an undestroyable block is drawn behind it).
  bool drawnInFront = true;
  /// The clip its layer plays as a hit breaks it; none: the layer is hidden at once.
  const char* breakClip = nullptr;
  /// A break plays the block-break sound.
  bool breakSound = false;
  /// What the level tool's summary calls it when a level uses it; none for plain cells.
  const char* summaryName = nullptr;
};

/// The row of `type`. A digit no kind has (8 or 9 in a level file) reads as a plain cell with
/// nothing on it.
const CellKind& KindOf(SquareTypes type);
/// Every row, in the order of the kinds' digits.
std::span<const CellKind> CellKinds();
/// The template of the obstacle layer of `kind` ("Prefabs/" + its layer's name).
std::string LayerTemplate(const CellKind& kind);

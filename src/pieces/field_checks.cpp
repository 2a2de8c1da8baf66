/*
 * Reads a field without changing it, either to list what is wrong with a settled board or to
 * reduce it to one number. The fault search first records which cell holds each piece, then uses
 * that record to find live pieces no cell holds. Separate passes over the cells then look for
 * hanging pieces and leftover lines.
 */
#include "pieces/field_checks.h"

#include <string>
#include <unordered_map>

#include "board/square.h"
#include "pieces/item.h"
#include "pieces/piece_field.h"

namespace {

std::string At(const Square& s) { return "(" + std::to_string(s.col) + "," + std::to_string(s.row) + ")"; }

bool HoldsSolid(const Square& s) { return IsSolidKind(s.type); }

// The colour a piece lines up by, or -1 when it takes part in no line.
int LineColour(const Item* item) {
  if (!item || item->destroying || item->currentType == ItemsTypes::INGREDIENT ||
      item->currentType == ItemsTypes::BOMB)
    return -1;
  // Colours outside 0 to kPieceColours - 1 also count as none, so special colour numbers never
  // form a line.
  return item->COLOR >= 0 && item->COLOR < kPieceColours ? item->COLOR : -1;
}

class Hasher {
 public:
  void Add(int64_t v) {
    // Takes all eight bytes, lowest first, so the result does not depend on the machine's byte
    // order. A -1 goes in as eight 0xff bytes.
    for (int i = 0; i < 8; ++i) {
      h_ ^= static_cast<uint64_t>(v >> (8 * i)) & 0xffu;
      h_ *= 1099511628211ull;
    }
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

}  // namespace

std::vector<std::string> SettledFieldFaults(const PieceField& field) {
  std::vector<std::string> faults;
  // The first cell found holding each piece.
  std::unordered_map<const Item*, const Square*> holder;
  for (int r = 0; r < field.maxRows; ++r)
    for (int c = 0; c < field.maxCols; ++c) {
      const Square* s = field.GetSquare(c, r);
      if (!s) continue;
      const Item* item = s->item.get();
      if (!item) continue;
      if (item->square.get() != s) faults.push_back("the piece of cell " + At(*s) + " belongs to another cell");
      // When the piece is already recorded, emplace changes nothing and hands back the earlier
      // entry, so both cells can be named.
      if (auto [it, fresh] = holder.emplace(item, s); !fresh)
        faults.push_back("one piece is in cells " + At(*it->second) + " and " + At(*s));
      if (s->IsNone()) faults.push_back("a piece stands in the hole " + At(*s));
      if (HoldsSolid(*s)) faults.push_back("a piece stands in the solid block " + At(*s));
      if (item->destroying) faults.push_back("the piece of cell " + At(*s) + " is still being cleared");
    }
  for (const Item* item : field.LivePieces()) {
    // Needs the finished record from the pass above. A piece being cleared may rightly have left
    // its cell.
    if (item->destroying || holder.count(item)) continue;
    const Square* s = item->square.get();
    faults.push_back("a piece is in no cell" + (s ? std::string(" (it names cell ") + At(*s) + ")" : std::string()));
  }
  for (int r = 0; r < field.maxRows; ++r)
    for (int c = 0; c < field.maxCols; ++c) {
      const Square* s = field.GetSquare(c, r);
      // Only an empty cell that a piece could enter can have one hanging over it.
      if (!s || s->item || !s->CanGoInto() || HoldsSolid(*s)) continue;
      const Square* top = s->GetNeighborTop();
      if (top && top->item && top->CanGoOut() && !top->item->destroying)
        faults.push_back("the piece of cell " + At(*top) + " hangs over the empty cell " + At(*s));
    }
  // A missing cell gives -1, which never equals a colour of 0 or more, so a line simply ends
  // there.
  auto colourAt = [&](int c, int r) {
    const Square* s = field.GetSquare(c, r);
    return s ? LineColour(s->item.get()) : -1;
  };
  for (int r = 0; r < field.maxRows; ++r)
    for (int c = 0; c < field.maxCols; ++c) {
      const int k = colourAt(c, r);
      if (k < 0) continue;
      // Each start is tested by itself, so a run of four in columns 2 to 5 gives two faults, from
      // 2 and from 3.
      if (colourAt(c + 1, r) == k && colourAt(c + 2, r) == k)
        faults.push_back("a line of three is left in row " + std::to_string(r) + " from column " + std::to_string(c));
      if (colourAt(c, r + 1) == k && colourAt(c, r + 2) == k)
        faults.push_back("a line of three is left in column " + std::to_string(c) + " from row " + std::to_string(r));
    }
  return faults;
}

uint64_t FieldHash(const PieceField& field, std::initializer_list<int64_t> more) {
  Hasher h;
  for (int64_t v : more) h.Add(v);
  // The size goes in first, so a 2 by 3 board and a 3 by 2 board with the same run of cells feed
  // different values.
  h.Add(field.maxCols);
  h.Add(field.maxRows);
  for (int r = 0; r < field.maxRows; ++r)
    for (int c = 0; c < field.maxCols; ++c) {
      const Square* s = field.GetSquare(c, r);
      if (!s) {
        // A missing cell adds a single value, an existing one adds four.
        h.Add(-1);
        continue;
      }
      h.Add(static_cast<int64_t>(s->type));
      h.Add(static_cast<int64_t>(s->block.size()));
      const Item* item = s->item.get();
      // An empty cell still adds -1 for both kind and colour. Changing the order or number of
      // these values changes every hash, so stored ones would no longer compare.
      h.Add(item ? static_cast<int64_t>(item->currentType.value()) : -1);
      h.Add(item ? item->COLOR : -1);
    }
  return h.value();
}

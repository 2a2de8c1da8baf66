// The piece fill of a level start and of a reshuffle, and the refill's
// recolouring: pieces are recoloured until no ready line remains.
#include <string>

#include "board/square.h"
#include "pieces/item.h"
#include "pieces/piece_field.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

// On a board the loader accepts the recolouring settles within a few rounds. The bound keeps
// any other board (too few colours for its shape) from holding the game inside one step.
constexpr int kMostRecolourRounds = 100;

}  // namespace

void PieceField::ReGenLevel() {
  PlayContext& play = Play();
  play.SetDragBlocked(true);
  if (play.gameStatus() != GameState::Playing) DestroyItems(play.gameStatus() == GameState::RegenLevel);
  play.AnnounceLevelLoaded();
  play.RoutineHost().StartRoutine(RegenMatches(false));
  play.AnnounceLevelLoaded();
}

void PieceField::GenerateNewItems(bool falling) {
  for (int col = 0; col < maxCols; ++col)
    for (int row = maxRows - 1; row >= 0; --row) {
      Square* s = GetSquare(col, row);
      if (!s || s->IsNone() || !s->CanGoInto() || s->item) continue;
      if (falling && s->IsHaveSolidAbove()) continue;
      GenItem(*s, falling);
    }
}

void PieceField::RecolourReadyLines() {
  for (int round = 0; round < kMostRecolourRounds; ++round) {
    const auto lines = GetMatches(FindSeparating::NONE, 3);
    if (lines.empty()) return;
    for (const auto& line : lines) {
      int k = 0;
      for (Item* piece : line)
        if (piece->currentType == ItemsTypes::NONE && piece->nextType == ItemsTypes::NONE && !piece->destroying)
          piece->GenColor(piece->COLOR + k++, true);
    }
  }
}

engine::Routine PieceField::RegenMatches(bool onlyFallingPieces) {
  PlayContext& play = Play();
  if (play.gameStatus() == GameState::RegenLevel) co_await engine::Wait(0.5);
  if (!onlyFallingPieces) GenerateNewItems(false);
  else onlyFalling = true;
  co_await engine::FixedStep();

  // New pieces choose their colour at their start; recolouring works on the chosen ones.
  int rounds = 0;
  for (auto lines = GetMatches(FindSeparating::NONE, 3); !lines.empty(); lines = GetMatches(FindSeparating::NONE, 3)) {
    if (++rounds > kMostRecolourRounds) {
      engine::Log::Warning("Recolouring gave up after " + std::to_string(kMostRecolourRounds) + " rounds with " +
                           std::to_string(lines.size()) + " ready lines left (level " + std::to_string(currentLevel) +
                           ", " + std::to_string(colorLimit) + " colours)");
      break;
    }
    for (auto& line : lines) {
      int k = 0;
      for (Item* piece : line) {
        piece->GenColor(piece->COLOR + k, false);
        ++k;
      }
    }
  }

  co_await engine::FixedStep();
  play.SetPreBoosts();
  if (!onlyFallingPieces) play.SetDragBlocked(false);
  onlyFalling = false;
  if (play.gameStatus() == GameState::RegenLevel) play.SetGameStatus(GameState::Playing);
}

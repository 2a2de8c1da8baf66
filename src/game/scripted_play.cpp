/*
 * Plays the game from a text of moves and describes the result as JSON. ParseMoves checks the
 * text; RunUntilPlayable and PlayScriptedMove then run engine frames themselves, the latter
 * feeding in pointer events like those of a drag, and BoardJson and MoveJson write out the state
 * reached. The waits read LevelManager::THIS anew on each check, because the controller can change
 * or go while frames run. They are bounded by real time, not game time.
 */
#include "game/scripted_play.h"

#include <cstdlib>
#include <sstream>

#include "board/square.h"
#include "game/level_manager.h"
#include "pieces/item.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "services/analytics.h"

namespace {

// Accepts digits with spaces around them: " 12 " gives 12, while "-1" and "1 2" fail. `out` is
// written only on success.
bool ParseInt(const std::string& s, int& out) {
  size_t start = s.find_first_not_of(' ');
  size_t end = s.find_last_not_of(' ');
  if (start == std::string::npos) return false;
  const std::string t = s.substr(start, end - start + 1);
  // Six digits at most keep the value within 999999, so atoi cannot overflow.
  if (t.empty() || t.size() > 6) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  out = std::atoi(t.c_str());
  return true;
}

// Splits at the first comma; in "1,2,3" the second half is "2,3", which ParseInt refuses. `col`
// may already be written when the row fails.
bool ParseCell(const std::string& s, int& col, int& row) {
  const size_t comma = s.find(',');
  return comma != std::string::npos && ParseInt(s.substr(0, comma), col) && ParseInt(s.substr(comma + 1), row);
}

engine::Vector2 ScreenOf(const Square& s) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return {};
  const engine::Vector3 p = cam->WorldToScreenPoint(s.transform().position());
  return {p.x, p.y};
}

// States that pass on by themselves: the board is being built, reshuffled, or the level's
// end is on its way (the victory sequence, the grace before the continue offer).
bool Passing(GameState s) {
  return s == GameState::PrepareGame || s == GameState::WaitForPopup || s == GameState::RegenLevel ||
         s == GameState::PreWinAnimations || s == GameState::WaitForFailed;
}

// The condition is tested before the first frame, so one that already holds costs no frame. False
// means the time ran out.
bool RunUntil(engine::Engine& e, double timeout, const std::function<bool()>& done) {
  const double until = e.time.realtimeSinceStartup() + timeout;
  while (!done()) {
    if (e.time.realtimeSinceStartup() > until) return false;
    e.Frame();
  }
  return true;
}

}  // namespace

std::optional<std::vector<ScriptedMove>> ParseMoves(const std::string& text, std::string& error) {
  std::vector<ScriptedMove> moves;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ';');) {
    // Blank parts are skipped, so a trailing ";" is allowed and an empty text gives an empty list,
    // not an error.
    if (part.find_first_not_of(' ') == std::string::npos) continue;
    const size_t arrow = part.find('>');
    ScriptedMove m;
    if (arrow == std::string::npos || !ParseCell(part.substr(0, arrow), m.fromCol, m.fromRow) ||
        !ParseCell(part.substr(arrow + 1), m.toCol, m.toRow)) {
      error = "a move is \"col,row>col,row\", not \"" + part + "\"";
      return std::nullopt;
    }
    // Column and row distances must add up to 1: 1,2>1,3 gives 0 + 1, a diagonal gives 2 and
    // staying put 0. Whether the cells exist is left to PlayScriptedMove.
    if (std::abs(m.fromCol - m.toCol) + std::abs(m.fromRow - m.toRow) != 1) {
      error = "a move goes to a neighbouring cell: \"" + part + "\"";
      return std::nullopt;
    }
    moves.push_back(m);
  }
  return moves;
}

bool RunUntilPlayable(engine::Engine& e, double timeout) {
  return RunUntil(e, timeout, [] {
    LevelManager* lm = LevelManager::THIS;
    // Playing alone is not enough, as drags can still be blocked in that state.
    return lm && lm->gameStatus() == GameState::Playing && !lm->DragBlocked();
  });
}

bool PlayScriptedMove(engine::Engine& e, const ScriptedMove& move, double timeout, bool untilDecided) {
  LevelManager* lm = LevelManager::THIS;
  if (!lm) return false;
  Square* from = lm->GetSquare(move.fromCol, move.fromRow);
  Square* to = lm->GetSquare(move.toCol, move.toRow);
  if (!from || !to) return false;
  // moveID grows with each counted move, so comparing it afterwards tells whether this one was
  // accepted.
  const int movesBefore = lm->moveID;

  // Press, move and release each get a frame of their own, so the game's per-frame input sees them
  // one after another.
  e.input.QueuePointerDown(ScreenOf(*from));
  e.Frame();
  e.input.QueuePointerMove(ScreenOf(*to));
  e.Frame();
  e.input.QueuePointerUp(ScreenOf(*to));
  e.Frame();
  // The swap and its whole resolution, or what an armed booster did to the pressed piece (its
  // effect plays before it acts): until the board has settled. A press that moved nothing is
  // settled at once.
  RunUntil(e, timeout, [untilDecided] {
    const LevelManager* now = LevelManager::THIS;
    if (!now || Settled(*now)) return true;
    const GameState s = now->gameStatus();
    // With `untilDecided` the wait ends as soon as the level's end begins, though the board may
    // still be moving.
    return untilDecided && (s == GameState::PreWinAnimations || s == GameState::WaitForFailed);
  });
  // A wait that timed out is not reported here; only the move count decides.
  return LevelManager::THIS && LevelManager::THIS->moveID > movesBefore;
}

bool Settled(const LevelManager& lm) {
  const GameState s = lm.gameStatus();
  if (Passing(s)) return false;
  // A drag block matters only in Playing; in another state that does not pass by itself, it does
  // not hold up the wait.
  if (s == GameState::Playing && lm.DragBlocked()) return false;
  return lm.IsAllItemsFallDown() && lm.IsAllDestoyFinished();
}

std::string BoardJson(const LevelManager& lm) {
  std::ostringstream out;
  out << "[";
  // Rows are the outer array, so a cell is read as board[row][col], while GetSquare takes the
  // column first.
  for (int r = 0; r < lm.maxRows; ++r) {
    out << (r ? ",[" : "[");
    for (int c = 0; c < lm.maxCols; ++c) {
      if (c) out << ",";
      const Square* s = lm.GetSquare(c, r);
      if (!s) {
        out << "null";
        continue;
      }
      out << "{\"type\":" << static_cast<int>(s->type) << ",\"layers\":" << s->block.size() << ",\"piece\":";
      if (const Item* i = s->item.get())
        out << "{\"color\":" << i->COLOR << ",\"kind\":" << static_cast<int>(i->currentType.value()) << "}";
      else
        out << "null";
      out << "}";
    }
    out << "]";
  }
  out << "]";
  return out.str();
}

std::string MoveJson(int k, const ScriptedMove* move, bool accepted, const LevelManager& lm) {
  std::ostringstream out;
  out << "{\"move\":" << k;
  // Without a move, the from, to and accepted fields are left out and only the state is written.
  if (move) {
    out << ",\"from\":[" << move->fromCol << "," << move->fromRow << "],\"to\":[" << move->toCol << ","
        << move->toRow << "],\"accepted\":" << (accepted ? "true" : "false");
  }
  out << ",\"state\":" << JsonQuote(GameStateName(lm.gameStatus())) << ",\"Limit\":" << lm.Limit
      << ",\"moveID\":" << lm.moveID << ",\"Score\":" << LevelManager::Score << ",\"board\":" << BoardJson(lm)
      << "}";
  return out.str();
}

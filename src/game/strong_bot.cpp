#include "game/strong_bot.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <ctime>
#include <limits>
#include <vector>

#include "board/square.h"
#include "game/level_manager.h"
#include "game/scripted_play.h"
#include "pieces/item.h"
#include "platform/backend.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

// The copy's frames stand for this much time each, so its waits and animations end in few
// frames; the game caps a frame's game time at a tenth of a second anyway.
constexpr double kLookAheadFrame = 0.1;

constexpr double kWon = 1e6;

// The swaps tried on copies at each move, the most promising ones: on this machine a copy (a
// forked process) costs some 13 ms to make and about 0.2 ms for each page of memory it writes.
constexpr size_t kCopies = 4;

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

double ProcessCpu() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double ChildrenCpu() {
  rusage u{};
  ::getrusage(RUSAGE_CHILDREN, &u);
  return Seconds(u.ru_utime) + Seconds(u.ru_stime);
}

// How much a swap promises before it is played out, from the pieces its lines hold: pieces the
// goal wants, longer lines, special pieces set off. Only the most promising swaps are tried on
// copies: a copy costs far more than this count.
int Promise(const LevelManager& lm, Square& own, Square& next) {
  const std::vector<Item*> lined = SwapLinedPieces(own, next);
  int p = static_cast<int>(lined.size());
  if (lined.size() >= 4) p += 4;
  for (const Square* s : {&own, &next})
    if (s->item && s->item->currentType != ItemsTypes::NONE) p += 6;
  // Columns with an ingredient: a piece cleared below it lets it down.
  std::vector<int> ingredientRow(static_cast<size_t>(std::max(0, lm.maxCols)), -1);
  if (lm.target == Target::INGREDIENT)
    for (const Item* i : lm.GetItems())
      if (i && i->square && i->currentType == ItemsTypes::INGREDIENT)
        ingredientRow[static_cast<size_t>(i->square->col)] = std::max(ingredientRow[static_cast<size_t>(i->square->col)], i->square->row);
  for (const Item* i : lined) {
    if (!i || !i->square) continue;
    const Square& s = *i->square;
    if (lm.target == Target::COLLECT)
      for (size_t k = 0; k < 2; ++k)
        if (lm.ingrCountTarget[k] > 0 && static_cast<int>(lm.collectItems[k]) == i->COLOR + 1) p += 3;
    if (lm.target == Target::BLOCKS && !s.block.empty()) p += 3;
    if (ingredientRow[static_cast<size_t>(s.col)] >= 0 && s.row > ingredientRow[static_cast<size_t>(s.col)]) p += 3;
  }
  return p;
}

struct Candidate {
  ScriptedMove move;
  int promise = 0;
};

// Every swap a player could make now that the game would keep as a move, each pair of cells
// once (dragged the way that lines up more at the dragged piece's new cell), most promising first.
std::vector<Candidate> LegalMoves(LevelManager& lm) {
  std::vector<Candidate> out;
  constexpr int kSteps[2][2] = {{1, 0}, {0, 1}};
  for (int r = 0; r < lm.maxRows; ++r)
    for (int c = 0; c < lm.maxCols; ++c) {
      Square* a = lm.GetSquare(c, r);
      if (!a || !a->item) continue;
      for (const auto& d : kSteps) {
        Square* b = lm.GetSquare(c + d[0], r + d[1]);
        if (!b) continue;
        const bool ab = SwapWouldBeTaken(*a, *b), ba = SwapWouldBeTaken(*b, *a);
        if (!ab && !ba) continue;
        ScriptedMove m{c, r, c + d[0], r + d[1]};
        if (!ab) m = {c + d[0], r + d[1], c, r};
        out.push_back({m, Promise(lm, *a, *b)});
      }
    }
  std::stable_sort(out.begin(), out.end(), [](const Candidate& x, const Candidate& y) { return x.promise > y.promise; });
  return out;
}

struct LookAhead {
  double value = -std::numeric_limits<double>::infinity();
  uint64_t frames = 0;
  double playCpu = 0;  // the copy's CPU from the swap to the score (the rest is the copy's start and end)
};

// In the copy: the swap, its resolution to the end (or to the level's decision), and the score.
[[noreturn]] void PlayInCopy(engine::Engine& e, const ScriptedMove& move, uint64_t refillSeed, int out) {
  engine::Log::SetEcho(false);
  e.random.Seed(refillSeed);
  if (auto* headless = dynamic_cast<engine::HeadlessBackend*>(&e.backend())) headless->SetFrameSeconds(kLookAheadFrame);
  const uint64_t firstFrame = e.time.frameCount();
  const double cpu = ProcessCpu();
  LookAhead result;
  if (PlayScriptedMove(e, move, 60, true) && LevelManager::THIS) result.value = GoalValue(*LevelManager::THIS);
  result.frames = e.time.frameCount() - firstFrame;
  result.playCpu = ProcessCpu() - cpu;
  const ssize_t written = ::write(out, &result, sizeof result);
  ::_exit(written == static_cast<ssize_t>(sizeof result) ? 0 : 1);
}

}  // namespace

double GoalValue(const LevelManager& lm) {
  const GameState s = lm.gameStatus();
  const int limit = lm.Limit;
  if (s == GameState::PreWinAnimations || s == GameState::Win) return kWon + 1000.0 * limit;
  double v = 0;
  switch (lm.target) {
    case Target::SCORE:
      v -= std::max(0, lm.targetScore - LevelManager::Score);
      break;
    case Target::COLLECT:
      v -= 60.0 * (std::max(0, lm.ingrCountTarget[0]) + std::max(0, lm.ingrCountTarget[1]));
      break;
    case Target::BLOCKS:
      v -= 120.0 * std::max(0, lm.TargetBlocks);
      break;
    case Target::INGREDIENT:
      v -= 600.0 * (std::max(0, lm.ingrCountTarget[0]) + std::max(0, lm.ingrCountTarget[1]));
      break;
  }
  // Pieces: an ingredient's way to its column's exit, and the special pieces made.
  std::vector<int> exitRow(static_cast<size_t>(std::max(0, lm.maxCols)), 0);
  for (const Square* bottom : lm.GetBottomRow()) exitRow[static_cast<size_t>(bottom->col)] = bottom->row;
  for (const Item* i : lm.GetItems()) {
    if (!i || !i->square) continue;
    switch (i->currentType.value()) {
      case ItemsTypes::INGREDIENT: v -= 60.0 * std::max(0, exitRow[static_cast<size_t>(i->square->col)] - i->square->row); break;
      case ItemsTypes::HORIZONTAL_STRIPPED:
      case ItemsTypes::VERTICAL_STRIPPED: v += 25; break;
      case ItemsTypes::PACKAGE: v += 35; break;
      case ItemsTypes::BOMB: v += 60; break;
      case ItemsTypes::NONE: break;
    }
  }
  // The score: what the next star still asks for counts in full (the level ends early only once
  // the first star is earned), the rest a little, up to the third star.
  const int score = LevelManager::Score;
  const int next = score < lm.star1 ? lm.star1 : (score < lm.star2 ? lm.star2 : lm.star3);
  if (lm.target != Target::SCORE) v -= 0.5 * std::max(0, next - score);
  v += 0.2 * std::min(score, lm.star3);
  v += (lm.limitType == LIMIT::MOVES ? 15.0 : 3.0) * limit;
  // The limit used up: the goal alone decides.
  if (limit <= 0) return lm.GoalMet() ? kWon : v - kWon;
  return v;
}

StrongBot::StrongBot(uint64_t seed) : stream_(seed ^ 0x9e3779b97f4a7c15ULL) {}

bool StrongBot::ChooseMove(engine::Engine& e, ScriptedMove& move) {
  LevelManager* lm = LevelManager::THIS;
  if (!lm) return false;
  std::vector<Candidate> moves = LegalMoves(*lm);
  if (moves.empty()) return false;
  if (moves.size() > kCopies) moves.resize(kCopies);
  ++cost_.choices;
  // Every candidate sees the same refills: the choice compares moves, not luck.
  const uint64_t refillSeed = stream_.NextU64();
  const double cpuBefore = ProcessCpu();
  const double childrenBefore = ChildrenCpu();
  double bestValue = -std::numeric_limits<double>::infinity();
  size_t best = 0;
  std::fflush(nullptr);  // nothing buffered is written twice by a copy
  for (size_t k = 0; k < moves.size(); ++k) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) break;
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(pipeEnds[0]);
      PlayInCopy(e, moves[k].move, refillSeed, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    LookAhead result;
    if (pid > 0) {
      ssize_t got = 0;
      while ((got = ::read(pipeEnds[0], &result, sizeof result)) < 0 && errno == EINTR) {
      }
      if (got != static_cast<ssize_t>(sizeof result)) result = {};
      int status = 0;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }
    ::close(pipeEnds[0]);
    ++cost_.lookAheads;
    cost_.copyFrames += result.frames;
    cost_.copyPlayCpu += result.playCpu;
    if (result.value > bestValue) {
      bestValue = result.value;
      best = k;
    }
  }
  cost_.copyCpu += ChildrenCpu() - childrenBefore;
  cost_.forkCpu += ProcessCpu() - cpuBefore;
  move = moves[best].move;
  return true;
}

/*
 * Tunes one level by bot plays until it is won about as often as its plan asks. After Compose has
 * made a board, the caller alternates Tasks and Take: a probe with a loose limit or an unreachable
 * score shows what a win costs, measures then try single values of the knob, and a finished level
 * asks for no more plays. The knob is the target score on score goals and the limit on the others.
 * A higher score is harder but a higher limit is easier, so the direction of each step depends on
 * the goal. A board that no limit in range can fix is redesigned and probed again.
 */
#include "level_tuning.h"

#include <algorithm>
#include <cstdlib>

#include "compose.h"

namespace {

constexpr int kMinMoves = 10, kMaxMoves = 50;
constexpr int kMinSeconds = 40, kMaxSeconds = 180;
constexpr int kProbeIngredientMoves = 40;  // ingredients come more often with fewer moves left
constexpr int kUnreachableScore = 9999999;
constexpr int kMaxRedesigns = 8;
constexpr int kMaxMeasures = 5;

// Both helpers expect values that are not negative: for 43 in steps of 5 they give 40 and 45, and
// a multiple of the step stays as it is.
int RoundDown(int v, int step) { return v / step * step; }
int RoundUp(int v, int step) { return (v + step - 1) / step * step; }

int Wins(const std::vector<PlayOutcome>& plays) {
  int w = 0;
  for (const PlayOutcome& p : plays) w += p.won;
  return w;
}

/// The plan made simpler by `ease` steps. Every obstacle the plan has keeps at
/// least one placement, so a level keeps what it is about.
LevelRecipe Simplified(LevelRecipe r, int ease) {
  // Zero stays zero. Three placements become 2 at ease 1 (3 * 75 / 100), and at ease 4, where
  // `keep` is 0, one is left.
  auto fewer = [](int n, int percent) { return n == 0 ? 0 : std::max(1, n * percent / 100); };
  const int keep = std::max(0, 100 - 25 * ease);
  r.wires = fewer(r.wires, keep);
  r.solids = fewer(r.solids, keep);
  r.undestroyables = fewer(r.undestroyables, keep);
  r.thriving = fewer(r.thriving, keep);
  r.doublePercent = r.doublePercent * keep / 100;
  if (ease >= 2) r.wiresOnLayers = false;
  // A pattern fixed by the plan is kept. One left to chance changes with each step of ease: 2,
  // then 0, then 1.
  if (ease >= 2 && r.layerPattern < 0) r.layerPattern = ease % 3;  // bottom, middle or diagonals: where pieces meet most
  if (ease >= 3) r.colours = std::max(4, r.colours - 1);
  return r;
}

}  // namespace

int LevelTuning::Lowest() const { return design.limitKind == LimitKind::Time ? kMinSeconds : kMinMoves; }
int LevelTuning::Highest() const { return design.limitKind == LimitKind::Time ? kMaxSeconds : kMaxMoves; }
// Rounds up, so the target is met and not just approached: if there were 24 plays, 93% would be
// 22.32 and ask for 23 wins.
int LevelTuning::Need() const { return (plan.targetWinPercent * kTunePlays + 99) / 100; }

bool LevelTuning::Compose(const std::set<std::string>& taken) {
  // Simplified starts from the untouched plan each time, so the cuts do not pile up over several
  // redesigns.
  auto d = ComposeLevel(Simplified(plan, ease), seed, amount, taken, redesigns);
  if (!d) return false;
  design = *d;
  return true;
}

LevelDesign LevelTuning::WithKnob(int value) const {
  LevelDesign d = design;
  if (d.goal == Goal::Score) {
    d.targetScore = value;
    d.stars = {value, value + 10, value + 20};
  } else {
    d.limit = value;
    d.stars = {1, 2, 3};  // any win earns them, so they never keep a level going
  }
  return d;
}

std::vector<PlayTask> LevelTuning::Tasks() const {
  std::string text;
  if (stage == Stage::Probe) {
    LevelDesign d = design;
    d.stars = {1, 2, 3};
    // With the target out of reach, the scores show what the level's own limit yields. That limit
    // is left as it is.
    if (d.goal == Goal::Score) d.targetScore = kUnreachableScore;
    else if (d.limitKind == LimitKind::Time) d.limit = kMaxSeconds;
    else d.limit = d.goal == Goal::Ingredient ? kProbeIngredientMoves : kMaxMoves;
    text = LevelText(d);
  } else if (stage == Stage::Measure) {
    text = LevelText(WithKnob(knob));
  } else {
    return {};
  }
  std::vector<PlayTask> tasks;
  // Probe and measures use the same seeds, so a change in wins comes from the level and not from
  // other random draws.
  for (int i = 0; i < kTunePlays; ++i) tasks.push_back({plan.level, text, kFirstTuneSeed + static_cast<uint64_t>(i)});
  return tasks;
}

void LevelTuning::Take(const std::vector<PlayOutcome>& plays, const std::set<std::string>& taken) {
  if (stage == Stage::Probe) AfterProbe(plays, taken);
  else if (stage == Stage::Measure) AfterMeasure(plays, taken);
}

// Starts over with a new board. Too hard takes `amount` from 100 to 80 and simplifies the plan;
// too easy takes it to 130 and leaves `ease` alone. The results in `tried` belong to the old board
// and must go, or they would steer the search on the new one.
void LevelTuning::Redesign(bool tooHard, const std::set<std::string>& taken) {
  ++redesigns;
  if (tooHard) {
    ++ease;
    amount = std::max(30, amount * 4 / 5);
  } else {
    amount = std::min(250, amount * 13 / 10);
  }
  tried.clear();
  measures = 0;
  forced = false;
  Compose(taken);  // when no board is found the last one stays
  stage = Stage::Probe;
}

void LevelTuning::AfterProbe(const std::vector<PlayOutcome>& plays, const std::set<std::string>& taken) {
  const int need = Need();
  const bool lastChance = redesigns >= kMaxRedesigns;
  // Set before the checks, because Redesign puts the stage back to Probe and has to have the last
  // word.
  stage = Stage::Measure;
  if (scoreKnob()) {
    std::vector<int> scores;
    for (const PlayOutcome& p : plays) scores.push_back(p.score);
    std::sort(scores.rbegin(), scores.rend());
    // The scores run from high to low, so entry need - 1 is one that `need` plays reached: with
    // 900, 800, 700, 600 and three wins needed, the target is 700. When all plays must win, the
    // lowest score less a tenth leaves some room.
    knob = need >= kTunePlays ? scores.back() * 9 / 10 : scores[static_cast<size_t>(need - 1)];
    knob = std::max(100, RoundDown(knob, 10));
    return;
  }
  const bool time = design.limitKind == LimitKind::Time;
  const int probe = time ? kMaxSeconds : design.goal == Goal::Ingredient ? kProbeIngredientMoves : kMaxMoves;
  std::vector<int> costs;
  for (const PlayOutcome& p : plays)
    if (p.won) costs.push_back(time ? probe - p.limit + 1 : p.moves);
  // A cost is the limit that would have been enough for that play. A time level won with 60 of 180
  // seconds left costs 121.
  std::sort(costs.begin(), costs.end());
  // Too few wins even with the loosest limit, so no smaller limit can help.
  if (static_cast<int>(costs.size()) < need) {
    if (!lastChance) return Redesign(true, taken);
    knob = Highest();
    return;
  }
  // The costs run from low to high, so this is the smallest limit with which `need` plays would
  // have won. When all must win, a sixth is added to the highest cost: 48 moves become 56, which
  // is over the range and leads to a redesign.
  int k = need >= kTunePlays ? costs.back() + std::max(1, costs.back() / 6) : costs[static_cast<size_t>(need - 1)];
  if (time) k = RoundUp(k, 5);
  if (k > Highest() && !lastChance) return Redesign(true, taken);
  if (k < Lowest() && !lastChance) return Redesign(false, taken);
  knob = std::clamp(k, Lowest(), Highest());
}

void LevelTuning::SetStars(const std::vector<PlayOutcome>& plays) {
  std::vector<int> scores;
  for (const PlayOutcome& p : plays)
    if (p.won) scores.push_back(p.score);
  // Without a single win the scores of all plays stand in, so that there is something to set the
  // stars from.
  if (scores.empty())
    for (const PlayOutcome& p : plays) scores.push_back(p.score);
  std::sort(scores.begin(), scores.end());
  auto at = [&](int percent) {
    return scores[static_cast<size_t>((static_cast<int>(scores.size()) - 1) * percent / 100)];
  };
  // A win below the first star opens no next level: the first star asks for
  // less than the lowest winning score.
  const int s1 = scoreKnob() ? knob : std::max(10, RoundDown(scores.front() * 3 / 4, 10));
  // The lower bounds keep the stars apart when scores lie close together. If all wins score 1000
  // on a level with a limit to tune, the stars are 750, 1000 and 1130.
  const int s2 = std::max(RoundDown(at(50), 10), RoundUp(s1 + std::max(10, s1 / 8), 10));
  const int s3 = std::max(RoundDown(at(85), 10), RoundUp(s2 + std::max(10, s2 / 8), 10));
  // WithKnob writes stars of its own, so the real ones must be set after it.
  design = WithKnob(knob);
  design.stars = {s1, s2, s3};
}

void LevelTuning::AfterMeasure(const std::vector<PlayOutcome>& plays, const std::set<std::string>& taken) {
  tried[knob] = plays;
  ++measures;
  const int target = plan.targetWinPercent * kTunePlays;  // in hundredths of plays
  auto off = [&](int k) { return std::abs(Wins(tried[k]) * 100 - target); };
  // An eighth of the plays either way is close enough: with 24 plays the bound would be 300
  // hundredths, so three wins off is accepted.
  if (!forced && off(knob) > 100 * kTunePlays / 8 && measures < kMaxMeasures) {
    // Too hard: a knob that wins more; once one tried knob wins too little and
    // another enough, halfway between them.
    const bool tooHard = Wins(plays) * 100 < target;
    const bool higherIsEasier = !scoreKnob();
    // At the end of the range no other limit is left to try, so the board has to change.
    if (!scoreKnob() && redesigns < kMaxRedesigns) {
      if (tooHard && knob >= Highest()) return Redesign(true, taken);
      if (!tooHard && knob <= Lowest()) return Redesign(false, taken);
    }
    int easier = -1, harder = -1;
    for (const auto& [k, p] : tried) {
      const bool enough = Wins(p) * 100 >= target;
      // Narrows the gap from both sides: `easier` becomes the hardest knob that wins enough,
      // `harder` the easiest that does not.
      if (enough && (easier < 0 || (higherIsEasier ? k < easier : k > easier))) easier = k;
      if (!enough && (harder < 0 || (higherIsEasier ? k > harder : k < harder))) harder = k;
    }
    int next = tooHard == higherIsEasier ? knob + Step(knob) : knob - Step(knob);
    // If 20 moves win too little and 28 enough, 24 is next.
    if (easier >= 0 && harder >= 0) next = (easier + harder) / 2;
    if (scoreKnob()) next = std::max(10, RoundDown(next, 10));
    else next = std::clamp(design.limitKind == LimitKind::Time ? RoundUp(next, 5) : next, Lowest(), Highest());
    // A knob already tried would bring the same plays again, so the search ends here with the best
    // one so far.
    if (!tried.count(next)) {
      knob = next;
      return;
    }
  }
  if (!forced) {  // the best knob tried; on a tie the one that wins more
    int best = knob;
    for (const auto& [k, p] : tried)
      if (off(k) < off(best) || (off(k) == off(best) && Wins(p) > Wins(tried[best]))) best = k;
    knob = best;
  }
  // The chosen knob need not be the last one played, so the stars come from its own stored plays.
  SetStars(tried[knob]);
  forced = false;
  stage = Stage::Done;
}

// Steps grow with the knob: a score of 2000 moves by 160, a limit of 90 seconds by 10, one of 24
// moves by 3. The minimums keep a small knob moving.
int LevelTuning::Step(int k) const {
  if (scoreKnob()) return std::max(10, RoundDown(k * 8 / 100, 10));
  if (design.limitKind == LimitKind::Time) return std::max(5, RoundDown(k / 8, 5));
  return std::max(1, k / 8);
}

// On score goals the first star is the target itself and stays. Elsewhere a first star of 500 and
// a score of 430 give 380, a tenth below the score and rounded down.
bool LevelTuning::LowerFirstStar(int score) {
  if (scoreKnob() || score >= design.stars[0]) return false;
  design.stars[0] = std::max(10, RoundDown(score * 9 / 10, 10));
  return true;
}

void LevelTuning::Nudge(bool easier, int steps, const std::set<std::string>& taken) {
  int next = knob;
  // Each step is taken from the value before it: two easier steps from 24 moves give 27, then 30.
  // Easier means a lower target but a higher limit.
  for (int i = 0; i < steps; ++i) next = easier == scoreKnob() ? next - Step(next) : next + Step(next);
  if (!scoreKnob()) {
    // No limit in range goes further: the goal asks for less (or more).
    if (easier && knob >= Highest()) return Redesign(true, taken);
    if (!easier && knob <= Lowest()) return Redesign(false, taken);
    next = std::clamp(design.limitKind == LimitKind::Time ? RoundUp(next, 5) : next, Lowest(), Highest());
  }
  knob = std::max(10, next);
  // Makes AfterMeasure keep this knob after one round of plays, however far its wins are from the
  // target.
  forced = true;
  stage = Stage::Measure;
}

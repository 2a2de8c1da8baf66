#pragma once
// Tuning one level by bot plays: its limit (or a score level's target score)
// and its star scores. A level goes through a probe, then measures, in rounds
// that the generator plays for all levels at once (generate_verb.cpp).
//
//  - The probe plays the level with the most room it may have (a score level:
//    with a target it cannot reach) and reads, for each tuning seed, the moves
//    or seconds its goal took (a score level: the score its moves made). The
//    limit (target) that as many seeds meet as the level's win rate asks for
//    follows. A goal that cannot be met within the longest limit is asked for
//    less, on a simpler board; one met within too short a limit, more.
//  - A measure plays the level with that limit. When its win rate is off, the
//    limit moves, by halves once it is bracketed. The stars come from the
//    chosen limit's winning scores: one star three quarters of the lowest win
//    (a win below it would open no next level), two the median win, three the
//    best sixth (a score level's first star is its target).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "level_design.h"
#include "level_plan.h"
#include "play_pool.h"

constexpr int kTunePlays = 16;
constexpr uint64_t kFirstTuneSeed = 1001;  // apart from the seeds 1…10 the map is checked with

struct LevelTuning {
  enum class Stage { Probe, Measure, Done };

  LevelRecipe plan;
  uint64_t seed = 0;  // the map's seed
  LevelDesign design;
  int ease = 0;       // steps the board was made simpler than planned
  int amount = 100;   // percent of the planned goal amounts
  int redesigns = 0;
  Stage stage = Stage::Probe;
  int knob = 0;         // the limit, or a score level's target score
  bool forced = false;  // the knob was set from outside: measure for the stars only
  int measures = 0;
  std::map<int, std::vector<PlayOutcome>> tried;  // knob → the plays with it

  /// The plays this level needs next (empty when done).
  std::vector<PlayTask> Tasks() const;
  /// Takes the outcomes of `Tasks()`; `taken` are the other levels' boards.
  void Take(const std::vector<PlayOutcome>& plays, const std::set<std::string>& taken);

  /// Builds the level from its plan (at its ease and amount); false when no board was found.
  bool Compose(const std::set<std::string>& taken);
  /// Makes the level a step easier or harder and measures it again for its stars;
  /// a level that no limit in range makes easier enough is rebuilt simpler.
  void Nudge(bool easier, int steps, const std::set<std::string>& taken);
  /// Asks less for the first star than `score`, a winning score that missed it
  /// (a score level's first star is its target, which every win reaches).
  bool LowerFirstStar(int score);

  bool scoreKnob() const { return design.goal == Goal::Score; }
  std::string FinalText() const { return LevelText(design); }

 private:
  void Redesign(bool tooHard, const std::set<std::string>& taken);
  void AfterProbe(const std::vector<PlayOutcome>& plays, const std::set<std::string>& taken);
  void AfterMeasure(const std::vector<PlayOutcome>& plays, const std::set<std::string>& taken);
  void SetStars(const std::vector<PlayOutcome>& plays);
  LevelDesign WithKnob(int value) const;
  int Step(int value) const;
  int Lowest() const;
  int Highest() const;
  int Need() const;
};

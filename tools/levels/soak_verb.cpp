// plumtuck-levels soak DIR: the bot plays every level of a folder over and
// over, at a new seed each round, checking the board's rules each time it
// settles; a sample of the plays is played again and must end in the same
// state. For finding the rare fault that a few test plays never reach.
#include <chrono>
#include <cstdio>
#include <iostream>

#include "level_folder.h"
#include "play_pool.h"
#include "verbs.h"

namespace {

struct Tally {
  long runs = 0, moves = 0, wins = 0, losses = 0, settles = 0, breaks = 0, stuck = 0;
  long replayed = 0, mismatches = 0;
};

}  // namespace

int SoakVerb(const std::string& dir, const SoakOptions& options) {
  std::vector<PlayTask> levels;
  for (int n : LevelFiles(dir)) {
    const auto text = ReadText(dir + "/" + std::to_string(n) + ".txt");
    if (!text) {
      std::cerr << "plumtuck-levels: cannot read " << dir << "/" << n << ".txt\n";
      return 1;
    }
    levels.push_back({n, *text, 0, true});
  }
  if (levels.empty()) {
    std::cerr << "plumtuck-levels: no level files (N.txt) in " << dir << "\n";
    return 1;
  }

  const auto start = std::chrono::steady_clock::now();
  const auto minutes = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60.0;
  };
  Tally t;
  int printed = 0;
  auto report = [&](const char* what, const PlayTask& task, const std::string& detail) {
    if (printed++ < 20)
      std::cout << what << ": level " << task.level << " seed " << task.seed << (detail.empty() ? "" : ": ") << detail
                << "\n";
  };
  uint64_t seed = options.seed;
  int round = 0;
  do {
    std::vector<PlayTask> tasks = levels;
    for (PlayTask& task : tasks) task.seed = seed++;
    const std::vector<PlayOutcome> outcomes = PlayAll(tasks, options.jobs);
    std::vector<PlayTask> again;
    std::vector<uint64_t> hashes;
    for (size_t i = 0; i < tasks.size(); ++i) {
      const PlayOutcome& o = outcomes[i];
      ++t.runs;
      if (!o.ok) {
        ++t.stuck;
        report("worker died", tasks[i], "");
        continue;
      }
      t.moves += o.moves;
      t.settles += o.settlesChecked;
      if (o.finished) (o.won ? t.wins : t.losses)++;
      else {
        ++t.stuck;
        report("stuck", tasks[i], "no end after " + std::to_string(static_cast<int>(o.gameSeconds)) + " s of game time");
      }
      if (o.breaks > 0) {
        t.breaks += o.breaks;
        report("rule broken", tasks[i], o.firstBreak);
      }
      // Every replayEvery-th play, spread over the levels from round to round.
      if ((i + static_cast<size_t>(round)) % static_cast<size_t>(options.replayEvery) == 0) {
        again.push_back(tasks[i]);
        hashes.push_back(o.hash);
      }
    }
    const std::vector<PlayOutcome> replays = PlayAll(again, options.jobs);
    for (size_t i = 0; i < again.size(); ++i) {
      ++t.replayed;
      if (replays[i].hash != hashes[i]) {
        ++t.mismatches;
        char detail[80];
        std::snprintf(detail, sizeof detail, "hash %016llx, then %016llx", static_cast<unsigned long long>(hashes[i]),
                      static_cast<unsigned long long>(replays[i].hash));
        report("replay differs", again[i], detail);
      }
    }
    ++round;
  } while (minutes() < options.minutes);

  std::printf(
      "soak: %ld runs over %zu levels in %.1f min on %d jobs (seeds %llu-%llu): %ld moves, %ld wins, %ld losses, "
      "%ld settled boards checked, %ld rule breaks, %ld stuck, %ld of %ld replays differ\n",
      t.runs, levels.size(), minutes(), options.jobs, static_cast<unsigned long long>(options.seed),
      static_cast<unsigned long long>(seed - 1), t.moves, t.wins, t.losses, t.settles, t.breaks, t.stuck,
      t.mismatches, t.replayed);
  return t.breaks == 0 && t.stuck == 0 && t.mismatches == 0 ? 0 : 1;
}

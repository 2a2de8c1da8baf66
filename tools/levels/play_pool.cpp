/*
 * Spreads bot plays over forked worker processes that report through one shared memory mapping.
 * PlayAll puts the counters and one PlayOutcome per task there and forks; each worker then takes
 * the next free index, plays that task with PlayOne and stores the outcome in the same slot. The
 * parent waits for the workers and copies the slots into a vector before it unmaps the memory.
 * Outcomes cross process borders as plain bytes, so PlayOutcome must not gain members that own
 * heap memory, such as std::string.
 */
#include "play_pool.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <memory>

#include "game/bot.h"
#include "game/class_state.h"
#include "game/scenes.h"
#include "game/level_manager.h"
#include "meta/stored_keys.h"
#include "pieces/field_checks.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

// One play in this process, from a fresh engine, as `plumtuck --headless --bot` plays it.
double CpuSeconds() {
  // Processor time of this process alone, so time spent waiting does not count.
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

PlayOutcome PlayOne(const PlayTask& task) {
  const double started = CpuSeconds();
  // A worker plays many tasks in one process, so state kept outside the engine is reset before
  // each play; otherwise a result could depend on the play before it.
  ResetClassLevelState();
  engine::Engine e({"", PLUMTUCK_ASSETS_DIR, task.seed}, std::make_unique<engine::HeadlessBackend>());
  // The text and the two settings must be in place before LoadScene starts the game on this level.
  e.resources.PutText("Levels/" + std::to_string(task.level), task.text);
  RegisterScenes(e);
  e.settings().SetInt(StoredKeys::OpenLevel, task.level);
  e.settings().SetInt(StoredKeys::OpenLevelTest, task.level);
  e.LoadScene("game");
  PlayOutcome out;
  std::function<void()> check;
  if (task.checkSettled)
    check = [&out] {
      if (!LevelManager::THIS) return;
      ++out.settlesChecked;
      const std::vector<std::string> faults = SettledFieldFaults(*LevelManager::THIS);
      if (faults.empty()) return;
      // Every faulty board is counted, but only the first fault's text is kept, cut to the 199
      // characters that fit.
      if (out.breaks++ == 0) {
        const std::string what = "after move " + std::to_string(LevelManager::THIS->moveID) + ": " + faults.front();
        std::snprintf(out.firstBreak, sizeof out.firstBreak, "%s", what.c_str());
      }
    };
  const BotResult r = PlayWithBot(e, 3600, check, task.bot);
  e.Quit();
  out.ok = true;
  out.finished = r.finished;
  out.won = r.won;
  out.score = r.score;
  out.stars = r.stars;
  out.limit = r.limit;
  out.moves = r.moves;
  out.gameSeconds = r.gameSeconds;
  out.hash = r.hash;
  out.lookAheads = r.lookAheads;
  out.lookAheadFrames = r.lookAheadFrames;
  out.lookAheadCpu = r.lookAheadCpu;
  out.lookAheadPlayCpu = r.lookAheadPlayCpu;
  out.forkCpu = r.forkCpu;
  // The strong bot's copies are not on this process's clock, so their CPU time is added.
  out.cpuSeconds = CpuSeconds() - started + r.lookAheadCpu;
  return out;
}

// Shared between the workers and the parent: the next task to take, how many
// are done, and one outcome per task.
struct Shared {
  // Runs past the number of tasks at the end, as each worker stops on an index that is too high.
  std::atomic<int> next{0};
  std::atomic<int> done{0};
};
// An atomic that fell back on a lock could use one private to each process, which would not guard
// shared memory.
static_assert(std::atomic<int>::is_always_lock_free, "the workers share counters through memory");

}  // namespace

int DefaultJobs() {
  const long n = ::sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? static_cast<int>(n) : 1;
}

std::vector<PlayOutcome> PlayAll(const std::vector<PlayTask>& tasks, int jobs) {
  const int n = static_cast<int>(tasks.size());
  std::vector<PlayOutcome> results(tasks.size());
  if (n == 0) return results;
  engine::Log::SetEcho(false);
  // Between one worker and one per task: 8 jobs for 3 tasks start 3, and 0 jobs start 1.
  jobs = std::max(1, std::min(jobs, n));

  const size_t bytes = sizeof(Shared) + sizeof(PlayOutcome) * tasks.size();
  void* mem = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (mem == MAP_FAILED) {
    std::perror("plumtuck-levels: shared memory for the workers");
    return results;
  }
  auto* shared = new (mem) Shared;
  auto* outcomes = reinterpret_cast<PlayOutcome*>(static_cast<char*>(mem) + sizeof(Shared));
  // Built before the fork with `ok` false, so a task whose worker dies reads as not played.
  for (int i = 0; i < n; ++i) new (&outcomes[i]) PlayOutcome;

  std::fflush(nullptr);  // nothing buffered is written twice by the children
  std::vector<pid_t> workers;
  for (int w = 0; w < jobs; ++w) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      for (int i = shared->next.fetch_add(1); i < n; i = shared->next.fetch_add(1)) {
        outcomes[i] = PlayOne(tasks[static_cast<size_t>(i)]);
        shared->done.fetch_add(1);
      }
      ::_exit(0);
    }
    // Workers already started still take all the tasks, so a failed fork costs speed, not plays.
    if (pid < 0) {
      std::perror("plumtuck-levels: fork");
      break;
    }
    workers.push_back(pid);
  }
  if (workers.empty()) {  // no worker could start: play here
    for (int i = shared->next.fetch_add(1); i < n; i = shared->next.fetch_add(1)) outcomes[i] = PlayOne(tasks[static_cast<size_t>(i)]);
  }

  const bool progress = ::isatty(STDERR_FILENO);
  size_t running = workers.size();
  while (running > 0) {
    int status = 0;
    // On a terminal the wait returns at once, so the progress line can be redrawn every 0.2 s;
    // otherwise it blocks until a worker ends.
    const pid_t pid = ::waitpid(-1, &status, progress ? WNOHANG : 0);
    if (pid > 0) {
      --running;
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "plumtuck-levels: a worker process stopped early (status %d)\n", status);
    } else if (pid == 0) {
      std::fprintf(stderr, "\r%d of %d plays", shared->done.load(), n);
      ::usleep(200000);
    } else {
      break;
    }
  }
  if (progress) std::fprintf(stderr, "\r%*s\r", 30, "");

  for (int i = 0; i < n; ++i) results[static_cast<size_t>(i)] = outcomes[i];
  ::munmap(mem, bytes);
  return results;
}

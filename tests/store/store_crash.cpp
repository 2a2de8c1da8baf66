// Puts the settings store through what a phone does to it: the game killed
// at any moment while it flushes, another program holding the file locked,
// a read-only file or folder, a full disk, and a file that opens read-only
// rebuilt at the start. Run by scripts/crash-store.sh and by ctest.
//
//   store_crash kills N DIR [SEED]   fork a writer N times, kill it at a random moment, check the file
//   store_crash locked DIR           another program holds the store locked
//   store_crash readonly DIR         a read-only file, a read-only folder (drops root for it)
//   store_crash fulldisk DIR         writes fail with ENOSPC (needs LD_PRELOAD=libplumtuck_full_disk.so)
//   store_crash rebuilds N DIR [SEED]  a file that opens read-only is rebuilt; kill the start N times
//
// Every check that fails prints what it found and the exit status is 1.
#include <dlfcn.h>
#include <grp.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "support/store_rows.h"
#include "platform/settings.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::Settings;
using Rows = Settings::ValueMap;

int g_failures = 0;

void Failure(const std::string& what) {
  std::fprintf(stderr, "store_crash: FAILED: %s\n", what.c_str());
  ++g_failures;
}
#define EXPECT(cond, what) \
  do {                     \
    if (!(cond)) Failure(std::string(#cond) + ": " + (what)); \
  } while (0)

[[noreturn]] void Die(const std::string& what) {
  std::fprintf(stderr, "store_crash: %s\n", what.c_str());
  std::exit(2);
}

bool SameValue(const Settings::Value& a, const Settings::Value& b) {
  if (a.index() != b.index()) return false;
  if (const float* x = std::get_if<float>(&a)) {
    const float y = std::get<float>(b);
    return std::isnan(*x) ? std::isnan(y) : std::memcmp(x, &y, sizeof y) == 0;
  }
  return a == b;
}

bool SameRows(const Rows& a, const Rows& b) {
  if (a.size() != b.size()) return false;
  for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
    if (x->first != y->first || !SameValue(x->second, y->second)) return false;
  return true;
}

// How `got` differs from `want`, in a few words.
std::string Difference(const Rows& got, const Rows& want) {
  int missing = 0, extra = 0, changed = 0;
  std::string first;
  for (const auto& [key, value] : want) {
    auto it = got.find(key);
    if (it == got.end()) {
      if (!missing++ && first.empty()) first = "\"" + key + "\" is missing";
    } else if (!SameValue(it->second, value)) {
      if (!changed++ && first.empty()) first = "\"" + key + "\" holds another value";
    }
  }
  for (const auto& [key, value] : got)
    if (!want.count(key) && !extra++ && first.empty()) first = "\"" + key + "\" should not be there";
  return std::to_string(missing) + " keys missing, " + std::to_string(extra) + " extra, " +
         std::to_string(changed) + " changed (" + first + ")";
}

// The file's integrity check and rows, as SQLite itself reads them (playing
// back a journal a crash left, as any reader would). False when it cannot read them.
bool ReadFile(const std::string& path, Rows& rows, std::string& why) {
  rows.clear();
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db);
    sqlite3_close(db);
    return false;
  }
  sqlite3_stmt* s = nullptr;
  bool ok = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW;
  const std::string verdict = ok ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : sqlite3_errmsg(db);
  sqlite3_finalize(s);
  if (verdict != "ok") {
    why = "integrity_check: " + verdict;
    sqlite3_close(db);
    return false;
  }
  ok = ReadStoreRows(db, rows);
  if (!ok) why = sqlite3_errmsg(db);
  sqlite3_close(db);
  return ok;
}

void ExpectFileHolds(const std::string& path, const Rows& want, const std::string& when) {
  Rows got;
  std::string why;
  if (!ReadFile(path, got, why)) return Failure(when + ": cannot read " + path + ": " + why);
  EXPECT(SameRows(got, want), when + ": " + Difference(got, want));
}

// Every key of `want` reads back from `s` with its value and type.
void ExpectStoreHolds(const Settings& s, const Rows& want, const std::string& when) {
  for (const auto& [key, value] : want) {
    bool same = s.HasKey(key);
    if (const int* i = std::get_if<int>(&value)) same = same && s.GetInt(key, *i + 1) == *i;
    if (const float* f = std::get_if<float>(&value)) same = same && SameValue(s.GetFloat(key, 0.5f), *f);
    if (const auto* t = std::get_if<std::string>(&value)) same = same && s.GetString(key, *t + "x") == *t;
    if (!same) return Failure(when + ": the store does not read \"" + key + "\" back");
  }
}

// ---------------------------------------------------------------------------
// The writer's flushes. Generation g is a batch of changes drawn from the
// seed and g alone, so the checker knows what every flush held.

uint64_t Mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

struct Change {
  enum Kind { kSet, kDelete, kDeleteAll } kind;
  std::string key;
  Settings::Value value;
};

std::vector<Change> Generation(uint64_t seed, uint64_t g) {
  std::mt19937_64 draw(Mix(seed * 1000003 + g));
  std::vector<Change> changes;
  if (g % 40 == 0) changes.push_back({Change::kDeleteAll, "", 0});
  const int count = 1 + static_cast<int>(draw() % 80);
  for (int i = 0; i < count; ++i) {
    Change c{Change::kSet, "key" + std::to_string(draw() % 600), 0};
    switch (draw() % 10) {
      case 0: case 1: case 2: case 3:
        c.value = static_cast<int>(draw());
        break;
      case 4:
        c.value = draw() % 8 == 0 ? NAN : static_cast<float>(static_cast<int32_t>(draw())) / 1000.0f;
        break;
      case 5: case 6: {
        std::string text(draw() % (draw() % 8 == 0 ? 3000 : 120), '\0');
        for (char& ch : text) ch = static_cast<char>(draw());
        c.value = std::move(text);
        break;
      }
      default:
        c.kind = Change::kDelete;
    }
    changes.push_back(std::move(c));
  }
  return changes;
}

void Apply(const std::vector<Change>& changes, Settings& s) {
  for (const Change& c : changes) {
    if (c.kind == Change::kDeleteAll) {
      s.DeleteAll();
    } else if (c.kind == Change::kDelete) {
      s.DeleteKey(c.key);
    } else if (const int* i = std::get_if<int>(&c.value)) {
      s.SetInt(c.key, *i);
    } else if (const float* f = std::get_if<float>(&c.value)) {
      s.SetFloat(c.key, *f);
    } else {
      s.SetString(c.key, std::get<std::string>(c.value));
    }
  }
}

void Apply(const std::vector<Change>& changes, Rows& rows) {
  for (const Change& c : changes) {
    if (c.kind == Change::kDeleteAll) rows.clear();
    else if (c.kind == Change::kDelete) rows.erase(c.key);
    else rows[c.key] = c.value;
  }
}

// Flushes generation after generation from `first` on, telling `ack` each
// one that Save() acknowledged, until it is killed.
[[noreturn]] void Writer(const std::string& path, uint64_t seed, uint64_t first, int ack) {
  Log::SetEcho(false);
  Settings s(path);
  if (!s.movedAsideTo().empty() || s.savingDisabled()) _exit(3);
  for (uint64_t g = first;; ++g) {
    Apply(Generation(seed, g), s);
    if (!s.Save()) _exit(4);
    Log::Clear();
    if (write(ack, &g, sizeof g) != sizeof g) _exit(5);
  }
}

int Kills(int n, const fs::path& dir, uint64_t seed) {
  fs::remove_all(dir);
  fs::create_directories(dir / "check");
  const std::string path = (dir / "settings.db").string();
  const std::string journal = path + "-journal";
  const std::string copy = (dir / "check" / "settings.db").string();
  Log::SetEcho(false);
  std::mt19937_64 draw(seed);

  // How long one flush takes here, so that kills land all through them.
  auto start = std::chrono::steady_clock::now();
  {
    Settings s(path);
    for (uint64_t g = 1; g <= 20; ++g) {
      Apply(Generation(seed, g), s);
      if (!s.Save()) Die("the store cannot flush in " + dir.string());
    }
  }
  const auto perFlush = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 20;
  Rows model;  // what the file holds: the flush of generation `at`
  uint64_t at = 20;
  for (uint64_t g = 1; g <= at; ++g) Apply(Generation(seed, g), model);
  ExpectFileHolds(path, model, "after the first flushes");

  int survived = 0, withJournal = 0, heldNext = 0, recoveredByGame = 0, flushes = 0;
  for (int kill = 1; kill <= n && g_failures == 0; ++kill) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) Die("pipe");
    const pid_t pid = fork();
    if (pid < 0) Die("fork");
    if (pid == 0) {
      close(pipeFds[0]);
      Writer(path, seed, at + 1, pipeFds[1]);
    }
    close(pipeFds[1]);
    // Mostly within a few flushes; now and then during the start, before any.
    const int64_t span = draw() % 10 == 0 ? 2000 : 6 * perFlush.count() + 2000;
    std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int64_t>(draw() % static_cast<uint64_t>(span))));
    ::kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    uint64_t acked = at, g = 0;
    while (read(pipeFds[0], &g, sizeof g) == sizeof g) acked = g;
    close(pipeFds[0]);
    if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
      Failure("kill " + std::to_string(kill) + ": the writer stopped by itself (status " + std::to_string(status) +
              "): it could not open or flush the store");
      break;
    }
    flushes += static_cast<int>(acked - at);

    // The file must hold exactly the last acknowledged flush or the one after.
    for (uint64_t next = at + 1; next <= acked; ++next) Apply(Generation(seed, next), model);
    Rows after = model;
    Apply(Generation(seed, acked + 1), after);
    const bool journalLeft = fs::exists(journal) && fs::file_size(journal) > 0;
    withJournal += journalLeft;
    // Checked on a copy, so the journal a kill left is still there for the
    // game's own start to play back.
    fs::remove(copy + "-journal");
    fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
    if (fs::exists(journal)) fs::copy_file(journal, copy + "-journal", fs::copy_options::overwrite_existing);
    Rows got;
    std::string why;
    const std::string when = "kill " + std::to_string(kill) + " (after flush " + std::to_string(acked) + ")";
    if (!ReadFile(copy, got, why)) {
      Failure(when + ": " + why);
      break;
    }
    if (SameRows(got, model)) {
      at = acked;
    } else if (SameRows(got, after)) {
      at = acked + 1;
      model = std::move(after);
      ++heldNext;
    } else {
      Failure(when + ": the file holds neither the last acknowledged flush nor the next one: against the last, " +
              Difference(got, model) + "; against the next, " + Difference(got, after));
      break;
    }
    // Every other time the game's own start reads what the kill left; else
    // the next writer does, and may be killed while it plays the journal back.
    if (draw() % 2 == 0) {
      Settings s(path);
      EXPECT(s.movedAsideTo().empty(), when + ": the game took the store for damaged");
      EXPECT(!s.savingDisabled(), when + ": the game found the store locked");
      ExpectStoreHolds(s, model, when + ", read by the game");
      ++recoveredByGame;
    }
    if (g_failures == 0) ++survived;
  }
  std::printf("kills: %d survived of %d; %d left a transaction in flight (a journal), %d held the flush after the "
              "last acknowledged one; %d flushes acknowledged in all; %d starts after a kill read by the game in "
              "this process; a flush takes about %lld us here\n",
              survived, n, withJournal, heldNext, flushes, recoveredByGame,
              static_cast<long long>(perFlush.count()));
  return g_failures ? 1 : 0;
}

// ---------------------------------------------------------------------------
// The other ways a phone lets the store down.

Rows MakeStore(const std::string& path) {
  Rows rows = {{"Gems", 120}, {"Lifes", 4}, {"Music", 0.5f}, {"DateOfExit", std::string("12/24/2024 09:30:00")}};
  Settings s(path);
  for (const auto& [key, value] : rows) {
    if (const int* i = std::get_if<int>(&value)) s.SetInt(key, *i);
    else if (const float* f = std::get_if<float>(&value)) s.SetFloat(key, *f);
    else s.SetString(key, std::get<std::string>(value));
  }
  if (!s.Save()) Die("cannot make a store at " + path);
  return rows;
}

// Another program's connection holding the file in an exclusive transaction
// from a child process, until Release().
class Locker {
 public:
  explicit Locker(const std::string& path) {
    int up[2], down[2];
    if (pipe(up) != 0 || pipe(down) != 0) Die("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      close(up[0]);
      close(down[1]);
      sqlite3* db = nullptr;
      char ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
      if (write(up[1], &ok, 1) != 1) _exit(1);
      char c;
      while (read(down[0], &c, 1) > 0) {
      }
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close(db);
      _exit(0);
    }
    close(up[1]);
    close(down[0]);
    release_ = down[1];
    char ok = 0;
    if (read(up[0], &ok, 1) != 1 || !ok) Die("the locker could not lock " + path);
    close(up[0]);
  }
  ~Locker() { Release(); }
  void Release() {
    if (release_ < 0) return;
    close(release_);
    release_ = -1;
    waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
};

int Locked(const fs::path& dir) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "settings.db").string();
  Log::SetEcho(false);
  const Rows stored = MakeStore(path);
  {
    // Locked through the game's start: nothing read, nothing written over.
    Locker lock(path);
    Settings s(path, /*busyTimeoutMs=*/200);
    EXPECT(s.savingDisabled(), "a store locked through the start is not written to");
    EXPECT(!s.HasKey("Gems"), "nothing was read from it");
    EXPECT(s.movedAsideTo().empty(), "a locked store is not damaged");
    s.SetInt("Gems", 0);
    EXPECT(!s.Save(), "a flush to it reports failure");
    lock.Release();
    EXPECT(!s.Save(), "and still does once the lock is gone: this run never read the file");
    ExpectFileHolds(path, stored, "a store locked through the start");
  }
  {
    // Locked between two flushes: the flush fails, keeps its changes and
    // goes through once the lock is gone.
    Settings s(path, /*busyTimeoutMs=*/200);
    ExpectStoreHolds(s, stored, "opened once the lock was gone");
    s.SetInt("Lifes", 5);
    s.DeleteKey("Music");
    Locker lock(path);
    EXPECT(!s.Save(), "a flush to a locked store fails");
    lock.Release();
    ExpectFileHolds(path, stored, "after a flush that found the store locked");
    EXPECT(s.Save(), "the next flush goes through");
    Rows want = stored;
    want["Lifes"] = 5;
    want.erase("Music");
    ExpectFileHolds(path, want, "after the lock was gone");
  }
  std::printf("locked: %s\n", g_failures ? "FAILED" : "ok");
  return g_failures ? 1 : 0;
}

// Runs `body` in a child process as an unprivileged user when we are root
// (root writes to read-only files); returns whether it passed.
bool AsPlayer(const std::function<void()>& body) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    body();
    std::fflush(nullptr);
    _exit(g_failures ? 1 : 0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int ReadOnly(const fs::path& dir) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::permissions(dir, fs::perms::all & ~(fs::perms::group_write | fs::perms::others_write));
  Log::SetEcho(false);
  struct Case {
    const char* name;
    fs::perms file, folder;
    bool withStore;
    bool rebuilt;  // a new file can take the read-only one's place, with all it held
  };
  const fs::perms r = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms rx = r | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  const Case cases[] = {
      {"a read-only file", r, fs::perms::all, true, true},
      {"a read-only folder", fs::perms::all, rx, true, false},
      {"a read-only file in a read-only folder", r, rx, true, false},
      {"no store yet in a read-only folder", fs::perms::none, rx, false, false},
  };
  for (const Case& c : cases) {
    const fs::path folder = dir / c.name;
    fs::create_directories(folder);
    const std::string path = (folder / "settings.db").string();
    const Rows stored = c.withStore ? MakeStore(path) : Rows{};
    if (c.withStore) fs::permissions(path, c.file);
    fs::permissions(folder, c.folder);
    Rows want = stored;
    if (c.rebuilt) want["Gems"] = 1;
    const bool passed = AsPlayer([&] {
      Settings s(path, /*busyTimeoutMs=*/200);
      ExpectStoreHolds(s, stored, std::string(c.name) + ": its progress is read");
      s.SetInt("Gems", 1);
      if (c.rebuilt) {
        EXPECT(s.carriedOver(), std::string(c.name) + ": carried into a new file");
        EXPECT(s.Save(), std::string(c.name) + ": the new file takes the flush");
        return;
      }
      EXPECT(s.movedAsideTo().empty(), std::string(c.name) + ": a store we cannot write is not damaged");
      EXPECT(!s.Save(), std::string(c.name) + ": a flush reports failure");
      EXPECT(!s.Save(), std::string(c.name) + ": and so does the next");
      EXPECT(s.saveTrouble() == Settings::SaveTrouble::ReadOnly, std::string(c.name) + ": and says why");
    });
    if (!passed) Failure(std::string(c.name) + ": see above");
    fs::permissions(folder, fs::perms::all);
    if (c.withStore) {
      fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
      ExpectFileHolds(path, want, std::string(c.name) + (c.rebuilt ? ": the new file holds it all" : ": the file is as it was"));
    } else {
      EXPECT(!fs::exists(path), std::string(c.name) + ": no file was left");
    }
    if (c.rebuilt)
      ExpectFileHolds(path + ".damaged-1", stored, std::string(c.name) + ": the old file is kept aside");
    else
      EXPECT(!fs::exists(path + ".damaged-1"), std::string(c.name) + ": nothing was moved aside");
  }
  std::printf("readonly: %s\n", g_failures ? "FAILED" : "ok");
  return g_failures ? 1 : 0;
}

using SetFullDisk = void (*)(const char*, long long);

int FullDisk(const fs::path& dir) {
  auto setFull = reinterpret_cast<SetFullDisk>(dlsym(RTLD_DEFAULT, "plumtuck_full_disk_set"));
  if (!setFull) Die("fulldisk needs LD_PRELOAD=libplumtuck_full_disk.so");
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string folder = fs::canonical(dir).string();
  const std::string path = folder + "/settings.db";
  Log::SetEcho(false);

  // A first start on a full disk: nothing to create the store with.
  setFull(folder.c_str(), 0);
  {
    Settings s(path);
    s.SetInt("Gems", 7);
    EXPECT(!s.Save(), "a flush to a full disk fails");
    EXPECT(!fs::exists(path) || fs::file_size(path) == 0, "no half-made store is left");
    setFull(folder.c_str(), -1);
    EXPECT(s.Save(), "once there is room the changes are flushed");
  }
  ExpectFileHolds(path, {{"Gems", 7}}, "a store first made on a full disk");

  // The disk fills up part way through a flush, at every point: the flush
  // either goes through whole or not at all, and is kept for the next one.
  fs::remove(path);
  setFull(folder.c_str(), -1);
  const Rows stored = MakeStore(path);
  int failedFlushes = 0, points = 0;
  for (long long room = 0; room <= 256 * 1024 && g_failures == 0; room += 1024, ++points) {
    setFull(folder.c_str(), -1);
    Rows before;
    std::string why;
    if (!ReadFile(path, before, why)) {
      Failure("room " + std::to_string(room) + ": " + why);
      break;
    }
    Settings s(path);
    Rows after = before;
    for (int i = 0; i < 40; ++i) {
      const std::string key = "big" + std::to_string((room / 512 + i) % 60);
      std::string text(1000 + static_cast<size_t>(i) * 37, static_cast<char>('a' + i % 26));
      s.SetString(key, text);
      after[key] = text;
    }
    s.DeleteKey("Lifes");
    after.erase("Lifes");
    setFull(folder.c_str(), room);
    const bool saved = s.Save();
    setFull(folder.c_str(), -1);
    const std::string when = "a disk with " + std::to_string(room) + " bytes free";
    if (saved) {
      ExpectFileHolds(path, after, when + ", after a flush that went through");
    } else {
      ++failedFlushes;
      ExpectFileHolds(path, before, when + ", after a flush that failed");
      EXPECT(s.Save(), when + ": the changes kept are flushed once there is room");
      ExpectFileHolds(path, after, when + ", once there was room");
    }
    EXPECT(!fs::exists(path + ".damaged-1"), when + ": a full disk is not damage");
  }
  // A flush larger than SQLite's page cache writes pages before its COMMIT,
  // so the disk fills in the middle of one of its statements rather than in
  // the COMMIT: nothing of it may reach the file, and the next flush, with
  // room, goes through.
  for (long long room : {64LL * 1024, 1024LL * 1024, 2560LL * 1024}) {
    setFull(folder.c_str(), -1);
    Rows before;
    std::string why;
    if (!ReadFile(path, before, why)) Die("a disk with room: " + why);
    Settings s(path);
    Rows after = before;
    for (int i = 0; i < 4000; ++i) {
      const std::string key = "huge" + std::to_string(i);
      std::string text(900, static_cast<char>('a' + (i + room / 1024) % 26));
      s.SetString(key, text);
      after[key] = std::move(text);
    }
    const std::string when = "a flush of 3.6 MB on a disk with " + std::to_string(room / 1024) + " KiB free";
    setFull(folder.c_str(), room);
    EXPECT(!s.Save(), when + ": fails");
    setFull(folder.c_str(), -1);
    ExpectFileHolds(path, before, when + ", after it failed");
    EXPECT(s.Save(), when + ": the next flush, with room, goes through");
    ExpectFileHolds(path, after, when + ", once there was room");
    ++points;
    ++failedFlushes;
  }
  EXPECT(failedFlushes > 0, "the full disk never made a flush fail: is the shim loaded?");
  EXPECT(failedFlushes < points, "no flush went through however much room there was");
  std::printf("fulldisk: %s (%d points of filling up, %d flushes failed and were kept)\n",
              g_failures ? "FAILED" : "ok", points, failedFlushes);
  (void)stored;
  return g_failures ? 1 : 0;
}


// A store whose header makes SQLite open it read-only, rebuilt by the game's
// start, killed at a random moment of it N times: the file always holds all
// it held, whether the kill came before the new file took its place or after,
// and the start after the kill reads it all and saves.
int Rebuilds(int n, const fs::path& dir, uint64_t seed) {
  Log::SetEcho(false);
  std::mt19937_64 draw(seed);
  const std::string path = (dir / "settings.db").string();
  auto damagedStore = [&] {
    fs::remove_all(dir);
    fs::create_directories(dir);
    Rows rows = MakeStore(path);
    {
      Settings s(path);
      for (int i = 0; i < 300; ++i) {
        const std::string key = "Level" + std::to_string(i);
        s.SetString(key, std::string(150, static_cast<char>('a' + i % 26)));
        rows[key] = std::string(150, static_cast<char>('a' + i % 26));
      }
      if (!s.Save()) Die("cannot make a store at " + path);
    }
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (!f || std::fseek(f, 18, SEEK_SET) != 0 || std::fputc(3, f) == EOF) Die("cannot damage " + path);
    std::fclose(f);
    return rows;
  };
  // How long a rebuild takes here, so that kills land all through it.
  damagedStore();
  const auto start = std::chrono::steady_clock::now();
  {
    Settings s(path);
    if (!s.carriedOver()) Die("the store did not rebuild " + path);
  }
  const auto span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  int oldFile = 0, newFile = 0;
  for (int kill = 1; kill <= n && g_failures == 0; ++kill) {
    const Rows rows = damagedStore();
    const pid_t pid = fork();
    if (pid < 0) Die("fork");
    if (pid == 0) {
      Log::SetEcho(false);
      Settings s(path);
      _exit(s.carriedOver() ? 0 : 3);
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(static_cast<int64_t>(draw() % static_cast<uint64_t>(span.count() * 3 / 2 + 1))));
    ::kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::string when = "kill " + std::to_string(kill);
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) Failure(when + ": the start did not rebuild the store");
    ExpectFileHolds(path, rows, when + ", as SQLite reads the file");
    {
      Settings s(path);
      (s.carriedOver() ? oldFile : newFile)++;
      ExpectStoreHolds(s, rows, when + ", read by the next start");
      s.SetInt("After", kill);
      EXPECT(s.Save(), when + ": the next start saves");
    }
    Settings reopened(path);
    EXPECT(reopened.GetInt("After") == kill && reopened.movedAsideTo().empty(), when + ": and reopens clean");
  }
  std::printf("rebuilds: %s (%d kills: %d left the old file to rebuild again, %d the new one; a rebuild takes "
              "about %lld us here)\n",
              g_failures ? "FAILED" : "ok", n, oldFile, newFile, static_cast<long long>(span.count()));
  return g_failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "kills" && argc >= 4) return Kills(std::atoi(argv[2]), argv[3], argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1);
  if (mode == "locked" && argc == 3) return Locked(argv[2]);
  if (mode == "readonly" && argc == 3) return ReadOnly(argv[2]);
  if (mode == "fulldisk" && argc == 3) return FullDisk(argv[2]);
  if (mode == "rebuilds" && argc >= 4)
    return Rebuilds(std::atoi(argv[2]), argv[3], argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1);
  std::fprintf(stderr,
               "usage: store_crash kills N DIR [SEED] | locked DIR | readonly DIR | fulldisk DIR | rebuilds N DIR [SEED]\n");
  return 2;
}

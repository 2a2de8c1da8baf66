#include "platform/settings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/log.h"
#include "support/full_disk_vfs.h"
#include "support/store_lock.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::Settings;

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// string, with no error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file and closes it before returning. It creates no folders, so the parent
// must already exist, and a failed write is not reported.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The seed fixes the sequence, so a given count and seed yield the same bytes in every run and a
// failing case can be repeated.
std::string RandomBytes(size_t count, unsigned seed) {
  std::mt19937 draw(seed);
  std::string bytes(count, '\0');
  for (auto& b : bytes) b = static_cast<char>(draw());
  return bytes;
}

// Runs SQL on a file with SQLite directly, as another program would.
void RunSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  // A fatal assertion in a helper returns from the helper alone; the calling test goes on.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  // SQLite allocates the message, so it must be freed with SQLite's own function, which accepts
  // the null left after success.
  sqlite3_free(error);
  sqlite3_close(db);
}

// Runs `body` in a child process; returns its wait status.
int InChild(const std::function<void()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    body();
    // _exit skips exit handlers and static destructors, so the child does not run the test
    // program's own shutdown on its copy of the parent's state.
    _exit(0);
  }
  int status = 0;
  // Blocks until the child has ended, so its file locks are gone by the time the caller opens the
  // store.
  waitpid(pid, &status, 0);
  return status;
}

// Overwrites the key index of a store with an empty index page. The rows
// still read, but a write would no longer find the key it replaces and
// would add a second row for it: only a full integrity check sees this.
void EmptyTheKeyIndex(const std::string& path) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  // Asks SQLite where the index starts instead of assuming a page. The name is the one SQLite
  // gives to the automatic index behind the primary key of the settings table.
  sqlite3_prepare_v2(db,
                     "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                     "WHERE name = 'sqlite_autoindex_settings_1'",
                     -1, &s, nullptr);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  const int root = sqlite3_column_int(s, 0), pageSize = sqlite3_column_int(s, 1);
  // The statement must be finalized before the connection can close, and the connection is closed
  // before the file is rewritten underneath it.
  sqlite3_finalize(s);
  sqlite3_close(db);

  std::string bytes = ReadFile(path);
  std::string page(static_cast<size_t>(pageSize), '\0');
  page[0] = 0x0A;  // a leaf index page with no cells...
  // The offset is stored as two bytes, high byte first: a page size of 4096 gives 0x10 and 0x00.
  // For 65536 both bytes come out as zero, which the SQLite format reads as 65536.
  page[5] = static_cast<char>(pageSize >> 8);  // ...and its content area at the page's end
  page[6] = static_cast<char>(pageSize & 0xff);
  // SQLite numbers pages from 1, hence the subtraction: with 4096-byte pages, page 3 starts at
  // byte 8192. The replacement has the same length, so the other pages stay where they are.
  bytes.replace(static_cast<size_t>(root - 1) * pageSize, page.size(), page);
  WriteFile(path, bytes);
}

// The copies of damaged stores beside `path`, by name.
std::vector<std::string> DamagedCopies(const std::string& path) {
  std::vector<std::string> names;
  const fs::path file(path);
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    const std::string name = entry.path().filename().string();
    // rfind with position 0 can match only at the start, so this is a prefix test. The store
    // itself and its journal do not match.
    if (name.rfind(file.filename().string() + ".damaged-", 0) == 0) names.push_back(name);
  }
  // Directory order is unspecified, so the names are sorted for comparison. The order is textual:
  // a copy ending in 10 would come before one ending in 2.
  std::sort(names.begin(), names.end());
  return names;
}

// The signal number has meaning only if a signal ended the process, so that is tested first. A
// child that left with exit code 3 gives false.
bool KilledBySigkill(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

// Each test gets a fresh folder; the store sits in a subfolder that does not
// exist yet, as on a first launch.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "plumtuck-settings-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so the string must be writable, and the
    // folder's final name is read from it afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    data_ = root_ / "data";
    path_ = (data_ / "settings.db").string();
    // Many tests provoke failures on purpose; echoing is turned off here and restored in TearDown,
    // as the setting outlives the test.
    Log::SetEcho(false);
    Log::Clear();
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload does not throw on a file system error, so the log is still reset
    // afterwards.
    fs::remove_all(root_, ec);
    Log::Clear();
    Log::SetEcho(true);
  }

  // A store as the game leaves it: a few hundred keys, some long.
  void MakeStore() {
    // The object is local, so the store is closed on return and a caller may edit the file
    // directly.
    Settings s(path_);
    s.SetInt("Gems", 100);
    s.SetInt("Lifes", 5);
    // 300 values of 200 bytes make about 60,000 bytes, enough to spread the rows over many pages.
    // The letter repeats every 26 keys, so key 27 is filled with b.
    for (int i = 0; i < 300; ++i) s.SetString("Level" + std::to_string(i), std::string(200, 'a' + i % 26));
    ASSERT_TRUE(s.Save());
  }

  fs::path root_, data_;
  std::string path_;
};

bool SameFloat(float a, float b) {
  // NaN compares unequal even to itself, so any NaN matches any other. Other values are compared
  // bit by bit, which also tells 0.0f from -0.0f.
  return std::isnan(a) ? std::isnan(b) : std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(SettingsTest, EveryTypeRoundTripsThroughAFlush) {
  using Value = std::variant<int, float, std::string>;
  // The explicit lengths keep the zero byte inside the key and value of one case; without them the
  // text would end at it.
  const std::pair<std::string, Value> cases[] = {
      {"Lifes", 5},
      {"Gems", -7},
      {"Lowest", INT_MIN},
      {"Highest", INT_MAX},
      {"RestLifeTimer", 0.1f},
      {"Zero", 0.0f},
      {"Huge", -2.5e30f},
      {"Endless", std::numeric_limits<float>::infinity()},
      {"NotANumber", std::numeric_limits<float>::quiet_NaN()},
      {"DateOfExit", std::string("2026-01-01 12:00:00")},
      {"Blank", std::string()},
      {"", std::string("the empty key")},
      {"it's'); DROP TABLE settings; --", std::string("'); DELETE FROM settings; --")},
      {"ключ", std::string("значение ✓")},
      {std::string("a\0b", 3), std::string("x\0y", 3)},
      {"Long", std::string(100000, 'z')},
  };
  {
    Settings s(path_);
    for (const auto& [key, value] : cases) {
      if (auto* i = std::get_if<int>(&value)) s.SetInt(key, *i);
      if (auto* f = std::get_if<float>(&value)) s.SetFloat(key, *f);
      if (auto* t = std::get_if<std::string>(&value)) s.SetString(key, *t);
    }
    ASSERT_TRUE(s.Save());
  }
  Settings reopened(path_);
  for (const auto& [key, value] : cases) {
    ASSERT_TRUE(reopened.HasKey(key)) << key;
    if (auto* i = std::get_if<int>(&value)) {
      // The defaults passed in this loop, 1 and "?", are not the value of any case, so a value
      // that failed to load cannot pass by accident.
      EXPECT_EQ(reopened.GetInt(key, 1), *i) << key;
    }
    if (auto* f = std::get_if<float>(&value)) {
      EXPECT_TRUE(SameFloat(reopened.GetFloat(key, 1), *f)) << key;
    }
    if (auto* t = std::get_if<std::string>(&value)) {
      EXPECT_EQ(reopened.GetString(key, "?"), *t) << key;
    }
  }
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SettingsTest, MissingKeysAndOtherTypesReadTheDefault) {
  Settings s(path_);
  s.SetInt("Lifes", 3);
  s.SetFloat("Timer", 2.5f);
  s.SetString("Name", "42");  // text that looks like a number is still text
  ASSERT_TRUE(s.Save());
  Settings reopened(path_);
  // The same reads run on the object that was written to and on one loaded from the file, so both
  // must treat types alike.
  for (const Settings* store : {&s, &reopened}) {
    EXPECT_FALSE(store->HasKey("Missing"));
    EXPECT_EQ(store->GetInt("Missing", 9), 9);
    EXPECT_EQ(store->GetFloat("Missing", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("Missing", "d"), "d");
    EXPECT_EQ(store->GetInt("Missing"), 0);
    EXPECT_EQ(store->GetString("Missing"), "");

    // Reading as another type does not convert: the stored integer 3 gives the default 1.5, not
    // 3.0.
    EXPECT_EQ(store->GetFloat("Lifes", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("Lifes", "d"), "d");
    EXPECT_EQ(store->GetInt("Timer", 9), 9);
    EXPECT_EQ(store->GetString("Timer", "d"), "d");
    EXPECT_EQ(store->GetInt("Name", 9), 9);
    EXPECT_EQ(store->GetFloat("Name", 1.5f), 1.5f);
    EXPECT_TRUE(store->HasKey("Lifes"));
  }
}

TEST_F(SettingsTest, SettingAnotherTypeReplacesValueAndType) {
  {
    Settings s(path_);
    s.SetInt("Stars", 3);
    // Saved as an integer first, so the second flush has to replace an existing row, type
    // included.
    ASSERT_TRUE(s.Save());
    s.SetString("Stars", "three");
    EXPECT_EQ(s.GetInt("Stars", -1), -1);
    ASSERT_TRUE(s.Save());
  }
  Settings reopened(path_);
  EXPECT_EQ(reopened.GetString("Stars"), "three");
  EXPECT_EQ(reopened.GetInt("Stars", -1), -1);
}

TEST_F(SettingsTest, DeletionsPersistAfterAFlush) {
  {
    Settings s(path_);
    s.SetInt("Gems", 100);
    s.SetInt("Lifes", 5);
    s.SetString("Name", "Pat");
    ASSERT_TRUE(s.Save());
    s.DeleteKey("Lifes");
    // Deleting a key that was never set must not make the following Save fail.
    s.DeleteKey("NeverThere");
    EXPECT_FALSE(s.HasKey("Lifes"));
    ASSERT_TRUE(s.Save());
  }
  {
    Settings s(path_);
    EXPECT_EQ(s.GetInt("Gems"), 100);
    EXPECT_FALSE(s.HasKey("Lifes"));
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("Gems"));
    // The flush has to apply the wipe before this write; in the opposite order the new key would
    // be lost with the old ones.
    s.SetInt("Level", 2);  // written after the wipe, in the same flush
    ASSERT_TRUE(s.Save());
  }
  Settings reopened(path_);
  EXPECT_FALSE(reopened.HasKey("Gems"));
  EXPECT_FALSE(reopened.HasKey("Name"));
  EXPECT_EQ(reopened.GetInt("Level"), 2);
}

TEST_F(SettingsTest, ChangesNotFlushedAreLost) {
  {
    Settings s(path_);
    s.SetInt("Gems", 100);
    s.SetInt("Lifes", 5);
    ASSERT_TRUE(s.Save());
    // An overwrite, a new key and a deletion are all pending when the object is destroyed, and
    // destruction must not flush them.
    s.SetInt("Gems", 999);
    s.SetInt("Boosters", 3);
    s.DeleteKey("Lifes");
  }
  {
    Settings s(path_);
    EXPECT_EQ(s.GetInt("Gems"), 100);
    EXPECT_EQ(s.GetInt("Lifes"), 5);
    EXPECT_FALSE(s.HasKey("Boosters"));
    // Even a full wipe stays in memory without a Save.
    s.DeleteAll();
  }
  Settings reopened(path_);
  EXPECT_EQ(reopened.GetInt("Gems"), 100);
}

TEST_F(SettingsTest, AFlushSurvivesTheProcessBeingKilled) {
  {
    Settings s(path_);
    s.SetInt("Gems", 100);
    s.SetInt("Lifes", 5);
    ASSERT_TRUE(s.Save());
  }
  // The parent's store is already closed here. An SQLite connection must not be carried across a
  // fork, so the child opens its own.
  const int status = InChild([this] {
    Settings s(path_);
    s.SetInt("Gems", 250);
    s.SetString("DateOfExit", "2026-03-01 10:00:00");
    s.DeleteKey("Lifes");
    // A failed save leaves with an exit code, which KilledBySigkill rejects, so it is not mistaken
    // for the intended kill.
    if (!s.Save()) _exit(3);
    // SIGKILL cannot be caught and no destructor runs, so whatever the parent reads next was put
    // on disk by Save.
    raise(SIGKILL);
  });
  ASSERT_TRUE(KilledBySigkill(status)) << "child status " << status;
  Settings reopened(path_);
  EXPECT_EQ(reopened.GetInt("Gems"), 250);
  EXPECT_EQ(reopened.GetString("DateOfExit"), "2026-03-01 10:00:00");
  EXPECT_FALSE(reopened.HasKey("Lifes"));
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SettingsTest, AProcessKilledBeforeItsFlushLeavesTheOlderValues) {
  {
    Settings s(path_);
    s.SetInt("Gems", 100);
    s.SetInt("Lifes", 5);
    ASSERT_TRUE(s.Save());
  }
  const int status = InChild([this] {
    Settings s(path_);
    s.SetInt("Gems", 999);
    s.DeleteAll();
    s.SetInt("Boosters", 1);
    // Killed with an overwrite, a wipe and a new key pending: none of these may reach the file
    // before a Save.
    raise(SIGKILL);
  });
  ASSERT_TRUE(KilledBySigkill(status)) << "child status " << status;
  Settings reopened(path_);
  EXPECT_EQ(reopened.GetInt("Gems"), 100);
  EXPECT_EQ(reopened.GetInt("Lifes"), 5);
  EXPECT_FALSE(reopened.HasKey("Boosters"));
}

// A child flushes in a loop, each flush writing three keys that agree; it is
// killed at some moment, often in the middle of one. Whatever the moment,
// the store opens clean and holds one whole flush, never a mix of two.
TEST_F(SettingsTest, AKillDuringFlushesNeverTearsOne) {
  // Different delays let the kill land at different points, from opening the store to a later
  // flush.
  for (int delayMs : {3, 7, 15, 30, 60}) {
    std::error_code ec;
    fs::remove_all(data_, ec);
    const pid_t pid = fork();
    if (pid == 0) {
      Settings s(path_);
      for (int i = 1;; ++i) {
        s.SetInt("A", i);
        s.SetInt("B", i);
        s.SetString("C", std::to_string(i));
        // D exists exactly when the round is not a multiple of three, so deletions are tested for
        // tearing too. Round 5 leaves A, B and D at 5 and C at "5"; round 6 moves the first three
        // keys to 6 and removes D.
        if (i % 3 == 0) s.DeleteKey("D"); else s.SetInt("D", i);
        // The child leaves the loop only here or by being killed, so it never goes on into the
        // parent's code below.
        if (!s.Save()) _exit(3);
      }
    }
    usleep(static_cast<useconds_t>(delayMs) * 1000);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(KilledBySigkill(status)) << "child status " << status;

    Log::Clear();
    Settings reopened(path_);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front();
    // Zero means the child was killed before its first flush finished. The checks still hold then:
    // B defaults to 0, C to "0", and 0 % 3 is 0, so D must be absent.
    const int a = reopened.GetInt("A", 0);
    EXPECT_EQ(reopened.GetInt("B", 0), a);
    EXPECT_EQ(reopened.GetString("C", "0"), std::to_string(a));
    EXPECT_EQ(reopened.HasKey("D"), a % 3 != 0);
    if (reopened.HasKey("D")) {
      EXPECT_EQ(reopened.GetInt("D"), a);
    }
  }
}

TEST_F(SettingsTest, ADamagedFileIsMovedAsideAndTheGameStartsFromDefaults) {
  struct Case {
    const char* name;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"random bytes", [&] { WriteFile(path_, RandomBytes(4096, 1)); }},
      {"a text file", [&] { WriteFile(path_, "Gems=100\nLifes=5\n"); }},
      {"a database header, then noise",
       [&] { WriteFile(path_, std::string("SQLite format 3\0", 16) + RandomBytes(8176, 2)); }},
      {"a truncated store",
       [&] {
         MakeStore();
         // Half the pages are missing while the header at the front is intact, so the file still
         // begins like a good store.
         fs::resize_file(path_, fs::file_size(path_) / 2);
       }},
      {"another program's database",
       [&] {
         // A valid database that is not a settings store: opening without an SQLite error is not
         // enough to accept it.
         RunSql(path_, "CREATE TABLE players (id INTEGER, name TEXT); INSERT INTO players VALUES (1, 'Gems');");
       }},
      {"our marks on another layout",
       [&] {
         // The marks are set but the columns are k and v, so the table's layout has to be checked
         // as well.
         RunSql(path_, "PRAGMA application_id=1349276779; PRAGMA user_version=1; "
                       "CREATE TABLE settings (k PRIMARY KEY, v); "
                       "INSERT INTO settings VALUES ('Gems', 100);");
       }},
      {"a store from a later version",
       [&] {
         MakeStore();
         RunSql(path_, "PRAGMA user_version=2");
       }},
      {"a store that keeps its text in UTF-16",
       [&] {
         // The encoding is set before the table is created, because SQLite fixes it once the
         // database has content.
         RunSql(path_, "PRAGMA encoding='UTF-16le'; PRAGMA application_id=1349276779; PRAGMA user_version=1; "
                       "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value); "
                       "INSERT INTO settings VALUES ('Gems', 'int', 100);");
       }},
      {"our table under a constraint that refuses our rows",
       [&] {
         // The existing float row satisfies the constraint, so reading alone would succeed; a row
         // of type 'int' would be refused at a later save.
         RunSql(path_, "PRAGMA application_id=1349276779; PRAGMA user_version=1; "
                       "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL,"
                       " type TEXT NOT NULL CHECK (type IN ('str', 'float', 'string')), value); "
                       "INSERT INTO settings VALUES ('Gems', 'float', 100.0);");
       }},
      {"a store with an extra table",
       [&] {
         MakeStore();
         RunSql(path_, "CREATE TABLE cheats (x)");
       }},
      {"a store with a value of the wrong type",
       [&] {
         MakeStore();
         // The row still says it holds an integer while its value is now text.
         RunSql(path_, "UPDATE settings SET value = 'lots' WHERE key = 'Gems'");
       }},
      {"a store with a damaged key index",
       [&] {
         MakeStore();
         EmptyTheKeyIndex(path_);
       }},
      {"a store whose schema SQLite answers with out of memory",
       [&] {
         // Found by the store's fuzz target: it was taken for a locked file.
         static const unsigned char kBytes[] = {
             0x53, 0x51, 0x4c, 0x69, 0x74, 0x65, 0x20, 0x66, 0x6f, 0x72, 0x6d, 0x61, 0x74, 0x20, 0x33, 0x00,
             0x02, 0x00, 0x01, 0x01, 0x00, 0x40, 0x20, 0x20, 0x00, 0x0f, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
             0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0xff, 0x24, 0x00, 0x00, 0x00, 0x03, 0x00,
             0x04, 0x00, 0x2e, 0x63, 0x01, 0x0d, 0x01, 0xf8, 0x00, 0x01, 0xff, 0xff, 0x73, 0x74, 0x72, 0x3a,
             0x6d, 0x65, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x6e, 0x65, 0x4e, 0x00, 0x6e, 0x65, 0x4e, 0x00,
             0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0xff, 0x24, 0x00, 0x00, 0x00, 0x03, 0x00, 0x04,
             0x00, 0x2e, 0x63, 0x01, 0x0d, 0x01, 0xf8, 0x00, 0x01, 0xff, 0xff, 0x73, 0x74, 0x72, 0x3a, 0x6d,
             0x65, 0xff, 0xff, 0xff, 0xff, 0xff, 0x6e, 0x65, 0x4e};
         // The length is passed explicitly because the array contains zero bytes, at which a plain
         // C string would end.
         WriteFile(path_, std::string(reinterpret_cast<const char*>(kBytes), sizeof kBytes));
       }},
      {"a folder in its place", [&] { fs::create_directories(fs::path(path_) / "sub"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    fs::remove_all(data_, ec);
    fs::create_directories(data_);
    c.damage();
    // The folder is recreated for each case, so the first copy gets number 1 every time.
    const std::string aside = path_ + ".damaged-1";
    const bool isFile = fs::is_regular_file(path_);
    // Taken before the store is opened, to compare with the copy. The folder case has no bytes to
    // compare, just the move itself.
    const std::string bytes = isFile ? ReadFile(path_) : "";
    Log::Clear();
    {
      Settings s(path_);
      // Several of the damaged stores do hold this key; nothing from a rejected file may show up
      // as a setting.
      EXPECT_FALSE(s.HasKey("Gems"));
      EXPECT_TRUE(Log::Contains(path_)) << "the log names the file";
      EXPECT_TRUE(Log::Contains(aside)) << "and where it went";
      ASSERT_TRUE(fs::exists(aside));
      if (isFile) {
        EXPECT_EQ(ReadFile(aside), bytes) << "the damaged file is kept as it was";
      }
      s.SetInt("Lifes", 5);
      EXPECT_TRUE(s.Save());
    }
    Log::Clear();
    // A silent second open shows that the replacement written after the move is itself a valid
    // store.
    Settings reopened(path_);
    EXPECT_EQ(reopened.GetInt("Lifes"), 5);
    EXPECT_FALSE(reopened.HasKey("Gems"));
    EXPECT_TRUE(Log::Lines().empty());
  }
}

TEST_F(SettingsTest, MovingAsideKeepsTheNewestFewCopiesAndNeverOverwritesOne) {
  fs::create_directories(data_);
  WriteFile(path_, "damaged file 1");
  { Settings s(path_); }
  WriteFile(path_, "damaged file 2");
  WriteFile(path_ + "-journal", "its journal");  // left beside it by a crash
  { Settings s(path_); }
  EXPECT_EQ(ReadFile(path_ + ".damaged-1"), "damaged file 1");
  EXPECT_EQ(ReadFile(path_ + ".damaged-2"), "damaged file 2");
  EXPECT_FALSE(fs::exists(path_ + "-journal")) << "a stale journal must not be played into the new store";

  // Damage that comes back at every start keeps only the newest copies.
  for (int n = 3; n <= 6; ++n) {
    WriteFile(path_, "damaged file " + std::to_string(n));
    Log::Clear();
    Settings s(path_);
    EXPECT_TRUE(Log::Contains(path_ + ".damaged-" + std::to_string(n)));
  }
  // After number 6 the three oldest copies are gone. Numbering continued upward instead of reusing
  // the freed numbers 1 to 3.
  EXPECT_EQ(DamagedCopies(path_),
            (std::vector<std::string>{"settings.db.damaged-4", "settings.db.damaged-5", "settings.db.damaged-6"}));
  // Each remaining copy still has the content it was saved with, so removing old ones did not
  // rename or overwrite the others.
  for (int n = 4; n <= 6; ++n) {
    EXPECT_EQ(ReadFile(path_ + ".damaged-" + std::to_string(n)), "damaged file " + std::to_string(n));
  }
}

// Whatever a byte or two of damage (or a cut) does to a store, opening it
// never crashes: the store either reads clean or is moved aside, and then
// saves and reopens.
TEST_F(SettingsTest, AnyDamageOpensWithoutCrashing) {
  MakeStore();
  const std::string good = ReadFile(path_);
  // A fixed seed makes the 150 cases the same in every run, so the case number in a failure
  // message identifies the damage.
  std::mt19937 draw(3);
  for (int i = 0; i < 150; ++i) {
    std::string bytes = good;
    // About one case in four is cut to a length from 0 to one less than the original, so an empty
    // file can occur. The loop below skips that one, as a remainder by zero would be undefined.
    if (draw() % 4 == 0) bytes.resize(draw() % bytes.size());
    for (int flips = 1 + static_cast<int>(draw() % 8); flips > 0 && !bytes.empty(); --flips) {
      const bool inHeader = draw() % 2 == 0;  // the first page's header is where most damage bites
      // The SQLite file header is 100 bytes long; the minimum keeps the position inside a file
      // that was cut shorter.
      const size_t at = draw() % (inHeader ? std::min<size_t>(bytes.size(), 100) : bytes.size());
      // XOR with a value from 1 to 255 always changes the byte, while 0 would leave it as it was.
      bytes[at] = static_cast<char>(bytes[at] ^ static_cast<char>(1 + draw() % 255));
    }
    std::error_code ec;
    fs::remove_all(data_, ec);
    fs::create_directories(data_);
    WriteFile(path_, bytes);
    Log::Clear();
    {
      Settings s(path_);
      const bool movedAside = fs::exists(path_ + ".damaged-1");
      // The log and the move must agree: a store that was kept opens silently, and one that was
      // moved aside is reported.
      EXPECT_EQ(Log::Lines().empty(), !movedAside) << "case " << i;
      s.SetInt("After", i);
      EXPECT_TRUE(s.Save()) << "case " << i;
    }
    Settings reopened(path_);
    EXPECT_EQ(reopened.GetInt("After", -1), i) << "case " << i;
  }
}

TEST_F(SettingsTest, AFailedFlushKeepsTheChangesForTheNextOne) {
  Settings s(path_);
  s.SetInt("Gems", 1);
  s.SetInt("Lifes", 5);
  ASSERT_TRUE(s.Save());
  // An overwrite, a deletion and a new key are pending, so the retry later has to carry each kind
  // of change.
  s.SetInt("Gems", 2);
  s.DeleteKey("Lifes");
  s.SetString("Name", "Pat");

  // The store's folder is swapped for a plain file (this works as root too,
  // where permissions would not stop the write).
  const fs::path away = root_ / "data-away";
  // The store keeps its configured path, which now leads through a plain file, so saving there
  // must fail.
  fs::rename(data_, away);
  WriteFile(data_, "not a folder");
  Log::Clear();
  EXPECT_FALSE(s.Save());
  EXPECT_TRUE(Log::Contains("could not save " + path_));
  {
    // Opens the moved file under its temporary location, in a block of its own so that it is
    // closed before the folder moves back.
    Settings before((away / "settings.db").string());
    EXPECT_EQ(before.GetInt("Gems"), 1) << "nothing of the failed flush reached the file";
    EXPECT_EQ(before.GetInt("Lifes"), 5);
  }
  fs::remove(data_);
  fs::rename(away, data_);

  // Nothing is set again before this call, so the values read below come from the changes kept
  // after the failure.
  EXPECT_TRUE(s.Save());
  Settings reopened(path_);
  EXPECT_EQ(reopened.GetInt("Gems"), 2);
  EXPECT_FALSE(reopened.HasKey("Lifes"));
  EXPECT_EQ(reopened.GetString("Name"), "Pat");
}

// What copies the file elsewhere (the browser's IndexedDB) copies it when this count moves:
// at each save that wrote to the file, and at no other.
TEST_F(SettingsTest, TheFlushCountMovesOnlyWhenASaveReachedTheFile) {
  Settings s(path_);
  EXPECT_EQ(s.flushes(), 0u);
  EXPECT_TRUE(s.Save());
  EXPECT_EQ(s.flushes(), 0u) << "nothing to write";
  s.SetInt("Gems", 1);
  ASSERT_TRUE(s.Save());
  EXPECT_EQ(s.flushes(), 1u);
  fs::remove(path_);
  s.SetInt("Gems", 2);
  EXPECT_FALSE(s.Save());
  EXPECT_EQ(s.flushes(), 1u) << "a failed save wrote nothing";
  EXPECT_TRUE(s.Save());
  EXPECT_EQ(s.flushes(), 2u);
}

TEST_F(SettingsTest, AStoreRemovedWhileOpenIsWrittenWholeAgain) {
  Settings s(path_);
  s.SetInt("Gems", 1);
  ASSERT_TRUE(s.Save());
  // On POSIX systems an open file can be removed, so the store is left with a handle to a file
  // that no longer has a name.
  fs::remove(path_);
  s.SetInt("Lifes", 5);
  EXPECT_FALSE(s.Save()) << "the file it had open is gone";
  // The second attempt writes to a new file. Writing just the pending key would lose Gems, which
  // was no longer pending.
  EXPECT_TRUE(s.Save());
  Settings reopened(path_);
  EXPECT_EQ(reopened.GetInt("Gems"), 1) << "flushed before the file went";
  EXPECT_EQ(reopened.GetInt("Lifes"), 5);
}

TEST_F(SettingsTest, AStoreThatCannotBeCreatedYetSavesOnceItCan) {
  WriteFile(data_, "a file where the folder should be");
  Settings s(path_);
  EXPECT_TRUE(Log::Contains(path_));
  s.SetInt("Gems", 7);
  EXPECT_EQ(s.GetInt("Gems"), 7) << "the game keeps running on memory";
  EXPECT_FALSE(s.Save());
  fs::remove(data_);
  // Removing the plain file leaves no data folder at all, so this save has to create the folder as
  // well as the store.
  EXPECT_TRUE(s.Save());
  Settings reopened(path_);
  EXPECT_EQ(reopened.GetInt("Gems"), 7);
}

// Another copy of the game or a backup tool holds the store through the
// start: the store waits for it, then gives up without reading, and from then
// on this run never writes, even once the lock is gone.
TEST_F(SettingsTest, AStoreLockedThroughTheStartIsNeverWrittenOver) {
  {
    Settings s(path_);
    s.SetInt("Lauched", 1);
    s.SetInt("Gems", 1234);
    s.SetInt("Level.001.StarsCount", 3);
    s.SetInt("Score1", 5000);
    ASSERT_TRUE(s.Save());
  }
  Log::Clear();
  {
    StoreLock lock(path_);
    // A short timeout keeps the test quick, since the lock is held through the entire constructor.
    Settings s(path_, /*busyTimeoutMs=*/50);
    EXPECT_TRUE(s.savingDisabled());
    EXPECT_FALSE(s.HasKey("Gems")) << "nothing could be read";
    EXPECT_TRUE(Log::Contains(path_ + " stayed locked"));
    EXPECT_TRUE(Log::Contains("saves nothing"));
    // What a first launch does on a store it found empty.
    s.SetInt("Gems", 20);
    s.SetInt("Lauched", 1);
    EXPECT_FALSE(s.Save());
    lock.Release();
    s.SetInt("Lifes", 4);
    EXPECT_FALSE(s.Save()) << "nor once the lock is gone: the rows are still unread";
    s.DeleteAll();
    // A wipe does not lift the block either, even though it would seem to make the unread rows
    // irrelevant.
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(Log::Contains("not saving to " + path_));
  }
  EXPECT_TRUE(DamagedCopies(path_).empty()) << "a locked store is not damaged";
  Log::Clear();
  Settings reopened(path_);
  EXPECT_FALSE(reopened.savingDisabled());
  // The stored 1234 is still there, not the 20 that the locked run had set in memory.
  EXPECT_EQ(reopened.GetInt("Gems"), 1234);
  EXPECT_EQ(reopened.GetInt("Level.001.StarsCount"), 3);
  EXPECT_EQ(reopened.GetInt("Score1"), 5000);
  EXPECT_FALSE(reopened.HasKey("Lifes"));
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SettingsTest, ALockReleasedWhileTheStartWaitsIsReadAsUsual) {
  {
    Settings s(path_);
    s.SetInt("Gems", 1234);
    ASSERT_TRUE(s.Save());
  }
  StoreLock lock(path_);
  // The lock is taken before this thread starts, and the thread captures it by reference, so it
  // must be joined before the lock goes out of scope.
  std::thread release([&lock] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    lock.Release();
  });
  // The timeout is an upper bound, not a delay: the open goes on once the lock is released after
  // about 100 ms, and the large value leaves room for a slow machine.
  Settings s(path_, /*busyTimeoutMs=*/60000);
  release.join();
  EXPECT_FALSE(s.savingDisabled());
  EXPECT_EQ(s.GetInt("Gems"), 1234);
  s.SetInt("Lifes", 5);
  EXPECT_TRUE(s.Save());
}

// A flush that finds the store locked keeps its changes and writes just those
// later: whatever the other program wrote meanwhile stays.
TEST_F(SettingsTest, AFlushThatFindsTheStoreLockedKeepsWhatOthersWroteMeanwhile) {
  Settings s(path_, /*busyTimeoutMs=*/50);
  s.SetInt("Gems", 1);
  ASSERT_TRUE(s.Save());
  s.SetInt("Lifes", 5);
  {
    StoreLock other(path_);
    // Runs inside the lock's own transaction; leaving the block commits it, so the row is in the
    // file before the store's next save.
    ASSERT_EQ(sqlite3_exec(other.db(), "INSERT INTO settings VALUES ('Boosters', 'int', 3)", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    Log::Clear();
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(Log::Contains("could not save " + path_));
  }
  // Must write just the pending Lifes. Replacing the whole table from memory would drop Boosters,
  // which this store has never read.
  EXPECT_TRUE(s.Save());
  Settings reopened(path_);
  EXPECT_EQ(reopened.GetInt("Gems"), 1);
  EXPECT_EQ(reopened.GetInt("Lifes"), 5);
  EXPECT_EQ(reopened.GetInt("Boosters"), 3);
}

// Three runs on a full disk, each trying to save, from each way a folder can
// start: nothing already stored is lost, nothing is called damaged, no empty
// store is left behind, and the first run after space is freed saves.
TEST_F(SettingsTest, AFullDiskLosesNothingAndIsNotTakenForDamage) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    bool hasProgress;
  };
  const Case cases[] = {
      {"no store yet", [] {}, false},
      {"an empty file", [&] { WriteFile(path_, ""); }, false},
      {"a store with progress",
       [&] {
         Settings s(path_);
         s.SetInt("Gems", 1234);
         s.SetInt("Lauched", 1);
         ASSERT_TRUE(s.Save());
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    fs::remove_all(data_, ec);
    fs::create_directories(data_);
    // Runs before the disk becomes full, so the case that needs existing progress can write it
    // normally.
    c.prepare();
    const bool hadFile = fs::exists(path_);
    {
      FullDisk disk;
      for (int run = 0; run < 3; ++run) {
        Log::Clear();
        Settings s(path_);
        // The default -1 tells a missing key from a stored one, and the 20 set by an earlier run
        // must not appear here.
        EXPECT_EQ(s.GetInt("Gems", -1), c.hasProgress ? 1234 : -1);
        s.SetInt("Gems", 20);
        s.SetInt("Lauched", 1);
        EXPECT_FALSE(s.Save());
        // A second attempt is made because state left by the first failure must not turn into a
        // false success.
        EXPECT_FALSE(s.Save());
        EXPECT_FALSE(Log::Lines().empty()) << "the failure is logged";
      }
      EXPECT_TRUE(DamagedCopies(path_).empty());
      // Compared with the state before the runs: a file that existed, even an empty one, stays,
      // and one that did not must not appear.
      EXPECT_EQ(fs::exists(path_), hadFile) << "no empty store is left behind";
      EXPECT_FALSE(fs::exists(path_ + "-journal"));
      disk.full = false;
      // Declared after the disk, so it is destroyed first and closes its files while the replaced
      // file layer is still registered.
      Settings s(path_);
      EXPECT_EQ(s.GetInt("Gems", -1), c.hasProgress ? 1234 : -1);
      s.SetInt("Lifes", 5);
      EXPECT_TRUE(s.Save());
    }
    Log::Clear();
    Settings reopened(path_);
    EXPECT_EQ(reopened.GetInt("Lifes"), 5);
    EXPECT_EQ(reopened.GetInt("Gems", -1), c.hasProgress ? 1234 : -1);
    EXPECT_TRUE(DamagedCopies(path_).empty());
    EXPECT_TRUE(Log::Lines().empty());
  }
}

TEST_F(SettingsTest, AnEmptyPathKeepsTheStoreInMemory) {
  Settings s("");
  s.SetInt("Gems", 7);
  // Saving succeeds although there is no file, so callers need no special case for a store in
  // memory.
  EXPECT_TRUE(s.Save());
  EXPECT_EQ(s.GetInt("Gems"), 7);
  EXPECT_TRUE(s.path().empty());
  // A second store with an empty path starts empty: the two share nothing.
  Settings other("");
  EXPECT_FALSE(other.HasKey("Gems"));
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SettingsTest, TheChangeStampMovesOnEveryChangeAndOnlyThen) {
  Settings s("");
  Settings other("");
  EXPECT_NE(s.changes(), other.changes()) << "two stores never share a stamp";
  uint64_t seen = s.changes();
  // Compares with the last stamp seen and then remembers the new one, so each call covers just the
  // steps since the previous call.
  auto moved = [&] {
    const bool m = s.changes() != seen;
    seen = s.changes();
    return m;
  };
  s.SetInt("Gems", 7);
  EXPECT_TRUE(moved()) << "set";
  s.GetInt("Gems");
  s.HasKey("Gems");
  s.Save();
  EXPECT_FALSE(moved()) << "reads and a flush change nothing";
  s.DeleteKey("Lifes");
  EXPECT_FALSE(moved()) << "deleting a missing key";
  s.DeleteKey("Gems");
  EXPECT_TRUE(moved()) << "delete";
  s.SetString("Name", "x");
  s.DeleteAll();
  // The result is dropped on purpose: this absorbs the changes made by SetString and the first
  // wipe, so the next check sees the second wipe alone.
  moved();
  // The store is already empty, yet this still moves the stamp, unlike deleting a single missing
  // key.
  s.DeleteAll();
  EXPECT_TRUE(moved()) << "delete all";
}

// Puts `value` at byte `at` of the file.
void PokeByte(const std::string& path, size_t at, unsigned char value) {
  std::string bytes = ReadFile(path);
  ASSERT_GT(bytes.size(), at);
  bytes[at] = static_cast<char>(value);
  WriteFile(path, bytes);
}

// Runs `body` in a child process as an unprivileged user when we are root
// (root writes where permissions forbid it); true when it returned true.
bool AsPlayer(const std::function<bool()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    _exit(body() ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A check inside AsPlayer's child: prints what failed and returns false.
#define CHILD_EXPECT(cond)                                              \
  do {                                                                  \
    if (!(cond)) {                                                      \
      std::fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #cond); \
      return false;                                                     \
    }                                                                   \
  } while (0)

// The header's write version (byte 18) above 2 asks for a later SQLite: the
// file reads, and every write to it fails. It is taken as damage, but its
// rows are kept: they go into a new store in its place.
TEST_F(SettingsTest, AFileThatOpensReadOnlyIsRebuiltWithAllItHeld) {
  struct Case {
    const char* name;
    bool withRows;
    unsigned char writeVersion;
  };
  const Case cases[] = {{"a store, byte 18 at 3", true, 3}, {"a store, byte 18 at 255", true, 255},
                        {"an empty database, byte 18 at 3", false, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    fs::remove_all(data_, ec);
    fs::create_directories(data_);
    if (c.withRows)
      MakeStore();
    else
      RunSql(path_, "CREATE TABLE x (y); DROP TABLE x");  // a database file with no table left
    PokeByte(path_, 18, c.writeVersion);
    const std::string damaged = ReadFile(path_);
    Log::Clear();
    {
      Settings s(path_);
      EXPECT_EQ(s.GetInt("Gems", -1), c.withRows ? 100 : -1) << "what the file held is read";
      EXPECT_EQ(s.GetString("Level299"), c.withRows ? std::string(200, 'a' + 299 % 26) : "");
      EXPECT_EQ(s.movedAsideTo(), path_ + ".damaged-1");
      EXPECT_TRUE(s.carriedOver());
      EXPECT_EQ(ReadFile(path_ + ".damaged-1"), damaged) << "the file is kept as it was";
      EXPECT_TRUE(Log::Contains("cannot be written")) << "the log says why";
      EXPECT_EQ(s.saveTrouble(), Settings::SaveTrouble::None);
      EXPECT_FALSE(s.hasUnsavedChanges()) << "the new file already holds it all";
      s.SetInt("Gems", 200);
      EXPECT_TRUE(s.Save());
    }
    Log::Clear();
    Settings reopened(path_);
    EXPECT_EQ(reopened.GetInt("Gems"), 200);
    EXPECT_EQ(reopened.GetInt("Lifes", -1), c.withRows ? 5 : -1);
    EXPECT_EQ(reopened.GetString("Level7"), c.withRows ? std::string(200, 'a' + 7) : "");
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front();
    EXPECT_EQ(DamagedCopies(path_).size(), 1u);
    EXPECT_FALSE(fs::exists(path_ + ".new"));
  }
}

// Where no new file can be made beside it (a read-only folder), the store
// keeps what it read and says saves fail, until the folder can be written.
TEST_F(SettingsTest, AFileThatOpensReadOnlyInAReadOnlyFolderKeepsWhatItHeld) {
  MakeStore();
  PokeByte(path_, 18, 3);
  fs::permissions(root_, fs::perms::all);
  fs::permissions(path_, fs::perms::all);
  ASSERT_EQ(chown(data_.c_str(), 65534, 65534), 0);
  fs::permissions(data_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_TRUE(AsPlayer([&] {
    Settings s(path_);
    CHILD_EXPECT(s.GetInt("Gems") == 100);
    CHILD_EXPECT(s.GetString("Level3") == std::string(200, 'd'));
    CHILD_EXPECT(s.movedAsideTo().empty());
    CHILD_EXPECT(s.saveTrouble() == Settings::SaveTrouble::ReadOnly);
    CHILD_EXPECT(Log::Contains("no new store can be made beside it"));
    s.SetInt("Gems", 250);
    CHILD_EXPECT(!s.Save());
    CHILD_EXPECT(s.saveTrouble() == Settings::SaveTrouble::ReadOnly);
    fs::permissions(data_, fs::perms::owner_all);  // the player mends the folder
    CHILD_EXPECT(s.Save());
    CHILD_EXPECT(s.saveTrouble() == Settings::SaveTrouble::None);
    CHILD_EXPECT(s.carriedOver());
    return true;
  }));
  Settings reopened(path_);
  EXPECT_EQ(reopened.GetInt("Gems"), 250);
  EXPECT_EQ(reopened.GetInt("Lifes"), 5);
  EXPECT_EQ(reopened.GetString("Level3"), std::string(200, 'd'));
}

// Saves that fail after the start say why, once for the stretch of failures
// (for whoever tells the player), log once, keep every change, and the first
// save that goes through writes them all and clears the trouble.
TEST_F(SettingsTest, SavesFailingAfterTheStartSayWhyUntilOneGoesThrough) {
  using Trouble = Settings::SaveTrouble;
  struct Case {
    const char* name;
    Trouble trouble;
    std::function<std::function<void()>()> fail;  // makes saves fail; returns what mends it
  };
  FullDisk disk;  // every case runs through it; one fills it
  disk.full = false;
  const Case cases[] = {
      {"another program locks the file", Trouble::Locked,
       [&] {
         auto lock = std::make_shared<StoreLock>(path_);
         return [lock] { lock->Release(); };
       }},
      {"the disk is full", Trouble::DiskFull,
       [&] {
         disk.full = true;
         return [&] { disk.full = false; };
       }},
      {"the folder is swapped for a file", Trouble::ReadOnly,
       [&] {
         fs::rename(data_, root_ / "away");
         WriteFile(data_, "not a folder");
         return [&] {
           fs::remove(data_);
           fs::rename(root_ / "away", data_);
         };
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    fs::remove_all(data_, ec);
    Settings s(path_, /*busyTimeoutMs=*/50);
    s.SetInt("Gems", 20);
    ASSERT_TRUE(s.Save());
    EXPECT_FALSE(s.TakeNewTrouble());
    std::function<void()> mend = c.fail();
    Log::Clear();
    s.SetInt("Gems", 120);  // a purchase
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(s.saveTrouble(), c.trouble);
    EXPECT_TRUE(s.TakeNewTrouble());
    s.SetInt("Lifes", 4);
    EXPECT_FALSE(s.Save());
    const size_t logged = Log::Lines().size();
    EXPECT_GE(logged, 1u);
    EXPECT_FALSE(s.RetrySave());
    EXPECT_FALSE(s.Save());
    EXPECT_FALSE(s.TakeNewTrouble()) << "one stretch of failures is news once";
    EXPECT_TRUE(s.hasUnsavedChanges());
    EXPECT_EQ(Log::Lines().size(), logged) << "a failure that repeats is not logged again";
    mend();
    EXPECT_TRUE(s.RetrySave());
    EXPECT_EQ(s.saveTrouble(), Trouble::None);
    EXPECT_FALSE(s.hasUnsavedChanges());
    {
      Settings reopened(path_);
      EXPECT_EQ(reopened.GetInt("Gems"), 120);
      EXPECT_EQ(reopened.GetInt("Lifes"), 4);
    }
    // A later stretch of failures is news again.
    mend = c.fail();
    s.SetInt("Gems", 130);
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(s.TakeNewTrouble());
    mend();
  }
}

// A reader holding the file makes COMMIT wait and give up with SQLITE_BUSY,
// which leaves the transaction open unless the failed flush rolls it back:
// the next flush must go through as soon as the reader is gone.
TEST_F(SettingsTest, AFlushWhoseCommitFindsAReaderLeavesNoTransactionOpen) {
  Settings s(path_, /*busyTimeoutMs=*/50);
  s.SetInt("Gems", 1);
  ASSERT_TRUE(s.Save());
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &reader), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM settings", nullptr, nullptr, nullptr), SQLITE_OK);
  s.SetInt("Gems", 2);
  s.SetInt("Lifes", 5);
  EXPECT_FALSE(s.Save()) << "the reader keeps COMMIT from writing the file";
  EXPECT_EQ(s.saveTrouble(), Settings::SaveTrouble::Locked);
  sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(reader);
  EXPECT_TRUE(s.Save()) << "the first flush once the reader is gone";
  s.SetInt("Gems", 3);
  EXPECT_TRUE(s.Save());
  Settings reopened(path_);
  EXPECT_EQ(reopened.GetInt("Gems"), 3);
  EXPECT_EQ(reopened.GetInt("Lifes"), 5);
}

}  // namespace

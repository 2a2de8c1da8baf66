#include "platform/settings.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Marks a file as ours ("PlTk"), so a database of anything else reads as foreign.
constexpr int kApplicationId = 0x506C546B;
constexpr int kSchemaVersion = 1;

// `value` has no declared type on purpose: SQLite then keeps each value's
// own storage class (an integer stays an integer, text stays text).
constexpr const char* kCreateTable =
    "CREATE TABLE settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
    " value)";

// A prepared statement, finalized when it goes out of scope.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  sqlite3_stmt* get() const { return stmt_; }
  // Runs a statement that returns no rows and readies it for another run.
  bool Run() {
    const int rc = sqlite3_step(stmt_);
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    return rc == SQLITE_DONE;
  }
  void BindText(int index, const std::string& text) {
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The first column of the first row of `sql`, as an integer (0 when none).
bool QueryInt(sqlite3* db, const char* sql, int& out) {
  Statement s(db, sql);
  if (!s.ok()) return false;
  const int rc = sqlite3_step(s.get());
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return false;
  out = rc == SQLITE_ROW ? sqlite3_column_int(s.get(), 0) : 0;
  return true;
}

std::string ColumnText(sqlite3_stmt* s, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column))) : "";
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// Another connection holds the file.
bool IsLocked(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A busy or locked file, or no memory, says nothing about the file's bytes.
bool IsTransient(int rc) { return IsLocked(rc) || (rc & 0xff) == SQLITE_NOMEM; }

Settings::SaveTrouble TroubleOf(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Settings::SaveTrouble::Locked;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
      return Settings::SaveTrouble::ReadOnly;
    case SQLITE_FULL:
      return Settings::SaveTrouble::DiskFull;
    default:
      return Settings::SaveTrouble::Failing;
  }
}

// The SQLite code that stands for a failure to make the store's folder.
int CodeOf(const std::error_code& ec) {
  if (ec == std::errc::no_space_on_device) return SQLITE_FULL;
  if (ec == std::errc::permission_denied || ec == std::errc::read_only_file_system ||
      ec == std::errc::operation_not_permitted)
    return SQLITE_READONLY;
  return SQLITE_CANTOPEN;
}

// Makes a rename in `folder` last through a power cut, as a commit does.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A regular file with no bytes in it: a store that was never written.
bool IsEmptyFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec;
}

// Why a file cannot serve as the store, with the SQLite code behind it.
// `damage` is false when the file held nothing and only writing to it failed.
struct Problem {
  std::string why;
  int code;
  bool damage = true;
};
using Check = std::optional<Problem>;

std::string ErrorText(sqlite3* db) {
  return std::string(sqlite3_errmsg(db)) + " (SQLite code " + std::to_string(sqlite3_extended_errcode(db)) +
         ")";
}

Problem SqliteProblem(sqlite3* db) { return {sqlite3_errmsg(db), sqlite3_extended_errcode(db)}; }

Check CheckIntegrity(sqlite3* db) {
  Statement check(db, "PRAGMA integrity_check");
  if (!check.ok() || sqlite3_step(check.get()) != SQLITE_ROW) return SqliteProblem(db);
  const std::string verdict = ColumnText(check.get(), 0);
  if (verdict != "ok") return Problem{"integrity check: " + verdict, SQLITE_CORRUPT};
  return std::nullopt;
}

// Rollback journal, fsynced on commit and with the folder synced after the
// journal goes (EXTRA), so a flushed transaction survives even a power cut;
// at rest the store is this one file.
Check SetDurability(sqlite3* db) {
  if (!Exec(db, "PRAGMA journal_mode=DELETE") || !Exec(db, "PRAGMA synchronous=EXTRA"))
    return SqliteProblem(db);
  return std::nullopt;
}

// Lays out a new, empty file; accepts an existing one only when it is
// exactly our store. `bare`: an empty file that SQLite will not write, left
// for the store that takes its place to lay out.
Check PrepareLayout(sqlite3* db, bool& bare) {
  bare = false;
  int applicationId = 0, version = 0;
  if (!QueryInt(db, "PRAGMA application_id", applicationId) || !QueryInt(db, "PRAGMA user_version", version))
    return SqliteProblem(db);
  // Keys and strings are bytes that must come back as they went in: a file
  // that keeps its text in UTF-16 would re-encode them, and mangle any that
  // is not valid UTF-8.
  {
    Statement encoding(db, "PRAGMA encoding");
    if (!encoding.ok() || sqlite3_step(encoding.get()) != SQLITE_ROW) return SqliteProblem(db);
    const std::string name = ColumnText(encoding.get(), 0);
    if (name != "UTF-8") return Problem{"text kept in " + name + ", not UTF-8", SQLITE_NOTADB};
  }
  std::vector<std::pair<std::string, std::string>> objects;
  {
    Statement list(db, "SELECT type, name FROM sqlite_master ORDER BY type, name");
    int rc = SQLITE_ERROR;
    while (list.ok() && (rc = sqlite3_step(list.get())) == SQLITE_ROW)
      objects.emplace_back(ColumnText(list.get(), 0), ColumnText(list.get(), 1));
    if (rc != SQLITE_DONE) return SqliteProblem(db);
  }

  if (objects.empty() && applicationId == 0 && version == 0) {
    if (sqlite3_db_readonly(db, "main") == 1) {
      bare = true;
      return std::nullopt;
    }
    const std::string create = std::string("BEGIN IMMEDIATE; ") + kCreateTable +
                               "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                               "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + "; COMMIT;";
    if (Exec(db, create.c_str())) return std::nullopt;
    Problem problem = SqliteProblem(db);
    problem.damage = false;  // a new store that could not be laid out (a full disk...)
    if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
    return problem;
  }

  if (applicationId != kApplicationId) return Problem{"not a Plumtuck settings store", SQLITE_NOTADB};
  if (version != kSchemaVersion)
    return Problem{"unknown store version " + std::to_string(version), SQLITE_NOTADB};
  const decltype(objects) expected = {{"index", "sqlite_autoindex_settings_1"}, {"table", "settings"}};
  if (objects != expected) return Problem{"unexpected tables in the store", SQLITE_NOTADB};
  std::vector<std::string> columns;
  Statement info(db, "PRAGMA table_info(settings)");
  int rc = SQLITE_ERROR;
  while (info.ok() && (rc = sqlite3_step(info.get())) == SQLITE_ROW)
    columns.push_back(ColumnText(info.get(), 1));
  if (rc != SQLITE_DONE) return SqliteProblem(db);
  if (columns != std::vector<std::string>{"key", "type", "value"})
    return Problem{"unexpected columns in the store", SQLITE_NOTADB};
  // SQLite keeps the table's statement as it was written: ours, word for word. Any
  // other (a changed constraint, say) could refuse rows we write later.
  Statement schema(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
  if (!schema.ok() || sqlite3_step(schema.get()) != SQLITE_ROW) return SqliteProblem(db);
  if (ColumnText(schema.get(), 0) != kCreateTable) return Problem{"an unexpected settings table", SQLITE_NOTADB};
  return std::nullopt;
}

// Writes one row through `upsert` (INSERT OR REPLACE of key, type, value).
bool WriteRow(Statement& upsert, const std::string& key, const Settings::Value& value) {
  upsert.BindText(1, key);
  sqlite3_stmt* s = upsert.get();
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_text(s, 2, "int", -1, SQLITE_STATIC);
    sqlite3_bind_int(s, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_text(s, 2, "float", -1, SQLITE_STATIC);
    if (std::isnan(*f))
      sqlite3_bind_null(s, 3);
    else
      sqlite3_bind_double(s, 3, *f);
  } else {
    sqlite3_bind_text(s, 2, "string", -1, SQLITE_STATIC);
    const auto& text = std::get<std::string>(value);
    sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  return upsert.Run();
}

constexpr const char* kUpsert = "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)";

// Every row, checked against its type: a row we could not have written
// means the file is not what we flushed.
Check LoadRows(sqlite3* db, Settings::ValueMap& out) {
  Statement rows(db, "SELECT key, type, value FROM settings");
  if (!rows.ok()) return SqliteProblem(db);
  sqlite3_stmt* s = rows.get();
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return Problem{"a key that is not text", SQLITE_CORRUPT};
    std::string key = ColumnText(s, 0);
    const std::string type = ColumnText(s, 1);
    const int storage = sqlite3_column_type(s, 2);
    if (type == "int" && storage == SQLITE_INTEGER) {
      const sqlite3_int64 value = sqlite3_column_int64(s, 2);
      if (value < INT_MIN || value > INT_MAX)
        return Problem{"integer out of range at " + key, SQLITE_CORRUPT};
      out.emplace(std::move(key), static_cast<int>(value));
    } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_NULL)) {
      // SQLite keeps NaN as NULL; NaN is what was saved.
      out.emplace(std::move(key), storage == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                         : static_cast<float>(sqlite3_column_double(s, 2)));
    } else if (type == "string" && storage == SQLITE_TEXT) {
      out.emplace(std::move(key), ColumnText(s, 2));
    } else {
      return Problem{"a value that does not match its type at " + key, SQLITE_CORRUPT};
    }
  }
  if (rc != SQLITE_DONE) return SqliteProblem(db);
  return std::nullopt;
}

}  // namespace

uint64_t Settings::NextStamp() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

Settings::Settings(std::string path, int busyTimeoutMs) : path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs) {
  if (path_.empty()) return;
  switch (Open(/*load=*/true)) {
    case OpenResult::Ok:
      break;
    case OpenResult::Busy:
      // The file holds progress we could not read: writing to it could only
      // put this run's defaults over it.
      savingDisabled_ = true;
      trouble_ = SaveTrouble::Locked;
      break;
    case OpenResult::ReadOnly:
      // Its rows were read; the first save that can write writes them all.
      rewriteAll_ = true;
      trouble_ = SaveTrouble::ReadOnly;
      break;
    case OpenResult::Damaged:
    case OpenResult::Failed:
      rewriteAll_ = true;
      break;
  }
}

Settings::~Settings() { Close(); }

void Settings::Close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

int Settings::GetInt(const std::string& key, int def) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : def;
}

float Settings::GetFloat(const std::string& key, float def) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second)
                                                                           : def;
}

std::string Settings::GetString(const std::string& key, std::string def) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<std::string>(it->second)
             ? std::get<std::string>(it->second)
             : def;
}

void Settings::Set(const std::string& key, Value value) {
  values_.insert_or_assign(key, std::move(value));
  changed_.insert(key);
  changes_ = NextStamp();
}

void Settings::SetInt(const std::string& key, int value) { Set(key, value); }
void Settings::SetFloat(const std::string& key, float value) { Set(key, value); }
void Settings::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

bool Settings::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void Settings::DeleteKey(const std::string& key) {
  if (values_.erase(key)) {
    changed_.insert(key);
    changes_ = NextStamp();
  }
}

void Settings::DeleteAll() {
  values_.clear();
  changed_.clear();
  rewriteAll_ = true;
  changes_ = NextStamp();
}

Settings::OpenResult Settings::Open(bool load) {
  const fs::path parent = fs::path(path_).parent_path();
  std::error_code ec;
  if (!parent.empty() && !fs::is_directory(parent, ec)) {
    fs::create_directories(parent, ec);
    if (ec) {
      lastCode_ = CodeOf(ec);
      Note("settings: cannot create the folder " + parent.string() + " for " + path_ + ": " + ec.message() +
           "; settings are kept in memory until a save succeeds");
      return OpenResult::Failed;
    }
  }
  std::string why;
  OpenResult result = TryOpen(load, why);
  if (result == OpenResult::Damaged) {
    const std::string aside = MoveAside();
    if (aside.empty()) {
      lastCode_ = SQLITE_CANTOPEN;
      Note("settings: " + path_ + " is damaged or unreadable (" + why +
           ") and cannot be moved aside; settings are kept in memory until a save succeeds");
      return OpenResult::Failed;
    }
    movedAsideTo_ = aside;
    Log::Error("settings: " + path_ + " is damaged or unreadable (" + why + "); moved it to " + aside +
               (load ? " and starting from defaults" : ""));
    result = TryOpen(load, why);
  }
  if (result == OpenResult::ReadOnly) {
    // values_ holds what the file held (just read) or what the store holds
    // now (a save reopening it): either way, what the new file must hold.
    std::string rebuildWhy;
    if (!Rebuild(values_, rebuildWhy)) {
      lastCode_ = SQLITE_READONLY;
      Note("settings: " + path_ + " reads but cannot be written (" + why +
           ") and no new store can be made beside it (" + rebuildWhy +
           "); its settings are kept in memory, and saves fail until the folder can be written");
      return OpenResult::ReadOnly;
    }
    Log::Error("settings: " + path_ + " reads but cannot be written (" + why + "); its " +
               std::to_string(values_.size()) + " settings were carried into a new store in its place, and the " +
               "old file was kept as " + movedAsideTo_);
    result = TryOpen(/*load=*/false, why);
  }
  if (result == OpenResult::Ok) return result;
  if (result == OpenResult::Busy) {
    Note("settings: " + path_ + " stayed locked by another program (" + why + ")" +
         (load ? "; its saved progress was not read, so this run keeps its settings in memory and "
                 "saves nothing"
               : "; the changes are kept for the next save"));
    return result;
  }
  Note("settings: cannot open " + path_ + ": " + why + "; settings are kept in memory until a save succeeds");
  return OpenResult::Failed;
}

Settings::OpenResult Settings::TryOpen(bool load, std::string& why) {
  const bool existed = Exists(path_);
  std::error_code ec;
  if (existed && !fs::is_regular_file(path_, ec)) {
    why = "not a regular file";
    return OpenResult::Damaged;
  }

  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Closed on every way out unless handed to db_ at the end.
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
  ValueMap loaded;
  Check problem;
  if (rc != SQLITE_OK) {
    problem = Problem{raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc), rc};
  } else {
    sqlite3_extended_result_codes(db.get(), 1);
    // Another program holding the file (a second copy of the game, a backup
    // tool) is waited for this long before we give up on it.
    sqlite3_busy_timeout(db.get(), busyTimeoutMs_);
    // The file may come from anywhere: no writing to the schema through SQL.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    problem = CheckIntegrity(db.get());
    if (!problem) problem = SetDurability(db.get());
    bool bare = false;
    if (!problem) problem = PrepareLayout(db.get(), bare);
    if (!problem && load && !bare) problem = LoadRows(db.get(), loaded);
  }
  if (problem) {
    why = problem->why;
    lastCode_ = problem->code;
    // Only a lock means the progress is there but out of reach. SQLite also
    // answers "out of memory" when a damaged schema asks for absurd sizes;
    // that file would never open, so it is damage like any other (and a copy
    // of it is kept).
    if (IsLocked(problem->code)) return existed ? OpenResult::Busy : OpenResult::Failed;
    // Only a file that held data is damaged; a new or empty one just could
    // not be written.
    if (existed && problem->damage && !IsEmptyFile(path_)) return OpenResult::Damaged;
    db.reset();
    // What we created holds nothing: leave no empty file for the next start.
    std::error_code ignored;
    if (!existed && IsEmptyFile(path_)) fs::remove(path_, ignored);
    return OpenResult::Failed;
  }
  if (load) {
    values_ = std::move(loaded);
    changes_ = NextStamp();
  }
  // SQLite reads a file it will not write (a header byte that asks for a
  // later SQLite, a read-only file) and says so only at the first write.
  if (sqlite3_db_readonly(db.get(), "main") == 1) {
    why = access(path_.c_str(), W_OK) == 0 ? "SQLite opens it read-only: a damaged header" : "a read-only file";
    lastCode_ = SQLITE_READONLY;
    return OpenResult::ReadOnly;
  }
  db_ = db.release();
  return OpenResult::Ok;
}

// Puts a new store holding `rows` in the place of a file that reads but that
// SQLite will not write. The new file is made whole beside it first, the old
// one is kept as a damaged copy, and one rename swaps them: a kill at any
// moment leaves at `path_` either the old file (rebuilt again at the next
// start) or the new one, never neither.
bool Settings::Rebuild(const ValueMap& rows, std::string& why) {
  const std::string fresh = path_ + ".new";
  auto removeFresh = [&] {
    std::error_code ignored;
    fs::remove(fresh, ignored);
    fs::remove(fresh + "-journal", ignored);
  };
  removeFresh();  // what a kill left of an earlier try
  {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(fresh.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
    Check problem;
    if (rc != SQLITE_OK) {
      problem = Problem{raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc), rc};
    } else {
      sqlite3_extended_result_codes(raw, 1);
      problem = SetDurability(raw);
      bool bare = false;
      if (!problem) problem = PrepareLayout(raw, bare);
      if (!problem) {
        bool ok = Exec(raw, "BEGIN IMMEDIATE");
        {
          Statement upsert(raw, kUpsert);
          ok = ok && upsert.ok();
          for (auto it = rows.begin(); ok && it != rows.end(); ++it) ok = WriteRow(upsert, it->first, it->second);
        }
        if (ok) ok = Exec(raw, "COMMIT");
        if (!ok) problem = SqliteProblem(raw);
      }
    }
    if (problem) {
      why = problem->why;
      db.reset();
      removeFresh();
      return false;
    }
  }
  const std::string aside = MoveAside(/*keepFile=*/true);
  if (aside.empty()) {
    why = "the old file cannot be kept aside";
    removeFresh();
    return false;
  }
  std::error_code ec;
  fs::rename(fresh, path_, ec);
  if (ec) {
    why = "the new file cannot take its place: " + ec.message();
    removeFresh();
    return false;
  }
  SyncFolder(fs::path(path_).parent_path());
  movedAsideTo_ = aside;
  carriedOver_ = true;
  return true;
}

// A journal left beside the damaged file needs nothing from us: SQLite has
// already played it back or dropped it while trying to open the file, and it
// never plays one into the new, empty store.
// The copy gets the number after the highest one there, and only the newest
// kDamagedCopiesKept copies stay, so damage that keeps coming back cannot
// fill the folder.
// With `keepFile` the file stays where it is and the copy is a second name
// for it (or, where the disk has no such names, a copy of its bytes).
std::string Settings::MoveAside(bool keepFile) {
  const fs::path file(path_);
  const std::string prefix = file.filename().string() + ".damaged-";
  std::vector<long long> numbers;
  std::error_code ec;
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 12 || name.rfind(prefix, 0) != 0) continue;
    const std::string digits = name.substr(prefix.size());
    if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      numbers.push_back(std::stoll(digits));
  }
  std::sort(numbers.begin(), numbers.end());
  auto copy = [&](long long n) { return path_ + ".damaged-" + std::to_string(n); };
  long long next = numbers.empty() ? 1 : numbers.back() + 1;
  while (Exists(copy(next))) ++next;
  const std::string aside = copy(next);
  if (keepFile) {
    fs::create_hard_link(path_, aside, ec);
    if (ec) {
      ec.clear();
      fs::copy_file(path_, aside, ec);
    }
  } else {
    fs::rename(path_, aside, ec);
  }
  if (ec) return "";
  numbers.push_back(next);
  for (size_t i = 0; i + kDamagedCopiesKept < numbers.size(); ++i) {
    std::error_code removeError;
    if (fs::remove(copy(numbers[i]), removeError))
      Log::Info("settings: removed the old copy " + copy(numbers[i]) + "; the newest " +
                std::to_string(kDamagedCopiesKept) + " are kept");
  }
  return aside;
}

bool Settings::WriteChanges(std::string& error, int& code) {
  if (!Exec(db_, "BEGIN IMMEDIATE")) {
    error = ErrorText(db_);
    code = sqlite3_extended_errcode(db_);
    return false;
  }
  Statement upsert(db_, kUpsert);
  Statement erase(db_, "DELETE FROM settings WHERE key = ?1");
  bool ok = upsert.ok() && erase.ok();

  auto write = [&](const std::string& key, const Value& value) { return WriteRow(upsert, key, value); };

  if (ok && rewriteAll_) {
    ok = Exec(db_, "DELETE FROM settings");
    for (auto it = values_.begin(); ok && it != values_.end(); ++it) ok = write(it->first, it->second);
  } else if (ok) {
    for (auto key = changed_.begin(); ok && key != changed_.end(); ++key) {
      auto it = values_.find(*key);
      if (it != values_.end()) {
        ok = write(it->first, it->second);
      } else {
        erase.BindText(1, *key);
        ok = erase.Run();
      }
    }
  }
  if (ok) ok = Exec(db_, "COMMIT");
  if (!ok) {
    error = ErrorText(db_);
    code = sqlite3_extended_errcode(db_);
    if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
  }
  return ok;
}

bool Settings::Save() {
  if (path_.empty()) {
    changed_.clear();
    rewriteAll_ = false;
    return true;
  }
  if (savingDisabled_) {
    if (!refusalLogged_)
      Log::Error("settings: not saving to " + path_ +
                 ": it was locked when the game started and its progress was not read; this run saves nothing");
    refusalLogged_ = true;
    return false;
  }
  if (!rewriteAll_ && changed_.empty()) return true;
  if (!db_ && Open(/*load=*/false) != OpenResult::Ok) {
    Fail(lastCode_, "");  // Open logged why
    return false;
  }
  std::string error;
  int code = SQLITE_ERROR;
  if (WriteChanges(error, code)) {
    ++flushes_;
    changed_.clear();
    rewriteAll_ = false;
    if (trouble_ != SaveTrouble::None)
      Log::Info("settings: saved " + path_ + " again, with every change kept since the first of " +
                std::to_string(failedSaves_) + " failed saves");
    trouble_ = SaveTrouble::None;
    troubleTaken_ = false;
    failedSaves_ = 0;
    lastLogged_.clear();
    return true;
  }
  Fail(code, "settings: could not save " + path_ + ": " + error + "; the changes are kept for the next save");
  // Locked: the file is still the one we read, and others may have written
  // to it since; the next try writes just these changes again.
  if (IsTransient(code)) return false;
  // The file may be gone or replaced: the next try opens it afresh and
  // writes the whole store, which memory holds.
  Close();
  rewriteAll_ = true;
  return false;
}

}  // namespace engine

namespace engine {

bool Settings::RetrySave() {
  const int wait = busyTimeoutMs_;
  busyTimeoutMs_ = 0;
  if (db_) sqlite3_busy_timeout(db_, 0);
  const bool saved = Save();
  busyTimeoutMs_ = wait;
  if (db_) sqlite3_busy_timeout(db_, wait);
  return saved;
}

bool Settings::TakeNewTrouble() {
  if (trouble_ == SaveTrouble::None || troubleTaken_) return false;
  troubleTaken_ = true;
  return true;
}

void Settings::Fail(int code, const std::string& line) {
  trouble_ = TroubleOf(code);
  ++failedSaves_;
  if (!line.empty()) Note(line);
}

void Settings::Note(const std::string& line) {
  if (line == lastLogged_) return;
  lastLogged_ = line;
  Log::Error(line);
}

}  // namespace engine

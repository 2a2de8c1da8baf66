#pragma once
// The game's key-value store: the player's lives, gems, boosters, stars...
// under string keys, each holding an int, a float or a string. Reads and
// writes touch memory only; Save() is the flush that puts every change since
// the last flush on disk in one SQLite transaction, so a crash loses at most
// the unflushed writes and never damages what was flushed. Nothing is
// flushed on destruction: the game saves on pause and on quit itself.
// Not thread-safe. Another program holding the file locked is waited for,
// and a store it kept locked through the open is never written over.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

class Settings {
 public:
  /// How long opening or flushing waits for a store that another program
  /// (a second copy of the game, a backup tool) holds locked.
  static constexpr int kBusyTimeoutMs = 2000;
  /// Copies of damaged stores kept beside the store; older ones are removed.
  static constexpr int kDamagedCopiesKept = 3;

  /// Opens (or creates, with its folder) the store at `path`; an empty path
  /// keeps the store in memory only. A damaged file (one that held data we
  /// cannot use) is moved aside to `<path>.damaged-<N>` and logged, and the
  /// store starts empty, so the game starts from its defaults instead of
  /// failing; a missing or empty file is simply a new store. A file that
  /// stays locked for `busyTimeoutMs` is not read, and then not written
  /// either: see savingDisabled().
  explicit Settings(std::string path, int busyTimeoutMs = kBusyTimeoutMs);
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // Values are typed: a key read with another type's getter gives the
  // caller's default, exactly as a missing key does.
  int GetInt(const std::string& key, int def = 0) const;
  float GetFloat(const std::string& key, float def = 0) const;
  std::string GetString(const std::string& key, std::string def = "") const;

  // Setting a key that holds another type replaces both value and type.
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, std::string value);

  bool HasKey(const std::string& key) const;
  /// A stamp that moves at every change to the values (a set, a deleted key, all
  /// deleted), unique among all stores of the process: what shows a stored value can
  /// read it again only when the stamp has moved.
  uint64_t changes() const { return changes_; }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  /// Flushes every change since the last flush in one transaction. On
  /// failure (the disk, the file gone, the file locked...) it logs SQLite's
  /// message, returns false and keeps the changes pending, so a later Save()
  /// can retry. With saving disabled it writes nothing and returns false.
  bool Save();

  /// True when the store's file was there but could not be read when the
  /// store opened (it stayed locked): this run holds only what it set itself
  /// and never writes to the file, whose rows it has not read.
  bool savingDisabled() const { return savingDisabled_; }

  /// The store's file; empty when it lives in memory only.
  const std::string& path() const { return path_; }
  /// Where a damaged store file was moved when this store opened; empty when none was.
  const std::string& movedAsideTo() const { return movedAsideTo_; }

  /// One stored value; its alternative is the key's type.
  using Value = std::variant<int, float, std::string>;
  using ValueMap = std::map<std::string, Value, std::less<>>;

 private:
  // Busy: the file is there but stayed locked (or could not be read for
  // another passing reason); it says nothing about the file's bytes.
  enum class OpenResult { Ok, Damaged, Busy, Failed };

  void Set(const std::string& key, Value value);
  // Opens the file, moving it aside when damaged; `load` fills values_ from it.
  OpenResult Open(bool load);
  OpenResult TryOpen(bool load, std::string& why);
  std::string MoveAside();
  bool WriteChanges(std::string& error, int& code);
  void Close();

  std::string path_;
  int busyTimeoutMs_;
  std::string movedAsideTo_;
  bool savingDisabled_ = false;
  bool refusalLogged_ = false;
  sqlite3* db_ = nullptr;
  ValueMap values_;
  uint64_t changes_ = NextStamp();
  static uint64_t NextStamp();
  std::set<std::string, std::less<>> changed_;  // keys set or deleted since the last flush
  // The next flush replaces the whole file with values_: after DeleteAll, and
  // whenever the file may not hold what was flushed (a failed flush, a store
  // that could not be created).
  bool rewriteAll_ = false;
};

}  // namespace engine

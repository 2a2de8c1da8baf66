#pragma once
// The game's key-value store: the player's lives, gems, boosters, stars...
// under string keys, each holding an int, a float or a string. Reads and
// writes touch memory only; Save() is the flush that puts every change since
// the last flush on disk in one SQLite transaction, so a crash loses at most
// the unflushed writes and never damages what was flushed. Nothing is
// flushed on destruction: the game saves on pause and on quit itself.
// Not thread-safe. Another program holding the file locked is waited for,
// and a store it kept locked through the open is never written over. A file
// that reads but that SQLite will not write (a damaged header byte, a
// read-only file) is rebuilt: what it held goes into a new file put in its
// place, and the old one is kept aside.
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
  /// reads but opens read-only is rebuilt with all it held (see
  /// carriedOver()); where no new file can be made beside it (a read-only
  /// folder) its rows are read and saves fail (see saveTrouble()). A file
  /// that stays locked for `busyTimeoutMs` is not read, and then not written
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
  /// A Save() that does not wait for a lock another program holds: for
  /// retrying in the background without stalling the game.
  bool RetrySave();
  /// How many saves have reached the file: where the file is only a copy (a browser's
  /// IndexedDB holds the real one), a moved count says it is time to copy it back.
  uint64_t flushes() const { return flushes_; }

  /// True when the store's file was there but could not be read when the
  /// store opened (it stayed locked): this run holds only what it set itself
  /// and never writes to the file, whose rows it has not read.
  bool savingDisabled() const { return savingDisabled_; }

  /// Why saves do not reach the file: what the player is told.
  enum class SaveTrouble {
    None,      // saves go through
    Locked,    // another program holds the file
    ReadOnly,  // the file or its folder cannot be written
    DiskFull,  // no room left on the disk
    Failing,   // any other failure (the file gone, an I/O error...)
  };
  /// None while saves go through; otherwise why the last one failed, or why
  /// none can (a store locked through the start, a file that opened
  /// read-only where it cannot be rebuilt). The next save that goes through
  /// clears it.
  SaveTrouble saveTrouble() const { return trouble_; }
  /// True at the first call in each stretch of failing saves, false after it
  /// until a save goes through and a later one fails: whoever tells the
  /// player that progress is not being saved tells them once.
  bool TakeNewTrouble();
  /// Changes made since the last flush that went through, which a Save() would write.
  bool hasUnsavedChanges() const { return rewriteAll_ || !changed_.empty(); }

  /// The store's file; empty when it lives in memory only.
  const std::string& path() const { return path_; }
  /// Where a damaged store file was moved when this store opened; empty when none was.
  const std::string& movedAsideTo() const { return movedAsideTo_; }
  /// The file moved aside was readable, and every row it held is in the new
  /// file that took its place: nothing was lost.
  bool carriedOver() const { return carriedOver_; }

  /// One stored value; its alternative is the key's type.
  using Value = std::variant<int, float, std::string>;
  using ValueMap = std::map<std::string, Value, std::less<>>;

 private:
  // Busy: the file is there but stayed locked (or could not be read for
  // another passing reason); it says nothing about the file's bytes.
  // ReadOnly: the rows were read, but SQLite will not write the file.
  enum class OpenResult { Ok, Damaged, Busy, ReadOnly, Failed };

  void Set(const std::string& key, Value value);
  // Opens the file, moving it aside when damaged; `load` fills values_ from it.
  OpenResult Open(bool load);
  OpenResult TryOpen(bool load, std::string& why);
  std::string MoveAside(bool keepFile = false);
  bool Rebuild(const ValueMap& rows, std::string& why);
  bool WriteChanges(std::string& error, int& code);
  void Close();
  // Notes a failure: its trouble for the player, and the log line unless it
  // repeats the last one of this stretch of failures.
  void Fail(int code, const std::string& line);
  // Logs `line` as an error unless it is the last line logged since saves failed.
  void Note(const std::string& line);

  std::string path_;
  int busyTimeoutMs_;
  std::string movedAsideTo_;
  bool savingDisabled_ = false;
  bool refusalLogged_ = false;
  bool carriedOver_ = false;
  SaveTrouble trouble_ = SaveTrouble::None;
  bool troubleTaken_ = false;
  int failedSaves_ = 0;  // in this stretch of failures
  int lastCode_ = 0;     // SQLite's code behind the last failure to open
  std::string lastLogged_;
  sqlite3* db_ = nullptr;
  ValueMap values_;
  uint64_t changes_ = NextStamp();
  uint64_t flushes_ = 0;
  static uint64_t NextStamp();
  std::set<std::string, std::less<>> changed_;  // keys set or deleted since the last flush
  // The next flush replaces the whole file with values_: after DeleteAll, and
  // whenever the file may not hold what was flushed (a failed flush, a store
  // that could not be created).
  bool rewriteAll_ = false;
};

}  // namespace engine

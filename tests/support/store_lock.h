#pragma once
// Another program holding the store locked, as a second copy of the game or a
// backup tool would: an exclusive transaction on its own connection, so
// nobody else can read the file or write to it until it ends. `Release()`
// ends it early; it may be called from another thread.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

class StoreLock {
 public:
  explicit StoreLock(const std::string& path) {
    EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
  }
  ~StoreLock() { Release(); }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  // Ends the transaction, keeping what it wrote, and closes the connection.
  void Release() {
    if (!db_) return;
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }
  sqlite3* db() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

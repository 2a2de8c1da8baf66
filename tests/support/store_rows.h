#pragma once
// The settings table's rows of an open store file, as SQLite itself reads
// them, for the tools that check what a flush left on disk.
#include <sqlite3.h>

#include <cmath>
#include <string>

#include "platform/settings.h"

/// Reads every row of `db`'s settings table into `rows`; false when they cannot be read.
inline bool ReadStoreRows(sqlite3* db, engine::Settings::ValueMap& rows) {
  sqlite3_stmt* s = nullptr;
  bool ok = sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &s, nullptr) == SQLITE_OK;
  int rc = SQLITE_ERROR;
  while (ok && (rc = sqlite3_step(s)) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    const std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    const std::string type = t ? t : "";
    if (type == "int") {
      rows[key] = sqlite3_column_int(s, 2);
    } else if (type == "float") {
      rows[key] = sqlite3_column_type(s, 2) == SQLITE_NULL ? NAN : static_cast<float>(sqlite3_column_double(s, 2));
    } else {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
      rows[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 2)));
    }
  }
  sqlite3_finalize(s);
  return ok && rc == SQLITE_DONE;
}

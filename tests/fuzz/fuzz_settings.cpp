// Fuzzes the settings store with whatever its file may hold. An input is
//
//   [the store's file][a program of changes][the program's length, one byte]
//
// The store opens the file, runs the program (sets, deletes, a clear, flushes
// along the way), flushes, and a second store opened on the same file must
// find exactly what the first one held: every row the file had that the
// program left alone, and every change the program made. Opening must never
// crash, hang or leak, whatever the bytes; a file it keeps must read the same
// to SQLite as to the store; and a flush to a file the store has accepted (or
// moved aside and started afresh, or carried into a new file when it read
// but would not take writes) must succeed.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "platform/log.h"
#include "platform/settings.h"
#include "support/store_rows.h"

namespace {

namespace fs = std::filesystem;
using engine::Settings;
using Rows = Settings::ValueMap;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz_settings: %s\n", what.c_str());
  std::abort();
}
#define CHECK(cond, what) \
  do {                    \
    if (!(cond)) Fail(std::string("check failed: " #cond ": ") + (what)); \
  } while (0)

// One folder for the whole run, on tmpfs when there is one: the store
// syncs on every flush.
const fs::path& Folder() {
  static const fs::path folder = [] {
    std::error_code ec;
    fs::path base = fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm")
                                                                                       : fs::temp_directory_path();
    std::string pattern = (base / "plumtuck-fuzz-settings-XXXXXX").string();
    if (!mkdtemp(pattern.data())) Fail("cannot make a folder under " + base.string());
    return fs::path(pattern);
  }();
  return folder;
}

void EmptyFolder() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(Folder(), ec)) fs::remove_all(entry.path(), ec);
}

bool SameValue(const Settings::Value& a, const Settings::Value& b) {
  if (a.index() != b.index()) return false;
  if (const float* x = std::get_if<float>(&a)) {
    const float y = std::get<float>(b);
    return std::isnan(*x) ? std::isnan(y) : std::memcmp(x, &y, sizeof y) == 0;
  }
  return a == b;
}

std::string Describe(const Settings::Value& v) {
  if (const int* i = std::get_if<int>(&v)) return "int " + std::to_string(*i);
  if (const float* f = std::get_if<float>(&v)) return "float " + std::to_string(*f);
  return "string of " + std::to_string(std::get<std::string>(v).size()) + " bytes";
}

// What the store reads for `key`, told apart by type.
std::optional<Settings::Value> ReadBack(const Settings& s, const std::string& key) {
  if (!s.HasKey(key)) return std::nullopt;
  // A typed getter returns its default for another type: ask each with two
  // different defaults to learn which type the key holds.
  if (s.GetInt(key, 1) == s.GetInt(key, 2)) return s.GetInt(key);
  const float f1 = s.GetFloat(key, 1.0f), f2 = s.GetFloat(key, 2.0f);
  if (std::memcmp(&f1, &f2, sizeof f1) == 0 || (std::isnan(f1) && std::isnan(f2))) return f1;
  if (s.GetString(key, "a") == s.GetString(key, "b")) return s.GetString(key);
  Fail("key \"" + key + "\" is there but no getter reads it");
}

void ExpectKey(const Settings& s, const std::string& key, const std::optional<Settings::Value>& want,
               const char* who) {
  const auto got = ReadBack(s, key);
  CHECK(got.has_value() == want.has_value(),
        std::string(who) + ": key \"" + key + "\" is " + (got ? "there" : "missing"));
  if (got) CHECK(SameValue(*got, *want), std::string(who) + ": key \"" + key + "\" reads " + Describe(*got) +
                                             ", not " + Describe(*want));
}

// The file's rows as SQLite itself reads them; false when it cannot.
bool ReadRows(const std::string& path, Rows& rows) {
  sqlite3* db = nullptr;
  const bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                  ReadStoreRows(db, rows);
  sqlite3_close(db);
  return ok;
}

void ExpectRows(const std::string& path, const Rows& want, const char* when) {
  Rows got;
  CHECK(ReadRows(path, got), std::string(when) + ": SQLite cannot read the flushed file");
  for (const auto& [key, value] : got) {
    auto it = want.find(key);
    CHECK(it != want.end(), std::string(when) + ": the file holds key \"" + key + "\", which the store had not");
    CHECK(SameValue(value, it->second), std::string(when) + ": the file holds " + Describe(value) + " at \"" +
                                            key + "\", not " + Describe(it->second));
  }
  CHECK(got.size() == want.size(), std::string(when) + ": the file holds " + std::to_string(got.size()) +
                                       " keys, the store " + std::to_string(want.size()));
}

// Keys the game uses, and a few that seeds hold, so programs hit stored rows.
const char* const kKeys[] = {"Gems", "Lifes", "Music", "Sound", "OpenLevel1", "Score1", "Level.001.StarsCount",
                             "DateOfExit", "", "k"};

std::string PickKey(FuzzedDataProvider& in, const Rows& model) {
  const uint8_t pick = in.ConsumeIntegral<uint8_t>();
  if (pick < 0x60) return kKeys[pick % (sizeof kKeys / sizeof *kKeys)];
  if (pick < 0xA0 && !model.empty()) {
    auto it = model.begin();
    std::advance(it, pick % model.size());
    return it->first;
  }
  return in.ConsumeRandomLengthString(40);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t programSize = std::min<size_t>(data[size - 1], size - 1);
  const size_t fileSize = size - 1 - programSize;
  EmptyFolder();
  engine::Log::Clear();
  const std::string path = (Folder() / "settings.db").string();
  if (fileSize > 0) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(fileSize));
    if (!out) Fail("cannot write " + path);
  }

  Rows model;
  {
    Settings store(path, /*busyTimeoutMs=*/100);
    CHECK(!store.savingDisabled(), "nothing holds the file locked");
    if (!store.movedAsideTo().empty()) {
      CHECK(fs::exists(store.movedAsideTo()), "the copy of a damaged file is where the store says");
      // A file that read but would not take writes: all it held came along.
      if (store.carriedOver()) {
        CHECK(ReadRows(store.movedAsideTo(), model), "SQLite cannot read a file the store carried over");
        for (const auto& [key, value] : model) ExpectKey(store, key, value, "after carrying a file over");
        ExpectRows(path, model, "the new file after carrying one over");
      }
    } else if (fileSize > 0 && fs::exists(path)) {
      // A file the store kept: what it read is what SQLite reads there.
      if (ReadRows(path, model))
        for (const auto& [key, value] : model) ExpectKey(store, key, value, "after opening");
    }

    FuzzedDataProvider program(data + fileSize, programSize);
    while (program.remaining_bytes() > 0) {
      const uint8_t op = program.ConsumeIntegral<uint8_t>();
      const std::string key = PickKey(program, model);
      switch (op % 16) {
        case 0: case 1: case 2: case 3: {
          const int v = program.ConsumeIntegral<int>();
          store.SetInt(key, v);
          model[key] = v;
          break;
        }
        case 4: case 5: case 6: {
          const uint32_t bits = program.ConsumeIntegral<uint32_t>();
          float v;
          std::memcpy(&v, &bits, sizeof v);
          store.SetFloat(key, v);
          model[key] = v;
          break;
        }
        case 7: case 8: case 9: {
          std::string v = program.ConsumeRandomLengthString(300);
          store.SetString(key, v);
          model[key] = std::move(v);
          break;
        }
        case 10: case 11: case 12:
          store.DeleteKey(key);
          model.erase(key);
          break;
        case 13:
          store.DeleteAll();
          model.clear();
          break;
        default:
          CHECK(store.Save(), "a flush in the middle: " + (engine::Log::Lines().empty() ? std::string("(no log)")
                                                                                        : engine::Log::Lines().back()));
          ExpectRows(path, model, "after a flush in the middle");
          break;
      }
      const auto it = model.find(key);
      ExpectKey(store, key, it == model.end() ? std::nullopt : std::optional<Settings::Value>(it->second),
                "after a change");
    }
    CHECK(store.Save(), "the last flush: " + (engine::Log::Lines().empty() ? std::string("(no log)")
                                                                           : engine::Log::Lines().back()));
    ExpectRows(path, model, "after the last flush");
  }

  Settings reopened(path, /*busyTimeoutMs=*/100);
  CHECK(reopened.movedAsideTo().empty(), "a file the store flushed is never taken for damage: " +
                                             (engine::Log::Lines().empty() ? std::string() : engine::Log::Lines().back()));
  CHECK(!reopened.savingDisabled(), "nothing holds the file locked");
  for (const auto& [key, value] : model) ExpectKey(reopened, key, value, "after reopening");
  for (const char* key : kKeys)
    if (!model.count(key)) ExpectKey(reopened, key, std::nullopt, "after reopening");
  return 0;
}

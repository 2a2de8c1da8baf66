// The local analytics file: the install id made once and kept, a session id
// for each run, and the line's fields.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "services/analytics.h"
#include "support/test_support.h"

namespace {

// Checks the analytics file that gains a line for each event, the install id kept in a file beside
// it, and the exact text of a line. The tests build events with a fixed time and a single
// parameter, so whole lines can be compared. Files are read back as lines without their newlines,
// and a file that can't be opened reads as no lines.
std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

AnalyticsEvent Event(const char* name) {
  AnalyticsEvent e;
  e.name = name;
  e.parameters = {{name, 4}};
  e.time = "2026-03-02T09:00:00.000Z";
  return e;
}

}  // namespace

TEST(AnalyticsFile, TheInstallIdIsMadeOnceAndEachRunHasItsOwnSession) {
  TempDir dir;
  const std::string path = dir.File("analytics.jsonl");
  std::string install, firstSession;
  {
    FileAnalytics first(path);
    first.CustomEvent(Event("OnEnterGame"));
    install = first.InstallId();
    firstSession = first.sessionId();
    EXPECT_TRUE(IsRandomId(install)) << install;
    EXPECT_TRUE(IsRandomId(firstSession)) << firstSession;
    EXPECT_NE(install, firstSession);
  }
  // The first object is gone once its block closes, so this one has only what is on disk to go by.
  // Two lines in the file afterwards show that it appends rather than starting over.
  FileAnalytics second(path);  // the next run on the same data folder
  second.CustomEvent(Event("OnWin"));
  EXPECT_EQ(second.InstallId(), install) << "kept in the data folder";
  EXPECT_NE(second.sessionId(), firstSession);
  const std::vector<std::string> lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines) EXPECT_NE(line.find("\"install\":\"" + install + "\""), std::string::npos);
  EXPECT_NE(lines[1].find("\"session\":\"" + second.sessionId() + "\""), std::string::npos);
}

TEST(AnalyticsFile, ADamagedInstallIdIsReplacedAndSaid) {
  TempDir dir;
  { std::ofstream(dir.File("install_id")) << "not an id\n"; }
  engine::Log::Clear();
  FileAnalytics analytics(dir.File("analytics.jsonl"));
  const std::string id = analytics.InstallId();
  EXPECT_TRUE(IsRandomId(id)) << id;
  EXPECT_TRUE(engine::Log::Contains("install id")) << "the damaged file is told in the log";
  EXPECT_EQ(ReadLines(dir.File("install_id")), std::vector<std::string>{id}) << "the new one replaces it";
}

TEST(AnalyticsLine, LevelFiguresFollowTheLimitAndOtherEventsGoWithout) {
  AnalyticsEvent e = Event("OnLose");
  // The closing brace is left out so each case can add its own ending: no level adds only the
  // brace, while the second Level value picks movesLeft (false) or secondsLeft (true) for the
  // number after it, 3 or 17.
  const std::string head = R"({"time":"2026-03-02T09:00:00.000Z","install":"I","session":"S","version":")" +
                           AppVersion() + R"(","event":"OnLose","parameters":{"OnLose":4})";
  EXPECT_EQ(AnalyticsLine(e, "I", "S"), head + "}");
  e.level = AnalyticsEvent::Level{4, false, 3, 900};
  EXPECT_EQ(AnalyticsLine(e, "I", "S"), head + R"(,"level":4,"movesLeft":3,"score":900})");
  e.level = AnalyticsEvent::Level{4, true, 17, 900};
  EXPECT_EQ(AnalyticsLine(e, "I", "S"), head + R"(,"level":4,"secondsLeft":17,"score":900})");
  EXPECT_NE(AppVersion(), "unknown") << "the build names the version";
}

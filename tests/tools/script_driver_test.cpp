// plumtuck --script: the driver's own behaviour, run headless on the start screen and the
// level map (the flows across windows are the scripts of tests/scripts).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/run_command.h"
#include "support/test_support.h"

namespace {

const std::string kPlumtuck = PLUMTUCK_BINARY_DIR "/app/plumtuck";

// The seconds the opening cover stays over the start screen, and a little more.
const std::string kPastCover = "wait 1.6\n";
const std::string kToTheMap = kPastCover + "press Play\nuntil Map 5\n";

// Writes the script into the test's folder and runs it with a fixed seed on the sample levels.
// Calling it again with the same dir replaces the script but keeps the data folder, which is how
// the later tests look at what an earlier run saved.
CommandRun RunScript(const std::string& script, const TempDir& dir, const std::string& args = "") {
  const std::string file = dir.File("script.txt");
  std::ofstream(file) << script;
  return RunCommand(ShellQuote(kPlumtuck) + " --headless --seed 1 --data-dir " + ShellQuote(dir.File("data")) +
                        " --levels " + ShellQuote(PLUMTUCK_SAMPLE_LEVELS_DIR) + " --script " + ShellQuote(file) +
                        " " + args,
                    dir.File("stderr.txt"));
}

// Returns the raw JSON text of a value, so strings keep their quotes and a list or object comes
// back whole. A missing field gives <missing>, which differs from a JSON null, so a check for
// "null" also proves that the field is there. Quotes are not tracked: it suits strings without
// commas or brackets.
std::string Field(const std::string& line, const std::string& name) {
  const std::string key = "\"" + name + "\":";
  const size_t at = line.find(key);
  if (at == std::string::npos) return "<missing>";
  const size_t from = at + key.size();
  size_t to = from;
  // Commas count as the end only at depth 0. For "windows":[],"x":1 the brackets take the depth to
  // 1 and back to 0, and the comma after them ends the value at [].
  for (int depth = 0; to < line.size(); ++to) {
    const char c = line[to];
    if (c == '[' || c == '{') ++depth;
    if (c == ']' || c == '}') {
      // A closing bracket at depth 0 belongs to the object around the field, so it ends a last
      // value that has no comma after it: {"a":5} gives 5.
      if (depth == 0) break;
      --depth;
    }
    if (c == ',' && depth == 0) break;
  }
  return line.substr(from, to - from);
}

// One script that must fail. The line is counted from 1 over the whole script, including the lines
// of kPastCover or kToTheMap put before the failing command.
struct FailingCase {
  const char* what;
  std::string script;
  int line;
  const char* message;  // part of the error
};

}  // namespace

TEST(ScriptDriver, AMalformedLineStopsTheScriptBeforeAnythingRuns) {
  const std::vector<FailingCase> cases = {
      {"a verb without its value", "state\nwait\n", 2, "expected \"wait SECONDS\""},
      {"an unknown verb after a comment", "# only a comment\n\nfly 3\n", 3, "unknown command \"fly\""},
      {"a state that does not exist", "state\nuntil Plaing 3\n", 2, "\"Plaing\" is not a game state"},
      {"a swap to a cell that is no neighbour", "swap 1,1>3,1\n", 1, "neighbouring cell"},
      {"a clock move without its sign", "clock 60\n", 1, "clock +SECONDS"},
      {"a scroll without its direction", "scroll 400\n", 1, "scroll +PIXELS"},
      {"a wheel roll of nothing", "wheel 0\n", 1, "expected \"wheel NOTCHES"},
      {"a negative wait", "wait -1\n", 1, "expected \"wait SECONDS\""},
      {"an empty name in a path", "press MenuPlay//Play\n", 1, "expected \"press NAME"},
      {"a comment does not hide extra words", "quit now # bye\n", 1, "expected \"quit\""},
  };
  for (const FailingCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const CommandRun run = RunScript(c.script, dir);
    // Status 3 is the driver's own failure, both for a line that cannot be parsed and for a
    // command that fails while the script runs.
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("line " + std::to_string(c.line)), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.lines.empty()) << "nothing runs when a line is malformed: " << run.lines[0];
  }
}

TEST(ScriptDriver, APressThatCannotLandFailsNamingThePathAndWhy) {
  const std::vector<FailingCase> cases = {
      {"the opening cover is still over the button", "press Play\n", 1, "cannot press Play: it is covered by Canvas/Starter"},
      {"no such object", kPastCover + "press Nothing\n", 2, "there is no object \"Nothing\" in the scene"},
      {"a hidden window", kPastCover + "press Loading\n", 2, "\"Loading\" is hidden (Canvas/Loading)"},
      {"several shown objects of that name", kPastCover + "press Background\n", 2, "\"Background\" is ambiguous"},
      {"the button and the window it opened share a name", kPastCover + "press Settings\npress Settings\n", 3,
       "\"Settings\" is ambiguous: it names 2 shown objects (Canvas/Settings, CanvasGlobal/Settings)"},
      {"a name that is not beneath the one before", kPastCover + "press Settings/Play\n", 2,
       "there is no object \"Play\" under Canvas/Settings"},
      {"a label takes no taps", kPastCover + "press Canvas/Title\n", 2, "it takes no input (no button)"},
      {"a locked level", kToTheMap + "press Level2\n", 4, "cannot press Level2: its button is switched off"},
      {"a level scrolled off the map's view", kToTheMap + "scroll +4600\npress Level1\n", 5,
       "cannot press Level1: its centre is off the screen"},
  };
  for (const FailingCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    // The added "state" would print a line if the script went on after the failed press, so the
    // empty output checked below proves that it stopped.
    const CommandRun run = RunScript(c.script + "state\n", dir);
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("script line " + std::to_string(c.line)), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.lines.empty()) << "the script stops at the failing press";
  }
}

TEST(ScriptDriver, CommandsThatNeedTheAppAsItStandsFail) {
  const std::vector<FailingCase> cases = {
      {"until gives up after its time", "until Playing 2\n", 1,
       "did not become Playing within 2 s: it is none (scene \"main\")"},
      {"no frames run in the background", "pause\nwait 1\n", 2, "in the background"},
      {"resume needs a pause", "resume\n", 1, "not in the background"},
      {"back on the start screen closes the app", kPastCover + "back\nstate\n", 3, "closed itself"},
      {"nothing runs on a closed app", "quit\npress Play\n", 2, "the app is closed"},
      {"headless has nothing to capture", "shot x.png\n", 1, "shot needs the window"},
      {"no board before a level", kToTheMap + "board\n", 4, "there is no board to show"},
      {"a swap needs a level in play", kToTheMap + "swap 0,0>1,0\n", 4, "the board takes no move now (state Map)"},
      {"a window over the map takes the wheel", kToTheMap + "press MapGems\nwheel 3\n", 5,
       "cannot roll the wheel: the map is covered by CanvasGlobal/GemsShop"},
      {"expect names the difference", kToTheMap + "expect Gems 21\n", 4, "Gems is 20, not 21"},
      {"any blank parts the words of expect", kToTheMap + "expect\fGems\v21\n", 4, "Gems is 20, not 21"},
  };
  for (const FailingCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const CommandRun run = RunScript(c.script, dir);
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("script line " + std::to_string(c.line)), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

TEST(ScriptDriver, WaitRunsExactGameTime) {
  // The cover hides itself 1.5 s after its first frame: 1.45 s in it is still there, 1.55 s in it is gone.
  TempDir early, late;
  // Both waits are 0.05 s from the moment the cover goes, one on each side, so game time that ran
  // a little fast or slow would fail one of the two runs. Here the press meets the cover, which
  // gives status 3.
  EXPECT_EQ(RunScript("wait 1.45\npress Play\n", early).status, 3);
  const CommandRun run = RunScript("wait 1.55\npress Play\nuntil Map 5\nexpect scene game\n", late);
  EXPECT_EQ(run.status, 0) << run.err;
}

TEST(ScriptDriver, TheStateLineFollowsTheGameFromTheStartScreenToTheMap) {
  TempDir dir;
  // Three "state" commands give the three lines: on the start screen, on the map, and on the map
  // after the back key.
  const CommandRun run = RunScript("state\n" + kToTheMap + "state\nback\nstate\n", dir);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 3u);
  const std::string& start = run.lines[0];
  EXPECT_EQ(Field(start, "scene"), "\"main\"");
  EXPECT_EQ(Field(start, "state"), "null") << "no level controller on the start screen";
  for (const char* profile : {"Lifes", "Gems", "RestLifeTimer"})
    EXPECT_EQ(Field(start, profile), "null") << profile << ": there is no profile on the start screen";
  const std::string& map = run.lines[1];
  EXPECT_EQ(Field(map, "scene"), "\"game\"");
  EXPECT_EQ(Field(map, "state"), "\"Map\"");
  EXPECT_EQ(Field(map, "Lifes"), "5");
  EXPECT_EQ(Field(map, "Gems"), "20");
  EXPECT_EQ(Field(map, "windows"), "[]");
  // This is a comparison of text, so the order of the boosters counts as well as their numbers.
  // The value holds commas, which Field keeps because they lie inside the braces.
  EXPECT_EQ(Field(map, "boosters"),
            "{\"ExtraMoves\":0,\"Packages\":0,\"Stripes\":0,\"ExtraTime\":0,\"Bomb\":0,\"Colorful_bomb\":0,"
            "\"Hand\":0,\"Random_color\":0,\"Lolli_Pop\":0}");
  // The whole lines are compared, so no printed field may change, not just the state and the
  // windows.
  EXPECT_EQ(run.lines[2], map) << "the back key does nothing on the map with no window";
}

TEST(ScriptDriver, TheScriptCanComeFromStandardInput) {
  TempDir dir;
  // RunScript always passes a file, so the command is built here. The doubled backslashes leave \n
  // for printf to turn into line ends.
  const CommandRun run =
      RunCommand("printf 'state\\nquit\\n' | " + ShellQuote(kPlumtuck) + " --headless --data-dir " +
                     ShellQuote(dir.File("data")) + " --script -",
                 dir.File("stderr.txt"));
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_EQ(Field(run.lines[0], "scene"), "\"main\"");
}

TEST(ScriptDriver, AByteOrderMarkBeforeTheFirstCommandIsSkipped) {
  TempDir dir;
  // The three bytes are the UTF-8 byte order mark. A hex escape takes in every hex digit that
  // follows, so the command after it must not begin with a letter from a to f: "state" is fine,
  // "back" would change the last byte.
  const CommandRun run = RunScript("\xEF\xBB\xBFstate\n", dir);
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_EQ(Field(run.lines[0], "scene"), "\"main\"");
}

TEST(ScriptDriver, TheOverlayInFrontSaysWhatItShows) {
  TempDir dir;
  // The "back" closes the first overlay before the leaderboard's button is pressed. Object names
  // are matched as the scene spells them, so ShowAchievemnet must stay as it is.
  const CommandRun run = RunScript(kPastCover + "press ShowAchievemnet\nstate\nback\npress showLeaderBoard\nstate\n", dir);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 2u);
  EXPECT_EQ(Field(run.lines[0], "overlay"), "\"Achievements\"");
  EXPECT_EQ(Field(run.lines[0], "overlayTitle"), "\"Achievements\"");
  // Both buttons lead to the same window object, so overlay stays "Achievements" for the
  // leaderboard and overlayTitle is the field that tells the two apart.
  EXPECT_EQ(Field(run.lines[1], "overlay"), "\"Achievements\"") << "the window its buttons' paths start with";
  EXPECT_EQ(Field(run.lines[1], "overlayTitle"), "\"Leaderboard\"");
}

// A script author finds the names to press by what the buttons show.
TEST(ScriptDriver, NamesListsWhatPressCanTapAndAMissedNameSaysWhatWasMeant) {
  TempDir dir;
  // The same command before and after opening a window shows that the list follows what can be
  // tapped at that moment: SoundOff comes in and Play drops out.
  const CommandRun run = RunScript(kPastCover + "names\npress Settings\nnames\n", dir);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 2u);
  const std::string& start = run.lines[0];
  EXPECT_EQ(start.rfind("{\"names\":[", 0), 0u) << start;
  EXPECT_NE(start.find("{\"press\":\"ShowAchievemnet\",\"label\":\"Awards\"}"), std::string::npos) << start;
  EXPECT_NE(start.find("{\"press\":\"Play\",\"label\":\"Play\"}"), std::string::npos) << start;
  EXPECT_EQ(start.find("SoundOff"), std::string::npos) << "the hidden settings window's switches are not listed";
  const std::string& settings = run.lines[1];
  EXPECT_NE(settings.find("\"press\":\"SoundOff\""), std::string::npos) << settings;
  // The quotes around the whole name matter: a plain search for Play would also hit longer names
  // that contain it.
  EXPECT_EQ(settings.find("\"press\":\"Play\""), std::string::npos) << "Play is under the window: " << settings;

  TempDir missed;
  const CommandRun press = RunScript(kPastCover + "press Awards\n", missed);
  EXPECT_EQ(press.status, 3);
  // "Awards" is the label, not the object's name. The error gives the reason, then the button that
  // shows this label, then the names that would work now; the check after this one looks for
  // another button in that list.
  EXPECT_NE(press.err.find("cannot press Awards: there is no object \"Awards\" in the scene; the button showing "
                           "\"Awards\" is ShowAchievemnet; pressable now: "),
            std::string::npos)
      << press.err;
  EXPECT_NE(press.err.find("showLeaderBoard"), std::string::npos) << press.err;
}

// Run as the README runs them, without tests/scripts/run.sh: the script's own "# levels:" and
// "# env:" lines choose the levels and the environment.
TEST(ScriptDriver, AFlowScriptPlaysWhenTheGameRunsItDirectly) {
  for (const char* flow : {"ads_not_ready", "lost_level"}) {
    SCOPED_TRACE(flow);
    TempDir dir;
    // RunScript would add --levels and so override what is tested here; this command leaves the
    // choice to the script's own lines.
    const CommandRun run = RunCommand(ShellQuote(kPlumtuck) + " --headless --seed 1 --data-dir " +
                                          ShellQuote(dir.File("data")) + " --script " +
                                          ShellQuote(PLUMTUCK_ASSETS_DIR "/../tests/scripts/" + std::string(flow) + ".script"),
                                      dir.File("stderr.txt"));
    EXPECT_EQ(run.status, 0) << run.err;
  }
}

TEST(BotThroughWindows, StartsFromTheLevelStartWindowAndGivesUpOnTheContinueOffer) {
  const std::string flows = PLUMTUCK_ASSETS_DIR "/../tests/scripts/levels/";
  struct Case {
    const char* levels;
    const char* result;
    const char* lifes;  // stored after the play: one spent, and given back by a win
  };
  // A new profile has 5 lives. Starting the level spends one, so a loss leaves 5 - 1 = 4, and a
  // win gives it back: 5 - 1 + 1 = 5.
  for (const Case& c : {Case{"lose", "lose", "4"}, Case{"win", "win", "5"}}) {
    SCOPED_TRACE(c.levels);
    TempDir dir;
    const std::string data = ShellQuote(dir.File("data"));
    const CommandRun bot = RunCommand(ShellQuote(kPlumtuck) + " --headless --seed 1 --level 1 --bot --through-windows --levels " +
                                          ShellQuote(flows + c.levels) + " --data-dir " + data,
                                      dir.File("stderr.txt"));
    ASSERT_EQ(bot.status, 0) << bot.err;
    ASSERT_FALSE(bot.lines.empty());
    EXPECT_NE(bot.lines.back().find(std::string("\"result\":\"") + c.result + "\""), std::string::npos)
        << bot.lines.back();
    // Uses the same dir and so the same data folder: the lives are read by a second process, which
    // proves that they were saved and not just held in memory. The sample levels used by this run
    // do not matter for that.
    const CommandRun after = RunScript(kToTheMap + "state\n", dir);  // the profile's lives, on the map
    ASSERT_EQ(after.lines.size(), 1u) << after.err;
    EXPECT_EQ(Field(after.lines[0], "Lifes"), c.lifes);
  }
}

// A kill is SIGKILL: the game stops dead (no quit save), after naming the line and the
// wall clock to start again at; --script-from goes on after that line, on the start screen.
TEST(ScriptDriver, AKillStopsTheGameDeadAndTheRunGoesOnAfterIt) {
  TempDir dir;
  const std::string script = kToTheMap + "kill 30\nstate\n";
  // A fixed start time makes the clock in the kill message predictable.
  const CommandRun killed = RunScript(script, dir, "--start-time '2026-03-02 10:00:00'");
  EXPECT_NE(killed.status, 0);
  ASSERT_FALSE(killed.lines.empty());
  const std::string last = killed.lines.back();
  EXPECT_EQ(last.rfind("killed at line 4, clock 2026-03-02 10:00:3", 0), 0u) << last << " (30 s on the time played)";
  for (const std::string& line : killed.lines) EXPECT_EQ(line.find("\"scene\""), std::string::npos) << "nothing after the kill";
  const CommandRun after =
      RunScript(script, dir, "--start-time '" + last.substr(last.find("clock ") + 6) + "' --script-from 4");
  EXPECT_EQ(after.status, 0) << after.err;
  ASSERT_EQ(after.lines.size(), 1u);
  EXPECT_EQ(Field(after.lines[0], "scene"), "\"main\"") << "started again, on the start screen";
}

TEST(ScriptDriver, ItsCommandLineIsChecked) {
  struct Case {
    std::string args;
    int status;
    const char* message;
    std::string before = "printf 'state\\n' | ";  // what comes before the game on the command line
  };
  // With these variables unset there is no display to find, even on a desktop. Leak detection is
  // turned off so that, in an AddressSanitizer build, a leak report cannot replace the exit status
  // being checked.
  const std::string noDisplay = "printf 'state\\n' | env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                "ASAN_OPTIONS=detect_leaks=0 ";
  // Status 1 is for a script or display that cannot be had, 2 for options that are wrong or do not
  // fit together, 3 for a bad line in the script. /dev/zero has no end, so a path to it must be
  // refused by its type and standard input by its length. That last case sets before to nothing
  // because the redirection supplies the input. The year 2999 is well formed but out of range.
  const std::vector<Case> cases = {
      {"--headless --script /no/such/script.txt", 1, "cannot read the script /no/such/script.txt: it does not exist"},
      {"--headless --script " + ShellQuote(PLUMTUCK_SAMPLE_LEVELS_DIR), 1, "it is a folder, not a script file"},
      {"--headless --script /dev/zero", 1, "cannot read the script /dev/zero: it is not a regular file"},
      {"--headless --script - < /dev/zero", 1, "the script on standard input is longer than 1024 KB", ""},
      {"--script -", 1, "no display to open a window on", noDisplay},
      {"--headless --script -", 3, "line 1 (# env: 1X=y): \"# env:\" needs NAME=VALUE", "printf '# env: 1X=y\\nstate\\n' | "},
      {"--headless --script - --start-time '2999-06-01 10:00:00'", 2,
       "--start-time needs a local time \"YYYY-MM-DD HH:MM:SS\" from 1970-01-01 00:00:00 to 2199-12-31 23:59:59, not "
       "\"2999-06-01 10:00:00\""},
      {"--headless --script - --start-time 'tomorrow noon'", 2, "--start-time needs a local time"},
      {"--headless --level 1 --bot --script -", 2, "--script plays on its own"},
      {"--headless --start-time '2026-03-02 10:00:00'", 2, "--start-time goes with --script"},
      {"--headless --level 1 --through-windows", 2, "--through-windows goes with --bot"},
      {"--headless --script - --script-from 0", 2, "--script-from needs a script line number"},
      {"--headless --script-from 3", 2, "--script-from goes with --script"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    TempDir dir;
    const CommandRun run = RunCommand(c.before + ShellQuote(kPlumtuck) + " --data-dir " +
                                          ShellQuote(dir.File("data")) + " " + c.args,
                                      dir.File("stderr.txt"));
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // In most cases a valid "state" script is piped in, so any output would mean that the game ran
    // in spite of the error.
    EXPECT_TRUE(run.lines.empty());
  }
}

// The round's designer files, scoring.json and pacing.json: the shipped files hold the
// built-in values, a file gives only what it names, and every mistake is logged with the
// file's path while the value keeps its default.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "round/tuning/RoundPacingDef.h"
#include "round/tuning/ScoringDef.h"
#include "support/TempFolder.h"

namespace qm::testing {
namespace {

// Feeds small JSON texts to LoadScoringDef and LoadRoundPacingDef and compares each result with a
// default-built def, so a value that moved when it should not shows as a difference. The fixture's
// log listener fills `lines` while a loader runs, and Logged and Count read that record
// afterwards. The record grows for the whole test, so a test that checks several loads one by one
// has to clear it between them.
struct LogLine {
  LogLevel level;
  std::string text;
};

class RoundDefFilesTest : public ::testing::Test {
 protected:
  RoundDefFilesTest() {
    Log::SetQuiet(true);
    // The text is copied because a string_view does not keep its characters alive. The listener
    // holds `this`, so the destructor has to put the previous one back, or later log lines would
    // reach a destroyed fixture.
    previous_ = Log::SetListener([this](LogLevel level, std::string_view line) { lines.push_back({level, std::string(line)}); });
  }
  ~RoundDefFilesTest() override {
    Log::SetListener(previous_);
    Log::SetQuiet(false);
  }

  // The name is the same on each call, so load the returned path before writing the next text.
  std::filesystem::path Write(const std::string& text) { return folder.Write("def.json", text); }
  // A line of `level` naming the file and holding `part`.
  bool Logged(LogLevel level, const std::filesystem::path& file, const std::string& part) const {
    // One single line must meet all three conditions: an error naming the file and another line
    // holding `part` do not add up to a match.
    for (const LogLine& line : lines)
      if (line.level == level && line.text.find(file.string()) != std::string::npos &&
          line.text.find(part) != std::string::npos)
        return true;
    return false;
  }
  int Count(LogLevel level) const {
    int n = 0;
    for (const LogLine& line : lines) n += line.level == level ? 1 : 0;
    return n;
  }

  TempFolder folder{"qm-round-defs"};
  std::vector<LogLine> lines;

 private:
  Log::Listener previous_;
};

TEST_F(RoundDefFilesTest, TheShippedFilesHoldTheBuiltInValues) {
  // Fails as soon as a built-in value and its shipped counterpart differ, so the two have to be
  // changed together.
  EXPECT_EQ(LoadScoringDef(ScoringDefFile()), ScoringDef{});
  EXPECT_EQ(LoadRoundPacingDef(RoundPacingDefFile()), RoundPacingDef{});
  EXPECT_EQ(Count(LogLevel::Error), 0);
  EXPECT_EQ(Count(LogLevel::Warning), 0);
}

TEST_F(RoundDefFilesTest, AFileGivesOnlyWhatItNames) {
  EXPECT_EQ(LoadScoringDef(Write("{}")), ScoringDef{});
  EXPECT_EQ(LoadRoundPacingDef(Write(R"({"comment": "notes are allowed"})")), RoundPacingDef{});

  ScoringDef points;
  points.soldierKillPoint = 175;
  points.xpPerSpinner = 5000;
  EXPECT_EQ(LoadScoringDef(Write(R"({"soldierKillPoint": 175, "xpPerSpinner": 5000})")), points);
  RoundPacingDef pacing;
  pacing.waveDelay = 2.25f;
  // The file writes 7 without a decimal point, and the float field must still come out as 7.0.
  pacing.lootInvertTime = 7.0f;
  EXPECT_EQ(LoadRoundPacingDef(Write(R"({"waveDelay": 2.25, "lootInvertTime": 7})")), pacing);
  EXPECT_EQ(Count(LogLevel::Error), 0);
}

struct Mistake {
  const char* name;
  const char* text;
  // Part of the expected log line: often just the key, which leaves the rest of the wording free.
  const char* reported;
};

TEST_F(RoundDefFilesTest, AMistakeIsLoggedWithTheFileAndKeepsTheDefault) {
  const Mistake scoring[] = {
      {"not JSON", R"({"starPoint": )", "not valid JSON"},
      {"a list for the file", "[1, 2]", "expected an object"},
      {"a word for a number", R"({"starPoint": "fifty"})", "starPoint"},
      {"half a point", R"({"levelPoint": 800.5})", "levelPoint: must be a whole number"},
      {"no spinner ever", R"({"xpPerSpinner": 0})", "xpPerSpinner"},
      {"negative points", R"({"wakeTreeBonus": -100})", "wakeTreeBonus"},
  };
  for (const Mistake& c : scoring) {
    SCOPED_TRACE(c.name);
    // Without this, a line from an earlier case could satisfy Logged, since the cases write to the
    // same file name.
    lines.clear();
    const std::filesystem::path file = Write(c.text);
    // Comparing the whole def also catches a mistake in one key that disturbs another field.
    EXPECT_EQ(LoadScoringDef(file), ScoringDef{});
    EXPECT_TRUE(Logged(LogLevel::Error, file, c.reported)) << (lines.empty() ? "nothing logged" : lines[0].text);
  }
  // The limits differ by kind: a factor is already refused at 0, while the wait is tried with -1.
  const Mistake pacing[] = {
      {"a factor of zero", R"({"reverseShootDelayMult": 0})", "reverseShootDelayMult"},
      {"a negative wait", R"({"waveDelay": -1})", "waveDelay"},
      {"true for a time", R"({"levelTitleTime": true})", "levelTitleTime"},
  };
  for (const Mistake& c : pacing) {
    SCOPED_TRACE(c.name);
    lines.clear();
    const std::filesystem::path file = Write(c.text);
    EXPECT_EQ(LoadRoundPacingDef(file), RoundPacingDef{});
    EXPECT_TRUE(Logged(LogLevel::Error, file, c.reported)) << (lines.empty() ? "nothing logged" : lines[0].text);
  }
}

TEST_F(RoundDefFilesTest, AMistakeSparesTheRestOfTheFile) {
  // The bad key stands before the good one, so 900 arrives only if the loader carries on after
  // reporting "lots".
  const std::filesystem::path file = Write(R"({"bigKillPoint": "lots", "robotKillPoint": 900})");
  const ScoringDef points = LoadScoringDef(file);
  EXPECT_EQ(points.bigKillPoint, ScoringDef{}.bigKillPoint);
  EXPECT_EQ(points.robotKillPoint, 900);
}

// A misspelt key would change nothing unseen, so it is reported like any other mistake.
TEST_F(RoundDefFilesTest, AnUnknownKeyIsReportedAndIgnored) {
  // One letter too many: the 60 must not land in starPoint, while the correct key beside it still
  // takes effect.
  const std::filesystem::path file = Write(R"({"starPoints": 60, "levelPoint": 900})");
  const ScoringDef points = LoadScoringDef(file);
  EXPECT_EQ(points.starPoint, ScoringDef{}.starPoint);
  EXPECT_EQ(points.levelPoint, 900);
  EXPECT_TRUE(Logged(LogLevel::Error, file, "starPoints"));
}

TEST_F(RoundDefFilesTest, AMissingFileIsLoggedAndTheBuiltInValuesAreUsed) {
  // The path is only put together and nothing is written there, so both loaders meet a file that
  // does not exist.
  const std::filesystem::path file = folder / "absent.json";
  EXPECT_EQ(LoadScoringDef(file), ScoringDef{});
  EXPECT_EQ(LoadRoundPacingDef(file), RoundPacingDef{});
  EXPECT_TRUE(Logged(LogLevel::Error, file, "cannot be read"));
}

}  // namespace
}  // namespace qm::testing

// The built levels' tunables: the file's numbers go into the level without moving a draw,
// and a file that gets them wrong keeps the defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "levels/LevelRules.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace qm {
namespace {

// Two generators with the same seed build the same level, one with default tunables and one with
// changed ones. If a tunable added, skipped or reordered a draw, later values would drift apart,
// and fifty seeds make a chance match unlikely to hide it.
TEST(LevelRulesTunables, TheNumbersGoIntoTheLevelAndTheDrawsStayPut) {
  LevelRulesTunables rules;
  rules.waveCount = 7;
  rules.firstEntryPriority = 20;
  rules.secondEntryPriority = 19;
  for (int seed = 0; seed < 50; ++seed) {
    SCOPED_TRACE(seed);
    Random shipped(static_cast<uint64_t>(seed)), tuned(static_cast<uint64_t>(seed));
    const LevelClass a = BuildLevelByRule(150, shipped, LevelRulesTunables());
    const LevelClass b = BuildLevelByRule(150, tuned, rules);
    EXPECT_EQ(b.waveCount, 7);
    // The lines below dereference both tables, so the test must stop here if either is null.
    ASSERT_TRUE(a.enemies && b.enemies);
    EXPECT_EQ((*b.enemies)[0].spawnPriority, 20);
    EXPECT_EQ((*b.enemies)[1].spawnPriority, 19);
    // Everything drawn is the same, and the generator is left at the same place.
    EXPECT_EQ(a.startingStarCount, b.startingStarCount);
    EXPECT_EQ(a.hasInvert, b.hasInvert);
    EXPECT_EQ((*a.enemies)[0].enemyType, (*b.enemies)[0].enemyType);
    EXPECT_EQ((*a.enemies)[1].enemyMax, (*b.enemies)[1].enemyMax);
    EXPECT_EQ(shipped.value(), tuned.value());
  }
}

TEST(LevelRulesTunables, TheInvertChanceDecidesTheLastWave) {
  // The number is the chance of no inversion, so 0 inverts every level and 1 none. At these ends
  // the outcome must not depend on the draw, which lets one generator run through all forty
  // levels.
  const std::pair<float, bool> cases[] = {{0.0f, true}, {1.0f, false}};
  for (const auto& [chance, inverted] : cases) {
    LevelRulesTunables rules;
    rules.noInvertChance = chance;
    Random random(3);
    for (int level = 0; level < 40; ++level)
      EXPECT_EQ(BuildLevelByRule(level, random, rules).hasInvert, inverted) << "chance " << chance;
  }
}

TEST(LevelRulesTunables, AFileWithMistakesKeepsTheDefaults) {
  // The process id keeps test runs that share the temp folder from using the same file.
  const auto file = std::filesystem::temp_directory_path() / ("qm-level-rules-" + std::to_string(::getpid()) + ".json");
  // Two bad values, a fraction for a count and a chance above 1, one unknown key and one good
  // value. Defaults apply key by key: firstEntryPriority still becomes 4.
  std::ofstream(file) << R"({"waveCount": 2.5, "noInvertChance": 1.5, "firstEntryPriority": 4, "waves": 3})";
  std::vector<std::string> lines;
  Log::SetQuiet(true);
  // The listener holds a reference to the local lines, so the previous one must be back before
  // this test returns. That is why no ASSERT stands in between.
  auto previous = Log::SetListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  const LevelRulesTunables rules = LevelRulesTunables::Load(file);
  Log::SetListener(previous);
  Log::SetQuiet(false);
  std::filesystem::remove(file);
  const LevelRulesTunables defaults;
  EXPECT_EQ(rules.waveCount, defaults.waveCount);
  EXPECT_FLOAT_EQ(rules.noInvertChance, defaults.noInvertChance);
  EXPECT_EQ(rules.firstEntryPriority, 4);
  // One line for each mistake and none for the good key. The order is free, but each must start
  // with the file and the key.
  ASSERT_EQ(lines.size(), 3u);
  for (const char* part : {"waveCount", "noInvertChance", "waves"}) {
    const std::string named = file.string() + ": " + part + ": ";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const std::string& line) { return line.rfind(named, 0) == 0; }))
        << part;
  }
}

TEST(LevelRulesTunables, TheShippedFileReadsCleanly) {
  std::vector<std::string> lines;
  auto previous = Log::SetListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  // The result is dropped because the log lines alone show whether the file was accepted as it
  // stands.
  LevelRulesTunables::Load(LevelRulesTunables::DefaultFile());
  Log::SetListener(previous);
  // The streamed front() is evaluated only when the check fails, so it is not called on an empty
  // vector.
  EXPECT_TRUE(lines.empty()) << lines.front();
}

}  // namespace
}  // namespace qm

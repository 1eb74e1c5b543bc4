// The spinner's loot draw: nothing a quarter of the time, small and large coin prizes and
// erasers in their shares and ranges, never a ticket or an item; the prize table's numbers
// steer it without moving a draw, and a table whose odds do not rise is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

#include "economy/spinner/LootItemsClass.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace qm {
namespace {

TEST(LootItemsClass, DrawsEachKindInItsShareAndRange) {
  Random random(11);
  constexpr int kDraws = 20000;
  int nothing = 0, erasers = 0, smallScores = 0, largeScores = 0, minEraser = 99, maxEraser = 0, minScore = 1 << 30,
      maxScore = 0;
  for (int i = 0; i < kDraws; ++i) {
    const LootItemsClass loot(random);
    switch (loot.lootType) {
      case LootItemType::Null:
        ++nothing;
        EXPECT_EQ(loot.lootValue, 1);
        break;
      case LootItemType::Eraser:
        ++erasers;
        minEraser = std::min(minEraser, loot.lootValue);
        maxEraser = std::max(maxEraser, loot.lootValue);
        break;
      case LootItemType::Score:
        if (loot.lootValue < 1000) ++smallScores;
        else ++largeScores;
        minScore = std::min(minScore, loot.lootValue);
        maxScore = std::max(maxScore, loot.lootValue);
        break;
      default:
        ADD_FAILURE() << "never a ticket or an item: " << static_cast<int>(loot.lootType);
    }
  }
  EXPECT_NEAR(nothing / double(kDraws), 0.25, 0.015);
  EXPECT_NEAR(erasers / double(kDraws), 0.25, 0.015);
  EXPECT_NEAR((smallScores + largeScores) / double(kDraws), 0.5, 0.015);
  // Below 1000 only the small prizes (500 to 2399, a tenth of the draws) can come.
  EXPECT_NEAR(smallScores / double(kDraws), 0.1 * 500.0 / 1900.0, 0.006);
  EXPECT_EQ(minEraser, 5);
  EXPECT_EQ(maxEraser, 24);
  EXPECT_EQ(minScore, 500);
  EXPECT_EQ(maxScore, 4499);
}

TEST(LootItemsClass, TheTableSetsTheKindsAndAmountsWithTheSameDraws) {
  SpinnerPrizeTable erasersOnly;
  erasersOnly.nullBelow = 0.0f;
  erasersOnly.smallScoreBelow = 0.0f;
  erasersOnly.eraserBelow = 1.1f;
  erasersOnly.eraserMin = 7;
  erasersOnly.eraserMax = 8;
  Random shipped(5), tuned(5);
  for (int i = 0; i < 200; ++i) {
    const LootItemsClass loot(tuned, erasersOnly);
    EXPECT_EQ(loot.lootType, LootItemType::Eraser);
    EXPECT_EQ(loot.lootValue, 7);
    const LootItemsClass usual(shipped, SpinnerPrizeTable());
    // An empty slot takes one draw, any other two; this table never leaves a slot empty.
    if (usual.lootType == LootItemType::Null) shipped.value();
  }
  EXPECT_EQ(shipped.value(), tuned.value());
}

TEST(SpinnerPrizeTable, OddsThatDoNotRiseKeepTheirDefaults) {
  const auto file = std::filesystem::temp_directory_path() / ("qm-prizes-" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << R"({"nullBelow": 0.5, "smallScoreBelow": 0.4, "eraserMax": 30})";
  std::vector<std::string> lines;
  Log::SetQuiet(true);
  auto previous = Log::SetListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  const SpinnerPrizeTable table = SpinnerPrizeTable::Load(file);
  Log::SetListener(previous);
  Log::SetQuiet(false);
  std::filesystem::remove(file);
  const SpinnerPrizeTable defaults;
  EXPECT_FLOAT_EQ(table.nullBelow, defaults.nullBelow);
  EXPECT_FLOAT_EQ(table.smallScoreBelow, defaults.smallScoreBelow);
  EXPECT_EQ(table.eraserMax, 30);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("must rise"), std::string::npos) << lines[0];
}

TEST(SpinnerPrizeTable, TheShippedFileReadsCleanly) {
  std::vector<std::string> lines;
  auto previous = Log::SetListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  SpinnerPrizeTable::Load(SpinnerPrizeTable::DefaultFile());
  Log::SetListener(previous);
  EXPECT_TRUE(lines.empty()) << lines.front();
}

}  // namespace
}  // namespace qm

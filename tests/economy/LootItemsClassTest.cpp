// The spinner's loot draw: nothing a quarter of the time, small and large coin prizes and
// erasers in their shares and ranges, never a ticket or an item.
#include <gtest/gtest.h>

#include <map>

#include "economy/spinner/LootItemsClass.h"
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

}  // namespace
}  // namespace qm

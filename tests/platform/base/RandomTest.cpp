/*
 * Draws from Random with fixed seeds, so a run gives the same numbers each time, and checks bounds
 * and repeatability. Integer draws must hit exactly the expected set of values, float draws must
 * stay within their bounds and come close to both, and equal seeds must give equal sequences.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/base/Random.h"

namespace qm {
namespace {

struct IntDrawCase {
  int first;
  int second;
  std::set<int> values;  // every value the draw may give, and must give over many draws
};

class IntDrawTest : public ::testing::TestWithParam<IntDrawCase> {};

TEST_P(IntDrawTest, IncludesTheFirstBoundAndExcludesTheSecond) {
  const IntDrawCase& c = GetParam();
  Random random(7);
  std::set<int> seen;
  // With at most five values to hit, 2000 draws leave practically no chance of missing one. The
  // rule also holds for falling bounds: Range(7, 2) gives 3 to 7, and equal bounds give that one
  // value.
  for (int i = 0; i < 2000; ++i) seen.insert(random.Range(c.first, c.second));
  EXPECT_EQ(seen, c.values);
}

INSTANTIATE_TEST_SUITE_P(Draws, IntDrawTest,
                         ::testing::Values(IntDrawCase{0, 3, {0, 1, 2}}, IntDrawCase{7, 2, {3, 4, 5, 6, 7}},
                                           IntDrawCase{-2, 2, {-2, -1, 0, 1}}, IntDrawCase{2, -2, {-1, 0, 1, 2}},
                                           IntDrawCase{5, 5, {5}}, IntDrawCase{4, 5, {4}}));

TEST(RandomTest, FloatDrawStaysWithinBothBoundsInEitherOrder) {
  Random random(11);
  // Both start beyond the opposite bound, so the first draw replaces them.
  float low = 10.0f, high = -10.0f;
  for (int i = 0; i < 20000; ++i) {
    const float a = random.Range(-1.5f, 2.5f);
    const float b = random.Range(2.5f, -1.5f);
    ASSERT_GE(a, -1.5f);
    ASSERT_LE(a, 2.5f);
    ASSERT_GE(b, -1.5f);
    ASSERT_LE(b, 2.5f);
    low = std::min(low, a);
    high = std::max(high, a);
  }
  // The last 0.01 is 1/400 of the range, so about 100 of the 40000 draws should land there at each
  // end.
  EXPECT_LT(low, -1.49f);
  EXPECT_GT(high, 2.49f);
  EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomTest, UnitDrawReachesBothEnds) {
  EXPECT_EQ(Random::UnitFromBits(0u), 0.0f);
  EXPECT_EQ(Random::UnitFromBits(0xFFFFFFFFu), 1.0f);
  EXPECT_GT(Random::UnitFromBits(0x80000000u), 0.49f);
  EXPECT_LT(Random::UnitFromBits(0x80000000u), 0.51f);
}

TEST(RandomTest, SameSeedSameSequence) {
  Random a(123), b(123), c(124);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    differs = differs || x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
  a.InitState(123);
  b.InitState(123);
  EXPECT_EQ(a.NextUInt(), b.NextUInt());
}

}  // namespace
}  // namespace qm

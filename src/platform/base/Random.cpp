/*
 * Steps a 64-bit state and scrambles the old state into 32 output bits; float and integer draws
 * all go through NextUInt. The same seed and the same calls therefore give the same results, and
 * one draw more or less shifts all that follow.
 */
#include "platform/base/Random.h"

namespace qm {
namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

void Random::InitState(uint64_t seed) {
  seed_ = seed;
  state_ = 0;
  NextUInt();
  state_ += seed;
  NextUInt();
}

uint32_t Random::NextUInt() {
  const uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<uint32_t>(old >> 59u);
  // Rotates right; the & 31 turns a left shift of 32, which is undefined, into 0 when rotation is
  // 0.
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float Random::UnitFromBits(uint32_t bits) {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1.0.
  constexpr uint32_t kMax = (1u << 24) - 1u;
  return static_cast<float>(bits >> 8) / static_cast<float>(kMax);
}

float Random::value() { return UnitFromBits(NextUInt()); }

float Random::Range(float first, float second) {
  return first + (second - first) * value();
}

int Random::Range(int first, int second) {
  // Equal bounds would make span 0 and the modulo below divide by zero; no draw is used up.
  if (first == second) return first;
  // [first, second) when ascending; (second, first] when descending.
  const int64_t low = first < second ? first : static_cast<int64_t>(second) + 1;
  // For [7, 2), low is 3 and span 5, so a draw of 9 gives 3 + 9 % 5 = 7.
  const uint64_t span = static_cast<uint64_t>(first < second ? int64_t{second} - first
                                                             : int64_t{first} - second);
  // Rejection keeps every value equally likely.
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  // With span 5, 2^32 % 5 is 1, so only the draw 4294967295 is thrown back.
  uint64_t draw = 0;
  do {
    draw = NextUInt();
  } while (draw >= limit);
  return static_cast<int>(low + static_cast<int64_t>(draw % span));
}

}  // namespace qm

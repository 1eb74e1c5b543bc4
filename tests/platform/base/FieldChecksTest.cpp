/*
 * Gives FieldChecks text values and checks which it accepts as a frame time or a seed. Both tests
 * walk a table in which a refused text must come back as an empty optional; for frame times the
 * error must also be filled exactly when the text is refused. IntegerProblem is checked for its
 * wording and for an empty result within the range.
 */
#include "platform/base/FieldChecks.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct RealCase {
  const char* text;
  bool accepted;
};

TEST(FieldChecks, FrameTimesAreFiniteNumbersWithinTheLimits) {
  // The limits are closed: 0.0001 and 1 pass, 0.00009 and 1.5 do not. The whole text must be the
  // number, so a leading space or a trailing unit is refused.
  for (const RealCase& c : {RealCase{"0.0166666675", true}, RealCase{"1", true}, RealCase{"0.0001", true},
                            RealCase{"1e-3", true}, RealCase{"0.00009", false}, RealCase{"1e-30", false},
                            RealCase{"0", false}, RealCase{"-0.5", false}, RealCase{"1.5", false},
                            RealCase{"nan", false}, RealCase{"inf", false}, RealCase{"1e999", false},
                            RealCase{"0.5s", false}, RealCase{" 0.5", false}, RealCase{"", false}}) {
    std::string error;
    EXPECT_EQ(FieldChecks::Real(c.text, FieldChecks::kFixedFrameTime, error).has_value(), c.accepted) << c.text;
    EXPECT_EQ(error.empty(), c.accepted) << c.text;
  }
}

struct IntegerCase {
  const char* text;
  std::optional<long long> value;
};

TEST(FieldChecks, SeedsAreWholeNumbersThatNeitherWrapNorOverflow) {
  // The largest accepted seed is 2^63 - 1. The last of the big numbers is 2^64, which would wrap
  // to 0, a valid seed, in unchecked 64-bit arithmetic.
  for (const IntegerCase& c : {IntegerCase{"0", 0}, IntegerCase{"42", 42},
                               IntegerCase{"9223372036854775807", 9223372036854775807LL},
                               IntegerCase{"9223372036854775808", std::nullopt},
                               IntegerCase{"18446744073709551616", std::nullopt}, IntegerCase{"-1", std::nullopt},
                               IntegerCase{"+5", std::nullopt}, IntegerCase{"0x10", std::nullopt},
                               IntegerCase{"1e3", std::nullopt}, IntegerCase{"12 13", std::nullopt}}) {
    std::string error;
    EXPECT_EQ(FieldChecks::Integer(c.text, FieldChecks::kSeed, error), c.value) << c.text;
  }
  EXPECT_EQ(FieldChecks::IntegerProblem("-3", FieldChecks::kSeed), "\"-3\" is not from 0 to 9223372036854775807");
  EXPECT_EQ(FieldChecks::IntegerProblem("-3", {-5, 5}), "");
}

}  // namespace
}  // namespace qm

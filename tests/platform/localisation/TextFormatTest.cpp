/*
 * Runs the text formatting functions over tables of inputs and compares the results with exact
 * strings. A table's rows are structs with a name, the input and the expected text; an empty
 * parameterised fixture hands them one by one to a single test body. The fixed-point table
 * differs: its rows call FixedPoint or Format while the table is built, so its test body only
 * compares finished strings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/TestFiles.h"
#include "platform/localisation/TextFormat.h"

#include <cmath>

namespace qm::testing {
namespace {

struct ReplaceCase {
  // Becomes the end of the test's name, so it must be unique within the table and hold only
  // letters, digits and underscores.
  const char* name;
  const char* text;
  const char* placeholder;
  const char* value;
  const char* expected;
};

class ReplaceAllTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAllTest, ReplacesEveryOccurrence) {
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(ReplaceAll(c.text, c.placeholder, c.value), c.expected);
}

// A value that holds the placeholder must not be searched again: eight Ns put in for four stay
// eight, where a rescan would never end. An empty placeholder would match at every position, so
// the text has to come back unchanged.
INSTANTIATE_TEST_SUITE_P(Texts, ReplaceAllTest,
                         ::testing::Values(ReplaceCase{"Once", "Day NNNN", "NNNN", "5", "Day 5"},
                                           ReplaceCase{"Twice", "NNNN coins, NNNN!", "NNNN", "20", "20 coins, 20!"},
                                           ReplaceCase{"Absent", "Ready", "NNNN", "5", "Ready"},
                                           ReplaceCase{"ValueHoldsThePlaceholder", "NNNN", "NNNN", "NNNNNNNN", "NNNNNNNN"},
                                           ReplaceCase{"EmptyPlaceholder", "abc", "", "x", "abc"},
                                           ReplaceCase{"NonLatin", "+NNNN 金币", "NNNN", "300", "+300 金币"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first pair gives "Watch for NNNN coins (NNNN left)", and the second then fills both NNNN.
// With the pairs swapped, the NNNN brought in by XXXX would stay.
TEST(TextFormat, PlaceholdersAreReplacedInOrderOnTheResult) {
  const std::vector<std::pair<std::string, std::string>> replacements = {{"XXXX", "NNNN coins"}, {"NNNN", "50"}};
  EXPECT_EQ(ReplacePlaceholders("Watch for XXXX (NNNN left)", replacements), "Watch for 50 coins (50 left)");
}

struct FormatCase {
  const char* name;
  const char* format;
  std::vector<FormatArg> args;
  const char* expected;
};

class FormatTextTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTextTest, FillsNumberedArguments) {
  EXPECT_EQ(FormatText(GetParam().format, GetParam().args), GetParam().expected);
}

// Zeros in a pattern set a minimum of digits, and the sign is not one of them: -7 with three gives
// "-007", while 123 with two stays whole. A positive width pads on the left, a negative one on the
// right. A placeholder that cannot be filled stays as written without stopping the others, as in
// "only {1}".
INSTANTIATE_TEST_SUITE_P(
    Formats, FormatTextTest,
    ::testing::Values(
        FormatCase{"Text", "Watch a video for {0}?", {"300 coins"}, "Watch a video for 300 coins?"},
        FormatCase{"Countdown", "{0:00}:{1:00}:{2:00}", {2, 5, 59}, "02:05:59"},
        FormatCase{"PaddingNeverCuts", "{0:00}", {123}, "123"},
        FormatCase{"NegativePadded", "{0:000}", {-7}, "-007"},
        FormatCase{"Decimal", "{0:D4}", {42}, "0042"},
        FormatCase{"Fixed", "{0:F2}s", {-1.2849}, "-1.28s"},
        FormatCase{"ZeroPatternWithDecimals", "{0:0.0}", {2.26}, "2.3"},
        FormatCase{"SameArgumentTwice", "{0} and {0}", {"A"}, "A and A"},
        FormatCase{"OutOfOrder", "{1} {0}", {"world", "hello"}, "hello world"},
        FormatCase{"Width", "[{0,4}][{1,-3}]", {7, "ab"}, "[   7][ab ]"},
        FormatCase{"EscapedBraces", "{{0}} is {0}", {1}, "{0} is 1"},
        FormatCase{"InvariantReal", "{0}", {1.5}, "1.5"},
        FormatCase{"FormatOnTextIsIgnored", "{0:00}", {"x"}, "x"},
        FormatCase{"MissingArgumentLeftAsWritten", "{0} {1}", {"only"}, "only {1}"},
        FormatCase{"NotAnIndexLeftAsWritten", "{name}", {"x"}, "{name}"},
        FormatCase{"UnclosedLeftAsWritten", "Total {0", {"x"}, "Total {0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFormat, AMalformedFormatIsLoggedOnce) {
  LogCapture log;
  // Both calls fail alike but with different arguments, so a single match shows that the second
  // report is held back whatever the value.
  Format("{3} broken", 1);
  Format("{3} broken", 2);
  EXPECT_THAT(log.Matching(LogLevel::Warning, {"{3} broken", "argument 3 was not given"}), ::testing::SizeIs(1));
}

TEST(TextFormat, NumbersAreWrittenTheSameInEveryLanguage) {
  EXPECT_EQ(InvariantNumber(1.28), "1.28");
  EXPECT_EQ(InvariantNumber(-0.5), "-0.5");
  EXPECT_EQ(InvariantNumber(3.0), "3");
  EXPECT_EQ(InvariantNumber(0.1f), "0.1");
  // Subtracting two chars gives an int, so the last argument prints as the number 0 and not as a
  // character.
  EXPECT_EQ(Format("{0}|{1}|{2}", 1000000, 0.1f, 'x' - 'x'), "1000000|0.1|0");
}

struct FixedCase {
  const char* name;
  std::string text;
  const char* expected;
};

class FixedPointTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedPointTest, WritesNumbersAsTheDeviceDoes) { EXPECT_EQ(GetParam().text, GetParam().expected); }

// Halves go away from zero: 1.125f is exact in binary and still gives 1.13. The cut to seven
// digits also shows before the point, where 123456789 becomes 123456800, and 1234567.5f becomes
// 1,234,568.00. A result that rounds to zero loses its minus sign. The third argument is the least
// number of whole digits, the fourth turns on grouping.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FixedPointTest,
    ::testing::Values(
        // A float is rounded to 7 significant digits before its decimals: 0.005f is
        // 0.004999999888 in binary, but "0.005" on the device, and so "0.01".
        FixedCase{"FloatHalfCentRoundsUp", FixedPoint(0.005f, 2), "0.01"},
        FixedCase{"FloatTwoPointSixSevenFive", FixedPoint(2.675f, 2), "2.68"},
        FixedCase{"FloatOnePointOneTwoFive", FixedPoint(1.125f, 2), "1.13"},
        FixedCase{"FloatHalvesAwayFromZero", FixedPoint(-0.125f, 2), "-0.13"},
        FixedCase{"FloatWholeHalf", FixedPoint(2.5f, 0), "3"},
        FixedCase{"DoubleKeepsItsOwnDigits", FixedPoint(0.004999, 2), "0.00"},
        FixedCase{"DoubleHalfCent", FixedPoint(0.005, 2), "0.01"},
        FixedCase{"NegativeZeroHasNoSign", FixedPoint(-0.0f, 2), "0.00"},
        FixedCase{"NegativeRoundingToZeroHasNoSign", FixedPoint(-0.004f, 2), "0.00"},
        FixedCase{"NegativeDoubleRoundingToZero", FixedPoint(-0.0001, 1), "0.0"},
        FixedCase{"NegativeKeepsItsSign", FixedPoint(-3.1f, 2), "-3.10"},
        FixedCase{"CarryIntoANewDigit", FixedPoint(9.999f, 2), "10.00"},
        FixedCase{"BeyondSevenDigitsIsZeros", FixedPoint(123456789.0f, 1), "123456800.0"},
        FixedCase{"TinyValue", FixedPoint(1e-10f, 2), "0.00"},
        FixedCase{"NoDecimals", FixedPoint(16.7f, 0), "17"},
        FixedCase{"PaddedWhole", FixedPoint(5.25f, 1, 3), "005.3"},
        FixedCase{"GroupsOfThousands", FixedPoint(1234567.5f, 2, 1, true), "1,234,568.00"},
        FixedCase{"GroupsNegativeSmall", FixedPoint(-999.999f, 2, 1, true), "-1,000.00"},
        FixedCase{"NotANumber", FixedPoint(std::nanf(""), 2), "NaN"},
        FixedCase{"Infinite", FixedPoint(-INFINITY, 2), "-Infinity"},
        FixedCase{"FloatThroughF2", Format("{0:F2}", 0.005f), "0.01"},
        FixedCase{"FloatThroughZeroPattern", Format("{0:0.00}", -0.001f), "0.00"},
        FixedCase{"FrameTimePattern", Format("{0:0.0} ms ({1:0.} fps)", 16.65f, 60.06f), "16.7 ms (60 fps)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::testing

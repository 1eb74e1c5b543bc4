// Saved times: the binary date text for known local times in several zones, the read
// back through a double, the other kinds, and texts that are not times. The expected
// texts come from a separate implementation of the same format.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <random>
#include <string>

#include "CoreFixtures.h"
#include "core/SavedTime.h"

namespace qm::test {
namespace {

struct KnownInstant {
  const char* zone;
  CalendarTime local;
  const char* text;
  CalendarTime readBack;  // what the text decodes to, after the double step
};

void PrintTo(const KnownInstant& instant, std::ostream* out) {
  *out << instant.zone << " " << instant.text;
}

CalendarTime At(int y, int mo, int d, int h, int mi, int s, int sub = 0) {
  return {y, mo, d, h, mi, s, sub};
}

const KnownInstant kKnownInstants[] = {
    {"UTC", At(2026, 12, 31, 23, 59, 59), "-8584028452864775808",
     At(2026, 12, 31, 23, 59, 58, 9999616)},
    {"Europe/Berlin", At(2026, 12, 31, 23, 59, 59), "-8584028488864775808",
     At(2026, 12, 31, 23, 59, 58, 9999616)},
    {"Europe/Berlin", At(2026, 7, 15, 12, 34, 56, 7890000), "-8584174951886885808",
     At(2026, 7, 15, 12, 34, 56, 7889920)},
    {"America/New_York", At(2026, 7, 15, 12, 34, 56, 7890000), "-8584174735886885808",
     At(2026, 7, 15, 12, 34, 56, 7889920)},
    {"Asia/Tehran", At(2026, 7, 15, 12, 34, 56, 7890000), "-8584175005886885808",
     At(2026, 7, 15, 12, 34, 56, 7889920)},
    {"Australia/Sydney", At(2026, 1, 15, 8, 0, 0), "-8584331824854775808",
     At(2026, 1, 15, 8, 0, 0)},
    {"Pacific/Chatham", At(2026, 1, 15, 8, 0, 0), "-8584331923854775808",
     At(2026, 1, 15, 7, 59, 59, 9999488)},
    {"America/Los_Angeles", At(2000, 2, 29, 0, 0, 0), "-8592497956854775808",
     At(2000, 2, 29, 0, 0, 0)},
    {"America/New_York", At(1969, 7, 20, 20, 17, 40), "-8602157754254775808",
     At(1969, 7, 20, 20, 17, 39, 9999488)},
    {"Asia/Kolkata", At(2038, 1, 19, 3, 14, 8), "-8580541430374775808",
     At(2038, 1, 19, 3, 14, 8)},
    {"UTC", At(1, 1, 1, 0, 0, 0), "-9223372036854775808", At(1, 1, 1, 0, 0, 0)},
    // The hour the clock shows twice reads as its second pass (standard time), and the
    // hour it skips reads as the same distance past the jump, as mktime has them.
    {"Europe/Berlin", At(2026, 10, 25, 2, 30, 0), "-8584087150854775808",
     At(2026, 10, 25, 2, 30, 0)},
    {"Europe/Berlin", At(2026, 3, 29, 2, 30, 0), "-8584268590854775808",
     At(2026, 3, 29, 3, 30, 0)},
};

CalendarTime WithoutDayOfYear(CalendarTime time) {
  time.dayOfYear = 1;
  return time;
}

class SavedTimeKnownInstants : public ::testing::TestWithParam<KnownInstant> {};

TEST_P(SavedTimeKnownInstants, EncodesAndReadsBackThroughTheDouble) {
  const KnownInstant& instant = GetParam();
  ScopedTimeZone zone(instant.zone);
  const std::optional<LocalTime> time = LocalTime::FromCalendar(instant.local);
  ASSERT_TRUE(time);
  EXPECT_EQ(SavedTime::Encode(*time), instant.text);

  const std::optional<LocalTime> read = SavedTime::Decode(instant.text);
  ASSERT_TRUE(read);
  EXPECT_EQ(WithoutDayOfYear(read->Calendar()), instant.readBack);
}

std::string CaseName(const ::testing::TestParamInfo<KnownInstant>& info) {
  std::string name = info.param.zone;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name + "_" + std::to_string(info.param.local.year) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Zones, SavedTimeKnownInstants, ::testing::ValuesIn(kKnownInstants),
                         CaseName);

// The same saved text is the same moment in any zone: a save made in Berlin and read in
// New York shows New York's clock.
TEST(SavedTime, TextNamesAMomentNotAWallClockReading) {
  std::optional<LocalTime> read;
  {
    ScopedTimeZone zone("America/New_York");
    read = SavedTime::Decode("-8584028488864775808");  // 2026-12-31 23:59:59 in Berlin
  }
  ASSERT_TRUE(read);
  ScopedTimeZone zone("America/New_York");
  EXPECT_EQ(WithoutDayOfYear(read->Calendar()), At(2026, 12, 31, 17, 59, 58, 9999616));
}

struct OtherKind {
  const char* text;
  const char* zone;
  CalendarTime expected;
};

TEST(SavedTime, UtcAndUnspecifiedKindsDecode) {
  const OtherKind cases[] = {
      // kind 1: UTC ticks of 2026-12-31 23:59:59, shown on the local clock
      {"5251029602417387904", "UTC", At(2026, 12, 31, 23, 59, 58, 9999616)},
      {"5251029602417387904", "Europe/Berlin", At(2027, 1, 1, 0, 59, 58, 9999616)},
      // kind 0: a wall-clock reading used as it is, whatever the zone
      {"639343583990000000", "UTC", At(2026, 12, 31, 23, 59, 59)},
      {"639343583990000000", "Asia/Tehran", At(2026, 12, 31, 23, 59, 59)},
      // kind 3 (a local time flagged as the repeated hour) reads like kind 2
      {"-3972342470437387904", "Europe/Berlin", At(2026, 12, 31, 23, 59, 59, 128)},
  };
  for (const OtherKind& c : cases) {
    ScopedTimeZone zone(c.zone);
    const std::optional<LocalTime> read = SavedTime::Decode(c.text);
    ASSERT_TRUE(read) << c.text;
    EXPECT_EQ(WithoutDayOfYear(read->Calendar()), c.expected) << c.text << " in " << c.zone;
  }
}

TEST(SavedTime, TextsThatAreNotTimesDoNotDecode) {
  ScopedTimeZone zone("UTC");
  const char* texts[] = {
      "", "   ", "abc", "-858402845286477580x", "12 34", "nan", "inf", "-inf", "1e400",
      "9223372036854775808",   // 2^63 does not fit 64 bits
      "-9.3e18",               // below the 64-bit range
      "3155378976000000000",   // kind 0 past 9999-12-31
      "-6067993060854775809",  // 9999-12-31 23:59:59.9999999 rounds past the last tick
      "+-1",
  };
  for (const char* text : texts) EXPECT_FALSE(SavedTime::Decode(text)) << "'" << text << "'";
}

TEST(SavedTime, LenientNumberFormsStillDecode) {
  ScopedTimeZone zone("UTC");
  const char* texts[] = {" -8584028452864775808\n", "-8.584028452864775808e18",
                         "+639343583990000000", "639343583990000000.75"};
  for (const char* text : texts) EXPECT_TRUE(SavedTime::Decode(text)) << "'" << text << "'";
}

// Any local moment of the game's years comes back within the double's 1024 ticks.
TEST(SavedTime, ReadBackStaysWithinATenthOfAMillisecond) {
  ScopedTimeZone zone("Europe/Berlin");
  std::mt19937_64 random(20260101);
  std::uniform_int_distribution<std::int64_t> ticks(630'000'000'000'000'000,
                                                    660'000'000'000'000'000);
  for (int i = 0; i < 2000; ++i) {
    const LocalTime time = LocalTime::FromUtcTicks(ticks(random));
    const std::optional<LocalTime> read = SavedTime::Decode(SavedTime::Encode(time));
    ASSERT_TRUE(read);
    EXPECT_LE(std::abs(read->UtcTicks() - time.UtcTicks()), 1024) << time.UtcTicks();
  }
}

}  // namespace
}  // namespace qm::test

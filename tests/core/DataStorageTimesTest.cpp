// DataStorage's saved times: what the readers do with an absent key, the elapsed
// seconds, the day-of-year difference across New Year, and times that do not decode.
#include <gtest/gtest.h>

#include "CoreFixtures.h"
#include "core/DataStorage.h"
#include "core/SavedTime.h"

namespace qm::test {
namespace {

// Fixes the zone for the whole of each test. Day numbers and encoded texts depend on the local
// zone, so without it the expected values would hold only on machines set to Berlin time.
class DataStorageTimes : public StoreTest {
 protected:
  ScopedTimeZone zone_{"Europe/Berlin"};
};

TEST_F(DataStorageTimes, SavedTimesAreStoredAsBinaryDateText) {
  const LocalTime time = Local(2026, 12, 31, 23, 59, 59);
  DataStorage::SaveLastSpinTime(time);
  DataStorage::SaveLastSessionTime(time.AddHours(-1));
  DataStorage::SaveLastInterstitialAdTime(time.AddHours(1));
  // The text is a signed 64-bit number: UTC ticks of 100 ns with the kind in the top two bits. The
  // local kind sets the sign bit, hence the minus. One hour is 36,000,000,000 ticks, which is
  // exactly how far the two texts below lie from this one.
  EXPECT_EQ(store().GetString("last_spin_time"), "-8584028488864775808");
  EXPECT_EQ(store().GetString("last_session_time"), "-8584028524864775808");
  EXPECT_EQ(store().GetString("last_interstitial_ad_time"), "-8584028452864775808");
}

TEST_F(DataStorageTimes, FirstSpinReadStartsTheClockAndLaterReadsCountFromIt) {
  ScopedClock clock(Local(2026, 5, 1, 10, 0, 0));
  EXPECT_FALSE(store().HasKey("last_spin_time"));
  // Reading an absent time has a side effect: it saves the current time and reports 0 seconds. The
  // spinner's wait therefore starts at the first read, not at install.
  EXPECT_DOUBLE_EQ(DataStorage::GetSpinTime(), 0.0);
  EXPECT_EQ(store().GetString("last_spin_time"), SavedTime::Encode(Local(2026, 5, 1, 10, 0, 0)));
  clock.Advance(90.25);
  // The tolerance is needed because a saved time is read back through a double, which can move it
  // by up to about a tenth of a millisecond.
  EXPECT_NEAR(DataStorage::GetSpinTime(), 90.25, 1e-3);
}

// The result is signed and not limited to 0: a spin saved at 11:00 and read at 10:00 gives -3600.
// Callers must expect negative seconds.
TEST_F(DataStorageTimes, SpinTimeIsNegativeWhenTheClockWasSetBack) {
  ScopedClock clock(Local(2026, 5, 1, 10, 0, 0));
  DataStorage::SaveLastSpinTime(Local(2026, 5, 1, 11, 0, 0));
  EXPECT_NEAR(DataStorage::GetSpinTime(), -3600.0, 1e-3);
}

TEST_F(DataStorageTimes, InterstitialStatusNeedsStrictlyMoreThanTheSeconds) {
  struct Case {
    double elapsed;
    float secondsPassed;
    bool expected;
  };
  // The last two rows sit 10 ms either side of the 30 s threshold, far more than the rounding of a
  // saved time, so they cannot flip by chance.
  const Case cases[] = {{20, 30, false}, {45, 30, true}, {30.01, 30, true}, {29.99, 30, false}};
  for (const Case& c : cases) {
    ScopedClock clock(Local(2026, 5, 1, 10, 0, 0));
    DataStorage::SaveLastInterstitialAdTime(LocalTime::Now());
    clock.Advance(c.elapsed);
    EXPECT_EQ(DataStorage::GetInterstitialAdStatus(c.secondsPassed), c.expected)
        << c.elapsed << " s after, threshold " << c.secondsPassed;
  }
}

TEST_F(DataStorageTimes, FirstInterstitialReadCountsAsJustNow) {
  ScopedClock clock(Local(2026, 5, 1, 10, 0, 0));
  // The absent key is saved as now, so 0 seconds have passed and 0 is not more than 30. The first
  // ad has to wait out the full threshold from this read.
  EXPECT_FALSE(DataStorage::GetInterstitialAdStatus(30));
  EXPECT_TRUE(store().HasKey("last_interstitial_ad_time"));
}

struct SessionCase {
  CalendarTime saved;
  CalendarTime now;
  int expected;
};

// The year is ignored: a December time read in January gives a negative difference.
TEST_F(DataStorageTimes, LastSessionIsTheDayOfYearDifference) {
  // The result is today's day of the year minus the saved one. One second over midnight gives 1,
  // while almost 24 hours within one day give 0. From 31 December 2026 to 1 January it is 1 - 365
  // = -364, and after a leap year 1 - 366 = -365. From 1 June 2025 to 3 June 2026 it is 154 - 152
  // = 2, although a year has passed.
  const SessionCase cases[] = {
      {{2026, 3, 10, 0, 0, 1}, {2026, 3, 10, 23, 59, 59}, 0},
      {{2026, 3, 10, 23, 59, 59}, {2026, 3, 11, 0, 0, 0}, 1},
      {{2026, 12, 31, 23, 30, 0}, {2027, 1, 1, 0, 30, 0}, 1 - 365},
      {{2024, 12, 31, 12, 0, 0}, {2025, 1, 1, 12, 0, 0}, 1 - 366},
      {{2025, 6, 1, 12, 0, 0}, {2026, 6, 3, 12, 0, 0}, 2},
      {{2024, 2, 28, 12, 0, 0}, {2024, 3, 1, 12, 0, 0}, 2},
  };
  for (const SessionCase& c : cases) {
    ScopedClock clock(*LocalTime::FromCalendar(c.now));
    DataStorage::SaveLastSessionTime(*LocalTime::FromCalendar(c.saved));
    EXPECT_EQ(DataStorage::GetLastSessionTime(), c.expected)
        << c.saved.year << "-" << c.saved.month << "-" << c.saved.day << " to " << c.now.year
        << "-" << c.now.month << "-" << c.now.day;
  }
}

// Days are counted on the local clock: 23:30 UTC on 31 December is already New Year's
// Day in Berlin.
TEST_F(DataStorageTimes, DaysAreCountedOnTheLocalClock) {
  ScopedClock clock(Local(2027, 1, 1, 12, 0, 0));
  std::optional<LocalTime> saved;
  {
    // UTC applies only while the reading is turned into a moment. Back in Berlin that moment is
    // 00:30 on 1 January, day 1, the same as the clock's day. Counted in UTC the result would be 1
    // - 365.
    ScopedTimeZone utc("UTC");
    saved = LocalTime::FromCalendar({2026, 12, 31, 23, 30, 0});
  }
  DataStorage::SaveLastSessionTime(*saved);
  EXPECT_EQ(DataStorage::GetLastSessionTime(), 0);
}

TEST_F(DataStorageTimes, FirstSessionReadIsTheSameDayAndStartsTheClock) {
  ScopedClock clock(Local(2026, 8, 15, 9, 0, 0));
  EXPECT_EQ(DataStorage::GetLastSessionTime(), 0);
  EXPECT_TRUE(store().HasKey("last_session_time"));
}

// A time text the game could not have written counts as long past, is left untouched,
// and is reported once however often it is read.
TEST_F(DataStorageTimes, UnreadableTimesCountAsLongPastAndStayUntouched) {
  ScopedClock clock(Local(2026, 8, 15, 9, 0, 0));
  const char* badTexts[] = {"yesterday", "", "1e400", "-6067993060854775809"};
  for (const char* text : badTexts) {
    // A fresh capture for each text restarts the count. It also shows that a new bad text under
    // the same key is reported again.
    LogCapture log;
    store().SetString("last_spin_time", text);
    store().SetString("last_session_time", text);
    store().SetString("last_interstitial_ad_time", text);
    for (int read = 0; read < 3; ++read) {
      // Three hours is the spinner's wait, so a damaged time leaves the spin ready instead of
      // locked. The session likewise reads as one day ago, not as today, which an absent key would
      // give.
      EXPECT_GE(DataStorage::GetSpinTime(), 3 * 3600.0) << text;
      EXPECT_EQ(DataStorage::GetLastSessionTime(), 1) << text;
      EXPECT_TRUE(DataStorage::GetInterstitialAdStatus(1e6f)) << text;
    }
    EXPECT_EQ(store().GetString("last_spin_time", "?"), text);
    EXPECT_EQ(store().GetString("last_session_time", "?"), text);
    EXPECT_EQ(store().GetString("last_interstitial_ad_time", "?"), text);
    // Nine reads, but one warning for each of the three keys.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3) << text;
    EXPECT_TRUE(log.Contains("last_spin_time")) << text;
  }
}

TEST_F(DataStorageTimes, ATimeKeyHoldingAnotherTypeIsUnreadableToo) {
  store().SetInt("last_spin_time", 12);
  EXPECT_GE(DataStorage::GetSpinTime(), 3 * 3600.0);
  // The integer is still there, so a value of the wrong type is not treated as an absent key,
  // which the read would have filled with the current time.
  EXPECT_EQ(store().GetInt("last_spin_time"), 12);
}

TEST_F(DataStorageTimes, SavingAfterAnUnreadableTimeRepairsIt) {
  ScopedClock clock(Local(2026, 8, 15, 9, 0, 0));
  store().SetString("last_spin_time", "garbage");
  DataStorage::SaveLastSpinTime(LocalTime::Now());
  clock.Advance(60);
  EXPECT_NEAR(DataStorage::GetSpinTime(), 60.0, 1e-3);
}

}  // namespace
}  // namespace qm::test

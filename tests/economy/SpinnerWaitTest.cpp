// One spin per waiting period against a clock the player can move: set back, set forward,
// a saved time that cannot be read, the tuned wait and the three-hour skip.
#include <gtest/gtest.h>

#include <string>

#include "../core/CoreFixtures.h"
#include "core/DataStorage.h"
#include "core/PrefsNames.h"
#include "core/SavedTime.h"
#include "economy/spinner/LootItemsClass.h"
#include "economy/spinner/SpinnerWait.h"
#include "platform/standins/RemoteTuning.h"

namespace qm::test {
namespace {

// Drives SpinnerWait with a clock the tests move by hand and a store they can read and spoil.
// RecordSpin saves the spin's time and its prize together; SecondsRemaining works out the wait
// from that time, and Skip moves the time back. PayPrize pays as the strip stops, while
// PayUnpaidPrize settles on the next start what was recorded but not yet paid, so the two must
// agree on when a prize is done with.
constexpr int kWait = SpinnerWait::kDefaultWaitSeconds;
const LootItemsClass kNothing(LootItemType::Null, 1);

class SpinnerWaitTest : public StoreTest {
 protected:
  void TearDown() override {
    // Tuned values are process-wide, so a wait set by one test would otherwise still hold in the
    // next.
    RemoteTuning::Clear();
    StoreTest::TearDown();
  }
  std::string SavedText() { return store().GetString(PrefsNames::LAST_SPIN_TIME); }

  ScopedClock clock{Local(2026, 6, 10, 12, 0, 0)};
};

TEST_F(SpinnerWaitTest, AFirstReadingStartsAWholeWaitAndTheWaitRunsDownToReady) {
  EXPECT_EQ(SpinnerWait::SecondsRemaining(kWait), kWait);
  EXPECT_TRUE(store().HasKey(PrefsNames::LAST_SPIN_TIME)) << "the first reading counts as a spin just now";
  // Elapsed time is cut to 3599 whole seconds, so 10800 - 3599 = 7201 remain; rounding up to 3600
  // would give 7200.
  clock.Advance(3599.6);
  EXPECT_EQ(SpinnerWait::SecondsRemaining(kWait), kWait - 3599) << "whole seconds elapsed, truncated";
  // Brings the total advance to exactly kWait, the first moment a spin is ready.
  clock.Advance(kWait - 3599.6);
  EXPECT_EQ(SpinnerWait::SecondsRemaining(kWait), 0);
  clock.Advance(86'400.0);
  EXPECT_EQ(SpinnerWait::SecondsRemaining(kWait), 0) << "never below zero";
}

TEST_F(SpinnerWaitTest, ASpinTimeInTheFutureCountsAsASpinMadeNow) {
  SpinnerWait::RecordSpin(kNothing);
  clock.Advance(-5 * 3600.0);  // the player puts the clock back after spinning
  // The spin was at 12:00 and the clock reads 07:00, so plain subtraction would give 3 + 5 = 8
  // hours.
  EXPECT_EQ(SpinnerWait::SecondsRemaining(kWait), kWait) << "a full wait, not eight hours and not ready";
  // Reading the wait is what rewrote the saved time, so SecondsRemaining is not a pure query and
  // the order of these calls matters.
  EXPECT_EQ(SavedText(), SavedTime::Encode(LocalTime::Now())) << "saved as now";
  clock.Advance(5 * 3600.0);  // and forward again: the wait counts from the moment it was seen
  // Five hours have passed since the rewritten 07:00. Had 12:00 stayed in the save, no time would
  // have passed and the whole wait would remain.
  EXPECT_EQ(SpinnerWait::SecondsRemaining(kWait), 0);
}

TEST_F(SpinnerWaitTest, TheClockSetForwardOnlyEndsTheWaitItsTimeAllows) {
  SpinnerWait::RecordSpin(kNothing);
  clock.Advance(2 * 3600.0);
  EXPECT_EQ(SpinnerWait::SecondsRemaining(kWait), 3600);
  clock.Advance(3600.0);
  EXPECT_EQ(SpinnerWait::SecondsRemaining(kWait), 0);
  SpinnerWait::RecordSpin(kNothing);
  EXPECT_EQ(SpinnerWait::SecondsRemaining(kWait), kWait) << "one spin, then a new wait";
}

TEST_F(SpinnerWaitTest, AnUnreadableSavedTimeGivesOneSpinAndIsReplacedByIt) {
  store().SetString(PrefsNames::LAST_SPIN_TIME, "yesterday-ish");
  // Text that cannot be read counts as ready, unlike a missing time, which starts a whole wait.
  EXPECT_EQ(SpinnerWait::SecondsRemaining(kWait), 0);
  EXPECT_EQ(SavedText(), "yesterday-ish") << "left as it is until a spin saves a real time";
  SpinnerWait::RecordSpin(kNothing);
  EXPECT_EQ(SpinnerWait::SecondsRemaining(kWait), kWait);
}

struct SkipCase {
  const char* name;
  int wait;
  double sinceSpin;
  int remainingAfterSkip;
};

class SpinnerSkipTest : public SpinnerWaitTest, public ::testing::WithParamInterface<SkipCase> {};

// Skip sets the saved time to three hours before now; it does not subtract three hours from the
// old time, which is why repeating it changes nothing. In the half-done four-hour case 4 - 3 = 1
// hour remains, whereas subtracting would make 2 + 3 = 5 hours elapsed and leave 0.
TEST_P(SpinnerSkipTest, TheSkipMovesTheSpinThreeHoursBeforeNow) {
  const SkipCase& c = GetParam();
  SpinnerWait::RecordSpin(kNothing);
  clock.Advance(c.sinceSpin);
  SpinnerWait::Skip();
  EXPECT_EQ(SpinnerWait::SecondsRemaining(c.wait), c.remainingAfterSkip);
  SpinnerWait::Skip();  // a second answer to the same video skips no further
  EXPECT_EQ(SpinnerWait::SecondsRemaining(c.wait), c.remainingAfterSkip);
}

INSTANTIATE_TEST_SUITE_P(Waits, SpinnerSkipTest,
                         ::testing::Values(SkipCase{"DefaultWaitJustSpun", kWait, 0.0, 0},
                                           SkipCase{"FourHourWait", 4 * 3600, 0.0, 3600},
                                           SkipCase{"FourHourWaitHalfDone", 4 * 3600, 7200.0, 3600},
                                           SkipCase{"SixHourWait", 6 * 3600, 60.0, 3 * 3600}),
                         [](const auto& info) { return std::string(info.param.name); });

// A tuned -5 comes back as 0, so a spin is ready at once.
TEST_F(SpinnerWaitTest, TheWaitComesFromRemoteTuningAndIsNeverNegative) {
  EXPECT_EQ(SpinnerWait::WaitSeconds(), kWait);
  RemoteTuning::Set("Spinner_wait_seconds", 600);
  EXPECT_EQ(SpinnerWait::WaitSeconds(), 600);
  RemoteTuning::Set("Spinner_wait_seconds", -5);
  EXPECT_EQ(SpinnerWait::WaitSeconds(), 0);
}

// ---- a spin's prize saved with its time ----

struct UnpaidCase {
  const char* name;
  LootItemType type;
  int amount;
  int erasers;  // paid on the next start
  int coins;
};

class SpinnerUnpaidPrizeTest : public SpinnerWaitTest, public ::testing::WithParamInterface<UnpaidCase> {};

// The game stops between the spin's start and its payment: the next start pays it, once.
TEST_P(SpinnerUnpaidPrizeTest, AStartedSpinsPrizeIsPaidOnceOnTheNextStart) {
  const UnpaidCase& c = GetParam();
  SpinnerWait::RecordSpin(LootItemsClass(c.type, c.amount));
  EXPECT_EQ(SpinnerWait::SecondsRemaining(kWait), kWait) << "the spin time is saved with the prize";
  // True says that a recorded prize was settled, not that something was earned: the Nothing case
  // also returns true and leaves both balances at 0.
  EXPECT_TRUE(SpinnerWait::PayUnpaidPrize());
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::Eraser), c.erasers);
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin), c.coins);
  EXPECT_FALSE(SpinnerWait::PayUnpaidPrize()) << "a second start pays nothing more";
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::Eraser), c.erasers);
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin), c.coins);
}

INSTANTIATE_TEST_SUITE_P(Prizes, SpinnerUnpaidPrizeTest,
                         ::testing::Values(UnpaidCase{"Erasers", LootItemType::Eraser, 17, 17, 0},
                                           UnpaidCase{"Coins", LootItemType::Score, 2300, 0, 2300},
                                           UnpaidCase{"Nothing", LootItemType::Null, 1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpinnerWaitTest, APrizePaidAsTheStripStopsIsNotPaidAgainOnTheNextStart) {
  const LootItemsClass prize(LootItemType::Score, 900);
  SpinnerWait::RecordSpin(prize);
  // Paying here also has to clear the recorded prize, or the next start would add another 900 and
  // make 1800.
  SpinnerWait::PayPrize(prize);
  EXPECT_FALSE(SpinnerWait::PayUnpaidPrize());
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin), 900);
}

TEST_F(SpinnerWaitTest, AnUnreadableUnpaidPrizePaysNothingAndKeepsTheBalances) {
  // Starting from 40 coins shows a balance reset to zero as well as a wrong payment.
  DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, 40);
  store().SetString(PrefsNames::UNPAID_SPINNER_PRIZE, "coins please");
  EXPECT_FALSE(SpinnerWait::PayUnpaidPrize());
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin), 40);
}

}  // namespace
}  // namespace qm::test

// Buying heads and followers: the coins taken, the ownership and selection recorded.
#include <gtest/gtest.h>

#include <stdexcept>

#include "economy/Purchases.h"
#include "economy/SavedStateChange.h"
#include "EconomyFixture.h"

namespace qm {
namespace {

using test::EconomyTest;

// Runs one table of cases through a head purchase and a follower purchase, each on a save holding
// the case's coins, and compares the result, the balance, the ownership key and the selection with
// the same expected outcome. Separate tests cover two purchases in a row and a change that throws
// between its two steps.
struct BuyCase {
  const char* name;
  int coins;
  int price;
  bool unlimited;
  bool bought;
  int coinsAfter;
};

// The first two rows pin the limit: 28499 coins against 28500 are refused and kept whole, while
// 28500 buy and leave 0. A price of -500 leaves 10 coins at 10, not 510.
const BuyCase kBuyCases[] = {
    {"too few coins", 28499, 28500, false, false, 28499},
    {"exactly enough", 28500, 28500, false, true, 0},
    {"more than enough", 30000, 28500, false, true, 1500},
    {"unlimited with no coins", 0, 28500, true, true, 0},
    {"unlimited takes nothing", 900, 28500, true, true, 900},
    {"a negative price is free, not a gift", 10, -500, false, true, 10},
    {"no coins at all", 0, 1, false, false, 0},
};

class BuyTest : public EconomyTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(BuyTest, HeadIsOwnedExactlyWhenItsPriceWasTaken) {
  const BuyCase& c = GetParam();
  DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, c.coins);
  // Selecting the Robot first makes a refusal visible: the selection must still be the Robot, not
  // merely something other than the head that was asked for.
  DataStorage::SaveSelectedCharacter(CharacterNames::Robot);
  const PurchaseResult result = Purchases::BuyCharacter(CharacterNames::Cezar, c.price, c.unlimited);
  EXPECT_EQ(result == PurchaseResult::Bought, c.bought);
  EXPECT_EQ(Coins(), c.coinsAfter);
  // The saved key spells the name differently from the enumerator, so this text has to follow the
  // save.
  EXPECT_EQ(store().HasKey("character_Caezar_purchased"), c.bought);
  EXPECT_EQ(DataStorage::LoadSelectedCharacter(), c.bought ? static_cast<int>(CharacterNames::Cezar)
                                                            : static_cast<int>(CharacterNames::Robot));
}

TEST_P(BuyTest, FollowerIsOwnedExactlyWhenItsPriceWasTaken) {
  const BuyCase& c = GetParam();
  DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, c.coins);
  const PurchaseResult result = Purchases::BuyFollower(FollowerNames::Ghost, c.price, c.unlimited);
  EXPECT_EQ(result == PurchaseResult::Bought, c.bought);
  EXPECT_EQ(Coins(), c.coinsAfter);
  EXPECT_EQ(store().HasKey("follower_Ghost_purchased"), c.bought);
  // No follower was selected beforehand, so a refusal must leave the unset value -1.
  EXPECT_EQ(DataStorage::LoadSelectedFollower(), c.bought ? static_cast<int>(FollowerNames::Ghost) : -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, BuyTest, ::testing::ValuesIn(kBuyCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(EconomyTest, TwoPurchasesInARowCannotSpendTheSameCoinsTwice) {
  DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, 20000);
  EXPECT_EQ(Purchases::BuyCharacter(CharacterNames::Alien, 15000, false), PurchaseResult::Bought);
  // The first purchase leaves 20000 - 15000 = 5000, and the second has to be judged against that
  // balance.
  EXPECT_EQ(Purchases::BuyCharacter(CharacterNames::Angel, 15000, false), PurchaseResult::TooFewCoins);
  EXPECT_EQ(Coins(), 5000);
  EXPECT_FALSE(DataStorage::IsCharacterPurchased(CharacterNames::Angel));
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// A purchase broken off between taking the coins and recording the head (a crash, a
// failing write) leaves the save as it was before: neither the coins gone nor the head owned.
TEST_F(EconomyTest, AChangeBrokenOffHalfwayLeavesNeitherHalf) {
  DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, 30000);
  // The exception must pass through SavedStateChange to the caller, with the balance back at 30000
  // instead of 1500.
  EXPECT_THROW(SavedStateChange([] {
                 DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, -28500);
                 throw std::runtime_error("the game stops here");
               }),
               std::runtime_error);
  EXPECT_EQ(Coins(), 30000);
  EXPECT_FALSE(DataStorage::IsCharacterPurchased(CharacterNames::Cezar));
  EXPECT_FALSE(store().InTransaction());
}

}  // namespace
}  // namespace qm

// StoreProducts: prices by head and follower, and which targets take remote tuning.
#include <gtest/gtest.h>

#include <array>

#include "economy/StoreProducts.h"
#include "platform/standins/RemoteTuning.h"

namespace qm {
namespace {

// Economy values are process-wide; every test puts them back.
class StoreProductsTest : public ::testing::Test {
 protected:
  // Remote values are cleared before the fields are recorded, and the recorded numbers are what
  // Restore writes back.
  void SetUp() override {
    RemoteTuning::Clear();
    for (std::size_t i = 0; i < kFields.size(); ++i) saved_[i] = *kFields[i];
  }
  void TearDown() override { Restore(); }
  // Tests also call this between cases, because SetProductsInfo writes static fields and one
  // target's amounts would otherwise carry over to the next.
  void Restore() {
    RemoteTuning::Clear();
    for (std::size_t i = 0; i < kFields.size(); ++i) *kFields[i] = saved_[i];
  }

  // Holds the 2 pack amounts, 9 head prices and 10 follower prices, 21 in all. A further field
  // that a test or SetProductsInfo changes has to be added here, with both array sizes raised, or
  // its value stays changed for later tests.
  static inline const std::array<int*, 21> kFields = {
      &StoreProducts::FREE_ERASER_PACK_AMOUNT, &StoreProducts::FREE_COIN_PACK_AMOUNT,
      &StoreProducts::ALIEN_PRICE,             &StoreProducts::ANGEL_PRICE,
      &StoreProducts::CAESAR_PRICE,            &StoreProducts::COWBOY_PRICE,
      &StoreProducts::MOZART_PRICE,            &StoreProducts::ROBOT_PRICE,
      &StoreProducts::VAMPIRE_PRICE,           &StoreProducts::VIKING_PRICE,
      &StoreProducts::YOKOZU_PRICE,            &StoreProducts::FOLLOWER_ALIEN_PRICE,
      &StoreProducts::FOLLOWER_HAPPY_PRICE,    &StoreProducts::FOLLOWER_PIRATE_PRICE,
      &StoreProducts::FOLLOWER_GHOST_PRICE,    &StoreProducts::FOLLOWER_COOL_PRICE,
      &StoreProducts::FOLLOWER_DEVIL_PRICE,    &StoreProducts::FOLLOWER_CUTE_PRICE,
      &StoreProducts::FOLLOWER_POOP_PRICE,     &StoreProducts::FOLLOWER_KISS_PRICE,
      &StoreProducts::FOLLOWER_DUMB_PRICE};
  std::array<int, 21> saved_{};
};

// Each expected price stands at the index of its enumerator, so reordering the enumeration or the
// price lookup fails here. Index 5 is the Robot, whose price is 0.
TEST_F(StoreProductsTest, PricesFollowTheEnumerationOrder) {
  const int heads[] = {15000, 20000, 28500, 39500, 52000, 0, 650000, 90000, 100000};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(StoreProducts::GetCharacterPrice(CharacterNames{i}), heads[i]) << "head " << i;
  const int followers[] = {6000, 15579, 28549, 18823, 44000, 78565, 11445, 38795, 86156, 66622};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(StoreProducts::GetFollowerPrice(FollowerNames{i}), followers[i]) << "follower " << i;
  // 9 and 10 lie one past the last head and the last follower. A value out of range gives 0, which
  // a caller cannot tell from a free head by the price alone.
  EXPECT_EQ(StoreProducts::GetCharacterPrice(CharacterNames{9}), 0);
  EXPECT_EQ(StoreProducts::GetCharacterPrice(CharacterNames{-1}), 0);
  EXPECT_EQ(StoreProducts::GetFollowerPrice(FollowerNames{10}), 0);
}

// The getters must read the static fields on each call; a price table filled once would still give
// 28500 for the first check.
TEST_F(StoreProductsTest, PricesReadTheFieldsAsTheyAreNow) {
  StoreProducts::CAESAR_PRICE = 1234;
  StoreProducts::FOLLOWER_DUMB_PRICE = 77;
  EXPECT_EQ(StoreProducts::GetCharacterPrice(CharacterNames::Cezar), 1234);
  EXPECT_EQ(StoreProducts::GetFollowerPrice(FollowerNames::Dumb), 77);
}

struct TargetCase {
  TargetAppstore target;
  int erasersPerVideo;  // with no remote value set
  int coinsPerVideo;
  bool takesRemoteValues;
};

// Goes through each target twice from restored fields: first with no remote value, to see the
// target's own pack amounts, then with three remote values, which a target without tuning must
// ignore.
TEST_F(StoreProductsTest, OnlyTargetsWithRemoteTuningReadIt) {
  const TargetCase cases[] = {
      {TargetAppstore::Appstore, 40, 1000, true},
      {TargetAppstore::GooglePlay, 40, 1000, true},
      {TargetAppstore::DaridEzer_iOS, 40, 1000, true},
      {TargetAppstore::DaridEzer_Android, 40, 1000, true},
      {TargetAppstore::CafeBazaar, 20, 500, false},
      {TargetAppstore::Amazon, 20, 500, false},
      {TargetAppstore::Charkhoone, 20, 500, false},
  };
  for (const TargetCase& c : cases) {
    Restore();
    StoreProducts::SetProductsInfo(c.target);
    EXPECT_EQ(StoreProducts::FREE_ERASER_PACK_AMOUNT, c.erasersPerVideo);
    EXPECT_EQ(StoreProducts::FREE_COIN_PACK_AMOUNT, c.coinsPerVideo);

    // Undoes the amounts the first pass wrote, so that the second pass shows only what this
    // SetProductsInfo call does.
    Restore();
    RemoteTuning::Set("CharacterPrice_Caesar", 31000);
    RemoteTuning::Set("FollowerPrice_Ghost", -5);  // used as it comes
    // Zero is a real setting and not a missing one: a tuned target must give 0 here, not fall back
    // to 40.
    RemoteTuning::Set("FreeErasersByVideo", 0);
    StoreProducts::SetProductsInfo(c.target);
    EXPECT_EQ(StoreProducts::GetCharacterPrice(CharacterNames::Cezar),
              c.takesRemoteValues ? 31000 : 28500);
    EXPECT_EQ(StoreProducts::GetFollowerPrice(FollowerNames::Ghost),
              c.takesRemoteValues ? -5 : 18823);
    EXPECT_EQ(StoreProducts::FREE_ERASER_PACK_AMOUNT, c.takesRemoteValues ? 0 : 20);
  }
}

// The numbers 100 + i and 200 + i differ from key to key, so two keys wired to each other's fields
// show up as wrong prices.
TEST_F(StoreProductsTest, EveryRemoteKeyReachesItsField) {
  // Entries stand in enumeration order, with a null at index 5 because the Robot is not tuned; the
  // loops below skip that entry and expect 0 for it.
  const char* headKeys[] = {"CharacterPrice_Alien",  "CharacterPrice_Angel",
                            "CharacterPrice_Caesar", "CharacterPrice_Cowboy",
                            "CharacterPrice_Mozart", nullptr,
                            "CharacterPrice_Vampire", "CharacterPrice_Viking",
                            "CharacterPrice_Yokozu"};
  const char* followerNames[] = {"Alien", "Happy", "Pirate", "Ghost", "Cool",
                                 "Devil", "Cute",  "Poop",   "Kiss",  "Dumb"};
  for (int i = 0; i < 9; ++i)
    if (headKeys[i]) RemoteTuning::Set(headKeys[i], 100 + i);
  for (int i = 0; i < 10; ++i)
    RemoteTuning::Set(std::string("FollowerPrice_") + followerNames[i], 200 + i);
  RemoteTuning::Set("FreeCoinsByVideo", 750);
  RemoteTuning::Set("CharacterPrice_Robot", 999);  // the Robot has no key: stays free
  // The remote values have to be set before this call, which carries them into the fields that the
  // getters read.
  StoreProducts::SetProductsInfo(TargetAppstore::GooglePlay);
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(StoreProducts::GetCharacterPrice(CharacterNames{i}), headKeys[i] ? 100 + i : 0);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(StoreProducts::GetFollowerPrice(FollowerNames{i}), 200 + i) << followerNames[i];
  EXPECT_EQ(StoreProducts::FREE_COIN_PACK_AMOUNT, 750);
}

}  // namespace
}  // namespace qm

// StoreProducts: price lookups and the remote tuning keys of the economy values.
#include "economy/StoreProducts.h"

#include <array>
#include <string_view>

#include "platform/standins/RemoteTuning.h"

namespace qm {
namespace {

// Ties a remote key to the static value it overwrites and the default passed along with the key.
// That default is separate from the field's starting value: FREE_COIN_PACK_AMOUNT starts at 500
// but goes in with a default of 1000.
struct TunedValue {
  std::string_view key;
  int* field;
  int remoteDefault;
};

// In the order they are read. The Robot is free and has no key.
const std::array<TunedValue, 20> kTunedValues = {{
    {"FreeErasersByVideo", &StoreProducts::FREE_ERASER_PACK_AMOUNT, 40},
    {"FreeCoinsByVideo", &StoreProducts::FREE_COIN_PACK_AMOUNT, 1000},
    {"CharacterPrice_Alien", &StoreProducts::ALIEN_PRICE, 15000},
    {"CharacterPrice_Angel", &StoreProducts::ANGEL_PRICE, 20000},
    {"CharacterPrice_Caesar", &StoreProducts::CAESAR_PRICE, 28500},
    {"CharacterPrice_Cowboy", &StoreProducts::COWBOY_PRICE, 39500},
    {"CharacterPrice_Mozart", &StoreProducts::MOZART_PRICE, 52000},
    {"CharacterPrice_Vampire", &StoreProducts::VAMPIRE_PRICE, 650000},
    {"CharacterPrice_Viking", &StoreProducts::VIKING_PRICE, 90000},
    {"CharacterPrice_Yokozu", &StoreProducts::YOKOZU_PRICE, 100000},
    {"FollowerPrice_Alien", &StoreProducts::FOLLOWER_ALIEN_PRICE, 6000},
    {"FollowerPrice_Happy", &StoreProducts::FOLLOWER_HAPPY_PRICE, 15579},
    {"FollowerPrice_Pirate", &StoreProducts::FOLLOWER_PIRATE_PRICE, 28549},
    {"FollowerPrice_Ghost", &StoreProducts::FOLLOWER_GHOST_PRICE, 18823},
    {"FollowerPrice_Cool", &StoreProducts::FOLLOWER_COOL_PRICE, 44000},
    {"FollowerPrice_Devil", &StoreProducts::FOLLOWER_DEVIL_PRICE, 78565},
    {"FollowerPrice_Cute", &StoreProducts::FOLLOWER_CUTE_PRICE, 11445},
    {"FollowerPrice_Poop", &StoreProducts::FOLLOWER_POOP_PRICE, 38795},
    {"FollowerPrice_Kiss", &StoreProducts::FOLLOWER_KISS_PRICE, 86156},
    {"FollowerPrice_Dumb", &StoreProducts::FOLLOWER_DUMB_PRICE, 66622},
}};

// A target not listed here falls to the default branch and gets no remote tuning, so a newly added
// one has to be named to take part.
bool HasRemoteTuning(TargetAppstore target) {
  switch (target) {
    case TargetAppstore::Appstore:
    case TargetAppstore::GooglePlay:
    case TargetAppstore::DaridEzer_iOS:
    case TargetAppstore::DaridEzer_Android: return true;
    default: return false;
  }
}

}  // namespace

int StoreProducts::GetCharacterPrice(CharacterNames characterName) {
  // The enum value is the index, so this order must follow CharacterNames. Reading through the
  // pointers gives the current price, including one SetProductsInfo has replaced.
  const std::array<const int*, 9> prices = {&ALIEN_PRICE,  &ANGEL_PRICE,  &CAESAR_PRICE,
                                            &COWBOY_PRICE, &MOZART_PRICE, &ROBOT_PRICE,
                                            &VAMPIRE_PRICE, &VIKING_PRICE, &YOKOZU_PRICE};
  // A negative enum value turns into a huge unsigned number, so the one upper-bound test below
  // rejects it too.
  const auto index = static_cast<std::size_t>(characterName);
  return index < prices.size() ? *prices[index] : 0;
}

int StoreProducts::GetFollowerPrice(FollowerNames followerName) {
  // Same rule as for the heads: the order must follow FollowerNames. Index 3 reads
  // FOLLOWER_GHOST_PRICE, 18823 until tuning changes it; index 10 is past the end and gives 0.
  const std::array<const int*, 10> prices = {
      &FOLLOWER_ALIEN_PRICE, &FOLLOWER_HAPPY_PRICE, &FOLLOWER_PIRATE_PRICE, &FOLLOWER_GHOST_PRICE,
      &FOLLOWER_COOL_PRICE,  &FOLLOWER_DEVIL_PRICE, &FOLLOWER_CUTE_PRICE,   &FOLLOWER_POOP_PRICE,
      &FOLLOWER_KISS_PRICE,  &FOLLOWER_DUMB_PRICE};
  const auto index = static_cast<std::size_t>(followerName);
  return index < prices.size() ? *prices[index] : 0;
}

void StoreProducts::SetProductsInfo(TargetAppstore targetAppstore) {
  // Leaving here keeps the starting values, such as 20 erasers for a video instead of the tuned
  // default of 40.
  if (!HasRemoteTuning(targetAppstore)) return;
  for (const TunedValue& value : kTunedValues) {
    *value.field = RemoteTuning::GetInt(value.key, value.remoteDefault);
  }
}

}  // namespace qm

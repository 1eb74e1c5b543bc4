// Purchases: buying heads and followers with coins. The balance test, the price taken and
// the ownership recorded happen in one function and one save, so a crash can neither take
// the coins without the head nor give the head without the coins.
#pragma once

#include "core/Enumerations.h"

namespace qm {

// NotSaved: the save refused the change (a full disk); nothing was taken or given.
enum class PurchaseResult { Bought, TooFewCoins, NotSaved };

class Purchases {
 public:
  // The unlimited developer switch buys without checking or taking coins.
  static bool CanAfford(CurrencyName currency, int price, bool unlimited);

  // Takes the price, records the head as owned and selects it.
  static PurchaseResult BuyCharacter(CharacterNames characterName, int price, bool unlimited);
  // Takes the price, records the follower as owned and selects it.
  static PurchaseResult BuyFollower(FollowerNames followerName, int price, bool unlimited);

  // A price below zero (remote tuning can say anything) is taken as free, never as a gift.
  static int Charge(int price) { return price < 0 ? 0 : price; }
};

}  // namespace qm

// Purchases: the coin side of the shop.
#include "economy/Purchases.h"

#include "core/DataStorage.h"
#include "economy/SavedStateChange.h"

namespace qm {

bool Purchases::CanAfford(CurrencyName currency, int price, bool unlimited) {
  // A balance equal to the charge is enough, and unlimited skips reading the balance.
  return unlimited || DataStorage::GetCurrencyBalance(currency) >= Charge(price);
}

PurchaseResult Purchases::BuyCharacter(CharacterNames characterName, int price, bool unlimited) {
  // Checked before anything is written, so a refused purchase leaves the coins, ownership and
  // selection as they were.
  if (!CanAfford(CurrencyName::BrindleCoin, price, unlimited)) return PurchaseResult::TooFewCoins;
  // Payment, ownership and selection are grouped in one state change; the bought head also becomes
  // the selected one.
  SavedStateChange([&] {
    if (!unlimited) DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, -Charge(price));
    DataStorage::PurchasedCharacter(characterName);
    DataStorage::SaveSelectedCharacter(characterName);
  });
  // Ownership is read back from storage, so the result reports what storage holds rather than
  // assuming the change succeeded.
  return DataStorage::IsCharacterPurchased(characterName) ? PurchaseResult::Bought : PurchaseResult::NotSaved;
}

PurchaseResult Purchases::BuyFollower(FollowerNames followerName, int price, bool unlimited) {
  if (!CanAfford(CurrencyName::BrindleCoin, price, unlimited)) return PurchaseResult::TooFewCoins;
  // The same sequence as BuyCharacter, with the follower's own ownership and selection; an
  // unlimited purchase takes no coins.
  SavedStateChange([&] {
    if (!unlimited) DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, -Charge(price));
    DataStorage::PurchaseFollower(followerName);
    DataStorage::SaveSelectedFollower(followerName);
  });
  return DataStorage::IsFollowerPurchased(followerName) ? PurchaseResult::Bought : PurchaseResult::NotSaved;
}

}  // namespace qm

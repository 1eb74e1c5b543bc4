// Wardrobe: wearing, unlocking and the icon grid's plan.
#include "economy/items/Wardrobe.h"

#include <algorithm>
#include <numeric>

#include "core/DataStorage.h"
#include "economy/SavedStateChange.h"
#include "platform/base/Random.h"

namespace qm {
namespace {

// `item` is recognised by its address, so it must be the element inside items.itemList; a copy
// would count as another item of the slot and be listed in takenOff if worn.
void TakeOffOthersOfSlot(CharacterNames head, const CharacterItems& items, const ItemClass& item,
                         std::vector<const ItemClass*>& takenOff) {
  for (const ItemClass& other : items.itemList) {
    if (&other == &item || other.itemType != item.itemType) continue;
    if (!DataStorage::LoadAssignedItem(head, other.itemName)) continue;
    DataStorage::SaveAssignedItem(head, other.itemName, false);
    takenOff.push_back(&other);
  }
}

}  // namespace

std::vector<const ItemClass*> Wardrobe::GetAssignedItems(CharacterNames head, const CharacterItems& items) {
  std::vector<const ItemClass*> worn;
  for (const ItemClass& item : items.itemList)
    if (item.IsAssigned(head)) worn.push_back(&item);
  return worn;
}

std::vector<const ItemClass*> Wardrobe::Wear(CharacterNames head, const CharacterItems& items,
                                             const ItemClass& item) {
  std::vector<const ItemClass*> takenOff;
  SavedStateChange([&] {
    TakeOffOthersOfSlot(head, items, item, takenOff);
    DataStorage::SaveAssignedItem(head, item.itemName, true);
  });
  return takenOff;
}

bool Wardrobe::TakeOff(CharacterNames head, const ItemClass& item, bool replaced) {
  // A refused item leaves storage untouched. A result of true does not prove that the item was
  // worn, as that is not looked up.
  if (!replaced && item.isNecessary) return false;
  DataStorage::SaveAssignedItem(head, item.itemName, false);
  return true;
}

bool Wardrobe::CanAffordUnlock(int unlockPrice, bool unlimited) {
  // A price below zero counts as 0. With 15 erasers a price of 20 is refused unless `unlimited` is
  // set.
  return unlimited || DataStorage::GetCurrencyBalance(CurrencyName::Eraser) >= std::max(unlockPrice, 0);
}

UnlockResult Wardrobe::UnlockWithErasers(CharacterNames head, const CharacterItems& items, const ItemClass& item,
                                         int unlockPrice, bool unlimited) {
  // Comes before the balance test, so an item already unlocked is neither charged for nor put on
  // by this call.
  if (DataStorage::LoadUnLockedItem(head, item.itemName)) return UnlockResult::AlreadyUnlocked;
  if (!CanAffordUnlock(unlockPrice, unlimited)) return UnlockResult::TooFewErasers;
  SavedStateChange([&] {
    std::vector<const ItemClass*> takenOff;
    TakeOffOthersOfSlot(head, items, item, takenOff);
    DataStorage::SaveAssignedItem(head, item.itemName, true);
    // The same clamp as in CanAffordUnlock: a price of 20 adds -20, and a negative price cannot
    // hand out erasers.
    if (!unlimited) DataStorage::AddCurrencyItem(CurrencyName::Eraser, -std::max(unlockPrice, 0));
  });
  return UnlockResult::Unlocked;
}

void Wardrobe::UnlockByVideo(CharacterNames head, const CharacterItems& items, const ItemClass& item) {
  SavedStateChange([&] {
    std::vector<const ItemClass*> takenOff;
    TakeOffOthersOfSlot(head, items, item, takenOff);
    DataStorage::SaveAssignedItem(head, item.itemName, true);
    // The limit is not tested here: PlanGrid is where offers are limited, and the count goes up by
    // one on each call.
    DataStorage::SetCharacterUsedVideos(head, DataStorage::GetCharacterUsedVideos(head) + 1);
  });
}

int Wardrobe::VideoUnlocksLeft(CharacterNames head) {
  return kVideoUnlocksPerHead - DataStorage::GetCharacterUsedVideos(head);
}

std::vector<Wardrobe::GridIcon> Wardrobe::PlanGrid(CharacterNames head, const CharacterItems& items,
                                                   Random& random) {
  const int n = static_cast<int>(items.itemList.size());
  std::vector<int> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  // A Fisher-Yates shuffle: place i swaps with a place from i to n - 1, so Range must leave out n.
  // Three items have 3 x 2 x 1 = 6 possible draws, one for each order.
  for (int i = 0; i < n; ++i) std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(random.Range(i, n))]);

  int videosLeft = VideoUnlocksLeft(head);
  std::vector<GridIcon> icons;
  for (int k = 0; k < n; ++k) {
    const ItemClass& item = items.itemList[static_cast<size_t>(order[static_cast<size_t>(k)])];
    GridIcon icon;
    icon.item = &item;
    // Offers follow the shuffled order, so the items that get one can change between plans. With
    // one video used, only the first locked icon offers it.
    if (videosLeft > 0 && !DataStorage::LoadUnLockedItem(head, item.itemName)) {
      icon.offersVideo = true;
      --videosLeft;
    }
    icon.position = GridPosition(k);
    icons.push_back(icon);
  }
  return icons;
}

Vec2 Wardrobe::GridPosition(int k) {
  // k = 4 is column 1 of row 1 and lands at (185, -185); y falls as the rows go on.
  return Vec2(160.0f * static_cast<float>(k % 3) + 25.0f, -25.0f - 160.0f * static_cast<float>(k / 3));
}

}  // namespace qm

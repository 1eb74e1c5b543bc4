// Wardrobe: the rules of a head's cosmetic items. One worn item per slot, necessary items
// are only ever replaced, an unlock (by erasers or by a video) also wears the item, and a
// head may unlock at most two of its items by watching videos over the life of the save.
#pragma once

#include <vector>

#include "core/Enumerations.h"
#include "economy/items/ItemCatalogue.h"
#include "platform/base/Math.h"

namespace qm {

class Random;

enum class UnlockResult { Unlocked, TooFewErasers, AlreadyUnlocked };

class Wardrobe {
 public:
  static constexpr int kVideoUnlocksPerHead = 2;

  // The head's worn items in catalogue order (refreshing their caches).
  static std::vector<const ItemClass*> GetAssignedItems(CharacterNames head, const CharacterItems& items);

  // Takes off every other worn item of the slot (necessary ones too), then wears `item`.
  // Returns the items taken off.
  static std::vector<const ItemClass*> Wear(CharacterNames head, const CharacterItems& items, const ItemClass& item);
  // Takes the item off unless it is necessary and not being replaced. True when taken off.
  static bool TakeOff(CharacterNames head, const ItemClass& item, bool replaced);

  static bool CanAffordUnlock(int unlockPrice, bool unlimited);
  // Erasers for an unlock: checks the balance, then records the item unlocked and worn and
  // takes the erasers in one save. The other worn item of the slot is taken off.
  static UnlockResult UnlockWithErasers(CharacterNames head, const CharacterItems& items, const ItemClass& item,
                                        int unlockPrice, bool unlimited);
  // A watched video: records the item unlocked and worn and counts the video, in one save.
  static void UnlockByVideo(CharacterNames head, const CharacterItems& items, const ItemClass& item);
  static int VideoUnlocksLeft(CharacterNames head);

  // One icon of the item grid: which item, whether it offers a video unlock, where it sits.
  struct GridIcon {
    const ItemClass* item = nullptr;
    bool offersVideo = false;
    Vec2 position{0.0f};
  };
  // The icons in a freshly shuffled order; the first locked items take the video unlocks left.
  static std::vector<GridIcon> PlanGrid(CharacterNames head, const CharacterItems& items, Random& random);
  // Rows of three, 160 apart, starting at (25, -25).
  static Vec2 GridPosition(int k);
};

}  // namespace qm

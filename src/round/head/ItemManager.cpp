/*
 * Tells a scene what a head wears and which follower template goes with it. Both answers are
 * worked out at each call, from the Wardrobe or from the saved selection, so nothing here goes
 * stale when the player chooses anew.
 */
#include "round/head/ItemManager.h"

#include <string>

#include "core/DataStorage.h"
#include "economy/items/Wardrobe.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Text.h"
#include "round/GameManager.h"

namespace qm {

std::vector<const ItemClass*> ItemManager::GetAssignedItems(CharacterNames characterName) const {
  return Wardrobe::GetAssignedItems(characterName, ItemsOf(characterName));
}

GameObject* ItemManager::GetAssignedFollower() const {
  const int selected = DataStorage::LoadSelectedFollower();
  if (selected < 0) return nullptr;
  // The saved number may lie beyond the list, or its slot may be empty if the template was not
  // found; both end in a warning and no follower.
  if (static_cast<size_t>(selected) >= followerTemplates.size() || !followerTemplates[static_cast<size_t>(selected)]) {
    Log::Warning("ItemManager: no template for the saved follower ", selected);
    return nullptr;
  }
  return followerTemplates[static_cast<size_t>(selected)].get();
}

void ItemManager::Start() {
  // Shows the price as it stands at start; a later change to currentUnlockPrice does not reach the
  // text.
  if (currentPriceText) currentPriceText->text = std::to_string(currentUnlockPrice);
}

void ItemManager::RemapReferences(const CloneMap& map) { map.RemapAll(gameManager, currentPriceText); }

}  // namespace qm

// ItemManager: a scene's view of the cosmetic catalogue. It hands the heads their worn
// items and their follower template, and holds the eraser price of one unlock. One per
// scene that shows heads (the round, the item selection screen, the main menu).
#pragma once

#include <vector>

#include "core/Enumerations.h"
#include "economy/items/ItemCatalogue.h"
#include "platform/engine/Component.h"

namespace qm {

class GameManager;
class Text;

class ItemManager : public ComponentOf<ItemManager> {
 public:
  Ref<GameManager> gameManager;
  const ItemCatalogue* characterItems = &ItemCatalogue::Game();
  std::vector<Ref<GameObject>> followerTemplates;  // by FollowerNames value
  int currentUnlockPrice = ItemCatalogue::kDefaultUnlockPrice;
  Ref<Text> currentPriceText;

  const CharacterItems& ItemsOf(CharacterNames characterName) const { return characterItems->Of(characterName); }
  std::vector<const ItemClass*> GetAssignedItems(CharacterNames characterName) const;
  // The selected follower's template; null with no follower saved (or no such template).
  GameObject* GetAssignedFollower() const;

  void Start() override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace qm

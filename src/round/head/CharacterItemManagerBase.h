// CharacterItemManagerBase: what a head wears. Every head object carries one of the nine
// subclasses (one per head, CharacterItemManagers.h) and a table of anchor objects, one per
// slot the catalogue gives its head; a worn item's drawing is the anchor's child. When the
// head is created it puts on its saved items and, outside the main menu, brings in the
// selected follower.
#pragma once

#include <map>

#include "core/Enumerations.h"
#include "economy/items/ItemCatalogue.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "round/head/FollowerController.h"
#include "round/head/PlayerControllerBase.h"

namespace qm {

class ItemManager;

class CharacterItemManagerBase : public ComponentOf<CharacterItemManagerBase> {
 public:
  static constexpr const char* kMainMenuScene = "Main Menu";

  Ref<PlayerControllerBase> playerController;  // set when the head is the player of a round
  Ref<ItemManager> itemManager;                // given by the screens that preview heads
  ClipPtr characterSound;
  CharacterNames myName = CharacterNames::Alien;
  Ref<FollowerController> followerController;
  int headSortingOrder = 5;  // worn items are drawn just in front of (or behind) the head
  // The head's anchor object of each of its slots, made with the head's template; a copy of
  // the head points at its own anchors.
  std::map<ItemTypes, Ref<GameObject>> anchors;

  virtual void AssignItems();
  virtual void AssignItem(const ItemClass& item);
  virtual void UnAssignItem(const ItemClass& item);

  // The round's item manager when this head is the player, else the one given.
  ItemManager* GetItemManager() const;
  void SetItemManager(ItemManager* manager);
  void AssignFollower();
  void SetSpriteOrder(int order);
  // One anchor under `holder` for every slot of `items`, where the slot sits on the head.
  void MakeAnchors(GameObject& holder, const CharacterItems& items);
  // The anchor of a slot; null for a slot this head does not have.
  GameObject* Anchor(ItemTypes type) const;
  // The drawing of the item worn in a slot, if any.
  GameObject* WornVisual(ItemTypes type);

  void Start() override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace qm

// The nine heads' item managers. They differ only in their slot anchors and in which slot
// goes to which anchor; Yokozu has no hat slot, its hats share the hair anchor.
#pragma once

#include "round/head/CharacterItemManagerBase.h"

namespace qm {

class AlienItemManager : public ComponentOf<AlienItemManager, CharacterItemManagerBase> {
 public:
  AlienItemManager() { myName = CharacterNames::Alien; }
  Ref<GameObject> hairAnchor, singleAntenAnchor, doubleAntenAnchor, shipAnchor, outfitAnchor;
  Ref<GameObject>* Anchor(ItemTypes type) override;
  void RemapReferences(const CloneMap& map) override;
};

class AngelItemManager : public ComponentOf<AngelItemManager, CharacterItemManagerBase> {
 public:
  AngelItemManager() { myName = CharacterNames::Angel; }
  Ref<GameObject> hairAnchor, glassesAnchor, haloAnchor;
  Ref<GameObject>* Anchor(ItemTypes type) override;
  void RemapReferences(const CloneMap& map) override;
};

class CezarItemManager : public ComponentOf<CezarItemManager, CharacterItemManagerBase> {
 public:
  CezarItemManager() { myName = CharacterNames::Cezar; }
  Ref<GameObject> headBandAnchor, glassesAnchor, outfitAnchor, capeAnchor;
  Ref<GameObject>* Anchor(ItemTypes type) override;
  void RemapReferences(const CloneMap& map) override;
};

class CowboyItemManager : public ComponentOf<CowboyItemManager, CharacterItemManagerBase> {
 public:
  CowboyItemManager() { myName = CharacterNames::Cowboy; }
  Ref<GameObject> hatAnchor, stickerAnchor, outfitAnchor;
  Ref<GameObject>* Anchor(ItemTypes type) override;
  void RemapReferences(const CloneMap& map) override;
};

class MozartItemManager : public ComponentOf<MozartItemManager, CharacterItemManagerBase> {
 public:
  MozartItemManager() { myName = CharacterNames::Mozart; }
  Ref<GameObject> outfitAnchor, hatAnchor, glassesAnchor, hairAnchor;
  Ref<GameObject>* Anchor(ItemTypes type) override;
  void RemapReferences(const CloneMap& map) override;
};

class RobotItemManager : public ComponentOf<RobotItemManager, CharacterItemManagerBase> {
 public:
  RobotItemManager() { myName = CharacterNames::Robot; }
  Ref<GameObject> hatAnchor, costumeAnchor, glassesAnchor;
  Ref<GameObject>* Anchor(ItemTypes type) override;
  void RemapReferences(const CloneMap& map) override;
};

class VampireItemManager : public ComponentOf<VampireItemManager, CharacterItemManagerBase> {
 public:
  VampireItemManager() { myName = CharacterNames::Vampire; }
  Ref<GameObject> hatAnchor, earsAnchor, glassesAnchor, capeAnchor, bowTieAnchor;
  Ref<GameObject>* Anchor(ItemTypes type) override;
  void RemapReferences(const CloneMap& map) override;
};

class VikingItemManager : public ComponentOf<VikingItemManager, CharacterItemManagerBase> {
 public:
  VikingItemManager() { myName = CharacterNames::Viking; }
  Ref<GameObject> hatAddOnAnchor, hatAnchor, beardAnchor, hairAnchor, moustacheAnchor;
  Ref<GameObject>* Anchor(ItemTypes type) override;
  void RemapReferences(const CloneMap& map) override;
};

class YokozuItemManager : public ComponentOf<YokozuItemManager, CharacterItemManagerBase> {
 public:
  YokozuItemManager() { myName = CharacterNames::Yokozu; }
  Ref<GameObject> hairAnchor, glassesAnchor, moustacheAnchor;
  Ref<GameObject>* Anchor(ItemTypes type) override;
  void RemapReferences(const CloneMap& map) override;
};

// Adds the item manager of the head's own subclass (the Robot's outside the nine heads)
// and an anchor for every slot the catalogue places on that head, under `drawing` (the
// object that draws the head, so items turn, flip and grow with it) or else the head itself.
CharacterItemManagerBase& AddCharacterItemManager(GameObject& object, CharacterNames head,
                                                  const CharacterItems& items, int headSortingOrder,
                                                  GameObject* drawing = nullptr);

}  // namespace qm

// The nine heads' item managers. They differ only in which head they dress: the slots and
// where they sit are the head's anchors in assets/economy/items.json, read into the base's
// anchor table when the head is built. Yokozu has no hat slot; the catalogue lists its hats
// in its Hair slot, so they go on its hair anchor.
#pragma once

#include "round/head/CharacterItemManagerBase.h"

namespace qm {

class AlienItemManager : public ComponentOf<AlienItemManager, CharacterItemManagerBase> {
 public:
  AlienItemManager() { myName = CharacterNames::Alien; }
};

class AngelItemManager : public ComponentOf<AngelItemManager, CharacterItemManagerBase> {
 public:
  AngelItemManager() { myName = CharacterNames::Angel; }
};

class CezarItemManager : public ComponentOf<CezarItemManager, CharacterItemManagerBase> {
 public:
  CezarItemManager() { myName = CharacterNames::Cezar; }
};

class CowboyItemManager : public ComponentOf<CowboyItemManager, CharacterItemManagerBase> {
 public:
  CowboyItemManager() { myName = CharacterNames::Cowboy; }
};

class MozartItemManager : public ComponentOf<MozartItemManager, CharacterItemManagerBase> {
 public:
  MozartItemManager() { myName = CharacterNames::Mozart; }
};

class RobotItemManager : public ComponentOf<RobotItemManager, CharacterItemManagerBase> {
 public:
  RobotItemManager() { myName = CharacterNames::Robot; }
};

class VampireItemManager : public ComponentOf<VampireItemManager, CharacterItemManagerBase> {
 public:
  VampireItemManager() { myName = CharacterNames::Vampire; }
};

class VikingItemManager : public ComponentOf<VikingItemManager, CharacterItemManagerBase> {
 public:
  VikingItemManager() { myName = CharacterNames::Viking; }
};

class YokozuItemManager : public ComponentOf<YokozuItemManager, CharacterItemManagerBase> {
 public:
  YokozuItemManager() { myName = CharacterNames::Yokozu; }
};

// Adds the item manager of the head's own subclass (the Robot's outside the nine heads)
// and an anchor for every slot the catalogue places on that head, under `drawing` (the
// object that draws the head, so items turn, flip and grow with it) or else the head itself.
CharacterItemManagerBase& AddCharacterItemManager(GameObject& object, CharacterNames head,
                                                  const CharacterItems& items, int headSortingOrder,
                                                  GameObject* drawing = nullptr);

}  // namespace qm

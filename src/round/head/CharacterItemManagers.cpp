/*
 * Gives a head object the item manager that belongs to its character, then has that manager create
 * the anchors its items hang from. A switch on the head picks the component type, and the shared
 * base reference lets the rest of the code treat all of them alike. The caller gets the manager
 * back and can fill in further fields.
 */
#include "round/head/CharacterItemManagers.h"

#include "platform/engine/GameObject.h"

namespace qm {
namespace {

CharacterItemManagerBase& AddOfHead(GameObject& object, CharacterNames head) {
  switch (head) {
    case CharacterNames::Alien: return object.AddComponent<AlienItemManager>();
    case CharacterNames::Angel: return object.AddComponent<AngelItemManager>();
    case CharacterNames::Cezar: return object.AddComponent<CezarItemManager>();
    case CharacterNames::Cowboy: return object.AddComponent<CowboyItemManager>();
    case CharacterNames::Mozart: return object.AddComponent<MozartItemManager>();
    case CharacterNames::Robot: return object.AddComponent<RobotItemManager>();
    case CharacterNames::Vampire: return object.AddComponent<VampireItemManager>();
    case CharacterNames::Viking: return object.AddComponent<VikingItemManager>();
    case CharacterNames::Yokozu: return object.AddComponent<YokozuItemManager>();
  }
  // Reached by a value outside the enumerators above, for instance one cast from a number.
  return object.AddComponent<RobotItemManager>();
}

}  // namespace

CharacterItemManagerBase& AddCharacterItemManager(GameObject& object, CharacterNames head,
                                                  const CharacterItems& items, int headSortingOrder,
                                                  GameObject* drawing) {
  CharacterItemManagerBase& manager = AddOfHead(object, head);
  // Written before MakeAnchors runs, so the value is in place while the anchors are built.
  manager.headSortingOrder = headSortingOrder;
  manager.MakeAnchors(drawing ? *drawing : object, items);
  return manager;
}

}  // namespace qm

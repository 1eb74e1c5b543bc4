#include "round/head/CharacterItemManagers.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace qm {

Ref<GameObject>* AlienItemManager::Anchor(ItemTypes type) {
  switch (type) {
    case ItemTypes::Hair: return &hairAnchor;
    case ItemTypes::SingleAnten: return &singleAntenAnchor;
    case ItemTypes::DoubleAnten: return &doubleAntenAnchor;
    case ItemTypes::AlienShip: return &shipAnchor;
    case ItemTypes::OutFit: return &outfitAnchor;
    default: return nullptr;
  }
}

void AlienItemManager::RemapReferences(const CloneMap& map) {
  CharacterItemManagerBase::RemapReferences(map);
  RemapAnchors(map, {&hairAnchor, &singleAntenAnchor, &doubleAntenAnchor, &shipAnchor, &outfitAnchor});
}

Ref<GameObject>* AngelItemManager::Anchor(ItemTypes type) {
  switch (type) {
    case ItemTypes::Hair: return &hairAnchor;
    case ItemTypes::Glass: return &glassesAnchor;
    case ItemTypes::Halo: return &haloAnchor;
    default: return nullptr;
  }
}

void AngelItemManager::RemapReferences(const CloneMap& map) {
  CharacterItemManagerBase::RemapReferences(map);
  RemapAnchors(map, {&hairAnchor, &glassesAnchor, &haloAnchor});
}

Ref<GameObject>* CezarItemManager::Anchor(ItemTypes type) {
  switch (type) {
    case ItemTypes::HeadBand: return &headBandAnchor;
    case ItemTypes::Glass: return &glassesAnchor;
    case ItemTypes::OutFit: return &outfitAnchor;
    case ItemTypes::Cape: return &capeAnchor;
    default: return nullptr;
  }
}

void CezarItemManager::RemapReferences(const CloneMap& map) {
  CharacterItemManagerBase::RemapReferences(map);
  RemapAnchors(map, {&headBandAnchor, &glassesAnchor, &outfitAnchor, &capeAnchor});
}

Ref<GameObject>* CowboyItemManager::Anchor(ItemTypes type) {
  switch (type) {
    case ItemTypes::Hat: return &hatAnchor;
    case ItemTypes::BowTie: return &stickerAnchor;
    case ItemTypes::OutFit: return &outfitAnchor;
    default: return nullptr;
  }
}

void CowboyItemManager::RemapReferences(const CloneMap& map) {
  CharacterItemManagerBase::RemapReferences(map);
  RemapAnchors(map, {&hatAnchor, &stickerAnchor, &outfitAnchor});
}

Ref<GameObject>* MozartItemManager::Anchor(ItemTypes type) {
  switch (type) {
    case ItemTypes::OutFit: return &outfitAnchor;
    case ItemTypes::Hat: return &hatAnchor;
    case ItemTypes::Glass: return &glassesAnchor;
    case ItemTypes::Hair: return &hairAnchor;
    default: return nullptr;
  }
}

void MozartItemManager::RemapReferences(const CloneMap& map) {
  CharacterItemManagerBase::RemapReferences(map);
  RemapAnchors(map, {&outfitAnchor, &hatAnchor, &glassesAnchor, &hairAnchor});
}

Ref<GameObject>* RobotItemManager::Anchor(ItemTypes type) {
  switch (type) {
    case ItemTypes::Hat: return &hatAnchor;
    case ItemTypes::OutFit: return &costumeAnchor;
    case ItemTypes::Glass: return &glassesAnchor;
    default: return nullptr;
  }
}

void RobotItemManager::RemapReferences(const CloneMap& map) {
  CharacterItemManagerBase::RemapReferences(map);
  RemapAnchors(map, {&hatAnchor, &costumeAnchor, &glassesAnchor});
}

Ref<GameObject>* VampireItemManager::Anchor(ItemTypes type) {
  switch (type) {
    case ItemTypes::Hat: return &hatAnchor;
    case ItemTypes::Ear: return &earsAnchor;
    case ItemTypes::Glass: return &glassesAnchor;
    case ItemTypes::Cape: return &capeAnchor;
    case ItemTypes::BowTie: return &bowTieAnchor;
    default: return nullptr;
  }
}

void VampireItemManager::RemapReferences(const CloneMap& map) {
  CharacterItemManagerBase::RemapReferences(map);
  RemapAnchors(map, {&hatAnchor, &earsAnchor, &glassesAnchor, &capeAnchor, &bowTieAnchor});
}

Ref<GameObject>* VikingItemManager::Anchor(ItemTypes type) {
  switch (type) {
    case ItemTypes::HatAddOn: return &hatAddOnAnchor;
    case ItemTypes::Hat: return &hatAnchor;
    case ItemTypes::Beard: return &beardAnchor;
    case ItemTypes::Hair: return &hairAnchor;
    case ItemTypes::mustache: return &moustacheAnchor;
    default: return nullptr;
  }
}

void VikingItemManager::RemapReferences(const CloneMap& map) {
  CharacterItemManagerBase::RemapReferences(map);
  RemapAnchors(map, {&hatAddOnAnchor, &hatAnchor, &beardAnchor, &hairAnchor, &moustacheAnchor});
}

Ref<GameObject>* YokozuItemManager::Anchor(ItemTypes type) {
  switch (type) {
    case ItemTypes::Hair: return &hairAnchor;
    case ItemTypes::Glass: return &glassesAnchor;
    case ItemTypes::mustache: return &moustacheAnchor;
    default: return nullptr;
  }
}

void YokozuItemManager::RemapReferences(const CloneMap& map) {
  CharacterItemManagerBase::RemapReferences(map);
  RemapAnchors(map, {&hairAnchor, &glassesAnchor, &moustacheAnchor});
}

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
  return object.AddComponent<RobotItemManager>();
}

}  // namespace

CharacterItemManagerBase& AddCharacterItemManager(GameObject& object, CharacterNames head,
                                                  const CharacterItems& items, int headSortingOrder,
                                                  GameObject* drawing) {
  CharacterItemManagerBase& manager = AddOfHead(object, head);
  manager.headSortingOrder = headSortingOrder;
  GameObject& holder = drawing ? *drawing : object;
  for (const auto& [type, slot] : items.slots) {
    Ref<GameObject>* anchor = manager.Anchor(type);
    if (!anchor) continue;
    GameObject& made = holder.CreateChild("Anchor " + EnumName(type));
    made.transform().localPosition = Vec3(slot.at.x, slot.at.y, 0.0f);
    *anchor = made;
  }
  return manager;
}

}  // namespace qm

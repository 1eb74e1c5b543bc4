/*
 * Dresses a head by hanging one sprite object per worn item under the anchor of its slot, and
 * places the selected follower beside it. Start fetches the saved items from the item manager and
 * gives each to AssignItem, which first clears the slot. The anchors must be made before that, as
 * an item without one is skipped. The same code serves the player of a round and a preview head;
 * whether playerController is set decides between them.
 */
#include "round/head/CharacterItemManagerBase.h"

#include "core/DataStorage.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "round/GameManager.h"
#include "round/head/FollowerController.h"
#include "round/head/ItemManager.h"
#include "round/head/PlayerControllerBase.h"

namespace qm {
namespace {

const Vec3 kRoundFollowerOffset(1.0f, 1.0f, 0.0f);
const Vec3 kPreviewFollowerOffset(1.65f, 0.35f, 0.0f);

}  // namespace

// For a player the round's manager is the sole source: if the round or its manager is absent the
// result is null, even when `itemManager` is set.
ItemManager* CharacterItemManagerBase::GetItemManager() const {
  if (playerController) {
    GameManager* round = playerController->gameManager.get();
    return round ? round->itemManager.get() : nullptr;
  }
  return itemManager.get();
}

void CharacterItemManagerBase::SetItemManager(ItemManager* manager) { itemManager = manager; }

void CharacterItemManagerBase::Start() {
  AssignItems();
  if (scene().name() != kMainMenuScene) AssignFollower();
}

void CharacterItemManagerBase::AssignItems() {
  ItemManager* manager = GetItemManager();
  if (!manager) return;
  for (const ItemClass* item : manager->GetAssignedItems(myName)) AssignItem(*item);
}

// Meant to run once per head: a second call would put new anchors in the table and leave the old
// objects under the holder.
void CharacterItemManagerBase::MakeAnchors(GameObject& holder, const CharacterItems& items) {
  for (const auto& [type, slot] : items.slots) {
    GameObject& made = holder.CreateChild("Anchor " + EnumName(type));
    made.transform().localPosition = Vec3(slot.at.x, slot.at.y, 0.0f);
    anchors[type] = made;
  }
}

GameObject* CharacterItemManagerBase::Anchor(ItemTypes type) const {
  const auto found = anchors.find(type);
  return found == anchors.end() ? nullptr : found->second.get();
}

GameObject* CharacterItemManagerBase::WornVisual(ItemTypes type) {
  GameObject* anchor = Anchor(type);
  if (!anchor) return nullptr;
  // A visual being taken off is deactivated at once and destroyed at the end of the frame.
  for (const auto& child : anchor->children())
    if (child->activeSelf()) return child.get();
  return nullptr;
}

void CharacterItemManagerBase::AssignItem(const ItemClass& item) {
  GameObject* anchor = Anchor(item.itemType);
  if (!anchor) {
    Log::Warning(gameObject().name, ": no anchor for the slot of \"", item.itemName, "\"");
    return;
  }
  if (GameObject* old = WornVisual(item.itemType)) {
    // Deactivating first matters because destruction comes later: WornVisual skips inactive
    // children, so the slot already counts as empty.
    old->SetActive(false);
    engine().Destroy(*old);
  }
  // Used when there is no manager or the catalogue has no placement for the item: its own size, in
  // front of the head.
  WornPlacement placement{Vec2(0.0f), item.size, false};
  if (ItemManager* manager = GetItemManager())
    placement = manager->ItemsOf(myName).PlacementOf(item).value_or(placement);
  GameObject& visual = scene().CreateObject(item.itemName, anchor);
  visual.transform().localPosition = Vec3(0.0f);  // the anchor stands where the placement says
  visual.transform().localScale = Vec3(placement.size, placement.size, 1.0f);
  SpriteRenderer& sprite = visual.AddComponent<SpriteRenderer>(item.visualSprite);
  // With the default head order of 5, an item behind gets 4 and one in front gets 6.
  sprite.sortingOrder = headSortingOrder + (placement.behind ? -1 : 1);
}

// Goes by slot: whatever is worn there comes off, and an empty slot is left as it is.
void CharacterItemManagerBase::UnAssignItem(const ItemClass& item) {
  if (GameObject* worn = WornVisual(item.itemType)) {
    worn->SetActive(false);
    engine().Destroy(*worn);
  }
}

void CharacterItemManagerBase::AssignFollower() {
  ItemManager* manager = GetItemManager();
  const GameObject* follower = manager ? manager->GetAssignedFollower() : nullptr;
  if (!follower) return;
  if (PlayerControllerBase* player = playerController.get()) {
    GameObject& spawned =
        scene().Instantiate(*follower, player->transform().position() + kRoundFollowerOffset, IdentityRotation());
    followerController = spawned.GetComponent<FollowerController>();
    if (followerController) followerController->SetPlayerCharacter(player);
    // The follower's effect on the player belongs to the round alone; a preview head only shows
    // the figure.
    player->ApplyFollowerParameters(DataStorage::LoadSelectedFollower());
    return;
  }
  GameObject& spawned =
      scene().Instantiate(*follower, transform().position() + kPreviewFollowerOffset, IdentityRotation());
  followerController = spawned.GetComponent<FollowerController>();
  if (FollowerController* preview = followerController.get()) preview->SetEnabled(false);  // it rests beside the card
}

// Does nothing until AssignFollower has produced a follower, so call it afterwards.
void CharacterItemManagerBase::SetSpriteOrder(int order) {
  if (!followerController) return;
  if (auto* sprite = followerController->gameObject().GetComponentInChildren<SpriteRenderer>(true))
    sprite->sortingOrder = order;
}

void CharacterItemManagerBase::RemapReferences(const CloneMap& map) {
  map.RemapAll(playerController, itemManager, followerController);
  // Each copied head needs its own anchors here, or dressing the copy would hang items on the
  // original.
  for (auto& slot : anchors) map.Remap(slot.second);
}

}  // namespace qm

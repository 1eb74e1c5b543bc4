/*
 * Turns the saved head choice into a flying head: a template is picked, instantiated and tied to
 * the round, the hearts and the camera. Its follower then comes by one of two routes, through the
 * head's own item manager or spawned here, and headItems_ or follower_ remembers which.
 * DrawFollowerOverResults reads those two back, so it has something to raise only after Spawn has
 * run. The wiring has to be in place before Spawn.
 */
#include "round/spawn/HeadSpawner.h"

#include "core/DataStorage.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "round/CameraController.h"
#include "round/GameManager.h"
#include "round/head/CharacterItemManagerBase.h"
#include "round/head/EnergyBarController.h"
#include "round/head/FollowerController.h"
#include "round/head/HeadTemplates.h"
#include "round/head/PlayerControllerBase.h"

namespace qm {
namespace {

constexpr int kFollowerSortingOrderAtGameOver = 6;

}  // namespace

void HeadSpawner::RemapReferences(const CloneMap& map) {
  for (Ref<GameObject>& prefab : wiring_.playerPrefabs) map.Remap(prefab);
  map.RemapAll(wiring_.energyBarController, wiring_.cameraController);
}

// An index outside the list and an empty slot inside it both end in the fallback. With three
// templates and a saved 5, the range test fails, head stays null and the loop takes the first slot
// that is filled.
const GameObject* HeadSpawner::ChosenTemplate() const {
  const std::vector<Ref<GameObject>>& heads = wiring_.playerPrefabs;
  const int selected = DataStorage::LoadSelectedCharacter();
  const GameObject* head = nullptr;
  if (selected >= 0 && static_cast<size_t>(selected) < heads.size()) head = heads[selected].get();
  if (head) return head;
  for (const Ref<GameObject>& candidate : heads)
    if ((head = candidate.get())) break;
  // If every slot was empty, the loop's last assignment left head null, and that picks the second
  // wording. Spawn then returns without touching the round.
  Log::Error("round: no head template for the selected head ", selected,
             head ? "; the first template flies instead" : " and no template at all; the round has no head");
  return head;
}

void HeadSpawner::Spawn(GameManager& round) {
  const GameObject* head = ChosenTemplate();
  if (!head) return;
  GameObject& spawned = round.scene().Instantiate(*head, Vec3(0.0f, 5.0f, 0.0f), IdentityRotation());
  round.playerController = spawned.GetComponent<PlayerControllerBase>();
  PlayerControllerBase* controller = round.playerController.get();
  if (!controller) {
    Log::Error("round: head template \"", head->name, "\" has no PlayerControllerBase");
    return;
  }
  controller->gameManager = round;
  if (EnergyBarController* bar = wiring_.energyBarController.get()) {
    controller->energyBar = bar;
    bar->playerController = controller;
  }
  if (wiring_.cameraController) wiring_.cameraController->player = controller;
  SpawnSelectedFollower(*controller);
}

void HeadSpawner::SpawnSelectedFollower(PlayerControllerBase& head) {
  // The head brings in its follower and puts on its items itself, through its item manager.
  if (auto* items = head.gameObject().GetComponent<CharacterItemManagerBase>()) {
    items->playerController = head;
    headItems_ = items;
    return;
  }
  // SpawnFollower may give null; follower_ then stays empty and DrawFollowerOverResults has
  // nothing to raise.
  FollowerController* follower = SpawnFollower(head.scene(), head, DataStorage::LoadSelectedFollower());
  if (follower) follower_ = follower->gameObject();
}

void HeadSpawner::DrawFollowerOverResults() {
  // The item manager route comes first because SpawnSelectedFollower never sets follower_ for a
  // head that has one.
  if (CharacterItemManagerBase* items = headItems_.get()) {
    items->SetSpriteOrder(kFollowerSortingOrderAtGameOver);
    return;
  }
  if (!follower_) return;
  if (auto* sprite = follower_->GetComponentInChildren<SpriteRenderer>(true))
    sprite->sortingOrder = kFollowerSortingOrderAtGameOver;
}

void HeadSpawner::HideHearts() {
  if (wiring_.energyBarController) wiring_.energyBarController->gameObject().SetActive(false);
}

}  // namespace qm

// ItemIconScript: one icon of the item grid. A locked item sits under a scratch cover:
// tapping it brings out the eraser (or, for an item offered for a video, plays one), and
// rubbing it out unlocks and wears the item. Tapping an unlocked item wears it or takes it
// off. PlaceAllItems builds the grid of a head.
#pragma once

#include "economy/items/ItemCatalogue.h"
#include "economy/RewardedVideo.h"
#include "platform/engine/Component.h"

namespace qm {

class Animator;
class CharacterItemManagerBase;
class GameObject;
class Image;
class ItemManager;
class ItemSelectionManager;
class Random;
class Scene;
class StoreManager;

class ItemIconScript : public ComponentOf<ItemIconScript> {
 public:
  static constexpr float kClearDelay = 0.3f;
  static constexpr float kClearedBelow = 0.05f;

  Ref<Image> iconSprite;
  Ref<GameObject> selectedCheckMark;
  Ref<Image> scratchImage;
  Ref<GameObject> eraserButton;
  Ref<GameObject> videoIcon;
  float scratchPercent = 1.0f;
  bool autoClear = false;
  bool scratchByVideo = false;
  bool isRewarded = false;
  const ItemClass* itemClass = nullptr;
  Ref<CharacterItemManagerBase> characterItemManager;
  Ref<ItemManager> itemManager;
  Ref<StoreManager> storeManager;
  Ref<ItemSelectionManager> itemSelectionManager;
  bool unlimited = false;  // the developer switch: unlocks cost nothing

  void SetItemIcon(const ItemClass& item, CharacterItemManagerBase& head, bool scratchByVide);
  void SelectItem();
  void ClearScratch();
  void AssignItem();
  void UnAssignItem(bool replaced);
  void StartClearing();
  bool videoUnderWay() const { return video_.busy(); }

  void Update() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  CharacterNames Head() const;
  int UnlockPrice() const;
  bool ShortOfErasers();
  void VideoResult(bool watched);
  void SetMusicState(MainMenuMusicState state);
  Routine RewardRoutine();

  RewardedVideo video_;
  RoutineId rewardRoutine_;
};

// Builds the head's icon grid under `container` from `iconTemplate`: every item once, in a
// fresh order from `random`, the first locked ones offering the head's video unlocks left.
void PlaceAllItems(Scene& scene, ItemManager& items, CharacterItemManagerBase& head, GameObject& container,
                   const GameObject& iconTemplate, Random& random);

}  // namespace qm

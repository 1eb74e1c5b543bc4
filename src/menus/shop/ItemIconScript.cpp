/*
 * Runs one icon from locked to worn. SelectItem sorts a tap into playing a video, wearing or
 * taking off an unlocked item, or bringing out the eraser. ClearScratch (paid in erasers) and
 * VideoResult (paid by watching) both unlock through Wardrobe and then schedule StartClearing,
 * which wears the item and lets Update fade the cover. The icon needs its item and head from
 * SetItemIcon first, and its managers before it can unlock or wear anything.
 */
#include "menus/shop/ItemIconScript.h"

#include <algorithm>

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "economy/items/Wardrobe.h"
#include "menus/shop/ItemSelectionManager.h"
#include "menus/shop/StoreManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "round/head/CharacterItemManagerBase.h"
#include "round/head/ItemManager.h"

namespace qm {
namespace {

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

CharacterNames ItemIconScript::Head() const {
  return characterItemManager ? characterItemManager->myName : CharacterNames::Alien;
}

int ItemIconScript::UnlockPrice() const {
  return itemManager ? itemManager->currentUnlockPrice : ItemCatalogue::kDefaultUnlockPrice;
}

void ItemIconScript::SetItemIcon(const ItemClass& item, CharacterItemManagerBase& head, bool scratchByVide) {
  // Only the address is kept, so the item must outlive the icon.
  itemClass = &item;
  characterItemManager = head;
  if (iconSprite) iconSprite->sprite = item.itemIconSprite;
  const bool unlocked = item.IsUnLocked(head.myName);
  if (scratchImage) scratchImage->gameObject().SetActive(!unlocked);
  scratchPercent = unlocked ? 0.0f : 1.0f;
  scratchByVideo = scratchByVide;
  Show(videoIcon, scratchByVideo);
  Show(selectedCheckMark, item.IsAssigned(head.myName));
}

// True means the unlock must not go on; the player has then been shown the eraser warning if the
// screen is set.
bool ItemIconScript::ShortOfErasers() {
  if (Wardrobe::CanAffordUnlock(UnlockPrice(), unlimited)) return false;
  if (itemSelectionManager) itemSelectionManager->ShowEraserWarning();
  return true;
}

void ItemIconScript::SelectItem() {
  // Taps are ignored while the cover is fading or this icon's video is running; the next line
  // extends that to videos of the other icons and the store, and to leaving the screen.
  if (!itemClass || autoClear || video_.busy()) return;
  if (itemSelectionManager && itemSelectionManager->busy()) return;
  // Tested before the unlocked state, which is why VideoResult has to clear this flag once the
  // item is won.
  if (scratchByVideo) {
    IAdsPlugin* ads = PluginManager::adsPlugin.get();
    if (!ads || !ads->IsRewardedAdAvailable()) {
      if (storeManager) storeManager->VideoNotAvailable();
      return;
    }
    // Started before the video so that rewardRoutine_ is already set when VideoResult wants to
    // stop it.
    rewardRoutine_ = StartCoroutine(RewardRoutine());
    // The grid may be rebuilt while the video plays, so the callbacks hold a Ref and test it
    // instead of using this directly.
    Ref<ItemIconScript> self(this);
    video_.Show(
        ads,
        [self] {
          if (self) self->SetMusicState(MainMenuMusicState::MuteMusic);
        },
        [self](bool watched) {
          if (self) self->VideoResult(watched);
        });
    return;
  }
  if (itemClass->IsUnLocked(Head())) {
    if (itemClass->IsAssigned(Head())) UnAssignItem(false);
    else AssignItem();
    return;
  }
  // Nothing is spent at this point. The tap merely checks the balance and shows the eraser;
  // ClearScratch takes the price.
  if (ShortOfErasers()) return;
  Show(eraserButton, true);
  if (storeManager) storeManager->PlayEraserSpawnSound();
}

void ItemIconScript::ClearScratch() {
  if (!itemClass || !characterItemManager || itemClass->IsUnLocked(Head())) return;  // one unlock, one price
  // Checked again because the balance may have changed since the tap that brought out the eraser.
  if (ShortOfErasers()) return;
  const ItemManager* items = itemManager.get();
  if (!items) return;
  // The item counts as unlocked from here on, before the cover has faded, so a repeated call stops
  // at the first check and is not charged twice.
  Wardrobe::UnlockWithErasers(Head(), items->ItemsOf(Head()), *itemClass, UnlockPrice(), unlimited);
  if (storeManager) {
    storeManager->UpdateCurrencyBalances(CurrencyName::Eraser);
    storeManager->PlayEraserScratchSound();
  }
  Show(eraserButton, false);
  Invoke<&ItemIconScript::StartClearing>(kClearDelay);
}

void ItemIconScript::StartClearing() {
  autoClear = true;
  AssignItem();
}

void ItemIconScript::Update() {
  if (!autoClear) return;
  // Covers a share of what is left equal to the frame time in seconds, so the cover takes about 3
  // s to shrink from 1 to 0.05.
  scratchPercent += (0.0f - scratchPercent) * std::clamp(time().deltaTime, 0.0f, 1.0f);
  // The easing would approach 0 without reaching it; the snap ends the fade and lets SelectItem
  // accept taps again.
  if (scratchPercent < kClearedBelow) {
    scratchPercent = 0.0f;
    autoClear = false;
    if (scratchImage) scratchImage->gameObject().SetActive(false);
  }
  if (scratchImage) scratchImage->SetFillAmount(scratchPercent);
}

void ItemIconScript::SetMusicState(MainMenuMusicState state) {
  if (itemSelectionManager) itemSelectionManager->SetMusicState(state);
}

void ItemIconScript::VideoResult(bool watched) {
  // Undoes the muting from the start of the video, whether or not it was watched to the end.
  SetMusicState(MainMenuMusicState::LowPass);
  if (!watched) {
    // Without a reward the routine would go on waiting for isRewarded.
    if (rewardRoutine_) StopCoroutine(rewardRoutine_);
    return;
  }
  const ItemManager* items = itemManager.get();
  if (!itemClass || !items) return;
  // Wakes RewardRoutine, which plays the scratch sound and clears the flag again.
  isRewarded = true;
  Wardrobe::UnlockByVideo(Head(), items->ItemsOf(Head()), *itemClass);
  Show(videoIcon, false);
  Show(eraserButton, true);
  if (eraserButton)
    if (Animator* erase = eraserButton->GetComponent<Animator>()) erase->SetTrigger("erase");
  scratchByVideo = false;
  Invoke<&ItemIconScript::StartClearing>(kClearDelay);
  if (storeManager) storeManager->RefreshAdAvailability();
}

Routine ItemIconScript::RewardRoutine() {
  co_await Until([this] { return isRewarded; });
  if (storeManager) storeManager->PlayEraserScratchSound();
  isRewarded = false;
}

void ItemIconScript::AssignItem() {
  if (!itemClass || !characterItemManager || !itemManager) return;
  const CharacterItems& items = itemManager->ItemsOf(Head());
  Wardrobe::Wear(Head(), items, *itemClass);
  // The head holds one drawing per slot: wearing this one replaces whatever was there.
  characterItemManager->AssignItem(*itemClass);
  // Wear has already changed what is assigned, so asking the icons of the same item type again
  // also removes the tick from the replaced item.
  if (itemSelectionManager)
    for (ItemIconScript* icon : itemSelectionManager->ItemIcons())
      if (icon->itemClass && icon->itemClass->itemType == itemClass->itemType)
        Show(icon->selectedCheckMark, icon->itemClass->IsAssigned(Head()));
  // Covers an icon that has no selection screen to refresh it.
  Show(selectedCheckMark, true);
}

void ItemIconScript::UnAssignItem(bool replaced) {
  if (!itemClass || !characterItemManager) return;
  // If Wardrobe refuses, the drawing and the tick stay as they are.
  if (!Wardrobe::TakeOff(Head(), *itemClass, replaced)) return;
  characterItemManager->UnAssignItem(*itemClass);
  Show(selectedCheckMark, false);
}

const MethodTable* ItemIconScript::Methods() const {
  // The strings are separate from the C++ names: renaming a method does not change the name it is
  // registered under.
  static const MethodTable table = MethodTable()
                                       .Add("SelectItem", &ItemIconScript::SelectItem)
                                       .Add("ClearScratch", &ItemIconScript::ClearScratch)
                                       .Add("StartClearing", &ItemIconScript::StartClearing);
  return &table;
}

void ItemIconScript::RemapReferences(const CloneMap& map) {
  map.RemapAll(iconSprite, selectedCheckMark, scratchImage, eraserButton, videoIcon, characterItemManager,
               itemManager, storeManager, itemSelectionManager);
}

void PlaceAllItems(Scene& scene, ItemManager& items, CharacterItemManagerBase& head, GameObject& container,
                   const GameObject& iconTemplate, Random& random) {
  for (const auto& child : container.children()) {
    // ItemIcons skips inactive children, so the old icons drop out at once, whenever Destroy
    // actually removes them.
    child->SetActive(false);
    scene.engine().Destroy(*child);
  }
  for (const Wardrobe::GridIcon& planned : Wardrobe::PlanGrid(head.myName, items.ItemsOf(head.myName), random)) {
    GameObject& made = scene.Instantiate(iconTemplate, &container);
    RectTransform::Of(made).SetAnchoredPosition(planned.position);
    if (ItemIconScript* icon = made.GetComponent<ItemIconScript>()) {
      // The store, the selection screen and the unlimited switch are not set here; SpawnPlayer
      // fills them in after the grid is built.
      icon->itemManager = items;
      icon->SetItemIcon(*planned.item, head, planned.offersVideo);
    }
  }
}

}  // namespace qm

/*
 * Drives the head and follower cards of the shop lists, turning what DataStorage holds as owned
 * and selected into buttons, texts, flips and size. Awake fills in names and prices, and OnEnable
 * reads ownership again each time a card is enabled. Purchase asks the ItemSelectionManager to
 * make the sale, then goes through Select, which saves the choice and calls UnSelect on the other
 * cards of the screen's list. The isPurchased flag ties these steps together: ShowOwned or
 * Purchase sets it, and UnSelect does nothing without it.
 */
#include "menus/shop/SelectionCards.h"

#include "core/DataStorage.h"
#include "core/NameTables.h"
#include "core/PluginManager.h"
#include "economy/GameOverHandOff.h"
#include "economy/StoreProducts.h"
#include "menus/shop/ItemSelectionManager.h"
#include "menus/shop/StoreManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/localisation/Localization.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "round/head/FollowerController.h"
#include "round/head/PlayerControllerBase.h"

namespace qm {
namespace {

void Write(Ref<Text>& text, const std::string& value) {
  if (text) text->text = value;
}

void Show(const Ref<Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Fire(Ref<Animator>& animator, const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}

// Grows only from scale 1, so selecting a selected card again leaves it at 1.075 instead of
// compounding to about 1.156. UnSelect resets the scale to 1, which lets the next selection grow
// it.
void Grow(Transform& card) {
  if (card.localScale == Vec3(1.0f)) card.localScale *= CharacterCardScript::kSelectedGrowth;
}

std::string Translated(const Component& component, std::string_view phrase) {
  return component.engine().System<Localization>().Translate(phrase);
}

// Shows a card as owned: the select button instead of the buy button, flipped to its front.
template <typename Card>
void ShowOwned(Card& card) {
  // Copies ownership from storage into the card, so that a later UnSelect may swap its buttons and
  // a later Purchase returns early.
  card.isPurchased = true;
  Write(card.flipToText, Translated(card, "Item Selection/Flip to select"));
  Show(card.buyButton, false);
  Show(card.selectButton, true);
  Fire(card.animator, "flip_front");
}

}  // namespace

void CharacterCardScript::Awake() {
  Write(characterNameText, Translated(*this, "Character Names/" + EnumName(characterName)));
  // Replaces whatever price the card held; Purchase later hands this same number to the screen.
  price = StoreProducts::GetCharacterPrice(characterName);
  Write(priceText, std::to_string(price));
  if (speedFillImage) speedFillImage->SetFillAmount(speedParameter);
  if (healthFillImage) healthFillImage->SetFillAmount(healthParameter);
  if (characterImage) characterImage->sprite = characterSprite;
}

void CharacterCardScript::OnEnable() {
  const bool jump = ItemSelectionHandOff::showLastAvailableCharacter;
  // At most one head is on offer: its card shows its front even while unowned, so the buy side
  // faces the player.
  const bool offered = jump && ItemSelectionHandOff::lastAvailableCharacter == characterName;
  if (DataStorage::IsCharacterPurchased(characterName)) {
    ShowOwned(*this);
  } else {
    Show(buyButton, true);
    Show(selectButton, false);
    Write(flipToText, Translated(*this, "Item Selection/Flip to buy"));
    Fire(animator, offered ? "flip_front" : "flip_back");
  }
  // Comes after the ownership branch, because ShowOwned has just shown the select button and
  // Select must hide it again. Passing false keeps the head from being respawned and the list from
  // closing while it opens.
  if (DataStorage::LoadSelectedCharacter() == static_cast<int>(characterName)) {
    Select(false);
    // With an offer pending the selected card leaves the scroll position alone; otherwise the list
    // could end on it instead of on the offered card, depending on which was enabled last.
    if (!jump && itemSelectionManager) itemSelectionManager->SetScrollViewPosition(horizontalPosition);
  }
  if (offered) {
    if (itemSelectionManager) itemSelectionManager->SetScrollViewPosition(horizontalPosition);
    Fire(animator, "flip_front");
  }
}

void CharacterCardScript::Select(bool needToSpawn) {
  if (!isPurchased && !DataStorage::IsCharacterPurchased(characterName)) return;  // only an owned head flies
  // Saved before SpawnPlayer, which is not told which head was chosen.
  DataStorage::SaveSelectedCharacter(characterName);
  ItemSelectionManager* screen = itemSelectionManager.get();
  if (needToSpawn && screen) {
    screen->SpawnPlayer(true);
    if (screen->characterSelectionList) screen->characterSelectionList->SetActive(false);
  }
  if (screen)
    for (Ref<CharacterCardScript>& other : screen->characterCards)
      if (other && other.get() != this) other->UnSelect();
  Show(selectButton, false);
  Show(selectedText, true);
  Grow(transform());
}

void CharacterCardScript::FlipFront() { Fire(animator, "flip_front"); }

void CharacterCardScript::UnSelect() {
  // An unowned card keeps its buy button; without this check it would gain a select button too.
  if (!isPurchased) return;
  Show(selectedText, false);
  Show(selectButton, true);
  transform().localScale = Vec3(1.0f);
}

void CharacterCardScript::Purchase() {
  ItemSelectionManager* screen = itemSelectionManager.get();
  if (!screen || isPurchased) return;
  // A refused purchase leaves the card as it was, still for sale.
  if (!screen->PurchaseCharacter(characterName, price)) return;
  Show(buyButton, false);
  // Set before Select, whose ownership check then passes on the flag alone.
  isPurchased = true;
  Select(true);
  if (screen->storeManager) screen->storeManager->UpdateCurrencyBalances(CurrencyName::BrindleCoin);
}

const MethodTable* CharacterCardScript::Methods() const {
  // Built on the first call and shared by all head cards. SelectCard stands in for Select, which
  // needs an argument.
  static const MethodTable table = MethodTable()
                                       .Add("Purchase", &CharacterCardScript::Purchase)
                                       .Add("UnSelect", &CharacterCardScript::UnSelect)
                                       .Add("SelectCard", &CharacterCardScript::SelectCard)
                                       .Add("FlipFront", &CharacterCardScript::FlipFront);
  return &table;
}

void CharacterCardScript::RemapReferences(const CloneMap& map) {
  // Lists every Ref of the class; a newly added one belongs here too, or a cloned card's copy of
  // it is not remapped.
  map.RemapAll(characterNameText, flipToText, priceText, speedFillImage, healthFillImage, characterImage, buyButton,
               selectButton, selectedText, animator, itemSelectionManager);
}

void FollowerCardScript::Awake() {
  Write(followerNameText, Translated(*this, "Item Selection/Follower Names/" + GetFollowerName(followerName)));
  Write(followerDescriptionText,
        FollowerController::GetFollowerDescription(followerName, engine().System<Localization>()));
  price = StoreProducts::GetFollowerPrice(followerName);
  Write(priceText, std::to_string(price));
}

void FollowerCardScript::OnEnable() {
  if (DataStorage::IsFollowerPurchased(followerName)) {
    ShowOwned(*this);
  } else {
    Show(buyButton, true);
    Show(selectButton, false);
    Write(flipToText, Translated(*this, "Item Selection/Flip to buy"));
    Fire(animator, "flip_back");
  }
  // Works as on the head cards, but no offer competes for the scroll position, so the selected
  // follower's card sets it whenever it is enabled.
  if (DataStorage::LoadSelectedFollower() == static_cast<int>(followerName)) {
    Select(false);
    if (itemSelectionManager) itemSelectionManager->SetFollowerScrollViewPosition(horizontalPosition);
  }
}

void FollowerCardScript::Select(bool needToSpawn) {
  if (!isPurchased && !DataStorage::IsFollowerPurchased(followerName)) return;
  DataStorage::SaveSelectedFollower(followerName);
  ItemSelectionManager* screen = itemSelectionManager.get();
  // Only a player's choice reaches the screen; the Select(false) from OnEnable just restores the
  // card's look. Unlike a head card, this one does not close its list itself.
  if (needToSpawn && screen) screen->SaveSelectedFollower(followerName);
  if (screen)
    for (Ref<FollowerCardScript>& other : screen->followerCards)
      if (other && other.get() != this) other->UnSelect();
  Show(selectButton, false);
  Show(selectedText, true);
  Grow(transform());
}

void FollowerCardScript::FlipFront() { Fire(animator, "flip_front"); }

void FollowerCardScript::UnSelect() {
  if (!isPurchased) return;
  Show(selectedText, false);
  Show(selectButton, true);
  transform().localScale = Vec3(1.0f);
}

void FollowerCardScript::Purchase() {
  ItemSelectionManager* screen = itemSelectionManager.get();
  if (!screen || isPurchased) return;
  if (!screen->PurchaseFollower(followerName, price)) return;
  Show(buyButton, false);
  isPurchased = true;
  Select(true);
  if (screen->storeManager) screen->storeManager->UpdateCurrencyBalances(CurrencyName::BrindleCoin);
  // Reached only after a successful purchase, so selecting an already owned Cool follower does not
  // trigger the unlock.
  if (followerName == FollowerNames::Cool && PluginManager::socialPlugin) PluginManager::socialPlugin->UnlockBeCool();
}

const MethodTable* FollowerCardScript::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("Purchase", &FollowerCardScript::Purchase)
                                       .Add("UnSelect", &FollowerCardScript::UnSelect)
                                       .Add("SelectCard", &FollowerCardScript::SelectCard)
                                       .Add("FlipFront", &FollowerCardScript::FlipFront);
  return &table;
}

void FollowerCardScript::RemapReferences(const CloneMap& map) {
  map.RemapAll(followerNameText, followerDescriptionText, flipToText, priceText, followerImage, buyButton,
               selectButton, selectedText, animator, itemSelectionManager);
}

}  // namespace qm

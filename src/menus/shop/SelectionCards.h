// The cards of the item selection screen's two lists: one per head (CharacterCardScript)
// and one per follower (FollowerCardScript). A card shows its price and a buy button until
// the player owns it, then a select button; the selected card reads "Selected" and stands
// a little larger. Each card flips to its front (owned, or just affordable) or its back.
#pragma once

#include <string>

#include "core/Enumerations.h"
#include "platform/engine/Component.h"

namespace qm {

class Animator;
class Button;
class Image;
class ItemSelectionManager;
class Text;

class CharacterCardScript : public ComponentOf<CharacterCardScript> {
 public:
  static constexpr float kSelectedGrowth = 1.075f;

  CharacterNames characterName = CharacterNames::Alien;
  Ref<Text> characterNameText;
  Ref<Text> flipToText;
  bool isPurchased = false;
  int price = 0;
  Ref<Text> priceText;
  float speedParameter = 0.5f;
  Ref<Image> speedFillImage;
  float healthParameter = 0.5f;
  Ref<Image> healthFillImage;
  std::string characterSprite;
  Ref<Image> characterImage;
  Ref<Button> buyButton;
  Ref<Button> selectButton;
  Ref<GameObject> selectedText;
  Ref<Animator> animator;
  Ref<ItemSelectionManager> itemSelectionManager;
  float horizontalPosition = 0.0f;

  void Select(bool needToSpawn);
  void SelectCard() { Select(true); }  // the select button
  void FlipFront();                     // a tap on the card's back
  void Purchase();
  void UnSelect();

  void Awake() override;
  void OnEnable() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;
};

class FollowerCardScript : public ComponentOf<FollowerCardScript> {
 public:
  FollowerNames followerName = FollowerNames::Alien;
  Ref<Text> followerNameText;
  Ref<Text> followerDescriptionText;
  Ref<Text> flipToText;
  bool isPurchased = false;
  int price = 0;
  Ref<Text> priceText;
  Ref<Image> followerImage;
  Ref<Button> buyButton;
  Ref<Button> selectButton;
  Ref<GameObject> selectedText;
  Ref<Animator> animator;
  Ref<ItemSelectionManager> itemSelectionManager;
  float horizontalPosition = 0.0f;

  void Select(bool needToSpawn);
  void SelectCard() { Select(true); }  // the select button
  void FlipFront();                     // a tap on the card's back
  void Purchase();
  void UnSelect();

  void Awake() override;
  void OnEnable() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace qm

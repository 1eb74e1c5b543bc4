// SpinnerSlotItem: one prize slot on the spinner's strip. It draws its prize when it is made
// (from the run's generator) and shows that prize's picture.
#pragma once

#include <string>
#include <vector>

#include "economy/spinner/LootItemsClass.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

class Image;
class RectTransform;

class SpinnerSlotItem : public ComponentOf<SpinnerSlotItem> {
 public:
  std::vector<LootItemsClass> lootItems;
  int lootTypeCount = 1;
  Ref<RectTransform> rect;
  Ref<Image> image;
  std::string eraserSprite;
  std::string scoreSprite;
  std::string ticketSprite;
  std::string characterItemsSprite;
  std::string nullSprite;

  // The slot's prize: its first loot record.
  const LootItemsClass& Prize() const { return lootItems.front(); }
  // Puts a chosen prize in the slot (tests, and the strip when it is laid out by hand).
  void SetPrize(const LootItemsClass& prize);
  const std::string& SpriteFor(LootItemType type) const;

  void Awake() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void ShowPicture();
};

}  // namespace qm

/*
 * Fills a slot with loot records and sets its picture from the first, whether they were drawn on
 * waking or set by hand.
 */
#include "menus/spinner/SpinnerSlotItem.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"

namespace qm {

void SpinnerSlotItem::Awake() {
  lootItems.clear();
  for (int i = 0; i < lootTypeCount; ++i) lootItems.emplace_back(random());
  // Prize() takes front(), which is undefined on an empty list, so a lootTypeCount of 0 or less
  // still leaves one record.
  if (lootItems.empty()) lootItems.emplace_back(LootItemType::Null, 1);
  ShowPicture();
}

void SpinnerSlotItem::SetPrize(const LootItemsClass& prize) {
  lootItems.assign(1, prize);
  ShowPicture();
}

const std::string& SpinnerSlotItem::SpriteFor(LootItemType type) const {
  switch (type) {
    case LootItemType::Eraser: return eraserSprite;
    case LootItemType::Score: return scoreSprite;
    case LootItemType::Ticket: return ticketSprite;
    case LootItemType::CharacterItems: return characterItemsSprite;
    case LootItemType::Null: break;
  }
  // Null and values outside the enum end here.
  return nullSprite;
}

void SpinnerSlotItem::ShowPicture() {
  if (Image* picture = image.get()) picture->sprite = SpriteFor(Prize().lootType);
}

void SpinnerSlotItem::RemapReferences(const CloneMap& map) { map.RemapAll(rect, image); }

}  // namespace qm

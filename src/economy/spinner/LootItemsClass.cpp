// LootItemsClass: the draw.
#include "economy/spinner/LootItemsClass.h"

#include "platform/base/Random.h"

namespace qm {

LootItemsClass::LootItemsClass(Random& random) {
  const float r = random.Range(0.0f, 1.0f);
  if (r < kNullBelow) {
    lootType = LootItemType::Null;
    lootValue = 1;
  } else if (r < kSmallScoreBelow) {
    lootType = LootItemType::Score;
    lootValue = random.Range(500, 2400);
  } else if (r < kEraserBelow) {
    lootType = LootItemType::Eraser;
    lootValue = random.Range(5, 25);
  } else {
    lootType = LootItemType::Score;
    lootValue = random.Range(1000, 4500);
  }
}

}  // namespace qm

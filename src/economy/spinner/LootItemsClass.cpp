// LootItemsClass: the draw.
#include "economy/spinner/LootItemsClass.h"

#include "platform/base/Random.h"

namespace qm {

LootItemsClass::LootItemsClass(Random& random, const SpinnerPrizeTable& prizes) {
  const float r = random.Range(0.0f, 1.0f);
  // The limits are cumulative and tested in rising order. With the default table, 0.3 is past 0.25
  // and below 0.35, a small coin prize, while 0.6 itself is a large one. The Null branch takes no
  // second draw.
  if (r < prizes.nullBelow) {
    lootType = LootItemType::Null;
    lootValue = prizes.nullValue;
  } else if (r < prizes.smallScoreBelow) {
    lootType = LootItemType::Score;
    lootValue = random.Range(prizes.smallScoreMin, prizes.smallScoreMax);
  } else if (r < prizes.eraserBelow) {
    lootType = LootItemType::Eraser;
    lootValue = random.Range(prizes.eraserMin, prizes.eraserMax);
  } else {
    lootType = LootItemType::Score;
    lootValue = random.Range(prizes.largeScoreMin, prizes.largeScoreMax);
  }
}

}  // namespace qm

// LootItemsClass: one random loot entry, a type and an amount. Each spinner slot draws
// one when it starts, by the odds and amounts of the spinner's prize table.
#pragma once

#include "core/Enumerations.h"
#include "economy/spinner/SpinnerPrizeTable.h"

namespace qm {

class Random;

class LootItemsClass {
 public:
  LootItemType lootType = LootItemType::Null;
  int lootValue = 1;

  // Draws the entry from the run's generator: two draws, the kind then the amount.
  explicit LootItemsClass(Random& random, const SpinnerPrizeTable& prizes = SpinnerPrizeTable::Game());
  LootItemsClass(LootItemType type, int value) : lootType(type), lootValue(value) {}
};

}  // namespace qm

// LootItemsClass: one random loot entry, a type and an amount. Each spinner slot draws
// one when it starts: nothing a quarter of the time, otherwise coins or erasers.
#pragma once

#include "core/Enumerations.h"

namespace qm {

class Random;

class LootItemsClass {
 public:
  static constexpr float kNullBelow = 0.25f;
  static constexpr float kSmallScoreBelow = 0.35f;
  static constexpr float kEraserBelow = 0.6f;

  LootItemType lootType = LootItemType::Null;
  int lootValue = 1;

  // Draws the entry from the run's generator.
  explicit LootItemsClass(Random& random);
  LootItemsClass(LootItemType type, int value) : lootType(type), lootValue(value) {}
};

}  // namespace qm

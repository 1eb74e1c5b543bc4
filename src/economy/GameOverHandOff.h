// What the results panel tells the item selection screen: the head to present when that
// screen opens (the one just unlocked, or the next one to save up for).
#pragma once

#include "core/Enumerations.h"

namespace qm {

struct ItemSelectionHandOff {
  static inline CharacterNames lastAvailableCharacter = CharacterNames::Alien;
  static inline bool showLastAvailableCharacter = false;
};

}  // namespace qm

// The names that saved keys are built from. Two tables exist for heads: the enumerator
// names (item and video keys) and the purchase names (ownership keys), which differ for
// Cezar, whose ownership key has always been spelt "Caezar".
#pragma once

#include <string>

#include "core/Enumerations.h"

namespace qm {

// Enumerator names; a value outside the list gives its decimal number.
std::string EnumName(CharacterNames character);
std::string EnumName(CurrencyName currency);
// "Soldior", "Assult", ..., "Cloud03": an enemy kind as the game's data spells it.
std::string EnumName(EnemyTypes kind);

// Purchase name of a head ("Caezar" for Cezar); "N/A" outside the nine heads.
std::string GetCharacterName(CharacterNames character);
// Follower name; "N/A" outside the ten followers.
std::string GetFollowerName(FollowerNames follower);

}  // namespace qm

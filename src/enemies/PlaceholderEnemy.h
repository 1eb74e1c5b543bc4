// PlaceholderEnemy: the stand-in for an enemy kind whose own behaviour is not in the game
// yet. It is a plain enemy: it is created, counted, turned and removed by the level
// manager exactly like the real kinds, and does nothing else.
#pragma once

#include <memory>
#include <string>

#include "core/Enumerations.h"
#include "round/EnemyAIBase.h"

namespace qm {

class PlaceholderEnemy : public ComponentOf<PlaceholderEnemy, EnemyAIBase> {};

// The template of one kind: tagged "Enemy" (the trees and clouds find their victims by
// the tag), a dot to see it by, and the placeholder component holding the kind.
std::unique_ptr<GameObject> MakePlaceholderEnemyTemplate(EnemyTypes kind);

// "Soldior", "Assult", ..., "Cloud03": the kind's name as the game's data spells it.
std::string EnemyTypeName(EnemyTypes kind);

}  // namespace qm

// HazardScoring: what the hazards share when they score: the points for an enemy they
// kill, the floating "+points" text over the spot, and the run report's tallies of what
// the hazards did (boxes opened, strikes, soldiers eaten).
#pragma once

#include <string_view>

#include "core/Enumerations.h"
#include "platform/base/Math.h"

namespace qm {

class Engine;
class EnemyAIBase;
class GameManager;
class GameObject;
class ISocialPlugin;
class LevelManager;
struct ScoringDef;

// The round's point values (scoring.json), or the built-in ones for an enemy without a round.
const ScoringDef& ScoringOf(const GameManager* round);

// Points for a kind killed by lightning (every ground kind) or eaten by a cannibal tree
// (only the soldier, the assault soldier and the sniper); 0 when the kind is spared.
int ThunderKillPoints(const ScoringDef& points, EnemyTypes kind);
int TreeKillPoints(const ScoringDef& points, EnemyTypes kind);

// A copy of the round's "+points" template under its world canvas, at `at`.
void FloatingScoreText(GameManager& round, const Vec3& at, int points);

// The round's kill bookkeeping shared by lightning and trees: the kill count, the score
// and the three kill achievements.
void CountKill(GameManager& round, int points);

// The social service, or null when the build has none.
ISocialPlugin* Social();

// The enemy component of a contact's object or of the nearest parent that has one.
EnemyAIBase* EnemyOf(GameObject& object);

// The level manager an enemy belongs to: its round's, or the scene's when it has no round.
LevelManager* LevelManagerOf(const EnemyAIBase& enemy);

// Adds one to a counter of the run report (0 when it was not there yet).
void CountInReport(Engine& engine, std::string_view key);

}  // namespace qm

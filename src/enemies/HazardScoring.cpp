// HazardScoring: kill points, floating texts and report tallies.
#include "enemies/HazardScoring.h"

#include <string>

#include "core/PluginManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/standins/RunReport.h"
#include "platform/ui/widgets/Text.h"
#include "round/EnemyAIBase.h"
#include "round/GameManager.h"
#include "round/LevelManager.h"

namespace qm {
namespace {

// Turns what a hazard did into points, bookkeeping and a floating text. A caller gets the point
// values from ScoringOf, looks up the victim's kind in one of the two kill tables and takes 0 as
// "spared"; CountKill then books the points and FloatingScoreText shows them. The other helpers
// lead from a touched object to its enemy, from an enemy to its level manager, and keep counters
// in the run report.
constexpr float kScoreTextLife = 1.2f;  // its pop animation hides it after 1 s

}  // namespace

const ScoringDef& ScoringOf(const GameManager* round) {
  // Static, because the function returns a reference that must outlive the call.
  static const ScoringDef builtIn;
  return round ? round->score.points() : builtIn;
}

int ThunderKillPoints(const ScoringDef& points, EnemyTypes kind) {
  switch (kind) {
    case EnemyTypes::Soldior: return points.soldierKillPoint;
    case EnemyTypes::Assult: return points.assultKillPoint;
    case EnemyTypes::Sniper: return points.sniperKillPoint;
    case EnemyTypes::Big: return points.bigKillPoint;
    case EnemyTypes::Robot: return points.robotKillPoint;
    default: return 0;
  }
}

int TreeKillPoints(const ScoringDef& points, EnemyTypes kind) {
  switch (kind) {
    case EnemyTypes::Soldior:
    case EnemyTypes::Assult:
    case EnemyTypes::Sniper: return ThunderKillPoints(points, kind);
    default: return 0;
  }
}

void FloatingScoreText(GameManager& round, const Vec3& at, int points) {
  const Text* original = round.score.bonusScoreText().get();
  // Without a template text the points are just not shown; booking them is CountKill's job, so the
  // score does not depend on this.
  if (!original) return;
  Scene& scene = round.scene();
  GameObject& copy = scene.Instantiate(original->gameObject(), at, IdentityRotation(), round.score.worldCanvas().get());
  if (Text* text = copy.GetComponent<Text>()) text->text = "+" + std::to_string(points);
  round.engine().Destroy(copy, kScoreTextLife);
}

void CountKill(GameManager& round, int points) {
  round.score.enemiesKilled += 1;
  round.AddScore(points);
  if (ISocialPlugin* social = Social()) {
    social->UnlockFirstKill();
    social->IncrementUltimateKiller();
    social->IncrementProKiller();
  }
}

ISocialPlugin* Social() { return PluginManager::socialPlugin.get(); }

EnemyAIBase* EnemyOf(GameObject& object) {
  // Starts at the object itself and climbs, so a collider on a child still leads to its enemy.
  for (GameObject* at = &object; at; at = at->parent())
    if (EnemyAIBase* enemy = at->GetComponent<EnemyAIBase>()) return enemy;
  return nullptr;
}

LevelManager* LevelManagerOf(const EnemyAIBase& enemy) {
  if (const GameManager* round = enemy.gameManager.get())
    if (LevelManager* levels = round->levelManager.get()) return levels;
  return enemy.scene().FindObjectOfType<LevelManager>();
}

void CountInReport(Engine& engine, std::string_view key) {
  RunReport& report = engine.System<RunReport>();
  int64_t count = 0;
  // A missing key or a value that is not an int64_t counts as 0, so the first call stores 1.
  if (const RunReport::Value* value = report.Get(key))
    if (const auto* number = std::get_if<int64_t>(value)) count = *number;
  report.Set(key, RunReport::Value(count + 1));
}

}  // namespace qm

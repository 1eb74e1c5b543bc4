/*
 * Gathers pointers into the level's enemy table, picks one at random and lowers its stock. The
 * candidates stay until Reset, so the entries they point to must outlive them; Retire takes over
 * that storage when a level is replaced.
 */
#include "round/level/EnemyDraw.h"

#include <algorithm>
#include <functional>

#include "platform/base/Random.h"

namespace qm {

void EnemyDraw::Collect(std::vector<LeveledEnemyClass>& table) {
  // The search starts from the priority left by earlier requests, so until Reset it can rise but
  // not fall.
  for (const LeveledEnemyClass& entry : table)
    if (entry.enemyMax > 0) proirety = std::max(proirety, entry.spawnPriority);
  for (LeveledEnemyClass& entry : table)
    if (entry.spawnPriority == proirety && entry.enemyMax > 0) currentEnemeies.push_back(&entry);
}

LeveledEnemyClass& EnemyDraw::Draw(Random& random) {
  // Needs at least one candidate, as the drawn index is used unchecked.
  randomChance = random.Range(0, static_cast<int>(currentEnemeies.size()));
  LeveledEnemyClass& drawn = *currentEnemeies[static_cast<size_t>(randomChance)];
  for (LeveledEnemyClass* candidate : currentEnemeies)
    if (candidate->useOnce || candidate == &drawn) candidate->enemyMax -= 1;
  return drawn;
}

void EnemyDraw::Reset() {
  currentEnemeies.clear();
  proirety = 0;
  enemy.reset();
}

void EnemyDraw::Retire(LevelClass& played) {
  if (!played.enemies) return;
  const LeveledEnemyClass* first = played.enemies->data();
  const LeveledEnemyClass* last = first + played.enemies->size();
  // std::less orders pointers from different arrays too, which a plain comparison does not
  // promise.
  const std::less<const LeveledEnemyClass*> before;
  const bool held = std::any_of(currentEnemeies.begin(), currentEnemeies.end(), [&](const LeveledEnemyClass* entry) {
    return !before(entry, first) && before(entry, last);
  });
  // A moved vector keeps its elements where they are, so the held entries stay valid.
  if (held) retiredTables_.push_back(std::move(*played.enemies));
}

}  // namespace qm

/*
 * Copies the star template to a random spot and hands the copy's StarManager its round, number and
 * arrow. Star and starRemoved carry the state between calls. Spawn overwrites Star without
 * destroying the previous one, so Remove or Destroy has to come first.
 */
#include "round/stars/StarSequence.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "round/GameManager.h"
#include "round/stars/StarManager.h"

namespace qm {
namespace {

// The field a star may stand on.
constexpr float kStarMinX = -8.5f;
constexpr float kStarMaxX = 9.0f;
constexpr float kStarMinY = 2.5f;
constexpr float kStarMaxY = 11.1f;

}  // namespace

void StarSequence::RemapReferences(const CloneMap& map) { map.RemapAll(wiring_.starPrefab, wiring_.pointIndicator); }

void StarSequence::Spawn(Scene& scene, Random& random, const Ref<GameManager>& round, int starCount) {
  if (!wiring_.starPrefab) {
    Log::Error("level manager: no star template; the level cannot be finished");
    return;
  }
  // Drawn in its own statement because C++ leaves the order of argument evaluation open; two draws
  // inside one call could swap.
  const float x = random.Range(kStarMinX, kStarMaxX);
  const Vec3 at(x, random.Range(kStarMinY, kStarMaxY), 0.0f);
  GameObject& star = scene.Instantiate(*wiring_.starPrefab, at, IdentityRotation());
  Star = star;
  StarManager* manager = star.GetComponentInChildren<StarManager>(true);
  if (!manager) {
    Log::Error("level manager: the star template has no StarManager");
    return;
  }
  manager->gameManager = round;
  // The new star counts itself: with 5 stars and 2 removed it shows 3.
  manager->SetIndex(starCount - starRemoved);
  manager->pointOffScreenIndicator = wiring_.pointIndicator;
}

void StarSequence::Remove(Engine& engine) {
  starRemoved += 1;
  Destroy(engine);
}

// Leaves starRemoved alone, so a star can be cleared without counting as collected.
void StarSequence::Destroy(Engine& engine) const {
  if (Star) engine.Destroy(*Star);
}

}  // namespace qm

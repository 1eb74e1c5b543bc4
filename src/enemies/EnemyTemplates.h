// EnemyTemplates: the templates of the five ground enemy kinds and of their projectiles,
// built from assets/enemies/*.json, the enemy animator controllers and the game's sprites
// and sounds.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "core/Enumerations.h"
#include "enemies/EnemyTunables.h"
#include "platform/engine/GameObject.h"

namespace qm {

class Scene;

// Registers the ground enemies' templates with the scene and puts them into their kinds'
// slots (Soldior, Assult, Sniper, Big, Robot) of `enemyPrefabs`, which must already hold
// a slot for every kind; the other slots are left as they are.
void BuildGroundEnemyTemplates(Scene& scene, std::vector<Ref<GameObject>>& enemyPrefabs,
                               const std::filesystem::path& tunablesFolder = EnemyAssetsFolder());

// One kind's template (registered with the scene, with its projectile templates).
GameObject& BuildGroundEnemyTemplate(Scene& scene, EnemyTypes kind, const EnemyTunables& tunables);

// The projectile templates on their own, registered with the scene.
GameObject& BuildBulletTemplate(Scene& scene, const char* tag, float speed, float scale);
GameObject& BuildBombTemplate(Scene& scene);
GameObject& BuildMissileTemplate(Scene& scene, const EnemyTunables& tunables);

}  // namespace qm

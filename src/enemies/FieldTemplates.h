// FieldTemplates: the templates of the kinds beyond the ground soldiers: the aircraft with
// its rockets and mystery box, the cannibal and vacuum trees with their zones, the wind,
// and the three thunder clouds. Built from assets/enemies/*.json, the animator controllers
// of assets/animators and the game's sprites and sounds.
#pragma once

#include <filesystem>
#include <vector>

#include "core/Enumerations.h"
#include "enemies/EnemyTunables.h"
#include "platform/engine/GameObject.h"

namespace qm {

class Scene;

// Registers the templates with the scene and puts them into their kinds' slots
// (CanibalTree, VacuumTree, AirPlane, wind, Cloud01..Cloud03) of `enemyPrefabs`.
void BuildFieldEnemyTemplates(Scene& scene, std::vector<Ref<GameObject>>& enemyPrefabs,
                              const std::filesystem::path& tunablesFolder = EnemyAssetsFolder());

// One kind's template on its own (registered with the scene).
GameObject& BuildFieldEnemyTemplate(Scene& scene, EnemyTypes kind,
                                    const std::filesystem::path& tunablesFolder = EnemyAssetsFolder());
GameObject& BuildMysteryBoxTemplate(Scene& scene, const std::filesystem::path& tunablesFolder = EnemyAssetsFolder());

}  // namespace qm

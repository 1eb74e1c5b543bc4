// PlaceholderEnemy: the plain enemy templates.
#include "enemies/PlaceholderEnemy.h"

#include <array>

#include "platform/render/SpriteRenderer.h"

namespace qm {

// Names the enemy kinds and builds a bare template for any of them, which carries its kind's name,
// tag and number but no behaviour of its own. The name comes from a table indexed by the kind's
// numeric value, so the table must keep the order of the enumeration; a value past its end gets a
// numbered name, 12 becoming "EnemyType12".
std::string EnemyTypeName(EnemyTypes kind) {
  static constexpr std::array<const char*, 12> kNames = {"Soldior",     "Assult",     "Sniper",   "Big",
                                                         "Robot",       "CanibalTree", "VacuumTree", "AirPlane",
                                                         "wind",        "Cloud01",    "Cloud02",  "Cloud03"};
  const auto index = static_cast<size_t>(kind);
  return index < kNames.size() ? kNames[index] : "EnemyType" + std::to_string(index);
}

std::unique_ptr<GameObject> MakePlaceholderEnemyTemplate(EnemyTypes kind) {
  auto enemy = GameObject::CreateTemplate(EnemyTypeName(kind));
  enemy->tag = "Enemy";
  enemy->transform().localScale = Vec3(0.6f, 0.6f, 1.0f);
  SpriteRenderer& dot = enemy->AddComponent<SpriteRenderer>("particle_dot");
  dot.color = Vec4(0.2f, 0.2f, 0.2f, 1.0f);
  dot.sortingOrder = 1;
  enemy->AddComponent<PlaceholderEnemy>().enemyType = kind;
  return enemy;
}

}  // namespace qm

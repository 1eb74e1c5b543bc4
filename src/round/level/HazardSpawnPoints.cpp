/*
 * Keeps the level's free points as lists that shrink with each placement. Refill copies them from
 * the wiring, a draw stores an index, and the matching place call uses that index and erases the
 * point, so each placement needs its own successful draw first.
 */
#include "round/level/HazardSpawnPoints.h"

#include <algorithm>

#include "platform/base/Random.h"

namespace qm {
namespace {

constexpr size_t kCloudPointsUsed = 3;
constexpr size_t kTreePointsUsed = 4;
// Tested before placing: counts 0, 1 and 2 pass, so the third cloud still goes through and a count
// of 3 is refused.
constexpr int kCloudLimit = 2;  // a draw finding more clouds than this in the level is refused
constexpr int kTreeLimit = 3;

std::vector<Ref<GameObject>> FirstPoints(const std::vector<Ref<GameObject>>& points, size_t count) {
  // When fewer points are wired than count asks for, the list holds just those.
  return {points.begin(), points.begin() + static_cast<std::ptrdiff_t>(std::min(points.size(), count))};
}

float PointX(const Ref<GameObject>& point) { return point ? point->transform().localPosition.x : 0.0f; }

}  // namespace

void HazardSpawnPoints::RemapReferences(const CloneMap& map) {
  for (Ref<GameObject>& point : wiring_.cloudSpawnPoints) map.Remap(point);
  for (Ref<GameObject>& point : wiring_.treeSpawnPoints) map.Remap(point);
}

void HazardSpawnPoints::Refill() {
  cloudSpawnInLevel = FirstPoints(wiring_.cloudSpawnPoints, kCloudPointsUsed);
  treeSpawnInLevel = FirstPoints(wiring_.treeSpawnPoints, kTreePointsUsed);
  cloudCount = 0;
  treeCount = 0;
}

bool HazardSpawnPoints::DrawCloudPoint(Random& random) {
  if (cloudCount > kCloudLimit || cloudSpawnInLevel.empty()) return false;
  cloudRange = random.Range(0, static_cast<int>(cloudSpawnInLevel.size()));
  return true;
}

bool HazardSpawnPoints::DrawTreePoint(Random& random) {
  if (treeCount > kTreeLimit || treeSpawnInLevel.empty()) return false;
  treeRange = random.Range(0, static_cast<int>(treeSpawnInLevel.size()));
  return true;
}

void HazardSpawnPoints::PlaceCloud(GameObject& cloud, Random& random) {
  const float x = PointX(cloudSpawnInLevel[static_cast<size_t>(cloudRange)]) + random.Range(-1.5f, 1.5f);
  cloud.transform().SetPosition(Vec3(x, random.Range(8.0f, 11.0f), 0.0f));
  cloudSpawnInLevel.erase(cloudSpawnInLevel.begin() + cloudRange);
  cloudCount += 1;
}

void HazardSpawnPoints::PlaceTree(GameObject& tree, EnemyTypes kind, Random& random) {
  const float x = PointX(treeSpawnInLevel[static_cast<size_t>(treeRange)]) + random.Range(-1.0f, 1.0f);
  Vec3 at(x, random.Range(-1.7f, -1.4f), 0.0f);
  treeSpawnInLevel.erase(treeSpawnInLevel.begin() + treeRange);
  treeCount += 1;
  // The height range of -1.7 to -1.4 becomes -0.5 to -0.2.
  if (kind == EnemyTypes::VacuumTree) at.y += 1.2f;  // it stands on its own mound
  tree.transform().SetPosition(at);
  // The side is judged after the random offset: a plot at 0.5 shifted by -0.8 stands at -0.3 and
  // is not mirrored.
  if (at.x > 0.0f) tree.transform().localScale.x = -tree.transform().localScale.x;  // faces the middle
}

}  // namespace qm

// AutopilotHazards: reading the field for dangers and boxes.
#include "autopilot/AutopilotHazards.h"

#include <algorithm>
#include <cmath>

#include "autopilot/AutopilotPlanner.h"
#include "enemies/clouds/CloudAIBase.h"
#include "enemies/loot/LootScript.h"
#include "enemies/trees/TreeEnemyAI.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "round/GameManager.h"
#include "round/head/PlayerControllerBase.h"
#include "round/LevelManager.h"

namespace qm {
namespace {

// Turns the level's living trees and clouds into a list of circles and columns to keep out of. The
// list is rebuilt when the game clock has moved, and the box search, the point test and the
// planner's zones all read it, so they agree within a frame. Clouds also need a memory of when
// each last struck, which passes from one rebuild to the next. Raising the goal for a head without
// hearts works apart from the list.
Vec2 Flat(const Vec3& v) { return Vec2(v.x, v.y); }

// A circle collider is preferred; a box counts by half its longer side, so 2 by 3 at scale 1 gives
// 1.5. The absolute value keeps a mirrored object's radius positive.
float RadiusOf(const GameObject& zone) {
  const float scale = std::fabs(zone.transform().lossyScale().x);
  if (const auto* circle = zone.GetComponent<CircleCollider2D>()) return circle->radius * scale;
  if (const auto* box = zone.GetComponent<BoxCollider2D>()) return 0.5f * std::max(box->size.x, box->size.y) * scale;
  return 1.0f;
}

// A box 3 wide at scale -0.5 gives 0.75.
float HalfWidthOf(const GameObject& zone) {
  const auto* box = zone.GetComponent<BoxCollider2D>();
  return box ? 0.5f * box->size.x * std::fabs(zone.transform().lossyScale().x) : 0.5f;
}

}  // namespace

const std::vector<AutopilotHazards::Danger>& AutopilotHazards::Dangers(const GameManager& round) {
  const double now = round.time().time;
  // The start value of -1 lets the first call build the list. While game time stands still the old
  // list is kept.
  if (now == dangersAt_) return dangers_;  // once a frame
  dangersAt_ = now;
  dangers_.clear();
  AddTreeDangers(round);
  AddCloudDangers(round, now);
  return dangers_;
}

void AutopilotHazards::AddTreeDangers(const GameManager& round) {
  const LevelManager* levels = round.levelManager.get();
  if (!levels) return;
  for (const Ref<EnemyAIBase>& enemy : levels->enemiesInLevel) {
    const EnemyAIBase* tree = enemy.get();
    if (!tree || tree->IsDead()) continue;
    const GameObject& object = tree->gameObject();
    if (dynamic_cast<const TreeCanibalEnemyAI*>(tree)) {
      if (const GameObject* mouth = object.FindChild("Eating Zone"))
        dangers_.push_back({Danger::Shape::Circle, Flat(mouth->transform().position()), RadiusOf(*mouth) + kMouthMargin});
    } else if (const auto* vacuum = dynamic_cast<const TreeVacuumEnemyAIBase*>(tree)) {
      if (const GameObject* mouth = object.FindChild("Eat Zone"))
        dangers_.push_back({Danger::Shape::Circle, Flat(mouth->transform().position()), RadiusOf(*mouth) + kMouthMargin});
      const GameObject* suction = object.FindChild("Vacuum Zone");
      // The suction counts only while the tree is sucking; its mouth above counts at all times.
      if (suction && vacuum->vacuum)
        dangers_.push_back(
            {Danger::Shape::Circle, Flat(suction->transform().position()), RadiusOf(*suction) + kSuctionMargin});
    }
  }
}

// A cloud strikes every thunderTimer seconds from its arrival; a long thunder comes at once
// when armed. The column under it is kept clear around those moments.
void AutopilotHazards::AddCloudDangers(const GameManager& round, double now) {
  const LevelManager* levels = round.levelManager.get();
  if (!levels) return;
  std::vector<CloudWatch>& seen = seen_;
  seen.clear();
  for (const Ref<EnemyAIBase>& enemy : levels->enemiesInLevel) {
    auto* cloud = dynamic_cast<CloudAIBase*>(enemy.get());
    if (!cloud || cloud->IsDead()) continue;
    auto known = std::find_if(clouds_.begin(), clouds_.end(), [&](const CloudWatch& w) { return w.cloud.get() == cloud; });
    CloudWatch watch = known != clouds_.end() ? *known : CloudWatch{Ref<CloudAIBase>(cloud), cloud->thunderCount, now};
    // A changed strike count restarts the clock, so since holds the moment the new strike was
    // noticed.
    if (watch.strikes != cloud->thunderCount) watch = CloudWatch{Ref<CloudAIBase>(cloud), cloud->thunderCount, now};
    // Recorded before the test below can skip the cloud, or quiet clouds would lose their clock
    // each frame.
    seen.push_back(watch);
    const double sinceStrike = now - watch.since;
    // With a timer of 5 s and a last strike at 10 s, 14.3 s leaves 0.7 s, under the 0.8 s warning.
    // An overdue strike goes negative and keeps the column closed.
    const double untilNext = cloud->thunderTimer - sinceStrike;
    // The count check keeps the arrival of a cloud that has not struck yet from passing for a
    // strike.
    const bool striking = watch.strikes > 0 && sinceStrike < kStrikeLength;
    const bool armed = cloud->enemyAnimator && cloud->enemyAnimator->GetInteger("AttackType") == CloudAIBase::kLongThunder;
    const GameObject& object = cloud->gameObject();
    const GameObject* thunder = object.FindChild("Thunder Zone");
    const GameObject* longThunder = object.FindChild("Long Thunder Zone");
    const bool boltOut = (thunder && thunder->activeSelf()) || (longThunder && longThunder->activeSelf());
    if (!(boltOut || striking || armed || untilNext < kStrikeWarning)) continue;
    const float halfWidth = longThunder ? HalfWidthOf(*longThunder) : 1.0f;
    dangers_.push_back({Danger::Shape::Column, Flat(object.transform().position()), halfWidth + kColumnMargin});
  }
  // Swapping keeps this frame's watches, drops clouds that are gone or dead, and reuses both
  // lists' storage.
  clouds_.swap(seen);
}

bool AutopilotHazards::Inside(const Danger& danger, const Vec2& point) {
  if (danger.shape == Danger::Shape::Circle) return glm::length(point - danger.centre) < danger.reach;
  // A column has no lower end: under a cloud at height 9 every height below 9 counts, while a
  // point at 9 or above is outside.
  return std::fabs(point.x - danger.centre.x) < danger.reach && point.y < danger.centre.y;
}

Vec3 AutopilotHazards::Careful(const GameManager& round, const Vec3& goal) {
  const PlayerControllerBase* head = round.playerController.get();
  if (!head || head->HearthsRemained() > 0) return goal;
  // Only ever raises the goal: height 5 becomes 8.5, height 10 stays.
  return Vec3(goal.x, std::max(goal.y, kSafeHeight), goal.z);
}

std::optional<Vec3> AutopilotHazards::BoxToFetch(const GameManager& round, const Vec2& head) {
  // With no heart left no box is fetched, which leaves the goal to Careful.
  if (const PlayerControllerBase* controller = round.playerController.get(); controller && controller->HearthsRemained() <= 0)
    return std::nullopt;
  const std::vector<Danger>& dangers = Dangers(round);
  std::optional<Vec3> nearest;
  for (const auto& root : round.scene().roots()) {
    const LootScript* box = root->GetComponent<LootScript>();
    if (!box || !root->activeInHierarchy() || !box->myCollider || !box->myCollider->enabled()) continue;
    const Vec3 at = root->transform().position();
    const bool clear = std::none_of(dangers.begin(), dangers.end(), [&](const Danger& d) { return Inside(d, Flat(at)); });
    // Distance is measured in the plane, and of two equally near boxes the first one found stays.
    if (clear && (!nearest || glm::length(Flat(at) - head) < glm::length(Flat(*nearest) - head))) nearest = at;
  }
  return nearest;
}

bool AutopilotHazards::Endangers(const GameManager& round, const Vec2& point, const Vec2& goal) {
  const std::vector<Danger>& dangers = Dangers(round);
  return std::any_of(dangers.begin(), dangers.end(), [&](const Danger& danger) {
    // A column counts even when the goal lies in it; only circles are excused.
    return Inside(danger, point) && !(danger.shape == Danger::Shape::Circle && Inside(danger, goal));
  });
}

void AutopilotHazards::AddTo(const GameManager& round, AutopilotPlanner& planner, const Vec2& goal) {
  for (const Danger& danger : Dangers(round)) {
    if (danger.shape == Danger::Shape::Column) {
      // Columns go in wherever the goal is, so a star under a striking cloud has to wait.
      planner.AddColumn(danger.centre.x, danger.reach, danger.centre.y);
    } else if (!Inside(danger, goal)) {
      // A circle around the goal would forbid the very place the head must reach, so only circles
      // that leave the goal free are added.
      planner.AddCircle(danger.centre, danger.reach);
    }
  }
}

}  // namespace qm

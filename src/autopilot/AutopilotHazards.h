// AutopilotHazards: what the autopilot knows of the hazards beyond shots: the trees'
// mouths (and a vacuum tree's suction while it sucks), the column under a thunder cloud
// about to strike, and the mystery boxes worth fetching while nothing threatens. Rockets in
// flight are shots like any other and are dodged with them.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/engine/GameObject.h"

namespace qm {

class AutopilotPlanner;
class CloudAIBase;
class GameManager;
class Scene;

class AutopilotHazards {
 public:
  // Room kept around a tree's mouth and a sucking vacuum tree's suction.
  static constexpr float kMouthMargin = 1.2f;
  static constexpr float kSuctionMargin = 0.6f;
  // Half the width of the column kept clear under a cloud, beyond its bolt.
  static constexpr float kColumnMargin = 1.3f;
  // A strike expected within this many seconds (or one under way) clears its column.
  static constexpr double kStrikeWarning = 0.8;
  static constexpr double kStrikeLength = 1.0;

  // With no heart left one more hit is the end: the head waits high up, where shots from
  // the ground take longest to arrive, until a heart grows back.
  static constexpr float kSafeHeight = 8.5f;

  // The goal as it stands, or raised to the safe height while the head has no heart left.
  static Vec3 Careful(const GameManager& round, const Vec3& goal);
  // A box to fetch before the star, when one is open and clear of every danger.
  std::optional<Vec3> BoxToFetch(const GameManager& round, const Vec2& head);
  // Whether `point` lies in a danger, leaving out a circle that holds `goal` too (the star
  // under a sleeping tree is still worth the risk).
  bool Endangers(const GameManager& round, const Vec2& point, const Vec2& goal);
  // The same dangers as zones for the planner to keep out of; a circle holding `goal` is
  // left out.
  void AddTo(const GameManager& round, AutopilotPlanner& planner, const Vec2& goal);

 private:
  struct Danger {
    enum class Shape { Circle, Column } shape;
    Vec2 centre;
    float reach;  // radius, or the column's half width
  };
  struct CloudWatch {
    Ref<CloudAIBase> cloud;
    int strikes = 0;
    double since = 0.0;  // when it appeared or last struck
  };

  const std::vector<Danger>& Dangers(const GameManager& round);
  void AddTreeDangers(const GameManager& round);
  void AddCloudDangers(const GameManager& round, double now);
  static bool Inside(const Danger& danger, const Vec2& point);

  std::vector<Danger> dangers_;
  std::vector<CloudWatch> clouds_;
  std::vector<CloudWatch> seen_;  // this frame's clouds, kept to spare an allocation
  double dangersAt_ = -1.0;
};

}  // namespace qm

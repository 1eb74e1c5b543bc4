// AutopilotPlanner: chooses the autopilot's touch for this frame by trying every short plan
// a thumb can play (one touch now, maybe another a moment later) against where the head
// and every threat will be over the next second or so, and keeping the cheapest: a hit
// costs far more than being late to the star. Threats are what a player sees: shots in
// flight, a sniper's sight and beam, a soldier's aim, rockets, and zones to keep out of.
// Nothing here allocates once the lists have grown to the busiest field seen.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "platform/base/Math.h"

namespace qm {

class AutopilotPlanner {
 public:
  // The four touches: nothing, the left half, the right half, both halves.
  enum Touch { kNone = 0, kLeft = 1, kRight = 2, kBoth = 3 };

  static constexpr float kStep = 0.12f;  // seconds between the looks ahead
  static constexpr int kSteps = 11;      // the horizon: 1.3 s
  // How long the first touch is held before the second: a tap, or a push.
  static constexpr int kFirstSteps[] = {1, 4};
  static constexpr float kHeadRadius = 0.55f;
  // Cost of running into a threat, and of each second spent in it after.
  static constexpr float kHitCost = 300.0f;
  // Passing closer than this to a threat is paid for by the second, growing as it nears.
  static constexpr float kNearMargin = 0.8f;
  static constexpr float kNearCost = 5.0f;
  static constexpr float kGoalCost = 2.0f;  // per unit of distance per second
  // Touching the goal (a star inflates while the head touches it) each second is worth this.
  static constexpr float kOnGoal = 1.0f;
  static constexpr float kOnGoalReward = 80.0f;

  struct Head {
    Vec2 position{0.0f};
    Vec2 velocity{0.0f};
    float speed = 12.0f;  // sideways, and (times the rise) upwards, while touched
    float rise = 1.0f;
    float gravityScale = 1.0f;  // above the float height
    Vec2 wind{0.0f};            // added to the touch's velocity while in a wind zone
    Touch held = kNone;         // the touch the head reads until a new one reaches it
    float latency = 0.0f;       // seconds until then: a frame
  };

  void Clear() { threats_.clear(); }
  // Something flying: where it is, its velocity and acceleration, how far from its centre it hurts.
  void AddShot(const Vec2& at, const Vec2& velocity, const Vec2& acceleration, float radius, float weight = 1.0f);
  // A line that hurts (or soon will) for the whole horizon: a beam, a sight, an aim.
  void AddLine(const Vec2& from, const Vec2& to, float halfWidth, float weight);
  void AddCircle(const Vec2& centre, float radius, float weight = 1.0f);
  // Everything below `top` within `halfWidth` of x: a cloud's lightning.
  void AddColumn(float x, float halfWidth, float top, float weight = 1.0f);

  // The touch to hold now, flying towards `goal`.
  Touch Choose(const Head& head, const Vec2& goal);
  // How long the plan last chosen spends where a threat hurts (seconds, by kStep).
  float chosenDanger() const { return chosenDanger_; }

 private:
  struct Threat {
    enum class Shape { Shot, Line, Circle, Column } shape;
    Vec2 a;  // position, line start, centre; column: (x, top)
    Vec2 b;  // velocity, line end; column: (half width, 0)
    Vec2 acceleration;
    float reach;  // beyond the head's own radius for shots and lines
    float weight;
  };
  using Path = std::array<Vec2, kSteps>;
  // One plan: the first touch, held for `firstSteps`, then the second to the horizon.
  struct Plan {
    Touch first;
    Touch then;
    int firstSteps;
  };

  // Every touch first and then, for each hold of the first, less the plans that repeat.
  static constexpr size_t kPlans = 4 * 4 * std::size(kFirstSteps) - 4 * (std::size(kFirstSteps) - 1);
  // Every plan, the same each frame, in the order ties are broken.
  static const std::array<Plan, kPlans>& Plans();

  // Every plan's flight at once, frame by frame as the head flies, seen every kStep; the
  // plans side by side so the compiler can fly several in one instruction.
  void FlyAll(const Head& head);
  static float LeastClearance(const Threat& threat, const Vec2& low, const Vec2& high, float t);
  void MarkNearSteps();
  static float Clearance(const Threat& threat, float x, float y, float t);
  float Cost(const Path& path, const Vec2& goal, float& dangerSeconds) const;

  std::vector<Threat> threats_;
  std::array<Path, kPlans> paths_;

  std::vector<uint32_t> nearSteps_;  // per threat: the steps at which it may come near a plan
  float chosenDanger_ = 0.0f;
};

}  // namespace qm

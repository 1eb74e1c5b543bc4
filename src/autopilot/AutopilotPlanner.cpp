// AutopilotPlanner: the head's flight played forward and the threats' paths beside it.
#include "autopilot/AutopilotPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/PhysicsWorld.h"
#include "round/head/PlayerControllerBase.h"

namespace qm {
namespace {

// The head's own flight rules: the planner flies it exactly as the round does.
constexpr float kBoundX = PlayerControllerBase::kBoundX;
constexpr float kCeiling = PlayerControllerBase::kCeiling;
constexpr float kFloatHeight = PlayerControllerBase::kFloatHeight;
constexpr float kCatchUp = PlayerControllerBase::kVelocityCatchUp;
constexpr float kGravity = PhysicsWorld::kDefaultGravityY;

// The velocity a touch asks of the head, as the head reads its touches.
Vec2 Wanted(const AutopilotPlanner::Head& head, AutopilotPlanner::Touch touch) {
  const float rise = head.speed * head.rise;
  switch (touch) {
    case AutopilotPlanner::kLeft: return Vec2(-head.speed, rise);
    case AutopilotPlanner::kRight: return Vec2(head.speed, rise);
    case AutopilotPlanner::kBoth: return Vec2(0.0f, rise);
    default: return Vec2(0.0f);
  }
}

}  // namespace

void AutopilotPlanner::AddShot(const Vec2& at, const Vec2& velocity, const Vec2& acceleration, float radius,
                               float weight) {
  threats_.push_back({Threat::Shape::Shot, at, velocity, acceleration, radius, weight});
}

void AutopilotPlanner::AddLine(const Vec2& from, const Vec2& to, float halfWidth, float weight) {
  threats_.push_back({Threat::Shape::Line, from, to, Vec2(0.0f), halfWidth, weight});
}

void AutopilotPlanner::AddCircle(const Vec2& centre, float radius, float weight) {
  threats_.push_back({Threat::Shape::Circle, centre, Vec2(0.0f), Vec2(0.0f), radius, weight});
}

void AutopilotPlanner::AddColumn(float x, float halfWidth, float top, float weight) {
  threats_.push_back({Threat::Shape::Column, Vec2(x, top), Vec2(halfWidth, 0.0f), Vec2(0.0f), 0.0f, weight});
}

// The head's flight under every plan, frame by frame as the head flies, seen every kStep.
// Each plan does exactly the sums it would do alone, in the same order.
void AutopilotPlanner::FlyAll(const Head& head) {
  constexpr int kFramesPerStep = 2;
  constexpr float dt = kStep / kFramesPerStep;
  const float catchUp = std::clamp(kCatchUp * dt, 0.0f, 1.0f);
  const float fall = kGravity * head.gravityScale * dt;
  const Vec2 held = Wanted(head, head.held) + head.wind;
  // A touch reaches the head a frame late: until then every plan flies on the touch held now.
  std::array<bool, kSteps * kFramesPerStep> onHeld;
  float clock = 0.0f;
  for (bool& frame : onHeld) {
    frame = clock + 0.5f * dt < head.latency;
    clock += dt;
  }
  std::array<float, kPlans> x, y, vx, vy, wantX, wantY, heldX, heldY;
  heldX.fill(held.x);
  heldY.fill(held.y);
  x.fill(head.position.x);
  y.fill(head.position.y);
  vx.fill(head.velocity.x);
  vy.fill(head.velocity.y);
  const std::array<Plan, kPlans>& plans = Plans();
  for (int step = 0; step < kSteps; ++step) {
    for (size_t i = 0; i < kPlans; ++i) {
      const Plan& plan = plans[i];
      const Vec2 planned = Wanted(head, step < plan.firstSteps ? plan.first : plan.then) + head.wind;
      wantX[i] = planned.x;
      wantY[i] = planned.y;
    }
    for (int frame = 0; frame < kFramesPerStep; ++frame) {
      const bool onHeldTouch = onHeld[static_cast<size_t>(step * kFramesPerStep + frame)];
      const float* touchX = onHeldTouch ? heldX.data() : wantX.data();
      const float* touchY = onHeldTouch ? heldY.data() : wantY.data();
      // Written with plain selects on values so that the loop runs several plans at a time.
      for (size_t i = 0; i < kPlans; ++i) {
        const float height = y[i];
        const float newVx = vx[i] + (touchX[i] - vx[i]) * catchUp;
        const float aimY = height > kCeiling ? 0.0f : touchY[i];
        const float caughtVy = vy[i] + (aimY - vy[i]) * catchUp;
        const float fallenVy = caughtVy + fall;
        const float newVy = height >= kFloatHeight ? fallenVy : caughtVy;
        float newX = x[i] + newVx * dt;
        newX = newX < -kBoundX ? -kBoundX : newX;
        newX = kBoundX < newX ? kBoundX : newX;
        vx[i] = newVx;
        vy[i] = newVy;
        x[i] = newX;
        y[i] = height + newVy * dt;
      }
    }
    for (size_t i = 0; i < kPlans; ++i) paths_[i][static_cast<size_t>(step)] = Vec2(x[i], y[i]);
  }
}

// How far the head is from being hurt by the threat at time t (negative: hurt). Plain
// arithmetic: this runs for every plan, step and threat.
float AutopilotPlanner::Clearance(const Threat& threat, float x, float y, float t) {
  switch (threat.shape) {
    case Threat::Shape::Shot: {
      const float half = 0.5f * t * t;
      const float dx = x - (threat.a.x + threat.b.x * t + threat.acceleration.x * half);
      const float dy = y - (threat.a.y + threat.b.y * t + threat.acceleration.y * half);
      return std::sqrt(dx * dx + dy * dy) - threat.reach - kHeadRadius;
    }
    case Threat::Shape::Line: {
      const float abx = threat.b.x - threat.a.x;
      const float aby = threat.b.y - threat.a.y;
      const float length2 = abx * abx + aby * aby;
      const float along =
          length2 > 0.0f ? std::clamp(((x - threat.a.x) * abx + (y - threat.a.y) * aby) / length2, 0.0f, 1.0f) : 0.0f;
      const float dx = x - (threat.a.x + abx * along);
      const float dy = y - (threat.a.y + aby * along);
      return std::sqrt(dx * dx + dy * dy) - threat.reach - kHeadRadius;
    }
    case Threat::Shape::Circle: {
      const float dx = x - threat.a.x;
      const float dy = y - threat.a.y;
      return std::sqrt(dx * dx + dy * dy) - threat.reach;
    }
    case Threat::Shape::Column: {
      const float sideways = std::fabs(x - threat.a.x) - threat.b.x;
      return y < threat.a.y ? sideways : std::max(sideways, y - threat.a.y);
    }
  }
  return std::numeric_limits<float>::max();
}

// Running into a threat costs a hit, more dearly the sooner it comes (a later frame may
// still find a way out of a later danger); each further moment in it costs more, so that a
// plan that gets out sooner is cheaper than one that stays. Passing close costs a little.
float AutopilotPlanner::Cost(const Path& path, const Vec2& goal, float& dangerSeconds) const {
  float cost = 0.0f;
  dangerSeconds = 0.0f;
  for (int step = 0; step < kSteps; ++step) {
    const Vec2& at = path[static_cast<size_t>(step)];
    const float dx = at.x - goal.x;
    const float dy = at.y - goal.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The star reached sooner is worth more: without it a plan that waits a moment and then
    // drops onto the star looks as good as dropping now, and chosen afresh every frame, the
    // wait never ends (a heavy head hovered over a low star for good).
    const float sooner = 2.0f - static_cast<float>(step) / kSteps;
    cost += sooner * distance * kGoalCost * kStep;
    if (distance < kOnGoal) cost -= sooner * kOnGoalReward * kStep;
  }
  for (size_t i = 0; i < threats_.size(); ++i) {
    const Threat& threat = threats_[i];
    const uint32_t near = nearSteps_[i];
    bool hit = false;
    for (int step = 0; step < kSteps; ++step) {
      if (!(near & (1u << step))) continue;
      const float t = kStep * static_cast<float>(step + 1);
      const Vec2& at = path[static_cast<size_t>(step)];
      const float clearance = Clearance(threat, at.x, at.y, t);
      if (clearance >= kNearMargin) continue;
      const float urgency = 2.0f - t / (kStep * kSteps);
      if (clearance < 0.0f) {
        cost += threat.weight * kHitCost * urgency * (hit ? kStep : 1.0f);
        dangerSeconds += kStep;
        hit = true;
      } else {
        cost += threat.weight * kNearCost * kStep * (1.0f - clearance / kNearMargin);
      }
    }
  }
  return cost;
}

// A lower bound of the threat's clearance from any point within [low, high]: where it
// cannot come near any plan at a step, that step of it is not looked at again.
float AutopilotPlanner::LeastClearance(const Threat& threat, const Vec2& low, const Vec2& high, float t) {
  const auto gap = [](float from, float to, float lo, float hi) {
    return std::max({0.0f, lo - to, from - hi});  // between [from, to] and [lo, hi]
  };
  switch (threat.shape) {
    case Threat::Shape::Shot: {
      const float half = 0.5f * t * t;
      const float x = threat.a.x + threat.b.x * t + threat.acceleration.x * half;
      const float y = threat.a.y + threat.b.y * t + threat.acceleration.y * half;
      const float dx = gap(x, x, low.x, high.x);
      const float dy = gap(y, y, low.y, high.y);
      return std::sqrt(dx * dx + dy * dy) - threat.reach - kHeadRadius;
    }
    case Threat::Shape::Line: {
      const float dx = gap(std::min(threat.a.x, threat.b.x), std::max(threat.a.x, threat.b.x), low.x, high.x);
      const float dy = gap(std::min(threat.a.y, threat.b.y), std::max(threat.a.y, threat.b.y), low.y, high.y);
      return std::sqrt(dx * dx + dy * dy) - threat.reach - kHeadRadius;
    }
    case Threat::Shape::Circle: {
      const float dx = gap(threat.a.x, threat.a.x, low.x, high.x);
      const float dy = gap(threat.a.y, threat.a.y, low.y, high.y);
      return std::sqrt(dx * dx + dy * dy) - threat.reach;
    }
    case Threat::Shape::Column: return gap(threat.a.x, threat.a.x, low.x, high.x) - threat.b.x;
  }
  return 0.0f;
}

void AutopilotPlanner::MarkNearSteps() {
  // Where the plans are at each step, all together.
  std::array<Vec2, kSteps> low;
  std::array<Vec2, kSteps> high;
  for (size_t step = 0; step < kSteps; ++step) {
    low[step] = high[step] = paths_[0][step];
    for (const Path& path : paths_) {
      low[step] = Vec2(std::min(low[step].x, path[step].x), std::min(low[step].y, path[step].y));
      high[step] = Vec2(std::max(high[step].x, path[step].x), std::max(high[step].y, path[step].y));
    }
  }
  nearSteps_.clear();
  for (const Threat& threat : threats_) {
    uint32_t steps = 0;
    for (size_t step = 0; step < kSteps; ++step) {
      const float t = kStep * static_cast<float>(step + 1);
      if (LeastClearance(threat, low[step], high[step], t) < kNearMargin) steps |= 1u << step;
    }
    nearSteps_.push_back(steps);
  }
}

const std::array<AutopilotPlanner::Plan, AutopilotPlanner::kPlans>& AutopilotPlanner::Plans() {
  static const std::array<Plan, kPlans> plans = [] {
    std::array<Plan, kPlans> all{};
    size_t plan = 0;
    for (const int firstSteps : kFirstSteps)
      for (int first = kNone; first <= kBoth; ++first)
        for (int then = kNone; then <= kBoth; ++then) {
          if (first == then && firstSteps != kFirstSteps[0]) continue;  // the same plan again
          all[plan++] = {static_cast<Touch>(first), static_cast<Touch>(then), firstSteps};
        }
    return all;
  }();
  return plans;
}

AutopilotPlanner::Touch AutopilotPlanner::Choose(const Head& head, const Vec2& goal) {
  FlyAll(head);
  MarkNearSteps();
  Touch best = kNone;
  float bestCost = std::numeric_limits<float>::max();
  for (size_t plan = 0; plan < kPlans; ++plan) {
    float dangerSeconds = 0.0f;
    const float cost = Cost(paths_[plan], goal, dangerSeconds);
    if (cost < bestCost) {  // the first of equals: the same field gives the same touch
      bestCost = cost;
      best = Plans()[plan].first;
      chosenDanger_ = dangerSeconds;
    }
  }
  return best;
}

}  // namespace qm

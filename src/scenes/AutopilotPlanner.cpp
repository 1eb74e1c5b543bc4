// AutopilotPlanner: the head's flight played forward and the threats' paths beside it.
#include "scenes/AutopilotPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qm {
namespace {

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

// The head's flight under a plan, frame by frame as the head flies, seen every kStep.
AutopilotPlanner::Path AutopilotPlanner::Fly(const Head& head, Touch first, Touch then, int firstSteps) {
  constexpr int kFramesPerStep = 2;
  constexpr float dt = kStep / kFramesPerStep;
  const float catchUp = std::clamp(kCatchUp * dt, 0.0f, 1.0f);
  Path path;
  float x = head.position.x, y = head.position.y;
  float vx = head.velocity.x, vy = head.velocity.y;
  const float fall = kGravity * head.gravityScale * dt;
  const Vec2 held = Wanted(head, head.held) + head.wind;
  float clock = 0.0f;
  for (int step = 0; step < kSteps; ++step) {
    const Vec2 planned = Wanted(head, step < firstSteps ? first : then) + head.wind;
    for (int frame = 0; frame < kFramesPerStep; ++frame, clock += dt) {
      // A touch reaches the head a frame late: until then it flies on the touch held now.
      const Vec2& touch = clock + 0.5f * dt < head.latency ? held : planned;
      vx += (touch.x - vx) * catchUp;
      vy += ((y > kCeiling ? 0.0f : touch.y) - vy) * catchUp;
      if (y >= kFloatHeight) vy += fall;
      x = std::clamp(x + vx * dt, -kBoundX, kBoundX);
      y += vy * dt;
    }
    path[static_cast<size_t>(step)] = Vec2(x, y);
  }
  return path;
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
  for (const Vec2& at : path) {
    const float dx = at.x - goal.x;
    const float dy = at.y - goal.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    cost += distance * kGoalCost * kStep;
    if (distance < kOnGoal) cost -= kOnGoalReward * kStep;
  }
  for (const Threat& threat : threats_) {
    bool hit = false;
    for (int step = 0; step < kSteps; ++step) {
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

AutopilotPlanner::Touch AutopilotPlanner::Choose(const Head& head, const Vec2& goal) {
  Touch best = kNone;
  float bestCost = std::numeric_limits<float>::max();
  for (const int firstSteps : kFirstSteps) {
    for (int first = kNone; first <= kBoth; ++first) {
      for (int then = kNone; then <= kBoth; ++then) {
        if (first == then && firstSteps != kFirstSteps[0]) continue;  // the same plan again
        float dangerSeconds = 0.0f;
        const Path path = Fly(head, static_cast<Touch>(first), static_cast<Touch>(then), firstSteps);
        const float cost = Cost(path, goal, dangerSeconds);
        if (cost < bestCost) {  // the first of equals: the same field gives the same touch
          bestCost = cost;
          best = static_cast<Touch>(first);
          chosenDanger_ = dangerSeconds;
        }
      }
    }
  }
  return best;
}

}  // namespace qm

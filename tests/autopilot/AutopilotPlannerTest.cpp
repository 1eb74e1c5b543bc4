// The autopilot's planner on its own: the touch it picks towards a goal on an empty
// field, and out of the way of a shot, a beam and a cloud's lightning.
#include <gtest/gtest.h>

#include "autopilot/AutopilotPlanner.h"

namespace qm::testing {
namespace {

using Touch = AutopilotPlanner::Touch;

AutopilotPlanner::Head HoveringAt(const Vec2& at) {
  AutopilotPlanner::Head head;
  head.position = at;
  return head;
}

TEST(AutopilotPlannerTest, OnAnEmptyFieldItFliesStraightForTheGoal) {
  struct Case {
    const char* name;
    Vec2 goal;  // from the head
    Touch touch;
  };
  const Case cases[] = {
      {"up and right", {5.0f, 4.0f}, AutopilotPlanner::kRight},
      {"up and left", {-5.0f, 4.0f}, AutopilotPlanner::kLeft},
      {"straight up", {0.0f, 5.0f}, AutopilotPlanner::kBoth},
      {"below: it lets the head sink", {0.0f, -3.0f}, AutopilotPlanner::kNone},
  };
  const Vec2 at(0.0f, 5.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AutopilotPlanner planner;
    EXPECT_EQ(planner.Choose(HoveringAt(at), at + c.goal), c.touch);
  }
}

// Chosen afresh every frame, a plan that brakes a moment before dropping onto the star
// must not beat dropping now: the head hovered over a low star for the rest of the round.
TEST(AutopilotPlannerTest, AStarJustBelowIsDroppedOntoNowNotAfterAMoment) {
  AutopilotPlanner planner;
  AutopilotPlanner::Head head = HoveringAt({-3.21f, 5.40f});  // a heavy head, slowly sinking
  head.velocity = {0.0f, -0.53f};
  head.speed = 10.5f;
  head.rise = 1.1f;
  head.gravityScale = 1.25f;
  head.latency = 1.0f / 60.0f;
  EXPECT_EQ(planner.Choose(head, {-3.49f, 4.14f}), AutopilotPlanner::kNone);
}

// The head sits on its goal, where doing nothing costs least until a threat comes. A shot
// still on its way may be dodged a moment later, but the plan chosen is never hit; from
// inside a beam's or a cloud's reach the head leaves at once.
TEST(AutopilotPlannerTest, ItNeverPlansToBeHitAndLeavesADangerItIsIn) {
  struct Case {
    const char* name;
    bool inside;  // the head is in the danger already
    void (*add)(AutopilotPlanner&, const Vec2& head);
  };
  const Case cases[] = {
      {"a level shot from the left", false,
       [](AutopilotPlanner& p, const Vec2& h) { p.AddShot(h + Vec2(-3.0f, 0.0f), Vec2(5.0f, 0.0f), Vec2(0.0f), 0.3f); }},
      {"a shot from below", false,
       [](AutopilotPlanner& p, const Vec2& h) { p.AddShot(h + Vec2(0.0f, -2.0f), Vec2(0.0f, 5.0f), Vec2(0.0f), 0.3f); }},
      {"a falling bomb", false,
       [](AutopilotPlanner& p, const Vec2& h) { p.AddShot(h + Vec2(0.0f, 3.0f), Vec2(0.0f), Vec2(0.0f, -9.81f), 0.3f); }},
      {"a sniper's line through the head", true,
       [](AutopilotPlanner& p, const Vec2& h) { p.AddLine(h + Vec2(-6.0f, -6.0f), h + Vec2(6.0f, 6.0f), 0.3f, 1.0f); }},
      {"a cloud about to strike above", true,
       [](AutopilotPlanner& p, const Vec2& h) { p.AddColumn(h.x, 1.5f, h.y + 4.0f); }},
  };
  const Vec2 at(0.0f, 1.0f);  // below the float height: resting needs no touch
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AutopilotPlanner planner;
    ASSERT_EQ(planner.Choose(HoveringAt(at), at), AutopilotPlanner::kNone) << "at rest on the goal";
    c.add(planner, at);
    const Touch touch = planner.Choose(HoveringAt(at), at);
    if (c.inside) {
      EXPECT_NE(touch, AutopilotPlanner::kNone);
      EXPECT_LE(planner.chosenDanger(), 2.5f * AutopilotPlanner::kStep) << "out within a quarter second";
    } else {
      EXPECT_EQ(planner.chosenDanger(), 0.0f) << "the plan chosen is not hit";
    }
    planner.Clear();
    EXPECT_EQ(planner.Choose(HoveringAt(at), at), AutopilotPlanner::kNone) << "cleared: back to rest";
  }
}

TEST(AutopilotPlannerTest, AZoneOnTheWayIsFlownAround) {
  AutopilotPlanner planner;
  const Vec2 at(-6.0f, 5.0f);
  const Vec2 goal(6.0f, 5.0f);
  ASSERT_EQ(planner.Choose(HoveringAt(at), goal), AutopilotPlanner::kRight);
  planner.AddCircle(at + Vec2(2.5f, 1.5f), 2.0f);  // a tree's mouth up and to the right
  EXPECT_NE(planner.Choose(HoveringAt(at), goal), AutopilotPlanner::kRight);
}

}  // namespace
}  // namespace qm::testing

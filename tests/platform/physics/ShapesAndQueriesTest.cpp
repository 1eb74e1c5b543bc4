// Shapes that change at run time, and the point and circle queries.
#include <gtest/gtest.h>

#include <functional>

#include "platform/physics/PhysicsFixture.h"

namespace qm::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Checks that physics picks up collider changes made between steps, and that point and circle
// queries return the expected colliders. The contact tests run frames, change a shape or a trigger
// flag, and compare the shared journal of callbacks with an exact, ordered list, clearing it where
// the next phase must be judged alone. The query tests share a fixed scene built in SetUp and
// compare the names of the colliders returned.
struct ReshapeCase {
  const char* label;
  bool box;
  std::function<void(GameObject&, bool grow)> change;
};

// GoogleTest prints a parameter through this when a test fails; without it the message would show
// the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const ReshapeCase& c) { return out << c.label; }

class Reshaping : public PhysicsTest, public ::testing::WithParamInterface<ReshapeCase> {};

// A blast 2 units from the head: out of reach at first, reaching it once changed.
TEST_P(Reshaping, AChangeAtRunTimeTakesEffectOnTheNextStep) {
  const ReshapeCase& c = GetParam();
  GameObject& blast = MakeObject("blast", {0.0f, 0.0f}, "Rocket");
  if (c.box)
    blast.AddComponent<BoxCollider2D>().isTrigger = true;
  else
    AddCircle(blast, 0.5f, true);
  AddLog(blast);
  MakeCircle("head", {2.0f, 0.0f}, BodyKind::Floating, false, "Player");
  Frames(5);
  ASSERT_THAT(journal.lines, IsEmpty());
  // The head's near edge is at x = 2.0 - 0.5 = 1.5. A blast radius of 0.5 stops short of it, while
  // 1.6 passes it by 0.1 and has to produce both enter lines within one frame.
  c.change(blast, true);
  Frames(1);
  EXPECT_THAT(journal.lines, ElementsAre("blast enter head Player", "head enter blast Rocket"));
  journal.lines.clear();
  // Neither object moves, so the exit has to come from the shape change alone.
  c.change(blast, false);
  Frames(1);
  EXPECT_THAT(journal.lines, ElementsAre("blast exit head Player", "head exit blast Rocket"));
}

// Cases are named by index because the labels contain spaces, which GoogleTest does not accept in
// test names.
INSTANTIATE_TEST_SUITE_P(
    Physics, Reshaping,
    ::testing::Values(
        ReshapeCase{"circle radius", false,
                    [](GameObject& o, bool grow) { o.GetComponent<CircleCollider2D>()->radius = grow ? 1.6f : 0.5f; }},
        ReshapeCase{"box size", true,
                    [](GameObject& o, bool grow) {
                      o.GetComponent<BoxCollider2D>()->size = grow ? Vec2(3.2f, 1.0f) : Vec2(1.0f);
                    }},
        ReshapeCase{"object scale", false,
                    [](GameObject& o, bool grow) { o.transform().localScale = Vec3(grow ? 3.5f : 1.0f); }},
        ReshapeCase{"mirrored object scale", true,
                    [](GameObject& o, bool grow) {
                      // A negative scale must count by its magnitude: a one-unit box then reaches
                      // 3.5 / 2 = 1.75, past the head's edge at 1.5.
                      o.transform().localScale = grow ? Vec3(-3.5f, 1.0f, 1.0f) : Vec3(1.0f);
                    }},
        ReshapeCase{"collider offset", false,
                    [](GameObject& o, bool grow) {
                      // The radius stays at 0.5; the far edge moves to 1.2 + 0.5 = 1.7.
                      o.GetComponent<CircleCollider2D>()->offset = grow ? Vec2(1.2f, 0.0f) : Vec2(0.0f);
                    }}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A kinematic body inside a static solid meets nothing until the solid becomes a trigger.
TEST_F(PhysicsTest, TheTriggerFlagChangedAtRunTimeTakesEffectOnTheNextStep) {
  GameObject& zone = MakeCircle("zone", {0.0f, 0.0f}, BodyKind::None, false, "Zone");
  MakeCircle("plane", {0.2f, 0.0f}, BodyKind::Kinematic, false, "Enemy");
  Frames(3);
  ASSERT_THAT(journal.lines, IsEmpty());
  // The circles already overlap, with centres 0.2 apart and radii of 0.5, so only the flag can
  // cause the enter.
  zone.GetComponent<Collider2D>()->isTrigger = true;
  Frames(1);
  EXPECT_THAT(journal.lines, ElementsAre("zone enter plane Enemy", "plane enter zone Zone"));
  journal.lines.clear();
  // They still overlap here; ceasing to be a trigger must by itself end the contact.
  zone.GetComponent<Collider2D>()->isTrigger = false;
  Frames(1);
  EXPECT_THAT(journal.lines, ElementsAre("zone exit plane Enemy", "plane exit zone Zone"));
}

// Growing a solid in place must not restart the collision it is in.
TEST_F(PhysicsTest, ResizingASolidKeepsItsCollision) {
  // The ball's lowest point starts at 1.0 and the floor's top is at 0.5, so it falls half a unit
  // before its one collision. The floor carries no log, hence a single line.
  MakeCircle("ball", {0.0f, 1.5f}, BodyKind::Dynamic, false);
  GameObject& floor = MakeObject("floor", {0.0f, 0.0f});
  auto& box = floor.AddComponent<BoxCollider2D>();
  box.size = Vec2(10.0f, 1.0f);
  Frames(60);
  ASSERT_THAT(journal.lines, ElementsAre("ball collide floor Untagged"));
  // Only the width changes, so the surface under the ball stays at 0.5. The journal is not
  // cleared: a restarted collision would show as a second line.
  box.size = Vec2(12.0f, 1.0f);
  Frames(30);
  EXPECT_THAT(journal.lines, ElementsAre("ball collide floor Untagged"));
}

TEST_F(PhysicsTest, ANonPositiveRadiusIsReportedAndTreatedAsTiny) {
  std::vector<std::string> warnings;
  const auto previous = qm::Log::SetListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  GameObject& dot = MakeCircle("dot", {0.0f, 0.0f}, BodyKind::None, true);
  dot.GetComponent<CircleCollider2D>()->radius = -1.0f;
  MakeCircle("head", {0.3f, 0.0f}, BodyKind::Floating, false);
  Frames(3);
  // Put back before the ASSERT, which leaves the test on failure and would otherwise keep a
  // listener that refers to a destroyed vector.
  qm::Log::SetListener(previous);
  ASSERT_EQ(warnings.size(), 1u) << "once, not every step";
  EXPECT_THAT(warnings[0], ::testing::HasSubstr("dot"));
  // The head spans x from -0.2 to 0.8 and so covers the origin too; the other hit is the dot,
  // which still contains its own centre.
  EXPECT_THAT(physics().OverlapPoint({0.0f, 0.0f}).size(), 2u);
  EXPECT_THAT(journal.lines, ElementsAre("dot enter head Untagged", "head enter dot Untagged"));
}

class Queries : public PhysicsTest {
 protected:
  void SetUp() override {
    AddCircle(MakeObject("circle", {0.0f, 0.0f}), 1.0f, false);
    GameObject& box = MakeObject("box", {5.0f, 0.0f});
    box.AddComponent<BoxCollider2D>().size = Vec2(2.0f, 1.0f);
    box.transform().SetRotation(RotationZ(90.0f));  // now 1 wide, 2 high
    AddCircle(MakeObject("offset", {10.0f, 0.0f}), 0.5f, false).offset = Vec2(0.0f, 3.0f);
    GameObject& scaled = MakeObject("scaled", {15.0f, 0.0f});
    scaled.transform().localScale = Vec3(2.0f);
    AddCircle(scaled, 0.5f, false);
    // This circle and the inactive and unsimulated ones lie exactly on the first, so queries near
    // the origin would name them if they were not left out.
    AddCircle(MakeObject("disabled", {0.0f, 0.0f}), 1.0f, false).SetEnabled(false);
    GameObject& inactive = MakeObject("inactive", {0.0f, 0.0f});
    AddCircle(inactive, 1.0f, false);
    inactive.SetActive(false);
    GameObject& unsimulated = MakeObject("unsimulated", {0.0f, 0.0f});
    AddBody(unsimulated, BodyKind::Dynamic)->simulated = false;
    AddCircle(unsimulated, 1.0f, false);
    AddCircle(MakeObject("trigger", {0.0f, 0.0f}), 0.3f, true);
    Frames(1);  // the deactivation happens at the end of the frame
  }

  // Keeps the order of the result, so the comparisons below check order as well as content.
  static std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> names;
    for (const Collider2D* collider : found) names.push_back(collider->gameObject().name);
    return names;
  }
};

TEST_F(Queries, OverlapPointFindsTheEnabledCollidersContainingThePoint) {
  const struct {
    Vec2 point;
    std::vector<std::string> names;
  } cases[] = {
      {{0.0f, 0.0f}, {"circle", "trigger"}},
      {{0.9f, 0.0f}, {"circle"}},
      {{5.0f, 0.9f}, {"box"}},
      {{5.9f, 0.0f}, {}},  // the box turned: its long side is vertical
      {{10.0f, 3.0f}, {"offset"}},
      {{10.0f, 0.0f}, {}},
      {{15.9f, 0.0f}, {"scaled"}},
      {{20.0f, 20.0f}, {}},
  };
  for (const auto& c : cases)
    EXPECT_THAT(Names(physics().OverlapPoint(c.point)), ElementsAreArray(c.names))
        << "at " << c.point.x << ", " << c.point.y;
}

TEST_F(Queries, OverlapCircleFindsWhatTheCircleTouches) {
  const struct {
    Vec2 center;
    float radius;
    std::vector<std::string> names;
  } cases[] = {
      {{2.0f, 0.0f}, 1.1f, {"circle"}},
      {{2.5f, 0.0f}, 2.1f, {"circle", "box"}},
      {{2.5f, 0.0f}, 1.0f, {}},
      {{10.0f, 2.0f}, 0.6f, {"offset"}},
      {{0.0f, 0.0f}, 0.0f, {"circle", "trigger"}},
  };
  // In the second case the circle spans x from 0.4 to 4.6: it meets the first circle, which ends
  // at 1.0, and the turned box, which begins at 4.5, but not the trigger, which ends at 0.3. A
  // radius of zero acts as a point query.
  for (const auto& c : cases)
    EXPECT_THAT(Names(physics().OverlapCircle(c.center, c.radius)), ElementsAreArray(c.names))
        << "at " << c.center.x << ", " << c.center.y << " radius " << c.radius;
}

// The menu asks between steps, right after moving things.
TEST_F(Queries, SeeTransformsMovedSinceTheLastStep) {
  scene().Find("circle")->transform().SetPosition(Vec3(30.0f, 0.0f, 0.0f));
  // No frame runs after the move, so the query itself has to take up the new transform.
  EXPECT_THAT(Names(physics().OverlapPoint({30.0f, 0.5f})), ElementsAre("circle"));
  EXPECT_THAT(Names(physics().OverlapPoint({0.0f, 0.0f})), ElementsAre("trigger"));
}

}  // namespace
}  // namespace qm::testing

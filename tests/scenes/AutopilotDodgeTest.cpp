// The autopilot against shots in flight: a level shot sends the head straight up, a shot
// from below sends it sideways away from the line the shot passes on.
#include <gtest/gtest.h>

#include "enemies/EnemyTemplates.h"
#include "enemies/ProjectileBase.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "scenes/Autopilot.h"
#include "round/RoundFixture.h"

namespace qm::testing {
namespace {

class AutopilotDodgeTest : public RoundTest {};

TEST_F(AutopilotDodgeTest, ItFliesOutOfTheWayOfAShotAboutToPass) {
  StartRound();
  Scene& scene = engine.activeScene();
  scene.CreateObject("Autopilot").AddComponent<Autopilot>().gameManager = round();
  GameObject& bullet = BuildBulletTemplate(scene, "Bullet", 3.0f, 1.0f);
  struct Case {
    const char* name;
    Vec2 from;       // relative to where the head is about to be
    float heading;   // degrees: 0 flies up, -90 flies right
    bool left, right;  // the fingers the autopilot holds
  };
  const Case cases[] = {
      {"level shot from the left", {-2.5f, 0.0f}, -90.0f, true, true},
      {"from below, passing on the head's left", {-0.5f, -2.5f}, 0.0f, false, true},
      {"from below, passing on the head's right", {0.5f, -2.5f}, 0.0f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vec3 at = head().transform().position();
    const Vec2 drift = head().myRigidBody->velocity * Autopilot::kLookAhead;
    const Vec3 from(at.x + drift.x + c.from.x, at.y + drift.y + c.from.y, 0.0f);
    GameObject& shot = scene.Instantiate(bullet, from, IdentityRotation());
    shot.GetComponent<ProjectileBase>()->initBullet(RotationZ(c.heading), nullptr, 0.0f);
    shot.GetComponent<ProjectileBase>()->SetEnabled(false);  // it stays put: only its course counts
    Frames(2);
    bool left = false, right = false;
    for (int i = 0; i < engine.input.touchCount(); ++i) {
      const Touch& touch = engine.input.GetTouch(i);
      if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
      const bool onRight = touch.position.x > engine.input.screenWidth() * 0.5f;
      (onRight ? right : left) = true;
    }
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(right, c.right);
    engine.Destroy(shot);
    Frames(1);
  }
}

}  // namespace
}  // namespace qm::testing

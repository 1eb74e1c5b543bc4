// The autopilot against shots in flight in a real round: a shot fired at the head, level
// or from below, passes without touching it.
#include <gtest/gtest.h>

#include "autopilot/Autopilot.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/projectiles/ProjectileBase.h"
#include "round/RoundFixture.h"

namespace qm::testing {
namespace {

class AutopilotDodgeTest : public RoundTest {};

TEST_F(AutopilotDodgeTest, AShotFiredAtTheHeadMissesIt) {
  StartRound();
  Scene& scene = engine.activeScene();
  scene.CreateObject("Autopilot").AddComponent<Autopilot>().gameManager = round();
  GameObject& bullet = BuildBulletTemplate(scene, "Bullet", 5.0f, 1.0f);
  struct Case {
    const char* name;
    Vec2 from;      // relative to the head
    float heading;  // degrees: 0 flies up, -90 flies right, 90 flies left
  };
  const Case cases[] = {
      {"level, from the left", {-4.0f, 0.0f}, -90.0f},
      {"level, from the right", {4.0f, 0.0f}, 90.0f},
      {"from straight below", {0.0f, -4.0f}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int hitsBefore = head().hitsTaken;
    const Vec3 at = head().transform().position();
    GameObject& shot = scene.Instantiate(bullet, Vec3(at.x + c.from.x, at.y + c.from.y, 0.0f), IdentityRotation());
    shot.GetComponent<ProjectileBase>()->initBullet(RotationZ(c.heading), nullptr, 0.0f);
    const Ref<GameObject> flying(shot);
    Seconds(1.6);  // long enough to have passed the head's place
    EXPECT_EQ(head().hitsTaken, hitsBefore);
    if (flying) {
      EXPECT_FALSE(flying->GetComponent<ProjectileBase>()->isHit);
      engine.Destroy(*flying);
    }
    Frames(1);
  }
}

}  // namespace
}  // namespace qm::testing

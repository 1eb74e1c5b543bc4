// Projectiles: flight along the up axis only at normal speed, the field bounds, the end
// of a shot after a hit, and the sniper's beam that stays.
#include <gtest/gtest.h>

#include "enemies/ground/GroundEnemyAIBase.h"
#include "enemies/projectiles/SniperBullet.h"
#include "EnemyFixture.h"
#include "platform/physics/Collider2D.h"

namespace qm::test {
namespace {

// Shots belong to the test scene, so each test works through plain references and takes a Ref
// wherever the shot may be destroyed before the test ends.
class ProjectileTest : public EnemyTest {
 protected:
  // Instantiates the bullet template unrotated and lets initBullet set the direction, so the angle
  // under test goes through the projectile's own setup. Degrees turn about z, with 0 pointing up.
  // No frame has run when it returns, so a test can still change the time scale or the flags
  // before the first update.
  ProjectileBase& Fire(Vec3 at, float degrees, float difficulty = 1.0f, EnemyAIBase* owner = nullptr) {
    GameObject& shot = scene().Instantiate(BulletTemplate(), at, IdentityRotation());
    ProjectileBase& projectile = *shot.GetComponent<ProjectileBase>();
    projectile.initBullet(RotationZ(degrees), owner, difficulty);
    return projectile;
  }
};

TEST_F(ProjectileTest, FliesAlongItsUpAxisAtItsSpeed) {
  struct Case {
    float degrees, difficulty;
    Vec2 after1s;
  };
  // Each shot starts at y = 5 and runs 60 frames, one second. In the last row difficulty 0 leaves
  // the bare speed of 3, and 270 degrees turns up towards +x, so the shot ends at (3, 5). A single
  // frame covers at least 3 / 60 = 0.05 units, more than the 0.02 tolerance, so one frame too many
  // or too few fails the test.
  const Case cases[] = {
      {0.0f, 1.0f, {0.0f, 3.2f}},    // straight up, 3 + 1/5
      {90.0f, 1.0f, {-3.2f, 0.0f}},  // turned left: up points to -x
      {180.0f, 2.0f, {0.0f, -3.4f}}, // difficulty 2: 3.4 units per second
      {270.0f, 0.0f, {3.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    ProjectileBase& shot = Fire(Vec3(0, 5, 0), c.degrees, c.difficulty);
    EXPECT_NEAR(shot.bulletSpeed, 3.0f + c.difficulty / 5.0f, 1e-5f);
    Frames(60);
    const Vec3 at = shot.transform().position();
    EXPECT_NEAR(at.x, c.after1s.x, 0.02f);
    EXPECT_NEAR(at.y, 5.0f + c.after1s.y, 0.02f);
    engine.Destroy(shot.gameObject());
    Frames(1);
  }
}

TEST_F(ProjectileTest, HangsInPlaceUnlessTimeRunsAtNormalSpeed) {
  // Half and double speed are here beside a full pause because the shot must not merely slow down
  // or speed up: the position is compared exactly, and any scaled step would show.
  for (float scale : {0.0f, 0.5f, 2.0f}) {
    SCOPED_TRACE(scale);
    ProjectileBase& shot = Fire(Vec3(1, 2, 0), 0.0f);
    // Set before the first frame runs, otherwise the shot would already have moved at normal
    // speed.
    engine.time.timeScale = scale;
    Frames(30);
    EXPECT_EQ(shot.transform().position(), Vec3(1, 2, 0));
    engine.time.timeScale = 1.0f;
    engine.Destroy(shot.gameObject());
    Frames(1);
  }
}

TEST_F(ProjectileTest, LeavingTheFieldDestroysItInTheSameFrameHitOrNot) {
  struct Case {
    Vec3 at;
    bool hit, gone;
  };
  // The rows bracket the edges: x is left between 16.9 and 17.01 on either side, y between 16.9
  // and 17.01 at the top and between -6.9 and -7.01 at the bottom. The last two rows sit just
  // inside a corner and must survive, one of them with the hit flag set.
  const Case cases[] = {
      {{0, 17.01f, 0}, false, true}, {{0, 17.01f, 0}, true, true}, {{0, -7.01f, 0}, false, true},
      {{17.01f, 0, 0}, true, true},  {{-17.01f, 0, 0}, false, true}, {{16.9f, 16.9f, 0}, false, false},
      {{-16.9f, -6.9f, 0}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << " hit " << c.hit);
    ProjectileBase& shot = Fire(c.at, 180.0f);
    // Sets the flag directly instead of calling Hit(), which would also start the shot's own
    // delayed end and blur what removed it.
    shot.isHit = c.hit;
    Ref<GameObject> object(shot.gameObject());
    engine.time.timeScale = 0.0f;  // no flight: only the bounds act
    Frames(1);
    engine.time.timeScale = 1.0f;
    EXPECT_EQ(!object, c.gone);
    // Goes through the Ref because shot refers to a destroyed component in the rows where the
    // object is gone.
    if (object) engine.Destroy(*object);
    Frames(1);
  }
}

TEST_F(ProjectileTest, AHitStopsItHidesAllButTheLastChildAndEndsItLater) {
  GroundEnemyAIBase& soldier = scene().CreateObject("Soldier").AddComponent<GroundEnemyAIBase>();
  soldier.SetEnabled(false);
  soldier.isIdle = true;
  ProjectileBase& shot = Fire(Vec3(0, 3, 0), 0.0f, 1.0f, &soldier);
  Ref<GameObject> object(shot.gameObject());
  Frames(1);
  shot.Hit();
  Frames(1);
  // Taken one frame after the hit and compared again 1.4 seconds later, so a shot that still
  // drifts is caught.
  const Vec3 stoppedAt = shot.transform().position();
  EXPECT_TRUE(shot.isHit);
  // The shooter handed to Fire is told of the hit through the projectile.
  EXPECT_TRUE(soldier.isCelebrating);
  EXPECT_FALSE(shot.gameObject().GetComponent<Collider2D>()->enabled());
  EXPECT_FALSE(shot.gameObject().FindChild("Body")->activeSelf());
  EXPECT_TRUE(shot.gameObject().FindChild("Impact")->activeSelf());
  // With the frame already run after Hit(), the shot must last about 1.42 seconds and be gone by
  // about 1.62, which leaves room for frame rounding around the delay.
  Seconds(1.4);
  // Has to stop the test on failure, since the next line reads the shot's transform.
  ASSERT_TRUE(object);
  EXPECT_EQ(shot.transform().position(), stoppedAt);
  Seconds(0.2);
  EXPECT_FALSE(object);
}

TEST_F(ProjectileTest, AShotWhoseShooterIsGoneStillEnds) {
  GameObject& soldierObject = scene().CreateObject("Soldier");
  GroundEnemyAIBase& soldier = soldierObject.AddComponent<GroundEnemyAIBase>();
  ProjectileBase& shot = Fire(Vec3(0, 3, 0), 0.0f, 1.0f, &soldier);
  Ref<GameObject> object(shot.gameObject());
  engine.Destroy(soldierObject);
  // Lets the soldier's destruction take effect, so that Hit() meets an owner that is really gone.
  Frames(1);
  shot.Hit();
  EXPECT_TRUE(shot.isHit);
  Seconds(1.6);
  EXPECT_FALSE(object);
}

TEST_F(ProjectileTest, TheSnipersBeamStaysWhereItIsAndKeepsItsCollider) {
  auto beamTemplate = GameObject::CreateTemplate("Beam");
  beamTemplate->tag = "Sniper Bullet";
  beamTemplate->AddComponent<CircleCollider2D>().isTrigger = true;
  beamTemplate->AddComponent<SniperBullet>();
  // y = 20 lies past the upper bound that removes an ordinary shot within one frame.
  GameObject& beam = scene().Instantiate(*beamTemplate, Vec3(0, 20, 0), IdentityRotation());
  SniperBullet& shot = *beam.GetComponent<SniperBullet>();
  Frames(30);
  EXPECT_EQ(beam.transform().position(), Vec3(0, 20, 0));  // beyond the field, still there
  shot.Hit();
  // Longer than the 1.6 seconds by which an ordinary shot has ended after a hit, so a beam that
  // took the common path would be gone by now.
  Seconds(2.0);
  ASSERT_TRUE(beam.alive());
  EXPECT_TRUE(beam.GetComponent<Collider2D>()->enabled());
  EXPECT_FALSE(shot.isHit);
}

TEST_F(ProjectileTest, StoppingWithoutATrailSaysSo) {
  // The using declaration makes the inherited method public, so the test can call it directly on
  // an object that has no children.
  class Probe : public ComponentOf<Probe, ProjectileBase> {
   public:
    using ProjectileBase::hideAllElementsAndStop;
  };
  std::vector<std::string> lines;
  auto previous = Log::SetListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  Probe& probe = scene().CreateObject("Probe").AddComponent<Probe>();
  probe.hideAllElementsAndStop();
  // Restored before the checks because the listener holds a reference to the local lines; it must
  // not outlive them.
  Log::SetListener(previous);
  EXPECT_TRUE(probe.isHit);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "this bullet doesn't have particle!"), lines.end());
}

}  // namespace
}  // namespace qm::test

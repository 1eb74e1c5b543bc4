// The ground enemies in motion: the walk and its brake, a soldier whose bullet reaches a
// standing head and who then dances, a dance that holds back the next patrol, the
// assault soldier's bursts, the sniper's sight and beam, and death stopping the shot.
#include <gtest/gtest.h>

#include "enemies/ground/AssultEnemyAI.h"
#include "enemies/ground/BigSoldierAI.h"
#include "enemies/ground/GroundEnemyAIBase.h"
#include "enemies/ground/SniperEnemyAI.h"
#include "enemies/projectiles/SniperBullet.h"
#include "enemies/relays/WalkSpeedController.h"
#include "EnemyFixture.h"
#include "platform/physics/Rigidbody2D.h"
#include "round/head/HeadTemplates.h"

namespace qm::test {
namespace {

// Counts the projectiles made from the template it sits on.
class ShotCounter : public ComponentOf<ShotCounter> {
 public:
  // CountedBullet sets this right after adding the component; while it is null, an Awake that runs
  // counts nothing.
  int* made = nullptr;
  void Awake() override {
    if (made) ++*made;
  }
};

class GroundCycleTest : public EnemyTest {
 protected:
  // Builds a bare enemy by hand rather than from a template: recording animator, muzzle and round,
  // with no first frame run yet. Leave `bullet` null when the test fires nothing or, like the
  // sniper's, sets bulletPrefab itself.
  template <typename Kind>
  Kind& Spawn(Vec3 at, GameObject* bullet = nullptr) {
    GameObject& object = scene().CreateObject("Enemy");
    object.tag = "Enemy";
    object.transform().SetPosition(at);
    GameObject& muzzle = object.CreateChild("Muzzle");
    // Aim angles start from this point, not from the enemy's feet: a head at (-4, 6) seen from (0,
    // 1) lies at (-4, 5), about 38.7 degrees to the left of straight up.
    muzzle.transform().localPosition = Vec3(0, 1, 0);
    Kind& enemy = object.AddComponent<Kind>();
    enemy.enemyAnimator = AddEnemyRecordingAnimator(object);
    enemy.bulletSpawnPoint = muzzle;
    enemy.gameManager = round;
    if (bullet) enemy.bulletPrefab = *bullet;
    return enemy;
  }
  // Ties the bullet template to this fixture's counter, so shotsMade tells how many bullets were
  // made even after some of them are gone.
  GameObject& CountedBullet() {
    GameObject& bullet = BulletTemplate();
    bullet.AddComponent<ShotCounter>().made = &shotsMade;
    return bullet;
  }
  int shotsMade = 0;
};

TEST_F(GroundCycleTest, WalksAtMostItsStepPerFrameAndBrakesNearTheTarget) {
  GroundEnemyAIBase& soldier = Spawn<GroundEnemyAIBase>(Vec3(0, 0, 0));
  soldier.StopAllCoroutines();
  // Coroutines begun during this frame escape the stop above, hence the second stop below.
  Frames(1);
  soldier.StopAllCoroutines();  // no patrol of its own: the test sets the walk
  soldier.targetPosition = Vec3(4, 0, 0);
  soldier.runSpeed = 2.0f;
  soldier.isRun = true;
  Frames(10);
  EXPECT_NEAR(soldier.transform().position().x, 1.0f, 1e-4f);  // 10 × 2 × 0.05
  // At half time scale the ten frames must not move the soldier at all; a walk merely slowed by
  // half would end at x = 1.5.
  engine.time.timeScale = 0.5f;
  Frames(10);
  EXPECT_NEAR(soldier.transform().position().x, 1.0f, 1e-4f);
  engine.time.timeScale = 1.0f;
  // Sixteen steps of 0.1 lead from 1.0 to 2.6, 1.4 short of the target. After fifteen the gap
  // would be 1.5, right on the limit, where rounding could decide the outcome.
  Frames(16);  // reaches 2.6: within 1.5 of the target, the brake begins
  EXPECT_TRUE(soldier.isStopBegan);
  // The animator's flag drops as the brake begins, while the soldier's own isRun holds until the
  // slide is over; the two must not be treated as one state.
  EXPECT_FALSE(soldier.enemyAnimator->GetBool("IsRun"));
  EXPECT_TRUE(soldier.isRun);  // still sliding into the stop
  // These 33 frames would cover 3.3 units at the full step, far more than the 1.4 left, so ending
  // at 4.0 shows that the slide stops on the target instead of running past it.
  Seconds(0.55);
  EXPECT_FALSE(soldier.isRun);
  EXPECT_TRUE(soldier.isIdle);
  EXPECT_NEAR(soldier.transform().position().x, 4.0f, 1e-4f);
}

TEST_F(GroundCycleTest, ASoldiersBulletReachesAStandingHeadAndTheSoldierDances) {
  BuildHeadTemplates(scene());
  GameObject& headObject =
      scene().Instantiate(*scene().FindTemplate(HeadTemplateName(CharacterNames::Alien)), Vec3(2, 4, 0), IdentityRotation());
  auto& body = *headObject.GetComponent<Rigidbody2D>();
  // Gravity does not move a kinematic body, so with zero velocity the head stays at (2, 4) for the
  // whole flight of the bullet.
  body.bodyType = RigidbodyType2D::Kinematic;
  body.velocity = Vec2(0.0f);
  PlayerControllerBase& head = *headObject.GetComponent<PlayerControllerBase>();
  round->playerController = head;

  GroundEnemyAIBase& soldier = Spawn<GroundEnemyAIBase>(Vec3(-1, 0, 0), &CountedBullet());
  soldier.currentDirection = true;
  Frames(1);
  soldier.StopAllCoroutines();  // skip the patrol: stand and aim now
  soldier.Aim();
  // From the muzzle at (-1, 1) the head lies at (3, 3), 45 degrees to the right of up, which
  // counts as 315. Aim() sets the angle at once, but the animator still reads 0 until a frame has
  // run.
  EXPECT_NEAR(soldier.aimAngle, GroundEnemyAIBase::AimAngle(Vec3(2, 4, 0), Vec3(-1, 1, 0)), 1e-3f);
  EXPECT_EQ(soldier.enemyAnimator->GetInteger("Shoot Direction"), 0);
  Frames(1);
  EXPECT_TRUE(soldier.isAim);
  EXPECT_EQ(soldier.enemyAnimator->GetInteger("Shoot Direction"), 2);  // 315 degrees
  // The wait before a fresh soldier's first shot is its shootDelay of 1.65 s; firing then takes
  // 0.1 off it, which gives the 1.55 below.
  Seconds(1.65);
  ASSERT_EQ(shotsMade, 1);
  EXPECT_FLOAT_EQ(soldier.shootDelay, 1.55f);
  EXPECT_TRUE(soldier.enemyAnimator->GetTrigger("Shoot"));
  int frames = 0;
  // The cap of 120 frames, two seconds, turns a miss into a failed assertion below instead of an
  // endless loop.
  while (head.hits == 0 && frames < 120) {
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(head.hits, 1) << "the bullet never reached the head";
  EXPECT_TRUE(soldier.isCelebrating);
  EXPECT_TRUE(soldier.enemyAnimator->GetTrigger("Celebrate"));
  // A dance lasts at most 3 s, so this wait covers the longest one. Its end must also clear isAim
  // and put the direction back to 0, or the soldier would stay stuck in its aiming pose.
  Seconds(3.0);
  EXPECT_FALSE(soldier.isCelebrating);
  EXPECT_FALSE(soldier.isAim);
  EXPECT_TRUE(soldier.enemyAnimator->GetTrigger("Stop Celebrate"));
  EXPECT_EQ(soldier.enemyAnimator->GetInteger("Shoot Direction"), 0);
}

TEST_F(GroundCycleTest, ADanceHoldsBackThePatrolAfterTheShot) {
  MarkerHead(Vec3(-4, 6, 0));
  GroundEnemyAIBase& soldier = Spawn<GroundEnemyAIBase>(Vec3(0, 0, 0), &CountedBullet());
  Frames(1);
  soldier.StopAllCoroutines();
  soldier.Aim();
  // This moment lies between the shot at 1.67 s and the end of FinishShooting at about 3.22 s, so
  // the dance starts while the soldier is still busy with its shot.
  Seconds(3.0);  // the shot went at 1.67 s; FinishShooting ends 1.55 s after it
  ASSERT_EQ(shotsMade, 1);
  ASSERT_TRUE(soldier.isAim);
  soldier.Celebrate();
  ASSERT_TRUE(soldier.isCelebrating);
  const Vec3 at = soldier.transform().position();
  // The clock now reads 3.9 s: past the end of FinishShooting at 3.22, yet before 4.0, the
  // earliest moment a dance begun at 3.0 can end. A longer wait here would make the test depend on
  // the length drawn for the dance.
  Seconds(0.9);  // FinishShooting has ended meanwhile (a dance lasts 1 to 3 s): no patrol
  EXPECT_TRUE(soldier.isCelebrating);
  EXPECT_TRUE(soldier.isAim);
  int frames = 0;
  while (soldier.isCelebrating && frames++ < 200) Frames(1);
  ASSERT_FALSE(soldier.isCelebrating);
  // The soldier must still stand where it danced after 1.5 s and have moved by 4.5 s, so the new
  // patrol's first step falls between these two checks.
  Seconds(1.5);  // the new patrol's wait
  EXPECT_EQ(soldier.transform().position(), at);
  Seconds(3.0);
  EXPECT_NE(soldier.transform().position().x, at.x);
}

TEST_F(GroundCycleTest, AssaultBurstHoldsItsMagazineAndTheNextOneGrows) {
  MarkerHead(Vec3(-4, 6, 0));
  AssultEnemyAI& assault = Spawn<AssultEnemyAI>(Vec3(0, 0, 0), &CountedBullet());
  assault.SetEnabled(false);  // no walking: only the shooting cycle runs
  assault.shootDelay = 1.45f;
  // The qualified name picks the base class's Shoot, whatever AssultEnemyAI declares under the
  // same name.
  assault.StartCoroutine(assault.GroundEnemyAIBase::Shoot());
  // Two delays of 1.45 s make room for two bullets. The magazine reads 3 afterwards, yet this
  // burst fired two: the new size counts from the next burst on. The delay went down by 0.065,
  // from 1.45 to 1.385.
  Seconds(1.45 * 2 + 0.1);
  EXPECT_EQ(shotsMade, 2);
  EXPECT_EQ(assault.magazine, 3);
  EXPECT_NEAR(assault.shootDelay, 1.385f, 1e-4f);
  assault.StopAllCoroutines();
  // Starting again from zero lets the second burst be counted alone; it fires three bullets, one
  // for each delay of 1.385 s.
  shotsMade = 0;
  assault.StartCoroutine(assault.GroundEnemyAIBase::Shoot());
  Seconds(1.385 * 3 + 0.1);
  EXPECT_EQ(shotsMade, 3);
  // Every bullet of a burst flies along the one aimed line.
  std::vector<ProjectileBase*> shots = All<ProjectileBase>();
  // Two bullets are enough to compare directions, so the test does not ask that the whole burst
  // still be in flight.
  ASSERT_GE(shots.size(), 2u);
  for (ProjectileBase* shot : shots) EXPECT_NEAR(glm::dot(shot->transform().up(), shots[0]->transform().up()), 1.0f, 1e-5f);
}

TEST_F(GroundCycleTest, SniperShowsItsSightThenLeavesItsBeamAlongTheAim) {
  MarkerHead(Vec3(-5, 6, 0));  // z = 45: band 2, sight after 0.6 s
  SniperEnemyAI& sniper = Spawn<SniperEnemyAI>(Vec3(0, 0, 0));
  GameObject& sight = sniper.gameObject().CreateChild("Sight");
  sight.SetActive(false);
  GameObject& beam = sniper.gameObject().CreateChild("Beam");
  beam.AddComponent<SniperBullet>();
  beam.SetActive(false);
  sniper.aimPrefab = sight;
  // The beam is the sniper's own child and not a template: the shot switches this very object on
  // and takes it off its parent, as the checks below show.
  sniper.bulletPrefab = beam;
  sniper.difficulty = 2.0f;  // the last wait before the shot ignores it
  Frames(1);
  sniper.StopAllCoroutines();
  sniper.Aim();
  Frames(1);
  EXPECT_EQ(sniper.enemyAnimator->GetInteger("Shoot Direction"), 2);
  // With the frame before it this makes 0.57 s, just short of band 2's delay of 0.6 s; the next
  // step passes it. A delay halved by the difficulty of 2 would already have shown the sight at
  // 0.3 s.
  Seconds(0.55);
  EXPECT_FALSE(sight.activeSelf());
  Seconds(0.1);
  EXPECT_TRUE(sight.activeSelf());
  // The clock reads about 2.17 s and the shot is due near 0.6 + 1.65 = 2.25 s. Had the difficulty
  // halved the last wait, the beam would have come at about 1.43 s and failed the check on it.
  Seconds(1.5);
  EXPECT_TRUE(sight.activeSelf());
  EXPECT_FALSE(beam.activeSelf());
  Seconds(0.3);
  EXPECT_FALSE(sight.activeSelf());
  ASSERT_TRUE(beam.activeSelf());
  EXPECT_EQ(beam.parent(), nullptr);
  EXPECT_FLOAT_EQ(sniper.shootDelay, 1.55f);
  // The muzzle at (0, 1) and the head at (-5, 6) give the direction (-5, 5), 45 degrees to the
  // left.
  const Vec3 towardsHead = glm::normalize(Vec3(-5, 5, 0));
  EXPECT_NEAR(glm::dot(beam.transform().up(), towardsHead), 1.0f, 1e-4f);
  // Moving the sniper by 3 tells a detached beam from an attached one: the beam has to stay at x =
  // -0.707 × 7 = -4.95, while a child would have shifted to about -1.95.
  sniper.transform().SetPosition(Vec3(3, 0, 0));
  Frames(1);
  EXPECT_NEAR(beam.transform().position().x, towardsHead.x * 7.0f, 1e-3f);  // stayed behind
}

TEST_F(GroundCycleTest, SniperWithTheHeadBelowItsHorizonKeepsAiming) {
  // From the muzzle the head lies at (-5, -4), about 129 degrees, outside the sniper's bands.
  // Nothing is started, so the sniper stays in its aim without sight, shot or patrol.
  MarkerHead(Vec3(-5, -3, 0));
  SniperEnemyAI& sniper = Spawn<SniperEnemyAI>(Vec3(0, 0, 0));
  GameObject& sight = sniper.gameObject().CreateChild("Sight");
  sight.SetActive(false);
  sniper.aimPrefab = sight;
  Frames(1);
  sniper.StopAllCoroutines();
  sniper.Aim();
  Seconds(6.0);
  EXPECT_TRUE(sniper.isAim);
  EXPECT_FALSE(sight.activeSelf());
  EXPECT_EQ(sniper.transform().position(), Vec3(0, 0, 0));
}

// The shot follows the muzzle's up axis as it stands in the world. A turn of 30 degrees sends it
// along (-0.5, 0.866), and a mirrored x scale flips that to (0.5, 0.866); the head's place plays
// no part.
TEST_F(GroundCycleTest, BigSoldierFiresAlongItsGunAsDrawnNotAtTheHead) {
  MarkerHead(Vec3(6, 6, 0));  // up and to the right: never where the gun points in the first case
  struct Case {
    float facingScale;  // -1: mirrored, facing the other way
    float gunDegrees;
    Vec3 barrel;        // where the shot flies
  };
  const Case cases[] = {
      {1.0f, 30.0f, glm::normalize(Vec3(-0.5f, 0.866f, 0.0f))},
      {-1.0f, 30.0f, glm::normalize(Vec3(0.5f, 0.866f, 0.0f))},
      {1.0f, 0.0f, Vec3(0, 1, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.facingScale << " " << c.gunDegrees);
    BigSoldierAI& big = Spawn<BigSoldierAI>(Vec3(0, 0, 0), &CountedBullet());
    big.SetEnabled(false);
    big.transform().localScale = Vec3(c.facingScale, 1.0f, 1.0f);
    big.bulletSpawnPoint->transform().localRotation = RotationZ(c.gunDegrees);
    WalkSpeedController& relay = big.gameObject().AddComponent<WalkSpeedController>();
    // The relay must know its soldier before the messages below are sent by name, as the animation
    // sends them.
    relay.AIScript = big;
    ASSERT_TRUE(big.gameObject().SendMessage(MessageName("Shoot")));  // the animation's shot
    std::vector<ProjectileBase*> shots = All<ProjectileBase>();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(glm::dot(shots[0]->transform().up(), c.barrel), 1.0f, 1e-4f);
    big.gameObject().SendMessage(MessageName("SetMove"));
    EXPECT_NEAR(big.runSpeed, 0.47f, 1e-5f);
    big.gameObject().SendMessage(MessageName("SetStop"));
    EXPECT_FLOAT_EQ(big.runSpeed, 0.0f);
    // The shot and the soldier have to be gone before the next case, which expects to find exactly
    // one projectile in the scene.
    engine.Destroy(shots[0]->gameObject());
    engine.Destroy(big.gameObject());
    Frames(1);
  }
}

TEST_F(GroundCycleTest, BigSoldierAimsOnlyByTriggeringItsShootAnimation) {
  MarkerHead(Vec3(-4, 6, 0));
  BigSoldierAI& big = Spawn<BigSoldierAI>(Vec3(0, 0, 0), &CountedBullet());
  big.SetEnabled(false);
  big.difficulty = 2.0f;
  big.StartCoroutine(big.GoAim(0.0f));
  Frames(1);
  // The head lies about 38.7 degrees to the left, which is band 3 for the common soldier; the big
  // soldier answers with 1, so its directions follow a table of their own.
  EXPECT_EQ(big.enemyAnimator->GetInteger("Shoot Direction"), 1);
  // About 0.77 s have passed, just before the trigger is due at 0.825 s; the next wait leads to
  // about 0.92 s, just after it.
  Seconds(0.75);  // 1.65 / 2 = 0.825 s
  EXPECT_FALSE(big.enemyAnimator->GetTrigger("Shoot"));
  Seconds(0.15);
  EXPECT_TRUE(big.enemyAnimator->GetTrigger("Shoot"));
  EXPECT_EQ(shotsMade, 0);  // the shot itself comes from the animation
}

TEST_F(GroundCycleTest, ADeadSoldierDoesNotShoot) {
  MarkerHead(Vec3(-4, 6, 0));
  GroundEnemyAIBase& soldier = Spawn<GroundEnemyAIBase>(Vec3(0, 0, 0), &CountedBullet());
  Frames(1);
  soldier.StopAllCoroutines();
  soldier.Aim();
  Seconds(1.0);
  // Death comes 1.0 s into a wait of about 1.67 s. The 3 s that follow go well past the moment of
  // the shot, so a wait that outlived the soldier would show up in the count.
  soldier.IsDead(true);
  Seconds(3.0);
  EXPECT_EQ(shotsMade, 0);
}

}  // namespace
}  // namespace qm::test

// The real enemy templates: each kind spawned from its template patrols, aims and fires
// at a head within a few cycles, with its controller read cleanly; and the tunables files:
// their mistakes, the shipped ones read cleanly, the projectiles' timings reaching the shots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "enemies/air/AirForceEnemyAI.h"
#include "enemies/air/AirPlaneRocket.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/FieldTemplates.h"
#include "enemies/ground/GroundEnemyAIBase.h"
#include "enemies/ground/RobotEnemyAI.h"
#include "enemies/projectiles/MissileMovment.h"
#include "enemies/projectiles/SniperBullet.h"
#include "EnemyFixture.h"

namespace qm::test {
namespace {

// The tests build enemy templates from tunables files, then either play the enemies against a
// marker head or read the values straight off the templates. Whatever is logged above Info level
// while a fixture test runs collects in one list, and an empty list is what counts as a clean
// read. The tunables mistakes are tested apart, without an engine, by loading one small file per
// mistake.
class EnemyTemplatesTest : public EnemyTest {
 protected:
  // Every line logged while the test runs.
  EnemyTemplatesTest() {
    // The listener is shared by the whole program and this one holds a pointer to the fixture, so
    // the previous one is kept and put back in the destructor, while the list still exists.
    previous_ = Log::SetListener([this](LogLevel level, std::string_view line) {
      if (level != LogLevel::Info) problems.emplace_back(line);
    });
  }
  ~EnemyTemplatesTest() override { Log::SetListener(previous_); }
  std::vector<std::string> problems;

 private:
  Log::Listener previous_;
};

TEST_F(EnemyTemplatesTest, EveryKindFillsItsSlotAndShootsAtTheHead) {
  std::vector<Ref<GameObject>> prefabs(12);
  BuildGroundEnemyTemplates(scene(), prefabs);
  struct Case {
    EnemyTypes kind;
    const char* shotTag;
  };
  const Case cases[] = {{EnemyTypes::Soldior, "Bullet"},      {EnemyTypes::Assult, "Bullet"},
                        {EnemyTypes::Sniper, "Sniper Bullet"}, {EnemyTypes::Big, "Big Bullet"},
                        {EnemyTypes::Robot, "Rocket"}};
  // A kind's number is its slot. The ground builder fills the first five and must leave the other
  // seven empty for other builders.
  for (size_t slot = 5; slot < prefabs.size(); ++slot) EXPECT_FALSE(prefabs[slot]) << slot;
  MarkerHead(Vec3(-3, 6, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    GameObject* prefab = prefabs[static_cast<size_t>(c.kind)].get();
    ASSERT_NE(prefab, nullptr);
    GameObject& enemy = scene().Instantiate(*prefab, Vec3(2, 0, 0), IdentityRotation());
    EXPECT_EQ(enemy.tag, "Enemy");
    auto* behaviour = enemy.GetComponent<GroundEnemyAIBase>();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->enemyType, c.kind);
    // Set before the first frame runs, since the enemy is instantiated directly and finds the head
    // through the round.
    behaviour->gameManager = round;
    bool fired = false;
    // At 60 frames a second this allows 1800 frames, and the loop ends at the first shot seen.
    // Only active root objects count, so a shot still parented to its enemy is not taken as fired.
    for (int frame = 0; frame < 60 * 30 && !fired; ++frame) {
      Frames(1);
      for (const auto& root : scene().roots())
        if (root->tag == c.shotTag && root->activeSelf()) fired = true;
    }
    EXPECT_TRUE(fired) << "no " << c.shotTag << " within 30 s";
    engine.Destroy(enemy);
    // Soldior and Assult both fire shots tagged "Bullet", so one left in flight would let the next
    // kind pass without firing.
    for (const auto& root : scene().roots())
      if (root->GetComponent<ProjectileBase>()) engine.Destroy(*root);
    Frames(1);
  }
  // The streamed text is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(EnemyTemplatesTest, TheSnipersBeamGoesBackUnderTheSniperHidden) {
  std::vector<Ref<GameObject>> prefabs(12);
  BuildGroundEnemyTemplates(scene(), prefabs);
  MarkerHead(Vec3(-3, 6, 0));
  GameObject& sniper = scene().Instantiate(*prefabs[static_cast<size_t>(EnemyTypes::Sniper)], Vec3(2, 0, 0),
                                           IdentityRotation());
  sniper.GetComponent<GroundEnemyAIBase>()->gameManager = round;
  GameObject* beam = sniper.FindChild("Beam");
  ASSERT_NE(beam, nullptr);
  // The raw pointer can't tell whether the beam was destroyed in the meantime. The Ref can, and it
  // is checked before the pointer is used again.
  Ref<GameObject> beamRef(beam);
  int frame = 0;
  while (beam->parent() == &sniper && frame++ < 60 * 30) Frames(1);
  // Tells a shot from a timeout: the loop above also ends after 1800 frames, with the beam still
  // under the sniper.
  ASSERT_EQ(beam->parent(), nullptr) << "never fired";
  EXPECT_TRUE(beam->activeSelf());
  Seconds(0.7);
  ASSERT_TRUE(beamRef);
  EXPECT_EQ(beam->parent(), &sniper);
  EXPECT_FALSE(beam->activeSelf());
}

TEST(EnemyTunablesFile, MistakesAreReportedAndDefaultsKept) {
  const auto folder = std::filesystem::temp_directory_path() / "qm_enemy_tunables";
  std::filesystem::create_directories(folder);
  struct Case {
    const char* name;
    const char* text;  // null: no file
    float shootDelay;
    const char* projectile;
    const char* logged;  // empty: nothing
  };
  // Each bad row expects the defaults and exactly one logged line. In "wrong kind" the valid
  // runSpeed must add no second line, and in "good" the "comment" key passes silently, while the
  // unknown "shootDelai" is reported.
  const Case cases[] = {
      {"good", R"({"shootDelay": 1.2, "projectile": "bomb", "comment": "a note"})", 1.2f, "bomb", ""},
      {"missing", nullptr, 1.65f, "bullet", "cannot be read"},
      {"broken", R"({"shootDelay": )", 1.65f, "bullet", "not valid JSON"},
      {"a list", R"([1, 2])", 1.65f, "bullet", "expected an object"},
      {"wrong kind", R"({"shootDelay": "fast", "runSpeed": 2})", 1.65f, "bullet", "shootDelay: expected a number"},
      {"out of range", R"({"shootDelay": -1})", 1.65f, "bullet", "shootDelay: must be between"},
      {"unknown shot", R"({"projectile": "laser"})", 1.65f, "bullet", "projectile: must be \"bullet\" or \"bomb\""},
      {"misspelt key", R"({"shootDelai": 1.2})", 1.65f, "bullet", "shootDelai: unknown field"},
      {"half an aim", R"({"missileMaxFollowRate": 2.5})", 1.65f, "bullet", "missileMaxFollowRate: must be a whole"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = folder / (std::string(c.name) + ".json");
    // A file left in the temporary folder by an earlier run would otherwise be found by the
    // "missing" row.
    std::filesystem::remove(file);
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the load.
    if (c.text) std::ofstream(file) << c.text;
    std::vector<std::string> lines;
    Log::SetQuiet(true);
    // Takes lines of every level, Info included, unlike the fixture's listener. It refers to a
    // vector local to this pass, so it has to be replaced before the pass ends.
    auto previous = Log::SetListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    const EnemyTunables tunables = LoadEnemyTunables(file);
    Log::SetListener(previous);
    Log::SetQuiet(false);
    EXPECT_FLOAT_EQ(tunables.shootDelay, c.shootDelay);
    EXPECT_EQ(tunables.projectile, c.projectile);
    // Holds for all rows, as the only one that sets this field, "half an aim", gives 2.5 and is
    // refused.
    EXPECT_EQ(tunables.missileMaxFollowRate, EnemyTunables().missileMaxFollowRate);
    if (*c.logged) {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
      EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
    } else {
      EXPECT_TRUE(lines.empty()) << lines.front();
    }
  }
}

TEST_F(EnemyTemplatesTest, TheGamesFilesReadCleanly) {
  // Both builders fill the same vector, so it needs a slot for every kind, not just the ground
  // ones.
  std::vector<Ref<GameObject>> prefabs(kEnemyTypeCount);
  BuildGroundEnemyTemplates(scene(), prefabs);
  BuildFieldEnemyTemplates(scene(), prefabs);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// The missile's and the rocket's timings come from robot.json and aircraft.json onto the
// projectiles the templates fire.
TEST_F(EnemyTemplatesTest, TheFilesSteeringReachesTheProjectiles) {
  const auto folder = std::filesystem::temp_directory_path() / "qm_enemy_steering";
  // Copying without options fails on files that already exist, so a folder left by an interrupted
  // run has to go first.
  std::filesystem::remove_all(folder);
  std::filesystem::copy(EnemyAssetsFolder(), folder);
  // Opening for writing empties the copied file, so only these three fields remain and the rest
  // fall back to the code's defaults, not to the shipped values.
  std::ofstream(folder / "robot.json") << R"({"missileFollowEvery": 0.7, "missileMaxFollowRate": 2,
                                              "missileZigZag": 30})";
  std::ofstream(folder / "aircraft.json") << R"({"rocketFollowEvery": 0.5, "rocketMaxFollowRate": 3,
                                                 "rocketDestroyDelay": 2.5})";
  std::vector<Ref<GameObject>> prefabs(kEnemyTypeCount);
  BuildGroundEnemyTemplates(scene(), prefabs, folder);
  BuildFieldEnemyTemplates(scene(), prefabs, folder);
  // The folder can go before the checks because the values were already put on the templates while
  // building.
  std::filesystem::remove_all(folder);
  EXPECT_TRUE(problems.empty()) << problems.front();

  const auto* robot = prefabs[static_cast<size_t>(EnemyTypes::Robot)]->GetComponent<RobotEnemyAI>();
  ASSERT_TRUE(robot && robot->missilePrefab);
  const auto* missile = robot->missilePrefab->GetComponent<MissileMovment>();
  ASSERT_NE(missile, nullptr);
  EXPECT_FLOAT_EQ(missile->steering.followEvery, 0.7f);
  EXPECT_FLOAT_EQ(missile->steering.zigZag, 30.0f);
  // Not named in the file written above, so it must equal a default-constructed steering; a loader
  // that zeroed absent fields would be caught here.
  EXPECT_FLOAT_EQ(missile->steering.wobbleEvery, MissileSteering().wobbleEvery);
  EXPECT_EQ(missile->maxFollowRate, 2);

  const auto* plane = prefabs[static_cast<size_t>(EnemyTypes::AirPlane)]->GetComponent<AirForceEnemyAI>();
  // The rocket is reached through the aircraft's own bulletPrefab, which proves the values are on
  // the projectile it fires and not merely loaded.
  ASSERT_TRUE(plane && plane->bulletPrefab);
  const auto* rocket = plane->bulletPrefab->GetComponent<AirPlaneRocket>();
  ASSERT_NE(rocket, nullptr);
  EXPECT_FLOAT_EQ(rocket->steering.followEvery, 0.5f);
  EXPECT_FLOAT_EQ(rocket->steering.destroyDelay, 2.5f);
  EXPECT_FLOAT_EQ(rocket->steering.speedBonusMax, RocketSteering().speedBonusMax);
  EXPECT_EQ(rocket->maxFollowRate, 3);
}

}  // namespace
}  // namespace qm::test

// The real enemy templates: each kind spawned from its template patrols, aims and fires
// at a head within a few cycles, with its controller read cleanly; and the tunables files
// with their mistakes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "enemies/EnemyTemplates.h"
#include "enemies/ground/GroundEnemyAIBase.h"
#include "enemies/projectiles/MissileMovment.h"
#include "enemies/projectiles/SniperBullet.h"
#include "EnemyFixture.h"

namespace qm::test {
namespace {

class EnemyTemplatesTest : public EnemyTest {
 protected:
  // Every line logged while the test runs.
  EnemyTemplatesTest() {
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
    behaviour->gameManager = round;
    bool fired = false;
    for (int frame = 0; frame < 60 * 30 && !fired; ++frame) {
      Frames(1);
      for (const auto& root : scene().roots())
        if (root->tag == c.shotTag && root->activeSelf()) fired = true;
    }
    EXPECT_TRUE(fired) << "no " << c.shotTag << " within 30 s";
    engine.Destroy(enemy);
    for (const auto& root : scene().roots())
      if (root->GetComponent<ProjectileBase>()) engine.Destroy(*root);
    Frames(1);
  }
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
  Ref<GameObject> beamRef(beam);
  int frame = 0;
  while (beam->parent() == &sniper && frame++ < 60 * 30) Frames(1);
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
  const Case cases[] = {
      {"good", R"({"shootDelay": 1.2, "projectile": "bomb"})", 1.2f, "bomb", ""},
      {"missing", nullptr, 1.65f, "bullet", "cannot read"},
      {"broken", R"({"shootDelay": )", 1.65f, "bullet", "is not a JSON object"},
      {"wrong kind", R"({"shootDelay": "fast", "runSpeed": 2})", 1.65f, "bullet", "\"shootDelay\" must be a number"},
      {"unknown shot", R"({"projectile": "laser"})", 1.65f, "bullet", "\"projectile\" must be"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = folder / (std::string(c.name) + ".json");
    std::filesystem::remove(file);
    if (c.text) std::ofstream(file) << c.text;
    std::vector<std::string> lines;
    auto previous = Log::SetListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    const EnemyTunables tunables = LoadEnemyTunables(file);
    Log::SetListener(previous);
    EXPECT_FLOAT_EQ(tunables.shootDelay, c.shootDelay);
    EXPECT_EQ(tunables.projectile, c.projectile);
    if (*c.logged) {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
      EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
    } else {
      EXPECT_TRUE(lines.empty());
    }
  }
}

TEST(EnemyTunablesFile, TheGamesFilesReadCleanly) {
  for (const char* name : {"soldier", "assault_soldier", "sniper", "big_soldier", "robot"}) {
    SCOPED_TRACE(name);
    std::vector<std::string> lines;
    auto previous = Log::SetListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    LoadEnemyTunables(EnemyAssetsFolder() / (std::string(name) + ".json"));
    Log::SetListener(previous);
    EXPECT_TRUE(lines.empty()) << lines.front();
  }
}

}  // namespace
}  // namespace qm::test

// What the scene gives the level manager: a template per enemy kind that counts as an
// enemy, the star, the spawn points, and the designed table (or a table that builds
// every level by rule when the file is broken).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/engine/EngineFixture.h"
#include "round/EnemyAIBase.h"
#include "round/stars/StarManager.h"
#include "scenes/level/LevelManagerSetup.h"

namespace qm::testing {
namespace {

// Checks what the level content builder and the designed-table loader hand over, and whether they
// complained while doing so. The fixture silences the log and gathers the text of error lines, so
// a test can ask for no complaint at all or for one with given wording. Two tests build the whole
// content and look into the enemy templates; the other two load only the table, once as designed
// and then from damaged files. The listener belongs to the fixture's lifetime: it is installed on
// construction and the earlier one is put back at the end.
class LevelContentTest : public EngineTest {
 protected:
  LevelContentTest() {
    Log::SetQuiet(true);
    previous_ = Log::SetListener([this](LogLevel level, std::string_view line) {
      // The view is copied into an owned string, because a string_view does not keep its text
      // alive after the call.
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~LevelContentTest() override {
    // The lambda holds this, so it has to be unhooked before the fixture's members are destroyed.
    Log::SetListener(previous_);
    Log::SetQuiet(false);
  }
  std::vector<std::string> errors;

 private:
  Log::Listener previous_;
};

TEST_F(LevelContentTest, EveryKindHasAnEnemyTemplateAtItsOwnIndex) {
  const LevelContent content = BuildLevelContent(scene(), DesignedLevelsFile());
  // An assertion that stops the test, since the loop below indexes the vector up to this count.
  ASSERT_EQ(content.enemyPrefabs.size(), static_cast<size_t>(kEnemyTypeCount));
  for (int kind = 0; kind < kEnemyTypeCount; ++kind) {
    const GameObject* enemy = content.enemyPrefabs[static_cast<size_t>(kind)].get();
    ASSERT_NE(enemy, nullptr) << kind;
    EXPECT_TRUE(enemy->isTemplate());
    EXPECT_EQ(enemy->tag, "Enemy") << kind;
    const EnemyAIBase* ai = enemy->GetComponent<EnemyAIBase>();
    ASSERT_NE(ai, nullptr) << kind;
    // Slot and enum value must agree: enemyPrefabs[2] has to hold the enemy whose enemyType casts
    // to 2.
    EXPECT_EQ(static_cast<int>(ai->enemyType), kind);
  }
  ASSERT_TRUE(content.starPrefab);
  EXPECT_EQ(content.starPrefab->tag, "Star");
  EXPECT_NE(content.starPrefab->GetComponentInChildren<StarManager>(true), nullptr);
  ASSERT_TRUE(content.pointIndicator);
  Frames(1);  // switching off takes effect at the end of the frame
  EXPECT_FALSE(content.pointIndicator->activeSelf()) << "hidden until a star is out of view";
  EXPECT_EQ(content.cloudSpawnPoints.size(), 3u);
  EXPECT_EQ(content.treeSpawnPoints.size(), 4u);
  EXPECT_TRUE(errors.empty());
}

TEST_F(LevelContentTest, AnEnemyTakesItsDifficultyOnlyUpToTwo) {
  const LevelContent content = BuildLevelContent(scene(), DesignedLevelsFile());
  // Above two the value falls to 1 and is not capped at 2: 13/6 is about 2.17 and gives 1, just as
  // 40 does.
  const std::pair<float, float> cases[] = {{1.0f, 1.0f}, {1.5f, 1.5f}, {2.0f, 2.0f}, {13.0f / 6.0f, 1.0f}, {40.0f, 1.0f}};
  for (const auto& [level, difficulty] : cases) {
    // A new instance for each case, so a difficulty of 1 cannot be left over from the case before.
    GameObject& enemy = scene().Instantiate(*content.enemyPrefabs[0]);
    EnemyAIBase& ai = *enemy.GetComponent<EnemyAIBase>();
    ai.SetDifficulty(level);
    EXPECT_FLOAT_EQ(ai.difficulty, difficulty) << level;
  }
}

// The designed table teaches and then ramps up: every kind comes up somewhere, and some
// levels end in an inverted last wave.
TEST_F(LevelContentTest, TheDesignedTableUsesEveryKindAndSomeInvertedLastWaves) {
  const std::vector<LevelClass> levels = LoadDesignedLevels(DesignedLevelsFile());
  EXPECT_TRUE(errors.empty());
  EXPECT_GE(levels.size(), 25u);
  std::set<int> kinds;
  int inverted = 0;
  for (const LevelClass& level : levels) {
    inverted += level.hasInvert ? 1 : 0;
    // The enemy list is optional, and a level without one adds no kind to the set.
    if (!level.enemies) continue;
    for (const LeveledEnemyClass& entry : *level.enemies) kinds.insert(static_cast<int>(entry.enemyType));
  }
  EXPECT_EQ(kinds.size(), static_cast<size_t>(kEnemyTypeCount));
  EXPECT_GT(inverted, 0);
  EXPECT_FALSE(levels.front().hasInvert) << "the first level teaches the star, nothing else";
}

TEST_F(LevelContentTest, ABrokenTableFileLeavesOneLevelSoEveryLevelIsBuiltByRule) {
  const auto folder = std::filesystem::temp_directory_path() / "qm_level_content_test";
  std::filesystem::create_directories(folder);
  struct Case {
    const char* name;
    const char* text;  // null: no file
    const char* complaint;
  };
  const Case cases[] = {
      {"missing", nullptr, "cannot read"},
      {"not json", "{ levels: ", "designed.json: "},
      {"a wrong kind", R"({"levels":[{"waveCount":1,"startingStarCount":3,"maxEnemyCount":2,"startingEnemyCount":1,"hasInvert":false,"enemies":[{"enemyType":12,"enemyMax":1,"spawnPriority":9,"useOnce":false}]}]})",
       "enemyType"},
      {"no level", R"({"levels":[]})", "holds no level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    const auto file = folder / "designed.json";
    // Clears the text of the previous case; the case with a null text needs the file to be absent.
    std::filesystem::remove(file);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loader opens the file.
    if (c.text) std::ofstream(file) << c.text;
    const std::vector<LevelClass> levels = LoadDesignedLevels(file);
    ASSERT_EQ(levels.size(), 1u);
    // A level without an enemy list is the mark of one built by rule.
    EXPECT_FALSE(levels[0].enemies.has_value());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.complaint), std::string::npos) << errors[0];
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qm::testing

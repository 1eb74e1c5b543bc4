// The social service over the local game service: the leaderboard's order, each
// achievement's steps, each unlock told once, and all of it kept in the save.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/DataStorage.h"
#include "platform/base/Log.h"
#include "platform/standins/LocalGameService.h"
#include "platform/store/KeyValueStore.h"
#include "services/social/GooglePlaySocialPlugin.h"
#include "support/TempFolder.h"

namespace qm {
namespace {

// Checks the social plugin together with the LocalGameService it writes to, whose tables live in
// memory or in a save file. The plugin turns a game call into a score or an achievement step; the
// service counts it and tells its listener about a new unlock. That listener fills `unlocked`, so
// tests can compare what was told with what the tables hold. The file tests use the temporary
// folder and open a second service on the same path to stand for a later run.
class GameServiceTest : public ::testing::Test {
 protected:
  GameServiceTest() {
    Log::SetQuiet(true);
    Prefs::Install(KeyValueStore::OpenInMemory());
  }
  ~GameServiceTest() override { Log::SetQuiet(false); }

  // Services made here all report to the same `unlocked` list, so a test that opens a second one
  // clears the list first. The listener captures the fixture, which therefore has to outlive the
  // service.
  std::unique_ptr<LocalGameService> Service(const std::filesystem::path& file = {}) {
    auto service = std::make_unique<LocalGameService>(GameServiceTables::Open(file));
    service->SetUnlockListener([this](const std::string& id) { unlocked.push_back(id); });
    return service;
  }
  // The step counts and ids written in the tests below have to agree with what this load returns.
  AchievementSettings Builtin() { return AchievementSettings::Load(AchievementSettings::DefaultFile()); }

  std::vector<std::string> unlocked;
  testing::TempFolder temp_{"qm-gameservice"};
};

TEST_F(GameServiceTest, TheLeaderboardListsBestFirstWithTheHeadThatFlewIt) {
  auto service = Service();
  GooglePlaySocialPlugin social(true, *service, Builtin());
  // The two rounds of 1200 arrive second and last, with 800 between them, so the expected order
  // shows both the sorting and the handling of a tie.
  const std::pair<CharacterNames, int> rounds[] = {
      {CharacterNames::Robot, 300}, {CharacterNames::Angel, 1200}, {CharacterNames::Viking, 800},
      {CharacterNames::Cowboy, 1200}};
  for (const auto& [head, score] : rounds) {
    // The submit call carries just the score; the head shown on the board is the one selected in
    // the save at that moment, so the selection is stored first.
    DataStorage::SaveSelectedCharacter(head);
    social.SumbitScoreToLeaderboard(score);
  }
  const auto top = service->TopScores(social.settings().leaderboardId, 10);
  // The loop below indexes four entries, so a shorter list has to stop the test here.
  ASSERT_EQ(top.size(), 4u);
  const std::vector<std::pair<int64_t, std::string>> expected = {
      {1200, "Angel"}, {1200, "Cowboy"}, {800, "Viking"}, {300, "Robot"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(top[i].score, expected[i].first) << i;
    EXPECT_EQ(top[i].detail, expected[i].second) << i << ": equal scores keep the order they came in";
    // The text depends on the clock, so its length is checked and not its value.
    EXPECT_EQ(top[i].submitted.size(), 19u) << "a date and time";
  }
  EXPECT_EQ(service->TopScores(social.settings().leaderboardId, 2).size(), 2u);
  // A board that has no scores gives an empty list.
  EXPECT_TRUE(service->TopScores("another board", 10).empty());
}

struct StepCase {
  const char* id;
  int steps;
  // A pointer to member lets a row name the plugin call it tests; the loop runs it as
  // (social.*c.operation)().
  void (GooglePlaySocialPlugin::*operation)();
};

TEST_F(GameServiceTest, EachAchievementUnlocksOnItsLastStepAndOnlyOnce) {
  const StepCase cases[] = {
      {"Break50", 50, &GooglePlaySocialPlugin::IncrementBreak50},
      {"Break150", 150, &GooglePlaySocialPlugin::IncrementBreak150},
      {"ProKiller", 25, &GooglePlaySocialPlugin::IncrementProKiller},
      {"UltimateKiller", 100, &GooglePlaySocialPlugin::IncrementUltimateKiller},
      {"BigGuyHunter", 10, &GooglePlaySocialPlugin::IncrementBigGuyHunter},
      {"SniperHunter", 10, &GooglePlaySocialPlugin::IncrementSniperHunter},
      {"NoHurt", 1, &GooglePlaySocialPlugin::UnlockNoHurt},
      {"FirstKill", 1, &GooglePlaySocialPlugin::UnlockFirstKill},
      {"WakeUp", 1, &GooglePlaySocialPlugin::UnlockWakeUp},
      {"TriggerHim", 1, &GooglePlaySocialPlugin::UnlockTriggerHim},
      {"IAmDelicious", 1, &GooglePlaySocialPlugin::UnlockIAmDelicious},
      {"Vacuumed", 1, &GooglePlaySocialPlugin::UnlockVacuumed},
      {"BeCool", 1, &GooglePlaySocialPlugin::UnlockBeCool},
  };
  auto service = Service();
  // One service and one plugin serve the whole table, so a call that also stepped another
  // achievement would show up as a wrong stepsDone in that achievement's own row.
  GooglePlaySocialPlugin social(true, *service, Builtin());
  // Reads the list afresh on each call and returns a copy. An id that is not listed records a
  // failure and gives an empty record, so the remaining rows still run.
  auto progress = [&](const std::string& id) {
    for (const auto& a : service->Achievements())
      if (a.id == id) return a;
    ADD_FAILURE() << id << " is not listed";
    return GameServiceTables::Achievement{};
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.id);
    unlocked.clear();
    EXPECT_EQ(progress(c.id).stepsNeeded, c.steps);
    // Counting from 1 stops one call short of the unlock: 49 calls for Break50 and none for a
    // one-step achievement, whose stepsDone must then still be 0.
    for (int i = 1; i < c.steps; ++i) (social.*c.operation)();
    EXPECT_EQ(progress(c.id).stepsDone, c.steps - 1);
    // This `unlocked` is the record's own text field, empty until the unlock; the one on the next
    // line is the fixture's list of ids told to the listener.
    EXPECT_TRUE(progress(c.id).unlocked.empty());
    EXPECT_TRUE(unlocked.empty());
    (social.*c.operation)();
    (social.*c.operation)();  // callers call on every occurrence
    (social.*c.operation)();
    // For Break50 the first of the three calls goes from 49 to 50 and unlocks; the other two must
    // neither tell the listener again nor push the count past 50.
    EXPECT_EQ(unlocked, std::vector<std::string>{c.id});
    EXPECT_EQ(progress(c.id).stepsDone, c.steps);
    EXPECT_FALSE(progress(c.id).unlocked.empty());
  }
  // The loop proves that each row is listed; the equal size proves that the service lists nothing
  // beyond them.
  EXPECT_EQ(service->Achievements().size(), std::size(cases));
}

TEST_F(GameServiceTest, StepsComeFromTheSettingsFileAndMistakesKeepTheBuiltIns) {
  const auto file = temp_.path() / "achievements.json";
  // One good override, one id spelled with a letter O in place of the zero, and one negative step
  // count. The stream is a temporary, so the file is flushed and closed at the end of this
  // statement, before Load reads it.
  std::ofstream(file) << R"({"leaderboardId": "LB", "achievements": [{"id": "Break50", "steps": 3},
                           {"id": "Break5O", "steps": 9}, {"id": "ProKiller", "steps": -2}]})";
  std::vector<std::string> errors;
  auto previous = Log::SetListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  const AchievementSettings settings = AchievementSettings::Load(file);
  // The listener refers to the local `errors`, so the previous one is put back as soon as the load
  // is done.
  Log::SetListener(previous);
  EXPECT_EQ(settings.leaderboardId, "LB");
  EXPECT_EQ(settings.StepsOf("Break50"), 3);
  EXPECT_EQ(settings.StepsOf("ProKiller"), 25);
  // Leaving an id out of the file is no mistake: it keeps its built-in count and adds nothing to
  // `errors`.
  EXPECT_EQ(settings.StepsOf("Break150"), 150);
  EXPECT_EQ(errors.size(), 2u) << "the unknown id and the bad step count";

  auto service = Service();
  GooglePlaySocialPlugin social(true, *service, settings);
  for (int i = 0; i < 3; ++i) social.IncrementBreak50();
  EXPECT_EQ(unlocked, std::vector<std::string>{"Break50"});
}

TEST_F(GameServiceTest, ScoresAndStepsAreKeptInTheSaveAcrossRuns) {
  const auto save = temp_.path() / "prefs.sqlite";
  // The preferences and the game service share this one file, which is why the end of the test
  // also looks at the preferences.
  Prefs::Install(KeyValueStore::Open(save));
  {
    auto service = Service(save);
    GooglePlaySocialPlugin social(true, *service, Builtin());
    social.SumbitScoreToLeaderboard(4200);
    // Seven of the fifty steps leave the count partway, so the second run shows that progress is
    // saved as well as finished unlocks.
    for (int i = 0; i < 7; ++i) social.IncrementBreak50();
    social.UnlockBeCool();
  }
  // The first run's BeCool unlock is still in the list and would hide whether the second run tells
  // it again.
  unlocked.clear();
  auto service = Service(save);
  GooglePlaySocialPlugin social(true, *service, Builtin());
  ASSERT_EQ(service->TopScores(social.settings().leaderboardId, 5).size(), 1u);
  EXPECT_EQ(service->TopScores(social.settings().leaderboardId, 5)[0].score, 4200);
  for (const auto& a : service->Achievements()) {
    if (a.id == "Break50") {
      EXPECT_EQ(a.stepsDone, 7);
    }
    if (a.id == "BeCool") {
      EXPECT_FALSE(a.unlocked.empty());
    }
  }
  social.UnlockBeCool();
  EXPECT_TRUE(unlocked.empty()) << "unlocked in an earlier run stays unlocked, untold";
  // The fallback of -1 comes back only if the key is absent or holds -1, so the submitted 4200 was
  // not written as a high score.
  EXPECT_EQ(Prefs::Store().GetInt("player_highscore", -1), -1) << "the prefs table is left alone";
}

TEST_F(GameServiceTest, ASaveThatCannotBeOpenedLeavesTheServiceWorkingFromMemory) {
  const auto notADatabase = temp_.path() / "prefs.sqlite";
  std::filesystem::create_directories(notADatabase);  // a folder where the file should be
  auto service = Service(notADatabase);
  GooglePlaySocialPlugin social(true, *service, Builtin());
  social.SumbitScoreToLeaderboard(900);
  social.UnlockBeCool();
  // Scores and unlocks still work within this run although the path cannot hold a database.
  EXPECT_EQ(service->TopScores(social.settings().leaderboardId, 5).size(), 1u);
  EXPECT_EQ(unlocked, std::vector<std::string>{"BeCool"});
  EXPECT_TRUE(std::filesystem::is_directory(notADatabase)) << "left as it was";
}

TEST_F(GameServiceTest, SignInIsTheLocalPlayerAndTheViewsOpenWhereSomethingDrawsThem) {
  auto service = Service();
  GooglePlaySocialPlugin social(true, *service, Builtin());
  std::vector<bool> answers;
  social.SignIn([&](bool ok) { answers.push_back(ok); });
  // No frame is stepped in between, so the answer has to come before SignIn returns.
  EXPECT_EQ(answers, std::vector<bool>{true});
  std::vector<LocalGameService::View> opened;
  social.ShowLeaderboardUI();  // nothing draws them yet: logged, nothing happens
  service->SetViewOpener([&](LocalGameService::View v) { opened.push_back(v); });
  social.ShowLeaderboardUI();
  social.ShowAchievementsUI();
  // Exactly two views are expected, so the call made before an opener was set is dropped and not
  // replayed later.
  EXPECT_EQ(opened, (std::vector<LocalGameService::View>{LocalGameService::View::Leaderboard,
                                                         LocalGameService::View::Achievements}));
}

}  // namespace
}  // namespace qm

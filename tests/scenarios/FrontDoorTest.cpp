// The way in, run as a player does: start-up to the main menu, the version notice, and
// Go on the main menu into a round, driven by a recording.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>

#include "GameReport.h"
#include "core/DataStorage.h"
#include "support/TempFolder.h"
#include "platform/store/KeyValueStore.h"

namespace qm::testing {
namespace {

// Every run here is headless and reports; the front door ends its runs with status 0.
nlohmann::json RunGame(const std::string& arguments) { return RunGameForReport("--headless --report json " + arguments); }

// Each test has its own folder as the data directory, so the runs inside one test share a save and
// build on each other, while separate tests start from nothing.
class FrontDoorTest : public ::testing::Test {
 protected:
  // The leading space lets a caller append this straight after the last argument.
  std::string DataDir() const { return " --data-dir " + folder.path().string(); }
  std::filesystem::path File(const char* name) const { return folder.path() / name; }

  TempFolder folder{"front-door"};
};

TEST_F(FrontDoorTest, StartUpEndsInTheMainMenu) {
  const nlohmann::json report = RunGame("--frames 400" + DataDir());
  ASSERT_FALSE(report.is_discarded());
  EXPECT_EQ(report["scene"], "Main Menu");
  EXPECT_EQ(report["scenes"], nlohmann::json::array({"Start", "Main Menu"}));
}

TEST_F(FrontDoorTest, EnterOnGoOnceARoundHasBeenPlayedStartsARound) {
  // This run only prepares the save: thirty frames in the round leave it as a played game would,
  // and the replay below starts from it in the same folder.
  const nlohmann::json first = RunGame("--scene Level --frames 30" + DataDir());
  ASSERT_EQ(first["scenes"], nlohmann::json::array({"Level"}));
  // The unnamed stream closes at the end of the statement, so the whole recording is on disk
  // before the game is started. At this fixed step frame 300 is five seconds in, when the main
  // menu is already up.
  std::ofstream(File("go.txt")) << "quillmere-input 1\nseed 9\nfixed-dt 0.0166666675\n"
                                   "300 key-down enter\n301 key-up enter\n";
  const nlohmann::json report = RunGame("--frames 400 --replay " + File("go.txt").string() + DataDir());
  EXPECT_EQ(report["scenes"], nlohmann::json::array({"Start", "Main Menu", "Level"}));
  EXPECT_EQ(report["scene"], "Level");
}

TEST_F(FrontDoorTest, EscapeOffersToQuitAndYesQuits) {
  std::ofstream(File("quit.txt")) << "quillmere-input 1\nseed 9\nfixed-dt 0.0166666675\n"
                                     "300 key-down escape\n301 key-up escape\n"  // the quit panel, focus on No
                                     "310 key-down left\n311 key-up left\n"      // to Yes
                                     "320 key-down enter\n321 key-up enter\n";
  const nlohmann::json report = RunGame("--frames 600 --replay " + File("quit.txt").string() + DataDir());
  // The run was given 600 frames but ends on 320, the frame of Enter's key-down, so the key-up
  // recorded for 321 is never reached.
  EXPECT_EQ(report["frames"], 320) << "the run ends with the frame that quit";
  EXPECT_EQ(report["scene"], "Main Menu");
}

TEST_F(FrontDoorTest, AFirstRunStartedInTheRoundIsSeededAsStartUpWouldSeedIt) {
  RunGame("--scene Level --frames 10" + DataDir());
  // The game ran as another process, so its save is opened here and installed as the store that
  // DataStorage reads from.
  Prefs::Install(KeyValueStore::Open(File("prefs.sqlite")));
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin), 5000);
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::Eraser), 100);
  EXPECT_EQ(DataStorage::LoadSelectedCharacter(), static_cast<int>(CharacterNames::Robot));
  // The installed store outlives the test body, so an in-memory one replaces it and later tests in
  // this process do not read this save.
  Prefs::Install(KeyValueStore::OpenInMemory());
}

TEST_F(FrontDoorTest, ANewerVersionHoldsStartUpAtTheNoticeAndAnUnreadableOneDoesNot) {
  std::ofstream(File("version_feed.json")) << R"({"latest": {"GooglePlay": "99.0"}})";
  // 400 frames are enough to reach the main menu when nothing is in the way, so still being in
  // Start means that the notice is holding the game.
  EXPECT_EQ(RunGame("--frames 400" + DataDir())["scene"], "Start");
  std::ofstream(File("later.txt")) << "quillmere-input 1\nseed 9\nfixed-dt 0.0166666675\n"
                                      "100 key-down enter\n101 key-up enter\n";  // the notice's focus: later
  EXPECT_EQ(RunGame("--frames 400 --replay " + File("later.txt").string() + DataDir())["scene"], "Main Menu");
  // Opening the file again truncates it, so the feed now holds only a version that cannot be read
  // as a number, and start-up goes on with no key pressed.
  std::ofstream(File("version_feed.json")) << R"({"latest": {"GooglePlay": "ninety-nine"}})";
  EXPECT_EQ(RunGame("--frames 400" + DataDir())["scene"], "Main Menu");
}

}  // namespace
}  // namespace qm::testing

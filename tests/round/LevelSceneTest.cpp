// The scene "Level" as a whole: it builds without a complaint, wires every part of the
// round controller, reads its tunables, flies the head from replayed touches and reports
// the round.
#include "RoundFixture.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/DataStorage.h"
#include "core/PrefsNames.h"
#include "platform/camera/Vignette.h"
#include "platform/input/InputRecording.h"
#include "platform/standins/RunReport.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "round/CameraController.h"
#include "round/head/EnergyBarController.h"
#include "round/hud/RoundLayers.h"
#include "round/LevelManager.h"
#include "round/results/GameOverScript.h"
#include "scenes/GameScenes.h"

namespace qm::testing {
namespace {

namespace fs = std::filesystem;

// Reads the run report on behalf of the tests, which compare what the report says with what the
// round's objects hold. The report belongs to the engine, so its values are looked up again at
// each call.
class LevelSceneTest : public RoundTest {
 protected:
  // Null when the report has no value under the key.
  const RunReport::Value* Report(const char* key) { return engine.System<RunReport>().Get(key); }
  // A key that is absent or holds another type reads as T{}: 0, false or an empty string. The type
  // must therefore match the stored one, since a whole number asked for as a double gives 0.0.
  template <typename T>
  T ReportAs(const char* key) {
    const RunReport::Value* value = Report(key);
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : T{};
  }
};

// Walks the tree depth first, an object before its children, and takes each canvas on an object.
// The pointers belong to the scene and last no longer than it does.
void CollectCanvases(const GameObject& object, std::vector<const Canvas*>& found) {
  for (const Canvas* canvas : object.GetComponents<Canvas>()) found.push_back(canvas);
  for (const auto& child : object.children()) CollectCanvases(*child, found);
}

// The same walk for animators, called once for each root of the scene.
void CollectAnimators(const GameObject& object, std::vector<const Animator*>& found) {
  for (const Animator* animator : object.GetComponents<Animator>()) found.push_back(animator);
  for (const auto& child : object.children()) CollectAnimators(*child, found);
}

TEST_F(LevelSceneTest, BuildsWithoutComplaintsAndEveryAnimatorHasItsController) {
  StartRound();
  // Half a second of play, so errors logged by the first frames are caught as well as those from
  // building the scene.
  Seconds(0.5);
  EXPECT_THAT(errorLines, ::testing::IsEmpty());
  std::vector<const Animator*> animators;
  for (const auto& root : engine.activeScene().roots()) CollectAnimators(*root, animators);
  // Keeps the loop below from passing on an empty or nearly empty list if the walk stops finding
  // animators.
  ASSERT_GT(animators.size(), 10u);
  for (const Animator* animator : animators)
    EXPECT_NE(animator->controller(), nullptr) << animator->gameObject().name;
}

TEST_F(LevelSceneTest, TheRoundControllerIsWiredToEveryPartOfTheRound) {
  StartRound();
  GameManager& r = round();
  // Each reference is turned into a bool here, beside its name, so a failure names the part that
  // is not wired and the remaining parts are still checked.
  const std::pair<const char*, bool> wired[] = {
      {"levelManager", bool(r.levelManager)},
      {"paperHolePrefab", bool(r.results.paperHolePrefab())},
      {"audioManager", bool(r.audioManager)},
      {"gameCamera", bool(r.gameCamera)},
      {"vignetteEffect", bool(engine.activeScene().FindObjectOfType<Vignette>())},
      {"cameraController", bool(r.spawner.wiring().cameraController)},
      {"playerController", bool(r.playerController)},
      {"energyBarController", bool(r.spawner.wiring().energyBarController)},
      {"loadingImage", bool(r.leaving.loadingImage())},
      {"pauseButton", bool(r.pause.pauseButton())},
      {"pausePanel", bool(r.pause.pausePanel())},
      {"cataloguePanel", bool(r.cataloguePanel())},
      {"revivePanel", bool(r.revive.revivePanel())},
      {"reviveTimerText", bool(r.revive.reviveTimerText())},
      {"reviveButton", bool(r.revive.reviveButton())},
      {"gameoverPanelLeft", bool(r.results.gameoverPanelLeft())},
      {"gameoverPanelRight", bool(r.results.gameoverPanelRight())},
      {"rateReviewPanel", bool(r.rateReviewPanel())},
      {"playerScoreText", bool(r.score.wiring().playerScoreText)},
      {"playerScoreAnimator", bool(r.score.wiring().playerScoreAnimator)},
      {"playerScoreSubAnimator", bool(r.score.wiring().playerScoreSubAnimator)},
      {"bonusScoreText", bool(r.score.bonusScoreText())},
      {"mysteryBoxNotificationAnimator", bool(r.banner.wiring().mysteryBoxNotificationAnimator)},
      {"mysteryBoxItemImage", bool(r.banner.wiring().mysteryBoxItemImage)},
      {"mysteryBoxItemText", bool(r.banner.wiring().mysteryBoxItemText)},
      {"worldCanvas", bool(r.score.worldCanvas())},
  };
  for (const auto& [field, ok] : wired) EXPECT_TRUE(ok) << field;
  // One template for each of the nine heads. The size is asserted first because the loop after it
  // would pass on an empty list.
  ASSERT_EQ(r.spawner.wiring().playerPrefabs.size(), 9u);
  for (const Ref<GameObject>& head : r.spawner.wiring().playerPrefabs) EXPECT_TRUE(head);
  // The links are checked from both ends: round and head, head and energy bar, camera and head,
  // level manager and round. Each must lead to the very object in this scene, not just to
  // something.
  EXPECT_EQ(head().gameManager.get(), &r);
  EXPECT_EQ(head().energyBar.get(), r.spawner.wiring().energyBarController.get());
  EXPECT_EQ(r.spawner.wiring().energyBarController->playerController.get(), &head());
  EXPECT_EQ(r.spawner.wiring().cameraController->player.get(), &head());
  EXPECT_EQ(r.levelManager->gameManager.get(), &r);
  // The bonus text is a template in the scene rather than an object in play.
  EXPECT_TRUE(r.score.bonusScoreText()->gameObject().isTemplate());
  EXPECT_EQ(r.results.gameoverPanelLeft()->CharacterSprites.size(), 9u);
}

// Every canvas of the round names its layer, in the one order of the round's screen: the
// star's number under the hearts and score, the banners under the panels, the popups under
// the curtain. A new canvas must be added here with its layer.
TEST_F(LevelSceneTest, EveryCanvasOfTheRoundDeclaresItsLayer) {
  StartRound();
  // Keys are object names without the "(Clone)" ending, which the loop below strips before the
  // lookup.
  const std::map<std::string, DrawLayer> expected = {
      {"World Canvas", RoundLayer::FieldEffects},   {"Index", RoundLayer::FieldEffects},
      {"Round UI Canvas", RoundLayer::RoundUI},     {"Energy Bar", RoundLayer::RoundUI},
      {"Star Pointer Canvas", RoundLayer::RoundUI}, {"Banner Canvas", RoundLayer::Banners},
      {"Level Canvas", RoundLayer::Banners},        {"Panel World Canvas", RoundLayer::Panels},
      {"Panel Canvas", RoundLayer::Panels},         {"Popup Canvas", RoundLayer::Popups},
      {"Curtain Canvas", RoundLayer::Curtain},
  };
  Frames(30);  // the star and its number are out
  std::vector<const Canvas*> canvases;
  for (const auto& root : engine.activeScene().roots()) CollectCanvases(*root, canvases);
  int checked = 0;
  for (const Canvas* canvas : canvases) {
    // Nested canvases are passed over; the table holds root canvases.
    if (!canvas->isRootCanvas()) continue;
    std::string name = canvas->gameObject().name;
    // The ending is seven characters long, so "Index(Clone)" becomes "Index". A name made of
    // nothing but the ending is left alone, as cutting it would leave an empty key.
    if (name.size() > 7 && name.compare(name.size() - 7, 7, "(Clone)") == 0) name.resize(name.size() - 7);
    const auto found = expected.find(name);
    // Has to stop the test: the next line reads the entry, and there is none for an unknown name.
    ASSERT_NE(found, expected.end()) << "a canvas with no declared layer: " << name;
    EXPECT_EQ(canvas->effectiveLayer(), found->second) << name;
    ++checked;
  }
  // The table has eleven names. The lower bound makes the test fail if the walk finds too few
  // canvases to prove anything.
  EXPECT_GE(checked, 10);
  // Five strict comparisons between neighbours fix the whole order, from the field effects at the
  // bottom to the curtain on top. Two layers with equal values would fail too.
  EXPECT_LT(RoundLayer::FieldEffects, RoundLayer::RoundUI);
  EXPECT_LT(RoundLayer::RoundUI, RoundLayer::Banners);
  EXPECT_LT(RoundLayer::Banners, RoundLayer::Panels);
  EXPECT_LT(RoundLayer::Panels, RoundLayer::Popups);
  EXPECT_LT(RoundLayer::Popups, RoundLayer::Curtain);
}

TEST_F(LevelSceneTest, TheSelectedHeadSpawnsAtFiveAndABrokenChoiceFallsBack) {
  struct Case {
    int selected;
    CharacterNames spawned;
  };
  // Choices 5 and 8 lie within the nine heads and spawn their own. Choice 42 has no template, so
  // Alien takes its place and the log says why.
  for (const Case& c : {Case{5, CharacterNames::Robot}, Case{8, CharacterNames::Yokozu}, Case{42, CharacterNames::Alien}}) {
    SCOPED_TRACE(c.selected);
    // The choice is written before the scene loads, since the head is spawned from the stored
    // index when the round starts.
    Prefs::Store().SetInt(PrefsNames::SELECTED_PLAYER_CHARACTER_INDEX, c.selected);
    ASSERT_TRUE(engine.LoadSceneNow(kLevelSceneName));
    // A step of zero seconds runs the start of the round without moving the head, so its position
    // can be compared exactly.
    engine.Step(0.0f);  // the round starts without anything moving
    EXPECT_EQ(head().characterName, c.spawned);
    EXPECT_EQ(head().transform().position(), Vec3(0.0f, 5.0f, 0.0f));
  }
  EXPECT_TRUE(Logged("no head template for the selected head 42"));
}

TEST_F(LevelSceneTest, TheGraphicsSettingSwitchesTheVignette) {
  for (const std::pair<float, bool>& c : {std::pair{0.5f, false}, std::pair{1.0f, true}}) {
    // Saved before the round starts, so the vignette comes up in the state the setting asks for:
    // off at 0.5, on at 1.0.
    DataStorage::SaveSettings(SettingSections::Graphics, c.first);
    StartRound();
    EXPECT_EQ(engine.activeScene().FindObjectOfType<Vignette>()->enabled(), c.second) << c.first;
  }
}

TEST_F(LevelSceneTest, ReplayedTouchesFlyTheHeadAndTheReportShowsIt) {
  // After the header and the seed, each line gives a frame, an event, a finger and a screen
  // position. The two touches use different fingers and do not overlap: the first is lifted at 50,
  // the second pressed at 60.
  const char* recording =
      "quillmere-input 1\n"
      "seed 9\n"
      "2 touch-down 0 900 400\n"  // right half: up and to the right
      "50 touch-up 0 900 400\n"
      "60 touch-down 1 100 400\n"  // left half
      "140 touch-up 1 100 400\n";
  std::string error;
  // On failure Parse returns nothing and fills in the error, which the assertion prints.
  const std::optional<InputRecording> replay = InputRecording::Parse(recording, &error);
  ASSERT_TRUE(replay) << error;
  InputReplayer replayer(*replay);
  ASSERT_TRUE(engine.LoadSceneNow(kLevelSceneName));
  double furthestRight = 0.0;
  // Runs ten frames past the last recorded event at 140, so both touches are pressed and lifted
  // within the loop.
  for (int frame = 1; frame <= 150; ++frame) {
    // Input goes in before the step and is meant for the frame that step is about to run, hence
    // the count plus one.
    replayer.InjectFrame(engine.input, engine.time.frameCount + 1);
    engine.Step(kRoundFrame);
    // Sampled around the lift of the first touch and before the second one, to have a point from
    // which the way back left can be measured.
    if (frame == 50) furthestRight = ReportAs<double>("head_x");
  }
  // The head starts at x = 0 and y = 5, so these bounds are measured from its spawn point.
  EXPECT_GT(furthestRight, 1.0) << "the right half flew it right";
  EXPECT_GT(ReportAs<double>("head_y"), 5.0) << "both touches climb";
  EXPECT_LT(ReportAs<double>("head_x"), furthestRight - 1.0) << "the left half brought it back";
  // The report was written in the last step and nothing has moved since, so the two values must be
  // the same.
  EXPECT_DOUBLE_EQ(ReportAs<double>("head_x"), head().transform().position().x);
}

TEST_F(LevelSceneTest, TheReportFollowsTheRound) {
  // The old best has to be stored before the round starts. With 400 points it stays at 700.
  DataStorage::SaveHighscore(700);
  StartRound();
  // Set by hand to give the report a level other than 0 without playing through two levels.
  round().levelManager->currentLevel = 2;
  Score(400);
  Frames(1);
  EXPECT_EQ(ReportAs<int64_t>("score"), 400);
  EXPECT_EQ(ReportAs<int64_t>("best"), 700);
  EXPECT_EQ(ReportAs<int64_t>("level"), 2);
  EXPECT_EQ(ReportAs<int64_t>("hearts"), head().maxHealth);
  EXPECT_FALSE(ReportAs<bool>("dead"));
  EXPECT_EQ(ReportAs<std::string>("death_type"), "none");

  // Score adds to the total: 400 + 400 = 800, which passes the stored 700 and becomes the reported
  // best after the death.
  Score(400);
  Die(DeathType::BulletHitDeath);
  Frames(1);
  EXPECT_EQ(ReportAs<int64_t>("best"), 800);
  EXPECT_TRUE(ReportAs<bool>("dead"));
  EXPECT_EQ(ReportAs<std::string>("death_type"), "BulletHitDeath");
}

TEST_F(LevelSceneTest, TheGameRegistersTheRoundScene) {
  // A separate engine, so what is found here was put there by RegisterGameScenes and not by the
  // fixture.
  Engine game(3);
  RegisterGameScenes(game, LaunchSettings{});
  EXPECT_TRUE(game.HasScene(kLevelSceneName));
  const std::vector<std::string_view> names = GameSceneNames();
  // Comparing string views compares the text of the names, not the addresses of the strings.
  EXPECT_NE(std::find(names.begin(), names.end(), std::string_view(kLevelSceneName)), names.end());
}

// ---- the tunables file ----

class RoundTunablesFile : public ::testing::Test {
 protected:
  // Silences the log and gathers its error lines for the tests; lines of other levels are dropped.
  // The listener captures this object, so the destructor has to take it out again.
  RoundTunablesFile() {
    Log::SetQuiet(true);
    previous_ = Log::SetListener([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  // Puts the former listener back before the members go, then deletes the file. Removing a file
  // that was never written is no error, so tests that don't call Read are fine.
  ~RoundTunablesFile() override {
    Log::SetListener(previous_);
    Log::SetQuiet(false);
    fs::remove(file);
  }
  // The stream is a temporary that ends with its statement, so the text is flushed and the file
  // closed before Load opens it. Each call replaces the former contents.
  LevelSceneTunables Read(const std::string& text) {
    std::ofstream(file) << text;
    return LevelSceneTunables::Load(file);
  }
  // One and the same error line must hold both the file's path and the given part. An empty part
  // matches any line that names the file.
  bool Reported(const std::string& part) const {
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
      return e.find(file.string()) != std::string::npos && e.find(part) != std::string::npos;
    });
  }

  // The process id in the name keeps test processes running side by side from writing to the same
  // file.
  fs::path file = fs::temp_directory_path() / ("qm-round-" + std::to_string(::getpid()) + ".json");
  std::vector<std::string> errors;

 private:
  // What SetListener returned, kept so the destructor can restore it.
  Log::Listener previous_;
};

TEST_F(RoundTunablesFile, TheShippedFileHoldsTheDefaults) {
  // The shipped file and the defaults in the code must be changed together; a value altered in one
  // of them fails here.
  const LevelSceneTunables shipped = LevelSceneTunables::Load(LevelSceneTunables::DefaultFile());
  EXPECT_THAT(errors, ::testing::IsEmpty());
  const LevelSceneTunables defaults;
  EXPECT_EQ(shipped.interstitialAdsInterval, defaults.interstitialAdsInterval);
  EXPECT_EQ(shipped.interstitialAdsMinLevelToShow, defaults.interstitialAdsMinLevelToShow);
  EXPECT_EQ(shipped.reviveTime, defaults.reviveTime);
  EXPECT_FLOAT_EQ(shipped.camera.cameraMotionSpeed, defaults.camera.cameraMotionSpeed);
  EXPECT_NEAR(shipped.camera.startPosition.y, defaults.camera.startPosition.y, 1e-6f);
  EXPECT_EQ(shipped.energyBar.offset, defaults.energyBar.offset);
  EXPECT_FLOAT_EQ(shipped.energyBar.damping, defaults.energyBar.damping);
  EXPECT_EQ(shipped.vignette.color, defaults.vignette.color);
  EXPECT_FLOAT_EQ(shipped.vignette.chromaticAberration, defaults.vignette.chromaticAberration);
}

TEST_F(RoundTunablesFile, GoodValuesAreTaken) {
  const LevelSceneTunables t = Read(R"({"interstitialAdsInterval": 4, "reviveTime": 8,
      "camera": {"cameraMotionSpeed": 4.5, "startPosition": [1, 2, -9]}, "energyBar": {"damping": 2.5},
      "vignette": {"intensity": 0.6, "color": [0.5, 0, 0.25], "chromaticAberration": 1}})");
  EXPECT_THAT(errors, ::testing::IsEmpty());
  EXPECT_EQ(t.interstitialAdsInterval, 4);
  // This key is left out of the text above, so it keeps its default of 3 without an error.
  EXPECT_EQ(t.interstitialAdsMinLevelToShow, 3);
  EXPECT_EQ(t.reviveTime, 8);
  EXPECT_FLOAT_EQ(t.camera.cameraMotionSpeed, 4.5f);
  EXPECT_EQ(t.camera.startPosition, Vec3(1.0f, 2.0f, -9.0f));
  EXPECT_FLOAT_EQ(t.energyBar.damping, 2.5f);
  EXPECT_FLOAT_EQ(t.vignette.intensity, 0.6f);
  EXPECT_EQ(t.vignette.color, Vec3(0.5f, 0.0f, 0.25f));
  EXPECT_FLOAT_EQ(t.vignette.chromaticAberration, 1.0f);
}

struct BadFileCase {
  const char* name;
  const char* text;
  // The text the error line must contain, with nested fields written as a path such as
  // "camera.startPosition". It is empty for text that is not JSON, where no field can be named.
  const char* reported;
};

TEST_F(RoundTunablesFile, MistakesAreReportedWithTheFileAndFieldAndKeepTheDefaults) {
  const BadFileCase cases[] = {
      {"not JSON", "{ interstitial", ""},
      {"an interval of zero", R"({"interstitialAdsInterval": 0})", "interstitialAdsInterval"},
      {"half a second of revive", R"({"reviveTime": 4.5})", "reviveTime"},
      {"a word for a number", R"({"interstitialAdsMinLevelToShow": "three"})", "interstitialAdsMinLevelToShow"},
      {"a misspelt key", R"({"reviveTimes": 3})", "reviveTimes"},
      {"a short vector", R"({"camera": {"startPosition": [0, 1]}})", "camera.startPosition"},
      {"a follow of zero", R"({"camera": {"cameraHorizontalFollow": 0}})", "camera.cameraHorizontalFollow"},
      {"the camera as a number", R"({"camera": 3})", "camera"},
      {"a vignette colour past white", R"({"vignette": {"color": [1.5, 0, 0]}})", "vignette.color"},
      {"a colour split beyond the lens", R"({"vignette": {"chromaticAberration": 3}})", "vignette.chromaticAberration"},
  };
  for (const BadFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Otherwise a line reported for an earlier case could satisfy this one.
    errors.clear();
    const LevelSceneTunables t = Read(c.text);
    EXPECT_TRUE(Reported(c.reported)) << (errors.empty() ? "nothing reported" : errors.front());
    // Each value a case tries to set is compared with the default, so a refused value must leave
    // no trace in the result.
    const LevelSceneTunables defaults;
    EXPECT_EQ(t.interstitialAdsInterval, defaults.interstitialAdsInterval);
    EXPECT_EQ(t.interstitialAdsMinLevelToShow, defaults.interstitialAdsMinLevelToShow);
    EXPECT_EQ(t.reviveTime, defaults.reviveTime);
    EXPECT_EQ(t.camera.startPosition, defaults.camera.startPosition);
    EXPECT_FLOAT_EQ(t.camera.cameraHorizontalFollow, defaults.camera.cameraHorizontalFollow);
    EXPECT_EQ(t.vignette.color, defaults.vignette.color);
    EXPECT_FLOAT_EQ(t.vignette.chromaticAberration, defaults.vignette.chromaticAberration);
  }
  // The last mistake is a file that does not exist. Load reports that as well and returns
  // normally.
  fs::remove(file);
  errors.clear();
  LevelSceneTunables::Load(file);
  EXPECT_TRUE(Reported("cannot be read"));
}

}  // namespace
}  // namespace qm::testing

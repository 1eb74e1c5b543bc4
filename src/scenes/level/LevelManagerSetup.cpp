// LevelManagerSetup: the level manager's templates, spawn points and table.
#include "scenes/level/LevelManagerSetup.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "enemies/EnemyTemplates.h"
#include "enemies/FieldTemplates.h"
#include "levels/LevelJson.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/base/Layout.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/localisation/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "round/GameManager.h"
#include "round/hud/RoundLayers.h"
#include "round/LevelManager.h"
#include "round/stars/StarTemplate.h"
#include "scenes/level/LevelScenePanels.h"
#include "services/rating/ReviewManager.h"

#ifndef QM_SOURCE_ASSETS
#error "QM_SOURCE_ASSETS must name the assets folder"
#endif

namespace qm {
namespace {

// Three cloud lanes high over the field and four tree plots on the ground, spread so that
// no two clouds or trees of one level stand on top of each other.
constexpr float kCloudPointsX[] = {-6.0f, 0.0f, 6.0f};
constexpr float kCloudPointsY = 9.5f;
constexpr float kTreePointsX[] = {-7.0f, -2.5f, 2.5f, 7.0f};
constexpr float kTreePointsY = -1.5f;

// The array length is deduced from the argument, so adding an x to a table adds a point with no
// count to keep in step. Points are numbered from zero in table order: the cloud table gives
// "Cloud Spawn Point 0" at x -6 up to "Cloud Spawn Point 2" at x 6, at the shared height `y` and
// depth 0.
template <size_t N>
std::vector<Ref<GameObject>> SpawnPoints(Scene& scene, GameObject& parent, const char* name, const float (&xs)[N],
                                         float y) {
  std::vector<Ref<GameObject>> points;
  for (size_t i = 0; i < N; ++i) {
    GameObject& point = scene.CreateObject(std::string(name) + " " + std::to_string(i), &parent);
    point.transform().localPosition = Vec3(xs[i], y, 0.0f);
    points.emplace_back(point);
  }
  return points;
}

// The single level is default-constructed and so carries no designed data. The table is never
// empty, which lets the error paths of LoadDesignedLevels return it as they would a real one.
std::vector<LevelClass> FallbackTable() { return {LevelClass{}}; }

LayoutNode LevelCanvasLayout() { return level_scene::RoundLayout()["Level Canvas"]; }

// One answer of the rating panel at its own place, laid out as every answer is (`look`).
Button& AnswerButton(Scene& scene, GameObject& parent, const LayoutNode& place, const LayoutNode& look,
                     const std::string& caption) {
  // Only the position and name come from `place`; size and font size come from `look`, so one
  // layout entry restyles the four answers together.
  const Vec2 size = look.size();
  GameObject& object = Widget(scene, parent, place.name(), place.at(), size);
  object.AddComponent<Image>().sprite = "button";
  Button& button = object.AddComponent<Button>();
  Label(scene, object, "Caption", Vec2(0.0f), size, caption, look.Int("fontSize"));
  return button;
}

// The banner that names each level as it starts, and the last wave.
LevelBanner::Wiring BuildLevelTitle(Scene& scene, GameObject& canvas) {
  const LayoutNode place = LevelCanvasLayout()["Level Title"];
  GameObject& banner = Widget(scene, canvas, place);
  banner.AddComponent<Image>().sprite = "panel";
  LevelBanner::Wiring title;
  // The text starts empty because the level's name is not known while the scene is built.
  title.levelTitleText = Label(scene, banner, place["Text"], "");
  title.levelTitleAnimator = banner.AddComponent<Animator>(AnimatorAsset("popup_panel.json"));
  banner.SetActive(false);
  return title;
}

// The click is bound to the manager here, but the object starts inactive. It stays out of sight
// until the holder of the wiring's skipLevelButton activates it.
GameObject& BuildSkipLevelButton(Scene& scene, GameObject& canvas, LevelManager& levels) {
  const LayoutNode place = LevelCanvasLayout()["Skip Level"];
  GameObject& object = Widget(scene, canvas, place);
  object.AddComponent<Image>().sprite = "button";
  object.AddComponent<Button>().onClick.AddCall<&LevelManager::SkipLevel>(levels);
  Label(scene, object, "Caption", Vec2(0.0f), place.size(), ">>", place.Int("fontSize"));
  object.SetActive(false);
  return object;
}

// The answers close the panel through the review logic; in a round they also let the
// round go on, since the level waits for them.
void BuildRateReviewPanel(Scene& scene, GameObject& panel, LevelManager& levels, GameManager& round) {
  // Captions are translated once, while the panel is built, and handed to the labels as finished
  // strings.
  Localization& words = scene.engine().System<Localization>();
  // `panel` may be the shade of a popup: the request is drawn on a sheet of its own on it.
  ReviewManager& review = panel.AddComponent<ReviewManager>();
  Animator& animator = panel.AddComponent<Animator>(AnimatorAsset("popup_panel.json"));
  animator.unscaledTime = true;  // the round stands paused behind it
  review.myAnimator = animator;
  const LayoutNode place = level_scene::RoundLayout()["Popup Canvas"]["Rate Review Panel"]["Sheet"];
  // The shared look of the answers, read from the sheet's "Answer" entry and passed to the four
  // AnswerButton calls below.
  const LayoutNode look = place["Answer"];
  GameObject& sheet = Widget(scene, panel, place);
  sheet.AddComponent<Image>().sprite = "panel";
  Label(scene, sheet, place["Title"], words.Translate("Rate Review/Title"));

  const LayoutNode buttonsPlace = place["Buttons"];
  GameObject& buttons = Widget(scene, sheet, buttonsPlace);
  review.buttonsGroup = buttons;
  // Adds the two calls that move the round on: first the resume, then the step to the next level.
  // It is applied to Later, Never and Done after their own ReviewManager call has been added, so
  // the review logic stands first in the list of each button.
  const auto goOn = [&](Button& button) {
    button.onClick.AddCall<&GameManager::resumeGame>(round);
    button.onClick.AddCall<&LevelManager::NextLevel>(levels);
  };
  // Rate Now gets no `goOn`: the round stays paused while the player rates, and the Done button
  // carries it on afterwards. Adding `goOn` here as well would start the next level behind the
  // open panel.
  AnswerButton(scene, buttons, buttonsPlace["Rate Now"], look, words.Translate("Rate Review/Rate Now"))
      .onClick.AddCall<&ReviewManager::HandleRateReview>(review, ReviewManager::RateNow);
  Button& later = AnswerButton(scene, buttons, buttonsPlace["Later"], look, words.Translate("Rate Review/Later"));
  later.onClick.AddCall<&ReviewManager::HandleRateReview>(review, ReviewManager::Later);
  goOn(later);
  Button& never = AnswerButton(scene, buttons, buttonsPlace["Never"], look, words.Translate("Rate Review/Never"));
  never.onClick.AddCall<&ReviewManager::HandleRateReview>(review, ReviewManager::Never);
  goOn(never);

  // The waiting text and the Done button hang on the sheet and not on `buttons`, so hiding the
  // group of three answers does not hide them too.
  review.pleaseWait =
      Label(scene, sheet, place["Please Wait"], words.Translate("Rate Review/Please Wait")).gameObject();
  Button& done = AnswerButton(scene, sheet, place["Done"], look, words.Translate("Rate Review/Done"));
  done.onClick.AddCall<&ReviewManager::Close>(review);
  goOn(done);
  review.doneButton = done.gameObject();
  // The panel opens on the three answers. These two belong to the step after Rate Now and are
  // hidden once ReviewManager holds its references to them.
  review.pleaseWait->SetActive(false);
  review.doneButton->SetActive(false);
}

}  // namespace

// QM_SOURCE_ASSETS is fixed when the program is built, so the table is read from that folder
// whatever the working directory is.
std::filesystem::path DesignedLevelsFile() {
  return std::filesystem::path(QM_SOURCE_ASSETS) / "levels" / "designed.json";
}

// Three failures lead to the same fallback: a file that cannot be opened, text that LevelsFromJson
// rejects, and a table with no entries. Each is logged with the file's name and none stops the
// scene from being built, so callers get at least one level and need no check for an empty table.
std::vector<LevelClass> LoadDesignedLevels(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    Log::Error("levels: cannot read ", file.string(), "; every level is built by rule");
    return FallbackTable();
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<LevelClass> levels;
  // A value in the optional is the description of what went wrong; an empty optional means
  // success. On failure whatever was already read into `levels` is dropped, so a half-read table
  // is not used.
  if (const std::optional<std::string> problem = LevelsFromJson(text.str(), levels)) {
    Log::Error("levels: ", file.string(), ": ", *problem, "; every level is built by rule");
    return FallbackTable();
  }
  // A well-formed file can still list no levels. That is no parse problem, so it needs its own
  // check to keep the promise of a table that is not empty.
  if (levels.empty()) {
    Log::Error("levels: ", file.string(), " holds no level; every level is built by rule");
    return FallbackTable();
  }
  return levels;
}

LevelContent BuildLevelContent(Scene& scene, const std::filesystem::path& designedLevels) {
  LevelContent content;
  // Sized before the two builders run, because both fill the same vector and a template's place in
  // it is its kind's value. Appending instead would tie the index to the order of the calls.
  content.enemyPrefabs.resize(kEnemyTypeCount);
  BuildGroundEnemyTemplates(scene, content.enemyPrefabs);
  BuildFieldEnemyTemplates(scene, content.enemyPrefabs);
  content.starPrefab = scene.AddTemplate(MakeStarTemplate(scene));
  content.pointIndicator = BuildOffScreenIndicator(scene);
  // A common parent that keeps the cloud and tree points together in the scene; it stays at its
  // default place, so the points' local positions are measured from there.
  GameObject& points = scene.CreateObject("Spawn Points");
  content.cloudSpawnPoints = SpawnPoints(scene, points, "Cloud Spawn Point", kCloudPointsX, kCloudPointsY);
  content.treeSpawnPoints = SpawnPoints(scene, points, "Tree Spawn Point", kTreePointsX, kTreePointsY);
  content.levels = LoadDesignedLevels(designedLevels);
  return content;
}

// Gathers the wiring in a local value and hands it over in one Wire call at the end. The button
// builders on the way only register calls on `levels` and `round`, so it does not matter that the
// manager is not wired yet. `rateReviewPanel` may be null, which costs the rating controls and
// logs a warning.
void SetUpLevelManager(Scene& scene, LevelManager& levels, GameManager& round, GameObject* rateReviewPanel,
                       const std::filesystem::path& designedLevels, const RoundPacingDef& pacing,
                       const ScoringDef& scoring) {
  // The vectors of `content` are moved into the wiring below, so it must not be read again after
  // that.
  LevelContent content = BuildLevelContent(scene, designedLevels);
  LevelManager::Wiring wiring;
  wiring.gameManager = round;
  wiring.enemyPrefabs = std::move(content.enemyPrefabs);
  wiring.stars = {content.starPrefab, content.pointIndicator};
  wiring.spawnPoints = {std::move(content.cloudSpawnPoints), std::move(content.treeSpawnPoints)};
  wiring.Levels = std::move(content.levels);
  wiring.pacing = pacing;
  wiring.scoring = scoring;

  GameObject& canvas = scene.CreateObject("Level Canvas");
  // The level's banner and the skip button share the draw layer that BuildRound gives to its own
  // "Banner Canvas".
  canvas.AddComponent<Canvas>().drawLayer = RoundLayer::Banners;
  wiring.banner = BuildLevelTitle(scene, canvas);
  wiring.skipLevelButton = BuildSkipLevelButton(scene, canvas, levels);
  if (rateReviewPanel) {
    BuildRateReviewPanel(scene, *rateReviewPanel, levels, round);
  } else {
    Log::Warning("scene \"", scene.name(), "\": no rating panel; a rating request would leave the round paused");
  }
  levels.Wire(std::move(wiring));
}

}  // namespace qm

// LevelScenePanels: the widgets of the scene "Level", built one panel at a time and wired
// to the round controller: the score, the pause button and panel, the revive offer, the
// two results panels with their head panel, the notification banner, the catalogue popup
// and the loading curtain.
#pragma once

#include <string>

#include "platform/base/Math.h"

namespace qm {

class Animator;
class CatalogueView;
class GameManager;
class GameObject;
class GameOverScript;
class Scene;
class Toast;

namespace level_scene {

// A rectangle widget under `parent`, centred on its anchors at `at` (canvas units).
// A widget animated by one of assets/animators/, on real time: the round's panels move
// while the round itself stands still.
Animator& AddPanelAnimator(GameObject& object, const char* controllerFile);

void BuildScore(Scene& scene, GameObject& screen, GameManager& round);
void BuildPauseButton(Scene& scene, GameObject& screen, GameManager& round);
void BuildPausePanel(Scene& scene, GameObject& world, GameManager& round);
void BuildRevivePanel(Scene& scene, GameObject& screen, GameManager& round, int reviveTime);
// `side` is -1 for the left panel (it opens left of the head) and +1 for the right one.
GameOverScript& BuildResultsPanel(Scene& scene, GameObject& world, GameManager& round, Toast& toast,
                                  const std::string& name, float side);
void BuildNotification(Scene& scene, GameObject& screen, GameManager& round);
CatalogueView& BuildCataloguePopup(Scene& scene, GameObject& screen, GameManager& round);
// The slip that says what a button did, and the shaded popup the rating request fills in.
Toast& BuildToast(Scene& scene, GameObject& screen);
GameObject& BuildRateReviewPopup(Scene& scene, GameObject& screen);
void BuildLoadingCurtain(Scene& scene, GameObject& screen, GameManager& round);

}  // namespace level_scene
}  // namespace qm

// LevelScenePanels: the widgets of the scene "Level", built one panel at a time: the score,
// the pause button and panel, the revive offer, the two results panels with their head
// panel, the notification banner, the catalogue popup and the loading curtain. Each fills
// its part of the round controller's wiring; each button names the member of the round it calls.
#pragma once

#include <string>

#include "platform/base/Math.h"
#include "round/exit/RoundExit.h"
#include "round/hud/NotificationBanner.h"
#include "round/pause/RoundPause.h"
#include "round/revive/ReviveOffer.h"
#include "round/scoring/RoundScore.h"

namespace qm {

class Animator;
class CatalogueView;
class GameManager;
class GameObject;
class GameOverScript;
class LayoutNode;
class Scene;
class Toast;

namespace level_scene {

// Where the round's pieces sit: assets/layouts/round.json.
LayoutNode RoundLayout();

// A widget animated by one of assets/animators/, on real time: the round's panels move
// while the round itself stands still.
Animator& AddPanelAnimator(GameObject& object, const char* controllerFile);

void BuildScore(Scene& scene, GameObject& screen, RoundScore::Wiring& wiring);
void BuildPauseButton(Scene& scene, GameObject& screen, GameManager& round, RoundPause::Wiring& wiring);
void BuildPausePanel(Scene& scene, GameObject& world, GameManager& round, RoundPause::Wiring& wiring);
// The timer first shows the wiring's reviveTime.
void BuildRevivePanel(Scene& scene, GameObject& screen, GameManager& round, ReviveOffer::Wiring& wiring);
// `side` is -1 for the left panel (it opens left of the head) and +1 for the right one.
GameOverScript& BuildResultsPanel(Scene& scene, GameObject& world, GameManager& round, Toast& toast,
                                  const std::string& name, float side);
void BuildNotification(Scene& scene, GameObject& screen, NotificationBanner::Wiring& wiring);
CatalogueView& BuildCataloguePopup(Scene& scene, GameObject& screen, GameManager& round);
// The slip that says what a button did, and the shaded popup the rating request fills in.
Toast& BuildToast(Scene& scene, GameObject& screen);
GameObject& BuildRateReviewPopup(Scene& scene, GameObject& screen);
void BuildLoadingCurtain(Scene& scene, GameObject& screen, RoundExit::Wiring& wiring);

}  // namespace level_scene
}  // namespace qm

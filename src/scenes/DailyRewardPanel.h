// The main menu's daily reward panel: the seven days of the calendar with their rewards and
// stamps, today's reward, and the two collect buttons.
#pragma once

#include <vector>

#include "platform/engine/Object.h"

namespace qm {

class GameObject;
class MainMenuManager;
class DailyRewardManager;
class Scene;

// Built inactive under `canvas`; `focus` gets its buttons in key order. The warning popup is
// wired in afterwards.
DailyRewardManager& BuildDailyRewardPanel(Scene& scene, GameObject& canvas, MainMenuManager& menu,
                                          std::vector<Ref<GameObject>>& focus);

}  // namespace qm

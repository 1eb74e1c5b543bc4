// The developer launcher scene "TGFInit": the title card, three switches (god mode,
// unlimited coins, a fresh game) and a start button that seeds as they say and opens
// the main menu behind the curtain.
#pragma once

#include <string_view>

namespace qm {

class Scene;

inline constexpr std::string_view kTGFInitSceneName = "TGFInit";

void BuildTGFInitScene(Scene& scene);

}  // namespace qm

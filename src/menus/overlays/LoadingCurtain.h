// LoadingCurtain: the paper curtain every scene change passes behind. It hangs over the
// whole screen on its own canvas, above everything; activated, it lifts off the scene
// that has just loaded; "show" draws it back across the screen before the next one loads.
#pragma once

namespace qm {

class Animator;
class Scene;

inline constexpr int kCurtainSortingOrder = 100;

// `lifting`: the curtain starts over the screen and lifts (a scene that was just loaded
// behind it); otherwise it waits inactive until a scene change activates it and fires "show".
Animator& BuildLoadingCurtain(Scene& scene, bool lifting);

}  // namespace qm

// StarTemplate: the star the level manager creates for every star of a level, and the
// arrow on the top edge of the screen that points to a star out of view.
#pragma once

#include <memory>

namespace qm {

class GameObject;
class Scene;

inline constexpr const char* kStarTemplateName = "Star";

// Tagged "Star": a trigger circle the head sits on, the picture (child "Body") that the
// animation inflates, the number of stars left (child "Index") and the sounds.
std::unique_ptr<GameObject> MakeStarTemplate(Scene& scene);

// The arrow on its own screen canvas, hidden until a star is out of view.
GameObject& BuildOffScreenIndicator(Scene& scene);

}  // namespace qm

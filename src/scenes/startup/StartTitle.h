// StartTitle: the title card the start-up and launcher scenes show on their paper: the
// game's name on a torn sheet with the flying head and its ink bolt, and the version.
#pragma once

namespace qm {

class GameObject;
class Scene;

void BuildTitleCard(Scene& scene, GameObject& canvas);

}  // namespace qm

// ReplayEntrance: an object's entrance shown again: a fresh activation or, when it is
// showing already, its animators starting again from their first state.
#pragma once

namespace qm {

class GameObject;

void ReplayEntrance(GameObject& object);

}  // namespace qm

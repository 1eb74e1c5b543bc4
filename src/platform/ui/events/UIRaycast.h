// UIRaycast: which widget a screen point lands on. Canvases are searched from the top
// (overlays before world-space canvases, higher sorting order first); inside a canvas,
// later siblings are drawn over earlier ones and children over their parent. A widget
// is hit when it is active, is a raycast target (an image or text with raycastTarget,
// a button, toggle, slider, scroll view or event trigger), its canvas groups block
// raycasts, the point is inside its rectangle and inside every mask above it.
// Each canvas keeps the widgets a touch could land on (RaycastTargetList), so a touch
// looks only at those, from the top.
#pragma once

#include "platform/base/Math.h"

namespace qm {

class Canvas;
class CanvasRegistry;
class GameObject;

GameObject* RaycastCanvas(Canvas& canvas, const Vec2& screen);
GameObject* RaycastCanvases(const CanvasRegistry& canvases, const Vec2& screen);

// The same answers found by walking every widget of the canvases, as touches were found
// before the kept lists: what the lists are checked and measured against.
GameObject* RaycastCanvasByWalk(const Canvas& canvas, const Vec2& screen);
GameObject* RaycastCanvasesByWalk(const CanvasRegistry& canvases, const Vec2& screen);

// True when some enabled component of the object is a raycast target.
bool IsRaycastTarget(const GameObject& object);

}  // namespace qm

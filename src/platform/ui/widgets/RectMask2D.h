// RectMask2D: clips the widgets below it to its own rectangle, for drawing and for
// touches alike (the viewport of a scroll view).
#pragma once

#include "platform/engine/Component.h"

namespace qm {

class RectMask2D : public ComponentOf<RectMask2D> {};

}  // namespace qm

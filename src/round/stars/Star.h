// Star: marks the star object. It has no behaviour; StarManager does the work.
#pragma once

#include "platform/engine/Component.h"

namespace qm {

class Star : public ComponentOf<Star> {};

}  // namespace qm

// FixedText: marks a label whose text is the same in every language on purpose: the game's
// name, a version, a credit line, a developer's switch. Checks that every label is a
// translation pass over these.
#pragma once

#include "platform/engine/Component.h"

namespace qm {

class FixedText : public ComponentOf<FixedText> {};

}  // namespace qm

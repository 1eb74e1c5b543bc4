// MenuMusicPlayer: what the main menu asks of the persistent menu music: a state of the
// mixer (normal, low-pass, muted parts, stopped). The music player that survives scene
// loads derives from it; the menu finds it at start and tolerates its absence.
#pragma once

#include "core/Enumerations.h"
#include "platform/engine/Component.h"

namespace qm {

class MenuMusicPlayer : public Component {
 public:
  virtual void SetMusicState(MainMenuMusicState state) = 0;
};

}  // namespace qm

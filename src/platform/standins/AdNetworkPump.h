// AdNetworkPump: moves the advert network along with the frames. Each frame, in the
// animation phase, the network advances by the frame's real time (adverts run while the
// game's own clock stands still behind them) and its queued events are delivered, on the
// main thread, like every other call the game receives.
#pragma once

#include "platform/engine/EngineSystem.h"

namespace qm {

class AdNetwork;

class AdNetworkPump : public EngineSystem {
 public:
  explicit AdNetworkPump(Engine& engine);

  AdNetwork* network;  // the shared network unless a test names another

  void Animate(float dt) override;
};

}  // namespace qm

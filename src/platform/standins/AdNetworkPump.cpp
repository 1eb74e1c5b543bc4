/*
 * Advances the network before delivering, so an event that falls due in a frame reaches its
 * handlers in that frame.
 */
#include "platform/standins/AdNetworkPump.h"

#include "platform/engine/Engine.h"
#include "platform/standins/AdNetwork.h"

namespace qm {

AdNetworkPump::AdNetworkPump(Engine& engine) : EngineSystem(engine), network(&AdNetwork::Shared()) {}

void AdNetworkPump::Animate(float /*dt*/) {
  if (!network) return;
  network->Advance(engine().time.unscaledDeltaTime);
  network->DeliverEvents();
}

}  // namespace qm

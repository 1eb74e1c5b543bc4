// EmptySocialPlugin: the one operation with an answer to give.
#include "services/social/EmptySocialPlugin.h"

namespace qm {

void EmptySocialPlugin::SignIn(std::function<void(bool)> callback) {
  if (callback) callback(false);
}

}  // namespace qm

// The registry's two scene components. DisableInPlatform hides its own object on the one
// target that does not offer it; AdsManager is the debug controls' door to the advert
// network's testing suite, open only on the Appstore and GooglePlay builds.
#pragma once

#include "core/Enumerations.h"
#include "platform/engine/Component.h"

namespace qm {

class DisableInPlatform : public ComponentOf<DisableInPlatform> {
 public:
  TargetAppstore platformToDisable = TargetAppstore::DaridEzer_Android;
  void Start() override;
};

class AdsManager : public ComponentOf<AdsManager> {
 public:
  void showAdsSuite();
  void testTapsell() {}
  const MethodTable* Methods() const override;
};

}  // namespace qm

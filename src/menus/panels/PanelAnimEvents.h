// PanelAnimEvents: sits on a panel whose closing animation ends with the event "Hide",
// so the panel switches itself off once it has finished leaving.
#pragma once

#include "platform/engine/Component.h"

namespace qm {

class PanelAnimEvents : public ComponentOf<PanelAnimEvents> {
 public:
  void Hide();

  const MethodTable* Methods() const override;
};

}  // namespace qm

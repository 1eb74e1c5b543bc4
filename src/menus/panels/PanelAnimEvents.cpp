/*
 * Lets a closing animation deactivate its own panel by calling Hide through the method table.
 */
#include "menus/panels/PanelAnimEvents.h"

#include "platform/engine/GameObject.h"

namespace qm {

void PanelAnimEvents::Hide() { gameObject().SetActive(false); }

const MethodTable* PanelAnimEvents::Methods() const {
  static const MethodTable table = MethodTable().Add("Hide", &PanelAnimEvents::Hide);
  return &table;
}

}  // namespace qm

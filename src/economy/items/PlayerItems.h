// PlayerItems: puts the saved top accessory on a head. The choice is remembered under
// "selectedTopAccessory"; an empty entry in the list means a bare head.
#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace qm {

class PlayerItems : public ComponentOf<PlayerItems> {
 public:
  Ref<GameObject> topAccessoriesParent;
  std::vector<Ref<GameObject>> topAccessories;  // templates, by saved index
  int selectedTopAccessoryIndex = 0;

  void SelectTopAccessory(int index);

  void Start() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace qm

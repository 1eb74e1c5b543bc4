// PlayerItems: wearing the saved top accessory.
#include "economy/items/PlayerItems.h"

#include "core/PrefsNames.h"
#include "platform/engine/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene.h"

namespace qm {

void PlayerItems::Start() {
  selectedTopAccessoryIndex = Prefs::Store().GetInt(PrefsNames::SELECTED_TOP_ACCESSORY_INDEX, 0);
  const int index = selectedTopAccessoryIndex;
  // Tested before the index is used. An empty list stays silent, since such a head has nothing to
  // wear; selectedTopAccessoryIndex keeps the saved value either way.
  if (index < 0 || index >= static_cast<int>(topAccessories.size())) {
    if (!topAccessories.empty())
      Log::Warning("PlayerItems: saved top accessory ", index, " is not one of the ", topAccessories.size(),
                   " of ", gameObject().name, "; none is worn");
    return;
  }
  const GameObject* accessory = topAccessories[static_cast<size_t>(index)].get();
  if (!accessory) return;  // the bare-head entry
  GameObject* parent = topAccessoriesParent ? topAccessoriesParent.get() : &gameObject();
  GameObject& worn = scene().Instantiate(*accessory, parent);
  // Copies the template's own local offset and turn, so the accessory sits under the new parent as
  // it was laid out.
  worn.transform().localPosition = accessory->transform().localPosition;
  worn.transform().localRotation = accessory->transform().localRotation;
}

// Only saves the choice: the index is not checked and the head is not changed here. Start checks
// and applies it the next time it runs.
void PlayerItems::SelectTopAccessory(int index) {
  Prefs::Store().SetInt(PrefsNames::SELECTED_TOP_ACCESSORY_INDEX, index);
}

const MethodTable* PlayerItems::Methods() const {
  static const MethodTable table = MethodTable().Add("SelectTopAccessory", &PlayerItems::SelectTopAccessory);
  return &table;
}

void PlayerItems::RemapReferences(const CloneMap& map) {
  map.Remap(topAccessoriesParent);
  // The accessories are templates outside the head: they stay as they are.
}

}  // namespace qm

// HeadPortrait: a head's picture on a panel (the results panel's head offer) wearing the
// head's saved items as the head itself wears them: each on its slot's anchor at its size,
// capes and ships behind the head. The picture's rectangle is one head unit across.
#pragma once

#include <string>
#include <vector>

#include "core/Enumerations.h"
#include "economy/items/ItemCatalogue.h"
#include "platform/base/Math.h"
#include "platform/engine/Component.h"

namespace qm {

class Image;
class Scene;

class HeadPortrait : public ComponentOf<HeadPortrait> {
 public:
  Ref<Image> head;          // the head's own picture
  Ref<GameObject> behind;   // worn drawings under the picture
  Ref<GameObject> inFront;  // worn drawings over it
  const ItemCatalogue* catalogue = &ItemCatalogue::Game();

  // Puts `characterName`'s worn items on the portrait in place of what it wore before.
  void Dress(CharacterNames characterName);
  // The drawings worn now, behind the head first, each in drawing order.
  std::vector<const Image*> WornDrawings() const;

  void RemapReferences(const CloneMap& map) override;
};

// The portrait as three layers under `parent`: the items behind, the head, the items in front.
HeadPortrait& BuildHeadPortrait(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, float size,
                                const std::string& headSprite);

}  // namespace qm

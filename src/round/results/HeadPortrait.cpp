/*
 * Rebuilds the worn items as child drawings of two layers, one under the head's picture and one
 * over it. Dress empties both layers and then fills them from the saved items, so it can be called
 * again for another head. WornDrawings reads the layers back instead of keeping a list of its own.
 */
#include "round/results/HeadPortrait.h"

#include "economy/items/Wardrobe.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Image.h"

namespace qm {
namespace {

void TakeOffAll(Engine& engine, GameObject* layer) {
  if (!layer) return;
  for (const auto& child : layer->children()) {
    child->SetActive(false);  // gone from this frame's picture; destroyed at its end
    engine.Destroy(*child);
  }
}

// Drawings taken off by Dress stay children until the frame ends, so inactive ones are passed
// over; otherwise old and new items would be listed together.
void Collect(const GameObject* layer, std::vector<const Image*>& out) {
  if (!layer) return;
  for (const auto& child : layer->children())
    if (child->activeSelf())
      if (const Image* image = child->GetComponent<Image>()) out.push_back(image);
}

}  // namespace

void HeadPortrait::Dress(CharacterNames characterName) {
  TakeOffAll(engine(), behind.get());
  TakeOffAll(engine(), inFront.get());
  // Checked after the layers are emptied: a portrait without a head or catalogue ends up bare, not
  // in its old items.
  if (!head || !catalogue) return;
  // Placements are in head units. On a picture 200 wide, an item at x 0.25 with size 0.5 sits 50
  // from the centre and measures 100.
  const float unit = RectTransform::Of(head->gameObject()).sizeDelta.get().x;
  const CharacterItems& items = catalogue->Of(characterName);
  for (const ItemClass* item : Wardrobe::GetAssignedItems(characterName, items)) {
    const std::optional<WornPlacement> placement = items.PlacementOf(*item);
    GameObject* layer = placement && placement->behind ? behind.get() : inFront.get();
    // An item with no placement, or whose layer is missing, is left out and the rest are still
    // drawn.
    if (!placement || !layer) continue;
    Decoration(scene(), *layer, item->itemName, placement->at * unit, Vec2(placement->size * unit), item->visualSprite);
  }
}

std::vector<const Image*> HeadPortrait::WornDrawings() const {
  std::vector<const Image*> drawings;
  Collect(behind.get(), drawings);
  Collect(inFront.get(), drawings);
  return drawings;
}

void HeadPortrait::RemapReferences(const CloneMap& map) { map.RemapAll(head, behind, inFront); }

HeadPortrait& BuildHeadPortrait(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, float size,
                                const std::string& headSprite) {
  GameObject& holder = Widget(scene, parent, name, at, Vec2(size));
  HeadPortrait& portrait = holder.AddComponent<HeadPortrait>();
  // The layers are created from back to front, so this order must stay.
  portrait.behind = Widget(scene, holder, "Behind", Vec2(0.0f), Vec2(size));
  portrait.head = Decoration(scene, holder, "Head", Vec2(0.0f), Vec2(size), headSprite);
  portrait.inFront = Widget(scene, holder, "In Front", Vec2(0.0f), Vec2(size));
  return portrait;
}

}  // namespace qm

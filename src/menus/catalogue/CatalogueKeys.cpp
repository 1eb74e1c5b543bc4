/*
 * Each frame turns key presses into calls on the catalogue manager, doing nothing while that
 * reference is empty, and cancels a running automatic scroll in either direction as soon as the
 * player drags the scroll area.
 */
#include "menus/catalogue/CatalogueKeys.h"

#include "menus/catalogue/CatalogManager.h"
#include "platform/input/Input.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace qm {

void CatalogueKeys::Update() {
  CatalogManager* catalogue = pages.get();
  if (!catalogue) return;
  const Input& keys = input();
  if (keys.GetKeyDown(Key::Right) || keys.GetKeyDown(Key::D)) catalogue->NextEnemy();
  if (keys.GetKeyDown(Key::Left) || keys.GetKeyDown(Key::A)) catalogue->PreviousEnemy();
  if (keys.GetKeyDown(Key::Enter) || keys.GetKeyDown(Key::Space)) catalogue->Interact();
  if (catalogue->scrollRect && catalogue->scrollRect->isDragging() &&
      (catalogue->autoScrollUp || catalogue->autoScrollDown))
    catalogue->CancelAutoScroll();
}

}  // namespace qm

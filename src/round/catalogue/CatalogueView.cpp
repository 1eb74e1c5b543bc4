// CatalogueView: choosing the hazard's page and handing the round back when it closes.
#include "round/catalogue/CatalogueView.h"

#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "round/GameManager.h"

namespace qm {

void CatalogueView::Init(int objectToShow, GameManager* gameManagerToTell) {
  gameManager = gameManagerToTell;
  // Met again while the last page still shrinks away, the popup would switch itself off
  // over the new page and leave the round frozen: its entrance plays afresh instead.
  if (Animator* look = myAnimator.get(); look && look->IsInState("Leaving")) {
    look->SetEnabled(false);
    look->SetEnabled(true);
  }
  for (const Ref<GameObject>* part : {&airplane, &airplaneInfo, &cloud, &cloudInfo, &tree, &treeInfo, &invert,
                                      &invertInfo})
    if (*part) (*part)->SetActive(false);

  const Ref<GameObject>* pages[][2] = {
      {&airplane, &airplaneInfo}, {&cloud, &cloudInfo}, {&tree, &treeInfo}, {&invert, &invertInfo}};
  if (objectToShow < 0 || objectToShow >= 4) {
    Log::Warning("catalogue popup: no page for hazard ", objectToShow);
    return;
  }
  GameObject* picture = pages[objectToShow][0]->get();
  GameObject* info = pages[objectToShow][1]->get();
  if (picture) picture->SetActive(true);
  if (!info) return;
  info->SetActive(true);
  if (scrollRect && scrollRect->content) {
    const float height = RectTransform::Of(*info).size().y;
    scrollRect->content->SetSize(Vec2(kContentWidth, height));
  }
}

void CatalogueView::Hide() {
  if (gameManager) {
    gameManager->UnFreezeGame();
    gameManager->pause.ShowButton();
  }
  if (myAnimator) myAnimator->SetTrigger("hide");
  if (contentAnimator) contentAnimator->SetEnabled(true);
}

const MethodTable* CatalogueView::Methods() const {
  static const MethodTable table = MethodTable().Add("Hide", &CatalogueView::Hide);
  return &table;
}

void CatalogueView::RemapReferences(const CloneMap& map) {
  map.RemapAll(airplane, airplaneInfo, cloud, cloudInfo, tree, treeInfo, invert, invertInfo, scrollRect, gameManager,
               myAnimator, contentAnimator);
}

}  // namespace qm

/*
 * Scrolls a list downwards frame by frame and leaves for the main menu on the back key or a call
 * by name. The flag autoMove gates the scrolling: a delayed call to resetAutoMove raises it, and a
 * press or the end of the list lowers it. Update cancels a pending call before it may schedule a
 * new one, so a release starts the full delay again.
 */
#include "menus/credits/CreditsManager.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/app/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace qm {

void CreditsManager::OnEnable() {
  // A normalized position of 1 is the top and 0 the bottom, so scrolling down means lowering it.
  if (ScrollRect* scroll = creditScroll.get()) scroll->SetNormalizedPosition(Vec2(1.0f, 1.0f));
  Invoke<&CreditsManager::resetAutoMove>(kStartDelay);
}

void CreditsManager::resetAutoMove() { autoMove = true; }

void CreditsManager::Update() {
  const Input& in = input();
  if (in.GetMouseButtonDown(0) || in.touchCount() > 0) {
    autoMove = false;
    // Without the cancel, a resume scheduled by an earlier release could fire while the finger is
    // still down.
    CancelInvoke<&CreditsManager::resetAutoMove>();
  }
  const bool firstLifted = in.touchCount() > 0 && (in.GetTouch(0).phase == TouchPhase::Ended ||
                                                    in.GetTouch(0).phase == TouchPhase::Canceled);
  if (in.GetMouseButtonUp(0) || firstLifted) Invoke<&CreditsManager::resetAutoMove>(kResumeDelay);
  if (ScrollRect* scroll = creditScroll.get(); scroll && autoMove) {
    const float at = scroll->verticalNormalizedPosition();
    // The step is a share of the list: 0.02 s moves it by 0.0015, the whole way takes about 13
    // seconds, and max ends it exactly at 0.
    if (at > 0.0f)
      scroll->SetVerticalNormalizedPosition(std::max(0.0f, at - kScrollSpeed * time().deltaTime));
    else
      autoMove = false;
  }
  if (in.backKeyDown()) GoToMainMenu();
}

void CreditsManager::GoToMainMenu() {
  if (Animator* curtain = loadingImage.get()) {
    curtain->gameObject().SetActive(true);
    curtain->SetTrigger("show");
  }
  StartCoroutine(LoadMenu());
}

Routine CreditsManager::LoadMenu() {
  co_await Wait(0.5);
  engine().LoadScene("Main Menu");
}

void CreditsManager::VisitWebsite() {
  if (!website.empty()) engine().System<Application>().OpenURL(website);
}

const MethodTable* CreditsManager::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("GoToMainMenu", &CreditsManager::GoToMainMenu)
                                       .Add("VisitWebsite", &CreditsManager::VisitWebsite)
                                       .Add("resetAutoMove", &CreditsManager::resetAutoMove);
  return &table;
}

void CreditsManager::RemapReferences(const CloneMap& map) { map.RemapAll(loadingImage, creditScroll); }

}  // namespace qm

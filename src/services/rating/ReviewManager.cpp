// ReviewManager: the three answers and the done button.
#include "services/rating/ReviewManager.h"

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "core/PrefsNames.h"
#include "platform/store/KeyValueStore.h"
#include "platform/base/Log.h"
#include "platform/animation/Animator.h"

namespace qm {
namespace {

// Runs the rating panel from question to close. Enabling it shows the answer buttons; rating now
// swaps them for a wait notice, which ShowDoneButton later replaces with the done button. Later,
// never and Close all leave through Hide. HandleRateReview and Close can also be reached by name
// through the method table.
void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void ReviewManager::OnEnable() {
  Show(buttonsGroup, true);
  Show(doneButton, false);
  Show(pleaseWait, false);
}

void ReviewManager::HandleRateReview(int status) {
  switch (status) {
    case RateNow:
      Show(buttonsGroup, false);
      Show(pleaseWait, true);
      StartCoroutine(ShowDoneButton());
      if (PluginManager::storeRatingPlugin) {
        PluginManager::storeRatingPlugin->RequestStoreReview();
      } else {
        Log::Warning("rating: this build has no store rating service; the store page is not opened");
      }
      // Stored whether or not a rating service was there to ask. Rate now and never both store 1;
      // later stores 0.
      Prefs::Store().SetInt(PrefsNames::STORE_REVIEW_DISPLAYED, 1);
      DataStorage::SaveRateRequestStatus(true);
      break;
    case Later:
      Prefs::Store().SetInt(PrefsNames::STORE_REVIEW_DISPLAYED, 0);
      Hide();
      break;
    case Never:
      Hide();
      Prefs::Store().SetInt(PrefsNames::STORE_REVIEW_DISPLAYED, 1);
      break;
    // An unknown status changes nothing, so the panel stays open with its buttons.
    default: break;
  }
}

void ReviewManager::Close() { Hide(); }

Routine ReviewManager::ShowDoneButton() {
  co_await WaitRealtime(kDoneButtonDelay);
  Show(pleaseWait, false);
  Show(doneButton, true);
}

void ReviewManager::Hide() {
  // The trigger only starts the closing animation; the object is not deactivated here.
  if (myAnimator) {
    myAnimator->SetTrigger("hide");
  } else {
    gameObject().SetActive(false);  // a panel without its animation just goes
  }
}

const MethodTable* ReviewManager::Methods() const {
  static const MethodTable table =
      MethodTable().Add("HandleRateReview", &ReviewManager::HandleRateReview).Add("Close", &ReviewManager::Close);
  return &table;
}

void ReviewManager::RemapReferences(const CloneMap& map) {
  map.RemapAll(myAnimator, buttonsGroup, pleaseWait, doneButton);
}

}  // namespace qm

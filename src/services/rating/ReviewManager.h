// ReviewManager: the rating panel's logic. The player answers rate now, later or never;
// rating now sends them to the store page of the build's store and remembers it for good,
// the other two only close the panel. Used by the round's rating request and the menu's.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

class Animator;

class ReviewManager : public ComponentOf<ReviewManager> {
 public:
  enum Answer { RateNow = 0, Later = 1, Never = 2 };
  // The store page may take a while to come up; the done button waits this long, on
  // real time because the round stands paused behind the panel.
  static constexpr double kDoneButtonDelay = 7.0;

  Ref<Animator> myAnimator;  // trigger "hide" closes the panel
  Ref<GameObject> buttonsGroup;
  Ref<GameObject> pleaseWait;
  Ref<GameObject> doneButton;

  void OnEnable() override;
  void HandleRateReview(int status);
  // The done button: the panel closes.
  void Close();

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  Routine ShowDoneButton();
  void Hide();
};

}  // namespace qm

/*
 * Turns key presses into calls on the machine and the lever, and does nothing unless both
 * references resolve.
 */
#include "menus/spinner/SpinnerKeys.h"

#include "menus/spinner/SpinerScript.h"
#include "menus/spinner/SpinnerHandleScript.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"

namespace qm {

void SpinnerKeys::Update() {
  SpinerScript* machine = spinner.get();
  SpinnerHandleScript* handle = lever.get();
  if (!machine || !handle) return;
  const Input& keys = input();
  if (keys.GetKeyDown(Key::Enter) || keys.GetKeyDown(Key::Space)) {
    // An open reward panel takes the press, so one press never both closes it and pulls the lever.
    if (machine->openPanel) {
      machine->PlayButtonSound();
      machine->CloseRewardPanel();
    } else {
      handle->PullByKey();
    }
  }
  // With no skip button set, Up and Tab do nothing.
  const bool skipOffered = handle->shown() && handle->skipWithAdButton && handle->skipWithAdButton->activeInHierarchy();
  if ((keys.GetKeyDown(Key::Up) || keys.GetKeyDown(Key::Tab)) && skipOffered) {
    machine->PlayButtonSound();
    handle->SkipSpinnerTimer();
  }
}

}  // namespace qm

/*
 * Every message shows the slip and starts its own timer.
 */
#include "round/hud/Toast.h"

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Text.h"

namespace qm {

void Toast::Show(const std::string& message, float seconds) {
  message_ = message;
  if (text) text->text = message;
  Log::Info("toast: ", message);
  gameObject().SetActive(true);
  StartCoroutine(HideAfter(seconds, ++shown_));
}

Routine Toast::HideAfter(float seconds, int shown) {
  co_await WaitRealtime(seconds);
  // With messages at 0 and 2 seconds, the first timer wakes at 3 holding 1 against 2 and does
  // nothing; the second hides the slip at 5.
  if (shown == shown_) gameObject().SetActive(false);
}

void Toast::RemapReferences(const CloneMap& map) { map.RemapAll(text); }

}  // namespace qm

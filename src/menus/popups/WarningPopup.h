// WarningPopup: the shared two-button warning (short balance, missing video, a reward to
// double). Init fills it: with a callback the first button runs it and both buttons show,
// without one a single centred button closes the popup. Callers activate the popup and
// push it on their own open-panel stack themselves.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class Animator;
class Button;
class GameObject;
class Scene;
class Text;

class WarningPopup : public ComponentOf<WarningPopup> {
 public:
  // The first button's x beside the second button and alone; the builder takes them from the
  // popup's layout file.
  float pairedButton1X = 0.0f;
  float singleButton1X = 0.0f;

  Ref<Text> titleText;
  Ref<Text> messageText;
  Ref<Text> button1Text;
  Ref<Text> button2Text;
  Ref<Button> button1;
  Ref<Button> button2;
  Ref<Animator> popupAnimator;  // trigger "hide" closes it

  // The callback does not close the popup; the caller's callback does that.
  void Init(const std::string& title, const std::string& message, const std::string& button1Caption,
            const std::string& button2Caption, std::function<void()> callback = {});
  void ClosePopup();

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;
};

// The popup as a paper sheet under `parent` (an overlay canvas): title, message and two
// buttons; the second has no listener until the caller gives it one. Built inactive.
WarningPopup& BuildWarningPopup(Scene& scene, GameObject& parent);

}  // namespace qm

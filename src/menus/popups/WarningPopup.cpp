/*
 * Fills and builds one popup that is reused for different messages, so each Init has to undo what
 * the last one left behind. The first button's x position and the second button's active state
 * together hold the current layout, paired or single. BuildWarningPopup creates the parts and ties
 * them to the component, and must have run before Init, which uses both buttons without a check.
 */
#include "menus/popups/WarningPopup.h"

#include "menus/panels/MenuWidgets.h"
#include "platform/animation/Animator.h"
#include "platform/base/Layout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace qm {
namespace {

void MoveToX(Button& button, float x) {
  RectTransform& rect = RectTransform::Of(button.gameObject());
  Vec2 at = rect.anchoredPosition();
  at.x = x;
  rect.SetAnchoredPosition(at);
}

void Write(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}

}  // namespace

void WarningPopup::Init(const std::string& title, const std::string& message, const std::string& button1Caption,
                        const std::string& button2Caption, std::function<void()> callback) {
  Write(titleText, title);
  Write(messageText, message);
  Button& first = *button1;
  Button& second = *button2;
  // The popup is shared, so without this the previous caller's action would run as well on the
  // next press.
  first.onClick.RemoveAll();
  if (callback) {
    first.onClick.AddListener(std::move(callback));
    const GameObject& other = second.gameObject();
    // A switched-off button can still read as active while its deactivation is pending, so both
    // are tested. If the second button is up and staying up, the pair is already in place and
    // nothing moves.
    if (!other.activeSelf() || other.deactivationPending()) {
      MoveToX(first, pairedButton1X);
      first.gameObject().SetActive(true);
      second.gameObject().SetActive(true);
    }
  } else {
    // With no callback the button closes the popup itself, which is the only case where Init
    // arranges closing.
    first.onClick.AddCall<&WarningPopup::ClosePopup>(*this);
    second.gameObject().SetActive(false);
    MoveToX(first, singleButton1X);
  }
  Write(button1Text, button1Caption);
  Write(button2Text, button2Caption);
}

void WarningPopup::ClosePopup() {
  if (Animator* animator = popupAnimator.get()) animator->SetTrigger("hide");
}

const MethodTable* WarningPopup::Methods() const {
  static const MethodTable table = MethodTable().Add("ClosePopup", &WarningPopup::ClosePopup);
  return &table;
}

void WarningPopup::RemapReferences(const CloneMap& map) {
  map.RemapAll(titleText, messageText, button1Text, button2Text, button1, button2, popupAnimator);
}

WarningPopup& BuildWarningPopup(Scene& scene, GameObject& parent) {
  const LayoutNode place = Layout::Of("warning_popup")["Warning Popup"];
  GameObject& sheet = PaperPanel(scene, parent, place);
  WarningPopup& popup = sheet.AddComponent<WarningPopup>();
  popup.popupAnimator = PanelAnimator(sheet);
  popup.titleText = Label(scene, sheet, place["Title"], "");
  popup.messageText = Label(scene, sheet, place["Message"], "");
  const LayoutNode firstPlace = place["Button 1"];
  // The place in the layout doubles as the paired position, so a newly built popup already stands
  // as a pair.
  popup.pairedButton1X = firstPlace.at().x;
  popup.singleButton1X = firstPlace.Number("aloneX");
  Button& first = PaperButton(scene, sheet, firstPlace, "");
  Button& second = PaperButton(scene, sheet, place["Button 2"], "");
  popup.button1 = first;
  popup.button2 = second;
  popup.button1Text = CaptionOf(first);
  popup.button2Text = CaptionOf(second);
  sheet.SetActive(false);
  return popup;
}

}  // namespace qm

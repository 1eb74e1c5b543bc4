// The shared warning popup: one button or two, who closes it, and the first button's place.
#include <gtest/gtest.h>

#include "menus/panels/PanelAnimEvents.h"
#include "menus/popups/WarningPopup.h"
#include "platform/engine/EngineFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace qm::testing {
namespace {

// Puts the popup on a canvas of its own and calls Init several times in a row, since what one call
// leaves behind is what the next has to cope with. Without a callback Init gives one button that
// closes the popup; with one it gives two and leaves the closing to others. Clicks go straight to
// onClick, so no pointer input is involved. Frames run where an animation or a delayed
// deactivation has to finish first.
class WarningPopupTest : public EngineTest {
 protected:
  // The body runs after the members below are initialised, so popup is already bound here although
  // it is declared further down.
  WarningPopupTest() {
    popup.gameObject().SetActive(true);
    Frames(30);  // the entrance has played
  }

  // Must stay declared before popup: members are initialised in the order of their declaration,
  // and BuildWarningPopup is handed this canvas.
  GameObject& canvas = [this]() -> GameObject& {
    GameObject& object = scene().CreateObject("Canvas");
    object.AddComponent<Canvas>();
    return object;
  }();
  WarningPopup& popup = BuildWarningPopup(scene(), canvas);

  float Button1X() { return RectTransform::Of(popup.button1->gameObject()).anchoredPosition().x; }
  // As the player will see it once this frame ends.
  bool Button2Shown() {
    const GameObject& second = popup.button2->gameObject();
    // Deactivation takes effect late, so activeSelf alone would still report a button that Init
    // has just hidden.
    return second.activeSelf() && !second.deactivationPending();
  }
  void Click1() { popup.button1->onClick.Invoke(); }
  bool Open() { return popup.gameObject().activeSelf(); }
};

TEST_F(WarningPopupTest, WithoutACallbackAfterATwoButtonUseOneCentredButtonClosesThePopup) {
  int calls = 0;
  popup.Init("Not enough coins", "Watch a video?", "Watch", "Later", [&] { ++calls; });
  ASSERT_TRUE(Button2Shown());
  // If the two places were equal, the position checks of these tests would pass whether the button
  // moved or not.
  ASSERT_NE(popup.singleButton1X, popup.pairedButton1X) << "the first button moves between two places";
  popup.Init("No video", "Try again later.", "OK", "unused");

  EXPECT_FALSE(Button2Shown());
  EXPECT_EQ(Button1X(), popup.singleButton1X);
  EXPECT_EQ(popup.titleText->text, "No video");
  EXPECT_EQ(popup.messageText->text, "Try again later.");
  EXPECT_EQ(popup.button1Text->text, "OK");
  EXPECT_EQ(popup.button2Text->text, "unused") << "both captions are written in either case";

  Click1();
  EXPECT_EQ(calls, 0) << "the earlier callback was removed";
  Frames(30);
  EXPECT_FALSE(Open()) << "the fold ends with Hide, which switches the popup off";
}

TEST_F(WarningPopupTest, WithACallbackAfterAOneButtonUseBothButtonsShowTheFirstBesideTheSecond) {
  popup.Init("No video", "Try again later.", "OK", "");
  ASSERT_FALSE(Button2Shown());
  // This frame completes the deactivation, so the next Init finds the second button really off.
  // The following test leaves the frame out on purpose.
  Frames(1);
  int calls = 0;
  popup.Init("Double it?", "Watch a video to double your reward.", "Watch", "No", [&] { ++calls; });

  EXPECT_TRUE(Button2Shown());
  EXPECT_TRUE(popup.button1->gameObject().activeSelf());
  EXPECT_EQ(Button1X(), popup.pairedButton1X);
  Click1();
  EXPECT_EQ(calls, 1);
  Frames(30);
  EXPECT_TRUE(Open()) << "a callback does not close the popup by itself";
}

TEST_F(WarningPopupTest, TheOneButtonUseTurnedIntoTwoInTheSameFrameStillPlacesTheFirstButton) {
  popup.Init("No video", "Try again later.", "OK", "");
  // With no frame between the calls the second button is still active by activeSelf. An Init that
  // took it for shown would leave the first button at singleButton1X.
  popup.Init("Double it?", "Watch a video?", "Watch", "No", [] {});  // the second button is still leaving
  Frames(1);
  EXPECT_TRUE(popup.button2->gameObject().activeSelf());
  EXPECT_EQ(Button1X(), popup.pairedButton1X);
}

TEST_F(WarningPopupTest, ACallbackTwiceInARowDoesNotMoveTheFirstButtonTheSecondTime) {
  popup.Init("a", "b", "c", "d", [] {});
  RectTransform& rect = RectTransform::Of(popup.button1->gameObject());
  // The pair is already shown, so the next Init has no reason to move anything. If it placed the
  // button on each call, this position would be lost.
  rect.SetAnchoredPosition(Vec2(-90.0f, rect.anchoredPosition().y));  // the scene nudged it
  int second = 0;
  popup.Init("a", "b", "c", "d", [&] { ++second; });
  EXPECT_EQ(Button1X(), -90.0f);
  Click1();
  EXPECT_EQ(second, 1) << "only the newest callback listens";
}

TEST_F(WarningPopupTest, TheSecondButtonKeepsTheListenerTheSceneGaveIt) {
  int later = 0;
  // Added before both Init calls, so a count of 1 shows that they neither remove this listener nor
  // add it again.
  popup.button2->onClick.AddListener([&] { ++later; });
  popup.Init("a", "b", "c", "d", [] {});
  popup.Init("a", "b", "c", "d", [] {});
  popup.button2->onClick.Invoke();
  EXPECT_EQ(later, 1);
}

TEST_F(WarningPopupTest, TheCloseAnimationEventSwitchesOffTheObjectItSitsOn) {
  GameObject& panel = scene().CreateObject("Panel", &canvas);
  panel.AddComponent<PanelAnimEvents>();
  // Sending the message by name stands in for the animation event, so no clip has to play.
  EXPECT_TRUE(panel.SendMessage(MessageName("Hide")));
  Frames(1);
  EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
}  // namespace qm::testing

/*
 * Asks the UI event system which widget a screen point lands on, and compares the answer by name
 * or by address. The first two tests build a fresh menu of overlapping widgets, change one or two
 * settings and then raycast or inject touches; the third builds a canvas standing in the world and
 * aims at it by projecting world points through the camera. Setup comes first, then at least one
 * frame, then the question. Expected hits follow from draw order, canvas order, group flags,
 * enabled state and mask clipping.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/events/UIEventSystem.h"
#include "platform/ui/UIFixture.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/RectMask2D.h"
#include "platform/ui/widgets/Text.h"

namespace qm::testing {
namespace {

// Screen pixels. A backdrop fills the main canvas; a panel holds button A at
// (200..500) and a later sibling, button B, at (400..700), overlapping in (400..500);
// a label sits over A at (250..350). A masked area at x 600..800, y 1000..1200 holds a
// picture that spills out to x 950. A second canvas (sorting order 5) shows a popup
// at (620..680), over B.
struct Menu : UIWorld {
  // Positions are relative to the parent, so the panel's (100, 100) is added to each child's: A
  // starts at 100 + 100 = 200 and B at 100 + 300 = 400. The order of creation matters as well,
  // because a later sibling lies on top; swapping A and B would change the expected hits.
  Menu() {
    main = &AddCanvas("Main");
    GameObject& root = main->gameObject();
    back = &Add<Image>(root, "Back", {0, 0}, {1080, 1920});
    panel = &AddWidget(root, "Panel", {100, 100}, {800, 800});
    panelGroup = &panel->AddComponent<CanvasGroup>();
    a = &Add<Button>(*panel, "A", {100, 100}, {300, 300});
    b = &Add<Button>(*panel, "B", {300, 300}, {300, 300});
    label = &Add<Text>(*panel, "Label", {150, 150}, {100, 100});
    GameObject& clip = AddWidget(root, "Clip", {600, 1000}, {200, 200});
    clip.AddComponent<RectMask2D>();
    Add<Image>(clip, "Spill", {150, 0}, {200, 200});
    popups = &AddCanvas("Popups", 5);
    Add<Image>(popups->gameObject(), "Popup", {620, 620}, {60, 60});
    // One frame runs on the finished tree before a test asks for hits, so each case starts from a
    // settled screen.
    Frames();
  }
  // Turns a miss into the word "nothing", so hits and misses fit the same string column of the
  // case table.
  std::string HitName(Vec2 at) {
    GameObject* hit = engine.System<UIEventSystem>().RaycastAt(at);
    return hit ? hit->name : "nothing";
  }

  // Plain pointers to objects the scene holds, filled by the constructor so that a case can reach
  // the widget it changes. They must not be used after the scene is gone.
  Canvas* main = nullptr;
  Canvas* popups = nullptr;
  Image* back = nullptr;
  GameObject* panel = nullptr;
  CanvasGroup* panelGroup = nullptr;
  Button* a = nullptr;
  Button* b = nullptr;
  Text* label = nullptr;
};

TEST(UIRaycastTest, TheTopmostWidgetThatTakesTouchesWins) {
  // `setup` runs on a menu that has already had its frame, so a case shows whether a change counts
  // at once or, where it steps a frame itself, after that frame.
  struct Case {
    const char* label;
    std::function<void(Menu&)> setup;
    Vec2 at;
    const char* expected;
  };
  // Inside both buttons: A spans 200..500 and B 400..700 on each axis, so the answer tells which
  // of the two wins or is skipped.
  const Vec2 overlap(450, 450);
  const std::vector<Case> cases = {
      {"only the backdrop", [](Menu&) {}, {50, 1500}, "Back"},
      {"the later sibling is on top", [](Menu&) {}, overlap, "B"},
      {"a button that is not interactable still blocks", [](Menu& m) { m.b->interactable = false; }, overlap, "B"},
      {"so does one in a group that is not interactable", [](Menu& m) { m.panelGroup->interactable = false; }, overlap,
       "B"},
      {"a group that does not block lets touches through to the button below",
       [](Menu& m) { m.b->gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false; }, overlap, "A"},
      {"a panel group that does not block lets its whole branch through",
       [](Menu& m) { m.panelGroup->blocksRaycasts = false; }, overlap, "Back"},
      {"a group ignoring its parents blocks again",
       [](Menu& m) {
         // The panel's group alone would send the touch down to "Back". B's own group leaves the
         // panel's setting out of account, so B is hit again although its parent still lets
         // touches through.
         m.panelGroup->blocksRaycasts = false;
         m.b->gameObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;
       },
       overlap, "B"},
      {"an inactive button is not there",
       [](Menu& m) {
         // Deactivating the object is followed by a frame before the raycast, unlike the cases
         // that only disable a component.
         m.b->gameObject().SetActive(false);
         m.Frames();
       },
       overlap, "A"},
      {"a disabled button is not there either", [](Menu& m) { m.b->SetEnabled(false); }, overlap, "A"},
      {"a plain label lets touches through", [](Menu&) {}, {300, 300}, "A"},
      {"a label that is a raycast target does not", [](Menu& m) { m.label->raycastTarget = true; }, {300, 300}, "Label"},
      {"a canvas with a higher sorting order is on top", [](Menu&) {}, {650, 650}, "Popup"},
      {"a canvas with a lower one goes below", [](Menu& m) { m.popups->sortingOrder = -1; }, {650, 650}, "B"},
      {"inside the mask", [](Menu&) {}, {780, 1100}, "Spill"},
      {"outside the mask the picture is cut off", [](Menu&) {}, {850, 1100}, "Back"},
      {"a disabled backdrop takes nothing", [](Menu& m) { m.back->SetEnabled(false); }, {50, 1500}, "nothing"},
      {"a disabled canvas takes nothing", [](Menu& m) { m.main->SetEnabled(false); }, overlap, "nothing"},
  };
  for (const Case& c : cases) {
    // A new menu for each case keeps one case's disabled widgets and changed groups out of the
    // next.
    Menu menu;
    c.setup(menu);
    EXPECT_EQ(menu.HitName(c.at), c.expected) << c.label;
  }
}

// Two fingers go down in the same frame, one on button B and one on empty screen. The question
// without an id is true as soon as one finger is over a widget; with an id it answers for that
// finger alone.
TEST(UIRaycastTest, TellsTheGameWhichTouchesLandOnWidgets) {
  Menu menu;
  // The backdrop covers the whole screen, so while it is enabled finger 2 and the point (1000,
  // 1800) would both land on it and the two false answers could not be tested.
  menu.back->SetEnabled(false);
  UIEventSystem& events = menu.engine.System<UIEventSystem>();
  menu.Inject(InputEvent::Type::TouchDown, {450, 450}, 1);
  menu.Inject(InputEvent::Type::TouchDown, {50, 1500}, 2);
  menu.Frames();
  EXPECT_TRUE(events.IsPointerOverUI());
  EXPECT_TRUE(events.IsPointerOverUI(1));
  EXPECT_FALSE(events.IsPointerOverUI(2));
  EXPECT_FALSE(events.IsScreenPointOverUI({1000, 1800}));
  // Only finger 1 lifts. Finger 2 is still down, but over nothing, so the general question must
  // turn false.
  menu.Inject(InputEvent::Type::TouchUp, {450, 450}, 1);
  menu.Frames(2);
  EXPECT_FALSE(events.IsPointerOverUI());
}

TEST(UIRaycastTest, WorldSpaceCanvasesAreTouchedThroughTheMainCameraBelowOverlays) {
  UIWorld world;
  GameObject& cameraObject = world.scene().CreateObject("Camera");
  cameraObject.tag = Camera::kMainCameraTag;
  // Ten units from the sign at the origin, along the z axis.
  cameraObject.transform().localPosition = Vec3(0, 0, -10);
  Camera& camera = cameraObject.AddComponent<Camera>();
  Canvas& sign = world.AddCanvas("Sign");
  sign.renderMode = CanvasRenderMode::WorldSpace;
  sign.gameObject().transform().localPosition = Vec3(0, 0, 0);
  // One canvas unit becomes 0.01 world units, so the 200 x 100 canvas measures 2 x 1 in the world.
  sign.gameObject().transform().localScale = Vec3(0.01f);
  sign.gameObject().transform().SetLocalEulerAngles(Vec3(0, 30, 0));  // turned away a little
  sign.rectTransform().sizeDelta = Vec2(200, 100);  // 2 x 1 world units
  GameObject& board = world.AddWidget(sign.gameObject(), "Board", {0, 0}, {200, 100});
  board.AddComponent<Image>();
  world.Frames();
  UIEventSystem& events = world.engine.System<UIEventSystem>();
  const auto corners = board.GetComponent<RectTransform>()->GetWorldCorners();
  // Corners 0 and 2 are diagonally opposite, so their average is the middle of the board even
  // though it is turned.
  const Vec3 centre = (corners[0] + corners[2]) * 0.5f;
  // The two probes sit on the diagonal through corner 2, each 5% of the centre-to-corner distance
  // away from it, one on either side. A hit test that ignored the 30 degree turn or the
  // perspective could still pass at the centre but would be caught out near the edge.
  const Vec3 justInside = corners[2] + (centre - corners[2]) * 0.05f;
  const Vec3 justOutside = corners[2] + (corners[2] - centre) * 0.05f;
  EXPECT_EQ(events.RaycastAt(Vec2(camera.WorldToScreenPoint(centre))), &board);
  EXPECT_EQ(events.RaycastAt(Vec2(camera.WorldToScreenPoint(justInside))), &board);
  EXPECT_EQ(events.RaycastAt(Vec2(camera.WorldToScreenPoint(justOutside))), nullptr);

  Canvas& overlay = world.AddCanvas("Overlay", -100);  // overlays cover the world whatever their order
  world.Add<Image>(overlay.gameObject(), "Cover", {0, 0}, {1080, 1920});
  world.Frames();
  EXPECT_EQ(events.RaycastAt(Vec2(camera.WorldToScreenPoint(centre)))->name, "Cover");
  // The hit order runs from front to back: the overlay at -100 comes before the sign at 0, so the
  // kind of canvas counts before the sorting order.
  EXPECT_EQ(world.engine.System<CanvasRegistry>().canvasesInHitOrder(), (std::vector<Canvas*>{&overlay, &sign}));
}

}  // namespace
}  // namespace qm::testing

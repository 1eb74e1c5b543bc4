/*
 * Follows a press from the screen to an object in the world and checks which mouse calls that
 * object receives. The fixture sets up a camera and two round buttons, answers hit tests from a
 * list of circles instead of physics, and gives the buttons listeners that write into the shared
 * journal. A test sends events, runs frames so that they are handled, and compares the journal.
 * Other tests cover depth, a missing camera or tester, widgets in front of the world and an object
 * destroyed while held. The final test sets no tester and relies on colliders.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/camera/PointerHitTester.h"
#include "platform/engine/EngineFixture.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"

namespace qm::testing {
namespace {

using Type = InputEvent::Type;

// Stands in for the physics world: objects are circles in the x-y plane.
struct FakeCircles {
  // The objects are not owned. One that is destroyed must be taken out of this list before the
  // next hit test, or At would follow a dangling pointer.
  std::vector<std::pair<GameObject*, float>> circles;
  // Looks at x and y alone and returns all circles that hold the point, the rim included. Choosing
  // the nearest of them is left to the caller.
  std::vector<GameObject*> At(Vec2 point) const {
    std::vector<GameObject*> inside;
    for (const auto& [object, radius] : circles)
      if (glm::length(Vec2(object->transform().position()) - point) <= radius) inside.push_back(object);
    return inside;
  }
};

class MouseListener : public ComponentOf<MouseListener> {
 public:
  MouseListener(Journal* journalToWrite, std::string name) : journal(journalToWrite), label(std::move(name)) {}
  Journal* journal;
  std::string label;
  void Down() { journal->Add(label + " down"); }
  void Drag() { journal->Add(label + " drag"); }
  void Up() { journal->Add(label + " up"); }
  void Click() { journal->Add(label + " click"); }
  const MethodTable* Methods() const override {
    // The pointer code reaches these methods through the names in this table, so the strings must
    // match exactly while the C++ names are free.
    static const MethodTable table = MethodTable()
                                         .Add("OnMouseDown", &MouseListener::Down)
                                         .Add("OnMouseDrag", &MouseListener::Drag)
                                         .Add("OnMouseUp", &MouseListener::Up)
                                         .Add("OnMouseUpAsButton", &MouseListener::Click);
    return &table;
  }
};

// A menu set seen by a 60 degree camera from z = -10: "Play" at the origin and
// "Shop" 2 units to the right, both of radius 1.
class PointerEventsTest : public EngineTest {
 protected:
  // Screen pixels of the two buttons and of empty space.
  static constexpr Vec2 kPlay{540, 960};
  // At a distance of 10, half the view is 10 * tan(30 degrees) = 5.77 units high, so 960 pixels
  // cover it at about 166 per unit. Two units to the right is 540 + 332.5.
  static constexpr Vec2 kShop{872.5f, 960};
  // 740 pixels above the centre, about 4.4 units, which is clear of both circles.
  static constexpr Vec2 kNothing{540, 1700};

  PointerEventsTest() {
    GameObject& cameraObject = scene().CreateObject("Main Camera");
    cameraObject.tag = Camera::kMainCameraTag;
    cameraObject.transform().localPosition = Vec3(0, 0, -10);
    cameraObject.AddComponent<Camera>();
    AddButton("Play", Vec3(0, 0, 0), 1.0f);
    AddButton("Shop", Vec3(2, 0, 0), 1.0f);
    // The lambda reads `circles` at the time of the hit test, so buttons added later in a test are
    // found too.
    engine.System<PointerEvents>().SetHitTester(
        std::make_unique<OverlapPointHitTester>([this](Vec2 p) { return circles.At(p); }));
  }

  GameObject& AddButton(const std::string& name, const Vec3& position, float radius) {
    GameObject& object = scene().CreateObject(name);
    object.transform().localPosition = position;
    object.AddComponent<MouseListener>(&journal, name);
    circles.circles.emplace_back(&object, radius);
    return object;
  }

  void Send(Type type, Vec2 at, int id = 0) { engine.input.Inject({type, id, at, Key::Escape, true}); }

  FakeCircles circles;
};

struct Step {
  std::vector<std::pair<Type, Vec2>> events;  // injected before the frame
};

TEST_F(PointerEventsTest, PressDragAndReleaseReachTheObjectThatWasPressed) {
  struct Case {
    const char* label;
    std::vector<Step> frames;
    std::vector<std::string> expected;
  };
  // While the pointer is held, a drag is reported once per frame even if it stands still, but not
  // in the frame of the press or of the release. So press, two empty frames and release give two
  // drags, and a tap within one frame gives none. A click needs the release to be over the pressed
  // object.
  const std::vector<Case> cases = {
      {"mouse press and release on a button",
       {{{{Type::PointerDown, kPlay}}}, {}, {}, {{{Type::PointerUp, kPlay}}}},
       {"Play down", "Play drag", "Play drag", "Play up", "Play click"}},
      {"a finger does the same",
       {{{{Type::TouchDown, kPlay}}}, {{{Type::TouchMove, kPlay + Vec2(5, 0)}}}, {{{Type::TouchUp, kPlay}}}},
       {"Play down", "Play drag", "Play up", "Play click"}},
      {"released away from it: no click",
       {{{{Type::PointerDown, kPlay}}}, {{{Type::PointerMove, kNothing}}}, {{{Type::PointerUp, kNothing}}}},
       {"Play down", "Play drag", "Play up"}},
      {"dragged onto another button: only the pressed one hears",
       {{{{Type::TouchDown, kPlay}}}, {{{Type::TouchMove, kShop}}}, {{{Type::TouchUp, kShop}}}},
       {"Play down", "Play drag", "Play up"}},
      {"dragged out and back: a click again",
       {{{{Type::TouchDown, kShop}}}, {{{Type::TouchMove, kNothing}}}, {{{Type::TouchMove, kShop}}}, {{{Type::TouchUp, kShop}}}},
       {"Shop down", "Shop drag", "Shop drag", "Shop up", "Shop click"}},
      {"pressed on nothing, released on a button",
       {{{{Type::PointerDown, kNothing}}}, {{{Type::PointerMove, kPlay}}}, {{{Type::PointerUp, kPlay}}}},
       {}},
      {"a tap within one frame",
       {{{{Type::TouchDown, kShop}, {Type::TouchUp, kShop}}}},
       {"Shop down", "Shop up", "Shop click"}},
      {"a cancelled touch lets go without a click",
       {{{{Type::TouchDown, kPlay}}}, {{{Type::TouchCancel, kPlay}}}},
       {"Play down", "Play up"}},
  };
  for (const Case& c : cases) {
    // All cases share one fixture, so the journal is emptied here. The table has to end its
    // gestures released, or a held press would run into the next case.
    journal.lines.clear();
    for (const Step& frame : c.frames) {
      for (const auto& [type, at] : frame.events) Send(type, at);
      Frames(1);
    }
    Frames(2);  // nothing more arrives after the release
    EXPECT_EQ(journal.lines, c.expected) << c.label;
  }
}

TEST_F(PointerEventsTest, TheNearestObjectAlongTheRayWins) {
  // Seen from the camera, a small button in front of "Play" covers its centre.
  AddButton("Front", Vec3(0, 0, -5), 0.5f);
  // "Front" is 5 units from the camera and "Play" 10. Both circles hold the centre of the screen,
  // and the nearer one wins.
  EXPECT_EQ(engine.System<PointerEvents>().HitAt(kPlay)->name, "Front");
  // A big disc far behind: where the ray crosses the ground plane it is inside the
  // disc's outline, but at the disc's own depth the ray has already passed its edge.
  GameObject& far = AddButton("Far", Vec3(0, -3, 10), 3.1f);
  // The ray passes y = -4 at depth 0, inside the outline of "Far", which spans -6.1 to 0.1. At z =
  // 10 it is twice as far from the camera and has sunk to y = -8, 5 units from the disc's centre
  // and beyond its radius of 3.1.
  const Vec2 belowPlay = Vec2(Camera::main(engine)->WorldToScreenPoint(Vec3(0, -4, 0)));
  EXPECT_EQ(engine.System<PointerEvents>().HitAt(belowPlay), nullptr);
  // This ray meets the disc half a unit from its centre. On the way it passes "Play" at y = -1.25
  // and "Front" at y = -0.625, just outside both radii.
  EXPECT_EQ(engine.System<PointerEvents>().HitAt(Vec2(Camera::main(engine)->WorldToScreenPoint(Vec3(0, -2.5f, 10)))),
            &far);
}

TEST_F(PointerEventsTest, NothingIsHitWithoutAMainCameraOrATester) {
  Camera::main(engine)->gameObject().tag = "Untagged";
  Send(Type::PointerDown, kPlay);
  Frames(1);
  EXPECT_TRUE(journal.lines.empty());
  // Lets go of the first press, so that the one in the second half counts as a new press.
  Send(Type::PointerUp, kPlay);
  Frames(1);

  // Camera::main goes by the tag that was just removed, so the camera is fetched from the full
  // list to be tagged again.
  Camera::allCameras(engine).front()->gameObject().tag = Camera::kMainCameraTag;
  engine.System<PointerEvents>().SetHitTester(nullptr);
  Send(Type::PointerDown, kPlay);
  Frames(1);
  EXPECT_TRUE(journal.lines.empty());
}

TEST_F(PointerEventsTest, APressOnAWidgetDoesNotReachTheWorldBehindIt) {
  GameObject& canvas = scene().CreateObject("Canvas");
  canvas.AddComponent<Canvas>().scaleMode = CanvasScaleMode::ConstantPixelSize;
  GameObject& panel = canvas.CreateChild("Panel");
  RectTransform& area = panel.AddComponent<RectTransform>();
  // It covers 440 to 640 by 860 to 1060 pixels, and kPlay is its middle.
  area.sizeDelta = Vec2(200, 200);  // centred on the screen, over "Play"
  panel.AddComponent<Image>();
  Frames(1);
  Send(Type::TouchDown, kPlay);
  Frames(1);
  Send(Type::TouchUp, kPlay);
  Frames(1);
  EXPECT_TRUE(journal.lines.empty());

  // The panel still covers "Play", so only this switch lets the same tap through. Press and
  // release fall in neighbouring frames, which is why no drag is logged.
  engine.System<PointerEvents>().ignorePressesOverUI = false;
  Send(Type::TouchDown, kPlay);
  Frames(1);
  Send(Type::TouchUp, kPlay);
  Frames(1);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"Play down", "Play up", "Play click"}));
}

TEST_F(PointerEventsTest, APressedObjectThatIsDestroyedIsForgotten) {
  GameObject* play = scene().Find("Play");
  Send(Type::PointerDown, kPlay);
  Frames(1);
  engine.Destroy(*play);
  // Done before the next frame, because the hit test would otherwise read the position of an
  // object that is going away.
  std::erase_if(circles.circles, [&](const auto& circle) { return circle.first == play; });
  Frames(1);
  EXPECT_EQ(engine.System<PointerEvents>().pressedObject(), nullptr);
  Send(Type::PointerUp, kPlay);
  Frames(1);
  // The drag comes from the frame after the Destroy call, so the object still takes part in that
  // frame and is forgotten by its end. The release then reaches nobody.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"Play down", "Play drag"}));
}

}  // namespace
}  // namespace qm::testing

namespace qm::testing {
namespace {

// Without a tester of its own, the pointer finds objects by their physics colliders.
TEST_F(EngineTest, PointerFindsObjectsByTheirColliders) {
  GameObject& cameraObject = scene().CreateObject("Main Camera");
  cameraObject.tag = Camera::kMainCameraTag;
  cameraObject.transform().localPosition = Vec3(0, 0, -10);
  cameraObject.AddComponent<Camera>();
  GameObject& play = scene().CreateObject("Play");
  play.AddComponent<CircleCollider2D>().radius = 1.0f;
  play.AddComponent<MouseListener>(&journal, "Play");
  Frames(1);
  // The centre of the screen, where the camera at z = -10 looks straight at the origin and so at
  // the collider.
  engine.input.Inject({InputEvent::Type::PointerDown, 0, Vec2(540, 960), Key::Escape, true});
  Frames(1);
  engine.input.Inject({InputEvent::Type::PointerUp, 0, Vec2(540, 960), Key::Escape, true});
  Frames(1);
  EXPECT_TRUE(journal.Has("Play down"));
  EXPECT_TRUE(journal.Has("Play click"));
  // Emptied so that the "Play down" of the first press cannot be mistaken for one caused by the
  // second.
  journal.lines.clear();
  // About 4.4 units above the centre at the depth of "Play", well outside its radius of 1.
  engine.input.Inject({InputEvent::Type::PointerDown, 0, Vec2(540, 1700), Key::Escape, true});
  Frames(1);
  EXPECT_FALSE(journal.Has("Play down"));
}

}  // namespace
}  // namespace qm::testing

// The follow camera (where it heads for a living and a dead head, how fast it gets there)
// and the on-screen joystick (following the finger, the clamp, the dead zone, the fade).
#include <gtest/gtest.h>

#include "HeadFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "round/AnalogJoystick.h"

namespace qm::test {
namespace {

// Sets up one head held in place and one camera rig, steps the engine by frames, and compares the
// camera's target and transform with worked values. Taking the head out of the physics keeps the
// target fixed, so any change seen belongs to the camera. The joystick tests share the pattern:
// events are injected, a frame runs, and then the joystick, its knob and its canvas group are
// read.
class CameraTest : public HeadTest {
 protected:
  // A head held still at (x, y) and a camera following it from `cameraAt`.
  CameraController& Follow(PlayerControllerBase& head, const Vec3& cameraAt, const Vec3& cameraEuler = Vec3(0.0f)) {
    head.myRigidBody->simulated = false;
    GameObject& rig = scene().CreateObject("Camera Rig");
    rig.transform().SetPosition(cameraAt);
    rig.transform().SetEulerAngles(cameraEuler);
    CameraController& camera = rig.AddComponent<CameraController>();
    camera.player = head;
    return camera;
  }
};

TEST_F(CameraTest, TargetsOfALivingHead) {
  struct Case {
    float x, y;
    Vec3 target;
    float tilt;
  };
  // The rows fit x / 3 sideways, y / 3.5 upwards, -8 - y / 2 in depth and -0.85 * y degrees of
  // tilt. For (6, 7) that is 2, 2, -11.5 and -5.95. The origin row shows the constant depth alone.
  for (const Case c : {Case{6.0f, 7.0f, Vec3(2.0f, 2.0f, -11.5f), -5.95f}, Case{0.0f, 0.0f, Vec3(0.0f, 0.0f, -8.0f), 0.0f},
                       Case{-9.0f, 10.5f, Vec3(-3.0f, 3.0f, -13.25f), -8.925f}}) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    PlayerControllerBase& head = LoneHead(CharacterNames::Alien, Vec3(c.x, c.y, 0.0f));
    CameraController& camera = Follow(head, Vec3(0.0f, 0.0f, -10.0f));
    Frames(1);
    EXPECT_NEAR(glm::distance(camera.targetPosition, c.target), 0.0f, 1e-4f);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1 instead of the components.
    EXPECT_NEAR(glm::abs(glm::dot(camera.targetRotation, EulerToRotation(Vec3(c.tilt, 0.0f, 0.0f)))), 1.0f, 1e-6f);
    engine.LoadSceneNow("Test");
  }
}

TEST_F(CameraTest, TargetsOfADeadHead) {
  struct Case {
    float x, y;
    Vec3 target;
  };
  // A dead head is framed off centre, on a side chosen by the sign of x: at 0 or below the target
  // is x + 2.24, above 0 it is x - 2.5. The row at 0.01 pins that border, landing at -2.49 where 0
  // gives 2.24. Height is y - 0.7 and depth a flat -6.
  for (const Case c : {Case{0.0f, 5.0f, Vec3(2.24f, 4.3f, -6.0f)}, Case{3.0f, 2.0f, Vec3(0.5f, 1.3f, -6.0f)},
                       Case{-4.0f, 9.0f, Vec3(-1.76f, 8.3f, -6.0f)}, Case{0.01f, 5.0f, Vec3(-2.49f, 4.3f, -6.0f)}}) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    PlayerControllerBase& head = LoneHead(CharacterNames::Alien, Vec3(c.x, c.y, 0.0f));
    head.isDead = true;
    // The rig starts tilted by -5 degrees, so the untilted target rotation expected below cannot
    // simply be the starting one.
    CameraController& camera = Follow(head, Vec3(0.0f, 0.0f, -10.0f), Vec3(-5.0f, 0.0f, 0.0f));
    Frames(1);
    EXPECT_NEAR(glm::distance(camera.targetPosition, c.target), 0.0f, 1e-4f);
    EXPECT_EQ(camera.targetRotation, IdentityRotation());
    engine.LoadSceneNow("Test");
  }
}

TEST_F(CameraTest, CatchUpIsSlowWhileAliveAndFastOnceDead) {
  struct Case {
    bool dead;
    float factorPerSecond;
  };
  for (const Case c : {Case{false, 2.85f}, Case{true, 15.0f}}) {
    SCOPED_TRACE(c.dead);
    PlayerControllerBase& head = LoneHead(CharacterNames::Alien, Vec3(6.0f, 7.0f, 0.0f));
    head.isDead = c.dead;
    const Vec3 start(0.0f, 0.0f, -10.0f);
    CameraController& camera = Follow(head, start);
    Frames(1);
    // One frame covers the share kFrame * factor of the way to the target, so the remaining
    // distance shrinks geometrically and the camera slows as it nears.
    const Vec3 expected = start + (camera.targetPosition - start) * (kFrame * c.factorPerSecond);
    EXPECT_NEAR(glm::distance(camera.transform().position(), expected), 0.0f, 1e-4f);
    Seconds(3.0);
    // The living camera starts about 3.2 units off and after three seconds still has roughly
    // e^-8.55 of that left, hence the wider tolerance.
    EXPECT_NEAR(glm::distance(camera.transform().position(), camera.targetPosition), 0.0f, c.dead ? 1e-3f : 0.01f);
    engine.LoadSceneNow("Test");
  }
}

TEST_F(CameraTest, OnlyTheTiltFollowsTheHeadTheOtherAnglesStay) {
  PlayerControllerBase& head = LoneHead(CharacterNames::Alien, Vec3(0.0f, 7.0f, 0.0f));
  CameraController& camera = Follow(head, Vec3(0.0f, 0.0f, -10.0f), Vec3(3.0f, 20.0f, 0.0f));
  Seconds(8.0);
  const Vec3 euler = camera.transform().eulerAngles();
  // Angles are read back in the range 0 to 360, so the tilt of -5.95 for height 7 appears as
  // 354.05.
  EXPECT_NEAR(euler.x, 360.0f - 5.95f, 0.05f);
  EXPECT_NEAR(euler.y, 20.0f, 0.05f);
  // Roll may come back just below 360 instead of 0. The shift maps 359.98 to -0.02, so both sides
  // of zero pass.
  EXPECT_NEAR(std::fmod(euler.z + 180.0f, 360.0f) - 180.0f, 0.0f, 0.05f);
}

TEST_F(CameraTest, WithoutAHeadTheCameraStays) {
  PlayerControllerBase& head = LoneHead();
  CameraController& camera = Follow(head, Vec3(1.0f, 2.0f, -10.0f));
  engine.Destroy(head.gameObject());
  Frames(1);
  // Sampled one frame after the destroy, so a last move in that frame does not count.
  const Vec3 at = camera.transform().position();
  Frames(10);
  EXPECT_EQ(camera.transform().position(), at);
}

// ---- joystick ----

class JoystickTest : public HeadTest {
 protected:
  JoystickTest() {
    GameObject& canvas = scene().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& base = scene().CreateObject("Joystick", &canvas);
    RectTransform::Of(base).sizeDelta = Vec2(200.0f, 200.0f);
    group = &base.AddComponent<CanvasGroup>();
    // Starts invisible, which lets the fade test derive the first frame's alpha from 0.
    group->SetAlpha(0.0f);
    joystick = &base.AddComponent<AnalogJoystick>();
    GameObject& knob = scene().CreateObject("Knob", &base);
    joystick->controllerTransform = RectTransform::Of(knob);
    Frames(1);
  }
  void Pointer(InputEvent::Type type, Vec2 at) {
    InputEvent event;
    event.type = type;
    event.id = 0;
    event.position = at;
    engine.input.Inject(event);
  }
  // The knob is a child of the base, so its local position is the offset from the spot where the
  // finger went down.
  Vec3 Knob() const { return joystick->controllerTransform->transform().localPosition; }

  AnalogJoystick* joystick = nullptr;
  CanvasGroup* group = nullptr;
};

TEST_F(JoystickTest, TheKnobFollowsTheFingerWithinItsRadius) {
  struct Case {
    Vec2 drag;  // from where the finger went down
    Vec3 knob;
    Vec3 direction;  // at sensitivity 0.5
  };
  // The clamp radius is 100, half the base's size of 200. A drag of (300, 400) has length 500 and
  // is scaled by 0.2 to (60, 80), keeping its direction; sensitivity 0.5 then gives (30, 40). In
  // the last row the knob still moves by 4, but the direction is zero instead of 2.
  const Case cases[] = {
      {Vec2(150.0f, 0.0f), Vec3(100.0f, 0.0f, 0.0f), Vec3(50.0f, 0.0f, 0.0f)},
      {Vec2(0.0f, -60.0f), Vec3(0.0f, -60.0f, 0.0f), Vec3(0.0f, -30.0f, 0.0f)},
      {Vec2(300.0f, 400.0f), Vec3(60.0f, 80.0f, 0.0f), Vec3(30.0f, 40.0f, 0.0f)},
      {Vec2(4.0f, 0.0f), Vec3(4.0f, 0.0f, 0.0f), Vec3(0.0f)},  // inside the dead zone
  };
  const Vec2 down(300.0f, 500.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.drag.x << ", " << c.drag.y);
    Pointer(InputEvent::Type::PointerMove, down);
    Pointer(InputEvent::Type::PointerDown, down);
    Frames(1);
    EXPECT_TRUE(joystick->isEnable);
    EXPECT_NEAR(glm::distance(joystick->transform().position(), Vec3(down, 0.0f)), 0.0f, 1e-3f);
    Pointer(InputEvent::Type::PointerMove, down + c.drag);
    Frames(1);
    EXPECT_NEAR(glm::distance(Knob(), c.knob), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(joystick->clampMagnitude, c.knob), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(joystick->GetControllerDirection(0.5f), c.direction), 0.0f, 1e-3f);
    Pointer(InputEvent::Type::PointerUp, down + c.drag);
    Frames(1);
    EXPECT_FALSE(joystick->isEnable);
    // Letting go puts the knob back exactly on the centre, so the next row starts from rest.
    EXPECT_EQ(Knob(), Vec3(0.0f));
  }
}

TEST_F(JoystickTest, AFingerPlacesTheBaseToo) {
  InputEvent down;
  down.type = InputEvent::Type::TouchDown;
  down.id = 3;
  down.position = Vec2(700.0f, 300.0f);
  engine.input.Inject(down);
  Frames(1);
  EXPECT_TRUE(joystick->isEnable);
  EXPECT_NEAR(glm::distance(joystick->transform().position(), Vec3(700.0f, 300.0f, 0.0f)), 0.0f, 1e-3f);
  InputEvent up = down;
  up.type = InputEvent::Type::TouchUp;
  engine.input.Inject(up);
  Frames(1);
  EXPECT_FALSE(joystick->isEnable);
}

TEST_F(JoystickTest, ItFadesInWhileHeldAndOutWhenLetGo) {
  Pointer(InputEvent::Type::PointerDown, Vec2(400.0f, 400.0f));
  Frames(1);
  // Fading in covers 7 * kFrame of the way to 1 in a frame, which from 0 is the alpha itself.
  EXPECT_NEAR(group->alpha(), 7.0f * kFrame, 1e-5f);
  Seconds(1.0);
  EXPECT_GT(group->alpha(), 0.99f);
  Pointer(InputEvent::Type::PointerUp, Vec2(400.0f, 400.0f));
  Frames(1);
  const float held = group->alpha();
  EXPECT_LT(held, 1.0f);
  Frames(1);
  // Fading out takes 10 * kFrame of the current alpha each frame, so the expected value builds on
  // the one just read.
  EXPECT_NEAR(group->alpha(), held * (1.0f - 10.0f * kFrame), 1e-5f);
}

}  // namespace
}  // namespace qm::test

/*
 * Builds the dodger scene in a real engine and drives the bird in two ways: with injected touch
 * events, or by calling the controller's methods directly. Each test opens the scene with one
 * control scheme, steps frames of a sixtieth of a second where time has to pass, and then reads
 * the bird's position, velocity, labels or hit count. The bird is looked up in the active scene,
 * so Open has to come before the helpers that use it. The parameterised test runs one touch
 * gesture through the five schemes; the others check the scheme button, the slider, a dodge's
 * force and the count of hits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "round/dodger/DodgerBirdController.h"
#include "scenes/DodgerScene.h"

namespace qm::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class DodgerTest : public ::testing::Test {
 protected:
  // The quiet switch is global to the process, so it is put back here for the tests that run after
  // this one.
  ~DodgerTest() override { Log::SetQuiet(false); }
  void Open(ControlType scheme) {
    Log::SetQuiet(true);
    engine.RegisterScene(kDodgerSceneName, [scheme](Scene& scene) { BuildDodgerScene(scene, scheme); });
    // A failed ASSERT returns from this helper only, not from the test that called it.
    ASSERT_TRUE(engine.LoadSceneNow(kDodgerSceneName));
    Frames(1);
  }
  DodgerBirdController& bird() { return *engine.activeScene().FindObjectOfType<DodgerBirdController>(); }
  Vec3 at() { return bird().transform().position(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
  }
  Vec2 Screen(float x, float y) {
    return Vec2(x * static_cast<float>(engine.input.screenWidth()), y * static_cast<float>(engine.input.screenHeight()));
  }
  void Finger(InputEvent::Type type, Vec2 where) { engine.input.Inject({type, 0, where, Key::Escape, true}); }
  // The first bullet of the range could land during a scheme's run; the range stays quiet here.
  void SilenceTheRange() {
    // A scene without an object of this name is left as it is.
    if (GameObject* range = engine.activeScene().Find("Firing Range")) range->SetActive(false);
  }

  Engine engine{11};
};

struct SchemeCase {
  const char* name;
  ControlType scheme;
  Vec2 finger;  // share of the screen, from the bottom-left
  int frames;
  // What a player sees the bird do.
  bool movesRight, movesUp;
};

class DodgerSchemeTest : public DodgerTest, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(DodgerSchemeTest, AFingerHeldUpAndRightMovesTheBirdThatWay) {
  const SchemeCase& c = GetParam();
  Open(c.scheme);
  SilenceTheRange();
  const Vec3 start = at();
  const Vec2 first = Screen(0.5f, 0.5f);
  // These two schemes go by how far the finger has moved from where it went down, so the touch
  // starts at the centre. The others get the finger at its target from the first event.
  const bool dragged = c.scheme == ControlType::joystick || c.scheme == ControlType::delta;
  Finger(InputEvent::Type::TouchDown, dragged ? first : Screen(c.finger.x, c.finger.y));
  Frames(1);
  Finger(InputEvent::Type::TouchMove, Screen(c.finger.x, c.finger.y));
  Frames(c.frames);
  const Vec3 moved = at() - start;
  // Both sides are booleans, so a row with false would require the bird to stay within 0.05 units
  // on that axis.
  EXPECT_EQ(moved.x > 0.05f, c.movesRight) << moved.x;
  EXPECT_EQ(moved.y > 0.05f, c.movesUp) << moved.y;
  EXPECT_FALSE(bird().direction);  // moving right
  EXPECT_GE(at().x, bird().boundXMin);
  EXPECT_LE(at().x, bird().boundXMax);
}

// The run length differs by scheme: tap is measured after 10 frames, a sixth of a second, and
// jetpacki after 30. The last argument turns the row's name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Schemes, DodgerSchemeTest,
    ::testing::Values(SchemeCase{"point", ControlType::point, Vec2(0.8f, 0.8f), 60, true, true},
                      // delta keeps the grab offset: the finger's own movement is what counts
                      SchemeCase{"delta", ControlType::delta, Vec2(0.7f, 0.7f), 60, true, true},  // from the centre
                      SchemeCase{"joystick", ControlType::joystick, Vec2(0.55f, 0.53f), 60, true, true},
                      SchemeCase{"jetpacki", ControlType::jetpacki, Vec2(0.8f, 0.5f), 30, true, true},
                      SchemeCase{"tap", ControlType::tap, Vec2(0.8f, 0.5f), 10, true, true}),
    [](const ::testing::TestParamInfo<SchemeCase>& info) { return std::string(info.param.name); });

TEST_F(DodgerTest, TheSchemeButtonCyclesInItsOrderWithItsLabelsAndBodies) {
  Open(ControlType::point);
  const struct {
    ControlType scheme;
    const char* label;
    bool kinematic;
  } expected[] = {{ControlType::delta, "Control by delta", true},
                  {ControlType::joystick, "Control by joystick", true},
                  {ControlType::jetpacki, "Control by jetpacki", false},
                  {ControlType::tap, "Control by tap", false},
                  {ControlType::point, "Control by point", true}};
  // Five presses from point go through delta, joystick, jetpacki and tap and end on point again,
  // so the wrap-around is covered too.
  for (const auto& step : expected) {
    bird().toggleControlType();
    EXPECT_EQ(bird().controlType, step.scheme);
    EXPECT_EQ(bird().toggleControlButtonText->text, step.label);
    EXPECT_EQ(bird().myRigidBody->isKinematic(), step.kinematic) << step.label;
  }
}

TEST_F(DodgerTest, TheSliderSetsTheDampingBetweenOneAndTwo) {
  Open(ControlType::point);
  // The expected values fit twice the slider with a floor of one: 0.8 gives 1.6, while 0.3 would
  // give 0.6 and is held at 1.
  for (const auto& [slider, damping] : {std::pair{0.3f, 1.0f}, {0.8f, 1.6f}, {1.0f, 2.0f}}) {
    bird().dampingSlider->SetValue(slider);
    EXPECT_FLOAT_EQ(bird().controlDamping, damping) << slider;
  }
}

TEST_F(DodgerTest, ARightDodgeAtHeightFourGetsSixtyPerCentOfTheLift) {
  Open(ControlType::tap);
  bird().transform().SetPosition(Vec3(0.0f, 4.0f, 0.0f));
  // No frame is stepped before the checks, so they read the velocity as the dodge set it, before
  // physics can change it.
  bird().DodgeRight();
  EXPECT_FLOAT_EQ(bird().myRigidBody->velocity.x, bird().rightForce.x);
  EXPECT_NEAR(bird().myRigidBody->velocity.y, bird().rightForce.y * 0.6f, 1e-4f);
}

TEST_F(DodgerTest, TheFifthBulletKillsAndEachHitGivesTwoSecondsOfImmunity) {
  Open(ControlType::point);
  SilenceTheRange();
  GameObject& bullet = engine.activeScene().CreateObject("Test Bullet");
  bullet.tag = "Bullet";
  CircleCollider2D& shot = bullet.AddComponent<CircleCollider2D>();
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(bird().isDead) << i;
    bird().OnTriggerEnter2D(shot);
    EXPECT_EQ(bird().hits, i + 1);
    bird().OnTriggerEnter2D(shot);  // still immune
    EXPECT_EQ(bird().hits, i + 1);
    // 125 frames are about 2.08 seconds, just past the two seconds of immunity, so the next
    // round's first hit counts again.
    Frames(125);
  }
  EXPECT_TRUE(bird().isDead);
  EXPECT_EQ(bird().hitsText->text, "Hits: 5");
}

}  // namespace
}  // namespace qm::testing

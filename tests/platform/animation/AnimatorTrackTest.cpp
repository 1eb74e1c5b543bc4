// Clip tracks: numbers interpolate between keys, sprites and active flags step, and
// targets are found by path below the animator's object.
#include <gtest/gtest.h>

#include "AnimatorFixture.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/render/SpriteRenderer.h"

namespace qm::testing {
namespace {

constexpr float kDegrees = 0.2f;  // rotation tolerance; float rounding alone gives a few hundredths

// The dot product of two unit quaternions is the cosine of half the angle between them, so 90
// degrees gives about 0.707, whose arc cosine of 45 degrees is doubled. The absolute value is
// needed because q and -q are the same rotation. The cap at 1 stops rounding from pushing the
// input out of range, where acos returns NaN and the comparison with the tolerance would fail.
float AngleBetween(const Quat& a, const Quat& b) {
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(a, b)))));
}

struct Checkpoint {
  int frame;  // frames of 1/60 s since the state started
  Vec3 position;
  Vec3 scale;
  Vec4 bodyColor;
  const char* bodySprite;
  bool shieldActive;
  float turn;       // degrees about z
  float armTurn;    // degrees about z, on top of the arm's own 30 degree tilt
  float shieldYaw;  // degrees about y
};

// A small hierarchy, Hero with Body and Shield below it and Arm below Body, so that the tracks
// have targets at different depths. The starting values differ from the clip's, which shows what a
// track overwrites and what it must keep.
class AnimatorTrackTest : public AnimatorTest {
 protected:
  AnimatorTrackTest() {
    // The checkpoints expect x and y to be replaced from the start while z stays 7, so a position
    // track with two numbers must not reset the depth.
    hero.transform().localPosition = Vec3(5, 5, 7);
    body.AddComponent<SpriteRenderer>("none");
    arm.transform().SetLocalEulerAngles(Vec3(30, 0, 0));
    // Added last, because the first checkpoint expects the clip's opening pose before a single
    // frame has run. The children, the sprite renderer and the arm's tilt must all be in place by
    // then.
    hero.AddComponent<Animator>(AnimatorControllerCache::Get(AnimatorData("tracks.json")));
  }

  // Members are initialised in the order they are declared and before the constructor's body runs,
  // so a parent has to stand above its children here.
  GameObject& hero = scene().CreateObject("Hero");
  GameObject& body = hero.CreateChild("Body");
  GameObject& arm = body.CreateChild("Arm");
  GameObject& shield = hero.CreateChild("Shield");
};

TEST_F(AnimatorTrackTest, TracksFollowTheirKeys) {
  // Frame 27 is 0.45 s: x has moved 4 per second to 1.8 and the turn -45 degrees per second to
  // -20.25. Between keys y can change direction, so 3.6 at frame 27 is followed by 2.4 at frame
  // 42.
  const std::vector<Checkpoint> checkpoints{
      {0, {0, 0, 7}, {1, 1, 1}, {1, 1, 1, 1}, "stand", true, 0, 0, 0},
      {6, {0.4f, 0.8f, 7}, {1, 1, 1}, {0.9f, 0.95f, 1, 0.9f}, "stand", true, -4.5f, 9, 9},
      {27, {1.8f, 3.6f, 7}, {1.625f, 2.25f, 2.875f}, {0.55f, 0.775f, 1, 0.55f}, "step1", false, -20.25f, 40.5f, 40.5f},
      {42, {2, 2.4f, 7}, {2, 3, 4}, {0.3f, 0.65f, 1, 0.3f}, "step2", false, -31.5f, 63, 63},
      {54, {2, 0.8f, 7}, {2, 3, 4}, {0.1f, 0.55f, 1, 0.1f}, "step2", true, -40.5f, 81, 81},
      {66, {2, 0, 7}, {2, 3, 4}, {0, 0.5f, 1, 0}, "step2", true, -45, 90, 90},  // held at the end
  };
  int frame = 0;
  for (const Checkpoint& c : checkpoints) {
    // Checkpoints count from the start, so only the difference is run: 0, 6, 21, 15, 12 and 12
    // frames. They must therefore be listed in ascending order.
    Frames(c.frame - frame);
    frame = c.frame;
    SCOPED_TRACE("frame " + std::to_string(c.frame));
    const Vec3 position = hero.transform().localPosition;
    const Vec3 scale = hero.transform().localScale;
    const Vec4 color = body.GetComponent<SpriteRenderer>()->color;
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(position[i], c.position[i], 1e-4f);
      EXPECT_NEAR(scale[i], c.scale[i], 1e-4f);
    }
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(color[i], c.bodyColor[i], 1e-4f);
    EXPECT_EQ(body.GetComponent<SpriteRenderer>()->sprite, c.bodySprite);
    EXPECT_EQ(shield.activeSelf(), c.shieldActive);
    EXPECT_LT(AngleBetween(hero.transform().localRotation, RotationZ(c.turn)), kDegrees);
    // The expected rotation still contains the 30 degree tilt about x, so a turn about z that
    // replaced the whole rotation would fail here.
    EXPECT_LT(AngleBetween(arm.transform().localRotation, EulerToRotation(Vec3(30, 0, c.armTurn))), kDegrees);
    EXPECT_LT(AngleBetween(shield.transform().localRotation, EulerToRotation(Vec3(0, c.shieldYaw, 0))), kDegrees);
  }
}

// Where playback stands after some time, read through a track from 0 to 10 over one second.
struct SampleCase {
  const char* name;
  bool loop;
  float speed;
  float seconds;
  float expectedX;
};

class TrackSampleTest : public AnimatorTest, public ::testing::WithParamInterface<SampleCase> {};

// The whole time is given in a single update, so wrapping and holding must work however far one
// step goes. The track is linear from 0 to 10, which makes x ten times the playhead's time in
// seconds.
TEST_P(TrackSampleTest, SamplesAtThePlayheadsTime) {
  const SampleCase& c = GetParam();
  const std::string json = std::string(R"({ "states": [ { "name": "Run", "clip": "c", "speed": )") +
                           std::to_string(c.speed) + R"( } ],
    "clips": [ { "name": "c", "length": 1, "loop": )" + (c.loop ? "true" : "false") + R"(, "tracks": [
      { "property": "position", "keys": [ { "time": 0, "value": [0, 0] }, { "time": 1, "value": [10, 0] } ] } ] } ] })";
  Animator& animator = Animated(Parse(json));
  animator.Update(c.seconds);
  EXPECT_NEAR(animator.transform().localPosition.x, c.expectedX, 1e-4f);
}

// FasterLooped plays 1.25 s at double speed, 2.5 s of clip, which wraps to 0.5 s and x = 5.
// BackwardsFromTheEnd starts at 1 s and goes back 0.25 s, to 0.75 s and x = 7.5.
INSTANTIATE_TEST_SUITE_P(Tracks, TrackSampleTest,
                         ::testing::Values(SampleCase{"Forwards", false, 1, 0.25f, 2.5f},
                                           SampleCase{"HeldAtTheEnd", false, 1, 3.0f, 10},
                                           SampleCase{"Looped", true, 1, 1.25f, 2.5f},
                                           SampleCase{"FasterLooped", true, 2, 1.25f, 5},
                                           SampleCase{"BackwardsFromTheEnd", false, -1, 0.25f, 7.5f},
                                           SampleCase{"BackwardsHeldAtTheStart", false, -1, 3.0f, 0},
                                           SampleCase{"BackwardsLooped", true, -1, 0.25f, 7.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, AnRgbTrackLeavesAlphaAlone) {
  GameObject& object = scene().CreateObject("Faded");
  object.AddComponent<SpriteRenderer>().color = Vec4(1, 1, 1, 0.5f);
  object.AddComponent<Animator>(Parse(R"({ "states": [ { "name": "S", "clip": "c" } ],
    "clips": [ { "name": "c", "length": 1, "tracks": [ { "property": "color",
      "keys": [ { "time": 0, "value": [1, 0, 0] }, { "time": 1, "value": [0, 0, 1] } ] } ] } ] })"));
  Frames(30);
  const Vec4 color = object.GetComponent<SpriteRenderer>()->color;
  // After 30 frames, half of the one-second clip, red has fallen from 1 to 0.5 and blue has risen
  // from 0 to 0.5. Alpha is compared exactly, since a track with three numbers must not write it
  // at all.
  EXPECT_NEAR(color.r, 0.5f, 1e-3f);
  EXPECT_NEAR(color.b, 0.5f, 1e-3f);
  EXPECT_EQ(color.a, 0.5f);
}

TEST_F(AnimatorTest, AMissingTargetIsReportedOnceAndTheOtherTracksPlay) {
  // Listens before the animator is added, so that a warning given while it starts is counted too.
  LogCatcher log;
  GameObject& object = scene().CreateObject("Plain");  // no SpriteRenderer, no children
  object.AddComponent<Animator>(Parse(R"({ "states": [ { "name": "S", "clip": "c" } ],
    "clips": [ { "name": "c", "length": 1, "loop": true, "tracks": [
      { "path": "Nope", "property": "scale", "keys": [ { "time": 0, "value": [3, 3] } ] },
      { "property": "color", "keys": [ { "time": 0, "value": [1, 0, 0] } ] },
      { "property": "position", "keys": [ { "time": 0, "value": [0, 0] }, { "time": 1, "value": [1, 0] } ] }
    ] } ] })"));
  Frames(150);  // past two loops
  // 150 frames are 2.5 s, so the third pass is halfway through and x is 0.5: the two tracks
  // without a target did not stop this one.
  EXPECT_NEAR(object.transform().localPosition.x, 0.5f, 1e-3f);
  const std::vector<std::string> warnings = log.Of(LogLevel::Warning);
  // One warning for each broken track, in the order of the tracks, however many frames and loops
  // have passed. The assertion also guards the indexing below.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("\"Nope\""), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("SpriteRenderer"), std::string::npos) << warnings[1];
}

}  // namespace
}  // namespace qm::testing

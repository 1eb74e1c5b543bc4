/*
 * Places cameras in the fixture's scene and checks their conversions between world, viewport and
 * screen, partly against numbers worked out by hand and partly against each other. Viewport points
 * run from 0 to 1 from the bottom left, screen points are the same in pixels, and in both z is the
 * depth along the view axis. Later tests tie screen rays and the renderer's matrices to these
 * conversions, and the last one follows which camera counts as the main one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineFixture.h"
#include "platform/camera/Camera.h"

namespace qm::testing {
namespace {

// At depth 10 a 60 degree camera on a 1080x1920 screen sees 5.773503 up and
// 3.247595 across from its centre (tan 30 x 10, times 9/16).
constexpr float kHalfHeight10 = 5.773503f;
constexpr float kHalfWidth10 = 3.247595f;

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance, const std::string& label) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << label;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << label;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << label;
}

class CameraTest : public EngineTest {
 protected:
  // Euler angles are in degrees. Tests hold several of the returned references at once, so
  // creating more objects must not move the earlier cameras.
  Camera& MakeCamera(const Vec3& position, const Vec3& euler = Vec3(0.0f), bool orthographic = false) {
    GameObject& object = scene().CreateObject("Camera");
    object.transform().localPosition = position;
    object.transform().SetLocalEulerAngles(euler);
    Camera& camera = object.AddComponent<Camera>();
    camera.orthographic = orthographic;
    return camera;
  }
};

TEST_F(CameraTest, ProjectsKnownPointsThroughPerspectiveAndOrthographicCameras) {
  Camera& perspective = MakeCamera(Vec3(0, 0, -10));
  Camera& orthographic = MakeCamera(Vec3(0, 0, -10), Vec3(0.0f), true);  // size 5: 2.8125 across
  struct Case {
    const char* label;
    Camera* camera;
    Vec3 world;
    Vec3 viewport;
  };
  // Depth is measured from the camera at z = -10: a point at z = 10 has depth 20, one at z = -15
  // has -5. In the orthographic quarter case x is half of 2.8125 to the left, so it lands at 0.5 -
  // 0.25 = 0.25.
  const std::vector<Case> cases = {
      {"centre", &perspective, {0, 0, 0}, {0.5f, 0.5f, 10}},
      {"top edge", &perspective, {0, kHalfHeight10, 0}, {0.5f, 1, 10}},
      {"right edge", &perspective, {kHalfWidth10, 0, 0}, {1, 0.5f, 10}},
      {"bottom-left corner", &perspective, {-kHalfWidth10, -kHalfHeight10, 0}, {0, 0, 10}},
      {"twice as far sees twice as much", &perspective, {0, 2 * kHalfHeight10, 10}, {0.5f, 1, 20}},
      {"behind the camera has negative depth", &perspective, {0, 0, -15}, {0.5f, 0.5f, -5}},
      {"ortho centre", &orthographic, {0, 0, 0}, {0.5f, 0.5f, 10}},
      {"ortho corner ignores depth", &orthographic, {2.8125f, 5, 30}, {1, 1, 40}},
      {"ortho quarter", &orthographic, {-1.40625f, -2.5f, 0}, {0.25f, 0.25f, 10}},
  };
  for (const Case& c : cases) {
    ExpectNear(c.camera->WorldToViewportPoint(c.world), c.viewport, 1e-5f, c.label);
    const Vec3 screen = c.camera->WorldToScreenPoint(c.world);
    // Looser than the viewport check because scaling to 1080 by 1920 pixels scales the rounding
    // error too.
    ExpectNear(screen, Vec3(c.viewport.x * 1080, c.viewport.y * 1920, c.viewport.z), 1e-2f, c.label);
  }
}

TEST_F(CameraTest, AspectFollowsTheScreenSize) {
  Camera& camera = MakeCamera(Vec3(0, 0, -10));
  engine.input.Inject({InputEvent::Type::Screen, 0, Vec2(1920, 1080), Key::Escape, true});
  // The new size arrives as an input event, so a frame has to run before the camera is asked for
  // its aspect.
  Frames(1);
  EXPECT_NEAR(camera.aspect(), 16.0f / 9.0f, 1e-6f);
  // The height seen stays; the width grows with the aspect.
  ExpectNear(camera.WorldToViewportPoint(Vec3(kHalfHeight10 * 16 / 9, kHalfHeight10, 0)), Vec3(1, 1, 10), 1e-5f,
             "landscape corner");
}

TEST_F(CameraTest, TiltedAndTurnedCamerasLookAlongTheirForwardAxis) {
  struct Case {
    const char* label;
    Vec3 position, euler, world, viewport;
  };
  // A positive pitch looks down: at 30 degrees forward is (0, -0.5, 0.866), so five units ahead of
  // z = -10 lies (0, -2.5, -5.67), which must appear in the centre at depth 5.
  const std::vector<Case> cases = {
      // Pitched down 30 degrees: the origin, 30 degrees below the old view axis, sits on
      // the top edge of a 60 degree view, at depth 10 cos 30.
      {"pitched down", {0, 0, -10}, {30, 0, 0}, {0, 0, 0}, {0.5f, 1.0f, 8.660254f}},
      {"pitched down, along forward", {0, 0, -10}, {30, 0, 0}, {0, -2.5f, -5.669873f}, {0.5f, 0.5f, 5}},
      // Turned 90 degrees about y: forward is +x and right is -z.
      {"turned", {0, 0, 0}, {0, 90, 0}, {10, 0, 0}, {0.5f, 0.5f, 10}},
      {"turned, right edge", {0, 0, 0}, {0, 90, 0}, {10, 0, -kHalfWidth10}, {1, 0.5f, 10}},
      // Rolled 90 degrees about z: the camera's up is world -x.
      {"rolled", {0, 0, -10}, {0, 0, 90}, {-kHalfHeight10, 0, 0}, {0.5f, 1, 10}},
  };
  for (const Case& c : cases) {
    Camera& camera = MakeCamera(c.position, c.euler);
    ExpectNear(camera.WorldToViewportPoint(c.world), c.viewport, 1e-5f, c.label);
  }
}

TEST_F(CameraTest, ScreenToWorldPointUndoesWorldToScreenPoint) {
  std::vector<Camera*> cameras = {&MakeCamera(Vec3(0, 0, -10)), &MakeCamera(Vec3(1, 2, -8), Vec3(-6, 10, 0)),
                                  &MakeCamera(Vec3(0, 0, -10), Vec3(0.0f), true)};
  // The z of each point is the depth to place it at. The last point lies off the screen, so
  // neither conversion may clamp to the edges.
  const std::vector<Vec3> screenPoints = {{540, 960, 10}, {0, 0, 1}, {1080, 1920, 25}, {150, 250, 10}, {-40, 2000, 3}};
  for (size_t i = 0; i < cameras.size(); ++i)
    for (const Vec3& screen : screenPoints) {
      const Vec3 world = cameras[i]->ScreenToWorldPoint(screen);
      ExpectNear(cameras[i]->WorldToScreenPoint(world), screen, 2e-3f, "camera " + std::to_string(i));
    }
  // The world point of a screen position at depth 10, for a camera at z = -10.
  ExpectNear(cameras[0]->ScreenToWorldPoint(Vec3(150, 0, 10)), Vec3(-2.345485f, -kHalfHeight10, 0), 1e-4f,
             "left margin at the bottom");
  // Pixel 1080 is the right edge, half a width of 2.8125 from the centre, and depth 4 from z = -10
  // is z = -6. The depth does not change x here, as it would in perspective.
  ExpectNear(cameras[2]->ScreenToWorldPoint(Vec3(1080, 960, 4)), Vec3(2.8125f, 0, -6), 1e-5f, "ortho right edge");
}

TEST_F(CameraTest, ScreenRaysCrossTheGroundPlaneUnderThePixel) {
  Camera& perspective = MakeCamera(Vec3(0, 0, -10));
  Camera& tilted = MakeCamera(Vec3(0, 3, -10), Vec3(15, 0, 0));
  Camera& orthographic = MakeCamera(Vec3(4, 0, -10), Vec3(0.0f), true);
  struct Case {
    const char* label;
    Camera* camera;
    Vec2 screen;
  };
  const std::vector<Case> cases = {{"centre", &perspective, {540, 960}},
                                   {"corner", &perspective, {1080, 1920}},
                                   {"tilted", &tilted, {200, 700}},
                                   {"ortho", &orthographic, {100, 1800}}};
  for (const Case& c : cases) {
    const Ray ray = c.camera->ScreenPointToRay(c.screen);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f) << c.label;
    // The crossing is projected back to the screen below, so the cases need no hand-worked ground
    // points, even for the tilted camera.
    const std::optional<Vec3> ground = ray.CrossingWithPlaneZ(0.0f);
    // Stops the test before the optional is dereferenced.
    ASSERT_TRUE(ground.has_value()) << c.label;
    const Vec3 screen = c.camera->WorldToScreenPoint(*ground);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-2f) << c.label;
    EXPECT_NEAR(screen.y, c.screen.y, 1e-2f) << c.label;
    // The ray starts on the near plane.
    EXPECT_NEAR(c.camera->WorldToViewportPoint(ray.origin).z, c.camera->nearClipPlane, 1e-5f) << c.label;
  }
  const std::optional<Vec3> corner = perspective.ScreenPointToRay(Vec2(1080, 1920)).CrossingWithPlaneZ(0.0f);
  ExpectNear(*corner, Vec3(kHalfWidth10, kHalfHeight10, 0), 1e-4f, "corner ray");
  // The camera at z = -10 looks towards +z, so the plane at z = -20 could only be met by going
  // backwards along the ray, and the result is empty.
  EXPECT_FALSE(perspective.ScreenPointToRay(Vec2(540, 960)).CrossingWithPlaneZ(-20.0f)) << "behind the camera";
}

TEST_F(CameraTest, RendererMatricesAgreeWithTheViewportConversion) {
  std::vector<Camera*> cameras = {&MakeCamera(Vec3(0, 0, -10)), &MakeCamera(Vec3(2, -1, -7), Vec3(20, -30, 5)),
                                  &MakeCamera(Vec3(1, 1, -10), Vec3(0, 0, 10), true)};
  // These planes give the end points checked at the bottom: from z = -10, near is at -10 + 0.5 =
  // -9.5 and far at -10 + 50 = 40.
  cameras[0]->nearClipPlane = 0.5f;
  cameras[0]->farClipPlane = 50.0f;
  const std::vector<Vec3> points = {{0, 0, 0}, {1.5f, -2, 3}, {-3, 4, 12}, {0.2f, 0.1f, -4}};
  for (size_t i = 0; i < cameras.size(); ++i)
    for (const Vec3& p : points) {
      // After the division by w, x and y run from -1 to 1; halving and adding 0.5 brings them to
      // the viewport's 0 to 1. With an orthographic matrix w is 1 and the division changes
      // nothing.
      const Vec4 clip = cameras[i]->worldToClipMatrix() * Vec4(p, 1.0f);
      const Vec3 viewport = cameras[i]->WorldToViewportPoint(p);
      const std::string label = "camera " + std::to_string(i);
      EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f) << label;
      EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f) << label;
      // Eye space looks down -z, at the same depth.
      EXPECT_NEAR(-(cameras[i]->worldToCameraMatrix() * Vec4(p, 1.0f)).z, viewport.z, 1e-4f) << label;
    }
  // Depth runs -1 at the near plane to 1 at the far plane.
  const Vec4 nearPoint = cameras[0]->worldToClipMatrix() * Vec4(0, 0, -9.5f, 1);
  const Vec4 farPoint = cameras[0]->worldToClipMatrix() * Vec4(0, 0, 40, 1);
  EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-4f);
  EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(engine), nullptr);
  Camera& untagged = MakeCamera(Vec3(0.0f));
  Camera& first = MakeCamera(Vec3(0.0f));
  first.gameObject().tag = Camera::kMainCameraTag;
  Camera& second = MakeCamera(Vec3(0.0f));
  second.gameObject().tag = Camera::kMainCameraTag;
  // A lower depth moves this camera to the front of allCameras but does not make it the main one:
  // main goes by the order of enabling, not by depth.
  second.depth = -1;
  EXPECT_EQ(Camera::main(engine), &first);
  // Sorted by rising depth; the two cameras of equal depth keep the order in which they were
  // enabled.
  EXPECT_EQ(Camera::allCameras(engine), (std::vector<Camera*>{&second, &untagged, &first}));

  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(engine), &second);
  first.SetEnabled(true);  // enabled again: now it comes after the second
  // Switching a camera off and on costs it its place, so code that does so can change which camera
  // is main.
  EXPECT_EQ(Camera::main(engine), &second);

  second.gameObject().SetActive(false);
  // Both deactivating and destroying an object are given a frame to take effect before the cameras
  // are asked for again.
  Frames(1);
  EXPECT_EQ(Camera::main(engine), &first);
  engine.Destroy(first.gameObject());
  Frames(1);
  EXPECT_EQ(Camera::main(engine), nullptr);
  // The inactive camera is left out as well as the destroyed one. The untagged camera is still
  // listed, yet main above gives null, as it does not fall back to a camera without the tag.
  EXPECT_EQ(Camera::allCameras(engine), std::vector<Camera*>{&untagged});
}

}  // namespace
}  // namespace qm::testing

// Sprites in the world as the player sees them: placed by the camera, sorted, mirrored.
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/Log.h"
#include "platform/camera/ColorCorrection.h"
#include "platform/camera/Vignette.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SceneShot.h"

namespace qm::testing {
namespace {

using SpriteDrawing = SceneShot;

// A point of a sprite, in its own units (-0.5..0.5 across a one-unit sprite), on the screen.
Vec2 ScreenPointOf(const Camera& camera, const GameObject& sprite, Vec2 local) {
  // The point goes through the object's position, rotation and scale, then through the camera; the
  // depth is dropped. The renderer's `flipX` and `flipY` are not part of the transform, so they do
  // not move the result.
  return Vec2(camera.WorldToScreenPoint(sprite.transform().TransformPoint(Vec3(local, 0.0f))));
}

TEST_P(SpriteDrawing, ASpriteLandsWhereItsCameraProjectsItsCorners) {
  struct Case {
    const char* label;
    bool orthographic;
    Vec3 cameraAt, cameraEuler;
    Vec3 spriteAt, spriteEuler, spriteScale;
  };
  const Case cases[] = {
      {"orthographic, upright", true, {0, 0, -10}, {0, 0, 0}, {1, 2, 0}, {0, 0, 0}, {1, 1, 1}},
      {"orthographic, turned and stretched", true, {0, 1, -10}, {0, 0, 0}, {-1, 0, 0}, {0, 0, 30}, {2, 1, 1}},
      {"perspective, upright", false, {0, 0, -10}, {0, 0, 0}, {1, 2, 0}, {0, 0, 0}, {1.5f, 1.5f, 1}},
      {"perspective, the play camera tilted and pulled back", false, {0, 2, -12}, {-8, 0, 0}, {1, 5, 0}, {0, 0, 0},
       {2, 2, 1}},
      {"perspective, turned away steeply", false, {0, 0, -6}, {0, 0, 0}, {0, 0, 0}, {0, 65, 0}, {3, 3, 1}},
  };
  for (const Case& c : cases) {
    // The cases share one scene. The old camera and sprite are destroyed and a frame is stepped
    // before new ones are made, so nothing of the last case is in the picture.
    for (const auto& root : scene().roots()) engine.Destroy(*root);
    engine.Step(1.0f / 60.0f);
    Camera& camera = AddCamera(c.orthographic, c.cameraAt, c.cameraEuler);
    camera.orthographicSize = 5.0f;
    GameObject& sprite = AddSprite("quarters", c.spriteAt, c.spriteScale).gameObject();
    sprite.transform().SetLocalEulerAngles(c.spriteEuler);
    const RgbImage image = Shot();
    // Each quarter's middle shows its colour; the perspective one only if the picture is
    // placed perspective-correctly, not merely stretched over the corners.
    const std::pair<Vec2, Pixel> quarters[] = {{{-1, -1}, kRedPixel}, {{1, -1}, kBluePixel}, {{-1, 1}, kGreenPixel}, {{1, 1}, kBlackPixel}};
    // The side picks the quarter and the reach how far out to look: {1, -1} at 0.25 is the local
    // point (0.25, -0.25), the middle of the blue quarter. Reaches from 0.1 to 0.4 keep clear of
    // the seams at 0 and the edge at 0.5.
    for (const auto& [side, colour] : quarters)
      for (float reach : {0.1f, 0.25f, 0.4f})
        ExpectPixel(At(image, ScreenPointOf(camera, sprite, side * reach)), colour, 40,
                     std::string(c.label) + ": a quarter at " + std::to_string(reach));
    // The sprite ends at 0.5 in its own units, so 0.45 and 0.56 close in on the edge from both
    // sides. White is the camera's default background here and no quarter has that colour, so it
    // means "not covered".
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
      EXPECT_FALSE(NearPixel(At(image, ScreenPointOf(camera, sprite, corner * 0.45f)), kWhitePixel, 30))
          << c.label << ": just inside corner " << corner.x << ", " << corner.y;
      ExpectPixel(At(image, ScreenPointOf(camera, sprite, corner * 0.56f)), kWhitePixel, 30,
                   std::string(c.label) + ": just outside a corner");
    }
  }
}

TEST_P(SpriteDrawing, ASpriteManyScreensAcrossShowsTheRightPartOfItsPicture) {
  struct Case {
    const char* label;
    bool orthographic;
    Vec3 cameraEuler, spriteEuler;
    bool flipX;
  };
  const Case cases[] = {
      {"orthographic, turned", true, {0, 0, 0}, {0, 0, 20}, false},
      {"perspective, tilted camera", false, {-12, 0, 0}, {0, 0, 0}, false},
      {"perspective, sprite turned away and flipped", false, {0, 0, 0}, {0, 40, 10}, true},
  };
  for (const Case& c : cases) {
    for (const auto& root : scene().roots()) engine.Destroy(*root);
    engine.Step(1.0f / 60.0f);
    Camera& camera = AddCamera(c.orthographic, {0, 0, -10}, c.cameraEuler);
    // At 40 units across, the edges lie far outside the view and only a small part of the picture
    // is seen.
    SpriteRenderer& sprite = AddSprite("quarters", {0, 0, 0}, Vec3(40.0f, 40.0f, 1.0f));
    sprite.transform().SetLocalEulerAngles(c.spriteEuler);
    sprite.flipX = c.flipX;
    const RgbImage image = Shot();
    // A flip changes the picture and not the transform, so the same local point shows the colour
    // from the other side: bottom-left turns from red to blue. Top and bottom keep their places.
    const std::pair<Vec2, Pixel> quarters[] = {{{-1, -1}, c.flipX ? kBluePixel : kRedPixel},
                                               {{1, -1}, c.flipX ? kRedPixel : kBluePixel},
                                               {{-1, 1}, c.flipX ? kBlackPixel : kGreenPixel},
                                               {{1, 1}, c.flipX ? kGreenPixel : kBlackPixel}};
    // The reaches are small because the sprite is huge: 0.005 and 0.02 of 40 units are 0.2 and 0.8
    // units from the centre along each axis.
    for (const auto& [side, colour] : quarters)
      for (float reach : {0.005f, 0.02f}) {
        const Vec2 at = ScreenPointOf(camera, sprite.gameObject(), side * reach);
        // `At` clamps a position outside the picture to its border, so a point off the screen
        // would quietly read some other pixel. This makes sure that each point is really visible.
        ASSERT_TRUE(at.x > 0 && at.x < 1080 && at.y > 0 && at.y < 1920) << c.label;
        ExpectPixel(At(image, at), colour, 40, std::string(c.label) + ": a quarter at " + std::to_string(reach));
      }
    // Logical positions within a few pixels of each corner of the 1080 x 1920 screen. The colour
    // does not matter, only that no background shows.
    for (const Vec2 corner : {Vec2(2, 2), Vec2(1077, 2), Vec2(2, 1917), Vec2(1077, 1917)})
      EXPECT_FALSE(NearPixel(At(image, corner), kWhitePixel, 30)) << c.label << ": the sprite reaches the screen's corners";
  }
}

TEST_P(SpriteDrawing, SortingOrderDecidesFirstThenTheFartherIsCovered) {
  struct Case {
    const char* label;
    int redOrder, greenOrder;
    // A smaller z is nearer. With red at -1 and green at 1 the distances are 9 and 11, so red
    // covers green when the orders are equal.
    float redZ, greenZ;  // the camera looks along +z from z = -10
    Pixel onTop;
  };
  const Case cases[] = {
      {"a higher sorting order wins though farther", 3, 1, 2.0f, -2.0f, kRedPixel},
      {"a lower sorting order loses though nearer", -1, 0, -2.0f, 2.0f, kGreenPixel},
      {"same order: the nearer one covers", 0, 0, -1.0f, 1.0f, kRedPixel},
      {"same order: the farther one is covered", 5, 5, 1.0f, -1.0f, kGreenPixel},
      {"same order and depth: the later object covers", 0, 0, 0.0f, 0.0f, kGreenPixel},
  };
  Camera& camera = AddCamera(false, {0, 0, -10});
  SpriteRenderer& red = AddSprite("red", {0, 0, 0});
  // Made after red, and this order matters: the last case has equal orders and depths and expects
  // the later object on top.
  SpriteRenderer& green = AddSprite("green", {0, 0, 0});
  for (const Case& c : cases) {
    red.sortingOrder = c.redOrder;
    green.sortingOrder = c.greenOrder;
    red.transform().localPosition = Vec3(0.0f, 0.0f, c.redZ);
    green.transform().localPosition = Vec3(0.0f, 0.0f, c.greenZ);
    const RgbImage image = Shot();
    // Both sprites stay centred on the camera's axis and only move along it, so the screen point
    // of the origin lies on both in every case.
    ExpectPixel(At(image, Vec2(camera.WorldToScreenPoint(Vec3(0.0f)))), c.onTop, 10, c.label);
  }
}

TEST_P(SpriteDrawing, NegativeScaleAndFlipsMirrorThePicture) {
  struct Case {
    const char* label;
    Vec2 scale;
    bool flipX, flipY;
    Pixel bottomLeft;  // what shows in the sprite's screen bottom-left quarter
  };
  const Case cases[] = {
      {"as drawn", {1, 1}, false, false, kRedPixel},
      {"negative x scale mirrors left and right", {-1, 1}, false, false, kBluePixel},
      {"flipX mirrors left and right", {1, 1}, true, false, kBluePixel},
      {"negative x scale and flipX cancel out", {-1, 1}, true, false, kRedPixel},
      {"negative y scale turns it upside down", {1, -1}, false, false, kGreenPixel},
      {"flipY turns it upside down", {1, 1}, false, true, kGreenPixel},
      {"both scales negative: turned half round", {-1, -1}, false, false, kBlackPixel},
  };
  Camera& camera = AddCamera(true, {0, 0, -10});
  SpriteRenderer& sprite = AddSprite("quarters", {0, 0, 0});
  for (const Case& c : cases) {
    // Doubled, the sprite spans -1 to 1 on both axes, which puts the point read below in the
    // middle of a quarter. The sign of the case's scale is kept.
    sprite.transform().localScale = Vec3(c.scale * 2.0f, 1.0f);
    sprite.flipX = c.flipX;
    sprite.flipY = c.flipY;
    const RgbImage image = Shot();
    // The point is fixed in the world on purpose. One taken through the sprite's transform would
    // be mirrored along with it and show the same colour each time. With x scale -1, world (-0.5,
    // -0.5) is local (0.25, -0.25), the blue quarter.
    ExpectPixel(At(image, Vec2(camera.WorldToScreenPoint(Vec3(-0.5f, -0.5f, 0.0f)))), c.bottomLeft, 40, c.label);
  }
}

TEST_P(SpriteDrawing, WhatIsNotThereOrSwitchedOffDrawsNothing) {
  int complaints = 0;
  // Only lines naming the missing sprite are counted, so other log output cannot disturb the
  // result. The listener holds a reference to a local variable, so the previous one must be put
  // back before the test returns.
  const Log::Listener previous = Log::SetListener([&](LogLevel, std::string_view line) {
    if (line.find("no_such_sprite") != std::string_view::npos) ++complaints;
  });
  Camera& camera = AddCamera(true, {0, 0, -10});
  AddSprite("no_such_sprite", {-2, 0, 0});
  SpriteRenderer& disabled = AddSprite("red", {2, 0, 0});
  disabled.SetEnabled(false);
  GameObject& parent = scene().CreateObject("Hidden parent");
  SpriteRenderer& underHidden = AddSprite("blue", {0, 3, 0});
  // The sprite and its object stay switched on themselves; only the inactive parent hides it.
  underHidden.gameObject().SetParent(&parent);
  parent.SetActive(false);
  // The camera stands at z = -10 and looks along +z, so z = -20 is 10 units behind it.
  AddSprite("green", {0, -3, 0}).transform().localPosition.z = -20.0f;  // behind the camera
  RgbImage image;
  // Several frames are needed to tell one report from a report per frame, which would count 3
  // here.
  for (int frame = 0; frame < 3; ++frame) image = Shot();
  Log::SetListener(previous);
  EXPECT_EQ(complaints, 1) << "a missing sprite is reported once, not every frame";
  for (const Vec3 at : {Vec3(-2, 0, 0), Vec3(2, 0, 0), Vec3(0, 3, 0), Vec3(0, -3, 0)})
    ExpectPixel(At(image, Vec2(camera.WorldToScreenPoint(at))), kWhitePixel, 2, "nothing at " + std::to_string(at.x));
  // The white pixels show that nothing is visible; the count shows that none of the four was drawn
  // at all, not even outside the view.
  EXPECT_EQ(screen->scene().lastStats().sprites, 0);
}

TEST_P(SpriteDrawing, TheFirstCameraClearsAndLaterOnesDrawOverIt) {
  Camera& back = AddCamera(true, {0, 0, -10}, {0, 0, 0}, ToColour(kBlackPixel));
  back.depth = 0.0f;
  // Standing 100 units to the side, each camera has only its own sprite in view, so each colour in
  // the picture can be traced to one camera.
  Camera& front = AddCamera(true, {100, 0, -10}, {0, 0, 0}, ToColour(kBluePixel));
  front.depth = 1.0f;
  AddSprite("red", {0, 0, 0}, Vec3(2.0f));       // seen by the back camera only
  AddSprite("green", {100, 3, 0}, Vec3(2.0f));   // seen by the front camera only
  const RgbImage image = Shot();
  // The centre of the screen. The front camera looks at empty space there, since its sprite is 3
  // units higher, so the red drawn earlier must show through.
  ExpectPixel(At(image, {540, 960}), kRedPixel, 10, "the first camera's sprite");
  ExpectPixel(At(image, Vec2(front.WorldToScreenPoint(Vec3(100, 3, 0)))), kGreenPixel, 10, "the second camera's sprite");
  // Black, not blue: the later camera's own background must not be painted over the first picture.
  ExpectPixel(At(image, {50, 50}), kBlackPixel, 10, "the first camera's background everywhere else");
  EXPECT_EQ(screen->scene().lastStats().cameras, 2);
}

TEST_P(SpriteDrawing, TheCamerasImageEffectsGradeItsPicture) {
  struct Case {
    const char* label;
    bool vignette, grade;
    float tintGreen, brightness;
    // At full strength the black vignette leaves 1 - 0.6 of the light, so white becomes 255 x 0.4
    // = 102. Under the tint without green the corner is (102, 0, 102).
    Pixel centre, corner;  // over a white background
  };
  const Case cases[] = {
      {"no effects", false, false, 1.0f, 0.0f, kWhitePixel, kWhitePixel},
      {"the vignette darkens the corners only", true, false, 1.0f, 0.0f, kWhitePixel, {102, 102, 102}},
      {"a tint without green", false, true, 0.0f, 0.0f, {255, 0, 255}, {255, 0, 255}},
      {"both: tinted, then darker at the rim", true, true, 0.0f, 0.0f, {255, 0, 255}, {102, 0, 102}},
  };
  Camera& camera = AddCamera(true, {0, 0, -10});
  // Both effects sit on the camera's object from the start and each case switches them on or off,
  // so the first case also checks that a disabled effect leaves the picture alone.
  Vignette& vignette = camera.gameObject().AddComponent<Vignette>();
  vignette.intensity = 0.6f;
  vignette.smoothness = 0.5f;
  vignette.color = Vec4(0.0f, 0.0f, 0.0f, 1.0f);
  ColorCorrection& grade = camera.gameObject().AddComponent<ColorCorrection>();
  for (const Case& c : cases) {
    vignette.SetEnabled(c.vignette);
    grade.SetEnabled(c.grade);
    grade.tint = Vec4(1.0f, c.tintGreen, 1.0f, 1.0f);
    const RgbImage image = Shot();
    ExpectPixel(At(image, {540, 960}), c.centre, 6, std::string(c.label) + ": the centre");
    // The tolerance is wider than at the centre because the vignette's strength changes with
    // position, and this pixel is close to the outermost corner, not exactly on it.
    ExpectPixel(At(image, {1, 1}), c.corner, 16, std::string(c.label) + ": a corner");
  }
}

// Runs every test above once with "opengles2" and once with "software"; the fixture opens its
// screen with that name. The expected colours are the same for both, so the tolerances have to
// suit either renderer.
QM_FOR_EACH_SCENE_RENDERER(SpriteDrawing);

}  // namespace
}  // namespace qm::testing

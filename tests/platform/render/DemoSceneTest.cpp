// A small round-like scene with the game's own art, drawn as the player would see it: the
// paper world through the tilted play camera, the head with its hearts, a star with its
// number, an enemy and a shot, a trail of particles, the score and the pause button.
// Set QM_DEMO_SCREENSHOT=FILE to keep the picture and look at it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/camera/Vignette.h"
#include "platform/draw/Png.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SceneShot.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace qm::testing {
namespace {

class DemoScene : public SceneShot {
 protected:
  GameObject& Widget(GameObject& parent, Vec2 anchor, Vec2 at, Vec2 size) {
    GameObject& object = parent.CreateChild("Widget");
    RectTransform& area = object.AddComponent<RectTransform>();
    area.anchorMin = area.anchorMax = area.pivot = anchor;
    area.sizeDelta = size;
    area.SetAnchoredPosition(at);
    return object;
  }
  Canvas& WorldCanvas(Vec3 at, Vec2 size) {
    GameObject& object = scene().CreateObject("World canvas");
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.renderMode = CanvasRenderMode::WorldSpace;
    object.transform().localPosition = at;
    object.transform().localScale = Vec3(0.01f);
    RectTransform::Of(object).sizeDelta = size;
    return canvas;
  }

  // The play camera as it rides with a head at (0, 5): raised, pulled back and tilted.
  void Build() {
    Camera& camera = AddCamera(false, {0.0f, 5.0f / 7.0f * 2.0f, 5.0f / -7.0f * 3.5f - 8.0f}, {-0.85f * 5.0f, 0, 0},
                               Vec4(0.97f, 0.95f, 0.89f, 1.0f));
    camera.gameObject().AddComponent<Vignette>().intensity = 0.35f;
    AddSprite("paper_background", {0, 1.8f, 6}, Vec3(3.4f), -100);
    AddSprite("ground_line", {0, -2.6f, 0}, Vec3(2.0f), -50);
    AddSprite("ground_line", {7.9f, -2.6f, 0}, Vec3(2.0f), -50);
    AddSprite("enemy_soldier", {1.6f, -2.1f, 0}, Vec3(1.1f));
    SpriteRenderer& bullet = AddSprite("bullet", {0.9f, 1.2f, 0}, Vec3(0.8f), 5);
    bullet.transform().SetLocalEulerAngles({0, 0, 25});
    AddSprite("star", {-1.5f, 2.6f, 0}, Vec3(1.2f), 2);
    AddSprite("head_viking", {0, 5, 0}, Vec3(1.4f), 10);
    ParticleSystem& trail = scene().CreateObject("Trail").AddComponent<ParticleSystem>();
    trail.transform().localPosition = Vec3(0.9f, 1.2f, 0.0f);
    trail.startColor = Vec4(0.35f, 0.3f, 0.28f, 0.8f);
    trail.emissionRate = 40.0f;
    trail.speed = Vec2(0.2f, 0.6f);
    trail.startSize = Vec2(0.08f, 0.16f);

    Canvas& hearts = WorldCanvas({0, 6.05f, 0}, {240, 70});
    for (int i = 0; i < 3; ++i) {
      Image& heart = Widget(hearts.gameObject(), {0, 0}, {i * 80.0f + 5.0f, 0}, {70, 70}).AddComponent<Image>();
      heart.sprite = i < 2 ? "heart_full" : "heart_empty";
    }
    Canvas& number = WorldCanvas({-1.5f, 2.55f, 0}, {100, 100});
    Text& digit = Widget(number.gameObject(), {0, 0}, {0, 0}, {100, 100}).AddComponent<Text>();
    digit.text = "3";
    digit.fontSize = 56;
    digit.alignment = TextAnchor::MiddleCenter;
    digit.color = Vec4(0.16f, 0.14f, 0.12f, 1.0f);

    GameObject& ui = scene().CreateObject("Screen canvas");
    ui.AddComponent<Canvas>();
    Text& score = Widget(ui, {0.5f, 1.0f}, {0, -40}, {800, 130}).AddComponent<Text>();
    score.text = "12,345";
    score.fontSize = 110;
    score.alignment = TextAnchor::UpperCenter;
    score.color = Vec4(0.16f, 0.14f, 0.12f, 1.0f);
    Widget(ui, {1, 1}, {-40, -40}, {150, 150}).AddComponent<Image>().sprite = "pause_button";
    headCentre = Vec2(camera.WorldToScreenPoint(Vec3(0, 5, 0)));
    heartCentre = Vec2(camera.WorldToScreenPoint(Vec3(-0.8f, 6.4f, 0)));
  }

  Vec2 headCentre, heartCentre;
};

// Red enough to be a paper heart, not the cream paper or the ink.
bool Reddish(Pixel p) { return p.r > 150 && p.g < 110 && p.b < 110; }

TEST_P(DemoScene, TheRoundsPiecesAreAllDrawnAndLegible) {
  Build();
  RgbImage picture;
  for (int frame = 0; frame < 20; ++frame) picture = Shot();
  if (const char* keep = std::getenv("QM_DEMO_SCREENSHOT"); keep && *keep)
    WritePng(std::string(keep) + "-" + GetParam() + ".png", picture);

  const Pixel paper = At(picture, {540, 700});
  EXPECT_GT(paper.r, 200) << "cream paper in the middle";
  EXPECT_GT(paper.r, paper.b + 10) << "warm, not white";
  EXPECT_LT(Share(picture, headCentre - Vec2(80), headCentre + Vec2(80), paper, 20), 0.5) << "the head covers its place";
  int red = 0;
  for (int y = -30; y <= 30; y += 3)
    for (int x = -30; x <= 30; x += 3) red += Reddish(At(picture, heartCentre + Vec2(x, y))) ? 1 : 0;
  EXPECT_GT(red, 20) << "the first heart above the head is red";
  // The score: dark ink in the top band, centred, and nothing of it at the far left.
  int ink = 0, inkLeft = 0;
  for (int y = 1750; y < 1880; y += 2)
    for (int x = 0; x < 1080; x += 2) {
      const bool dark = At(picture, Vec2(x, y)).r < 90;
      ink += dark && x > 200 && x < 880 ? 1 : 0;
      inkLeft += dark && x < 150 ? 1 : 0;
    }
  EXPECT_GT(ink, 1500) << "the score's digits";
  EXPECT_LT(inkLeft, 50);
  EXPECT_GT(screen->scene().lastStats().particles, 10) << "the trail";
}

QM_FOR_EACH_SCENE_RENDERER(DemoScene);

}  // namespace
}  // namespace qm::testing

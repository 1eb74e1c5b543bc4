// Canvases as the player sees them: the screen canvas over the world, a world-space
// canvas through the camera, fill amounts, canvas-group opacity, masks, texts and labels.
#include <gtest/gtest.h>

#include "platform/render/SceneRenderer.h"
#include "platform/render/SceneShot.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/OverlayLabels.h"
#include "platform/ui/widgets/RectMask2D.h"
#include "platform/ui/widgets/Text.h"

namespace qm::testing {
namespace {

// Draws canvases into an image and checks the pixels, with screen positions counted from the
// lower-left corner. Tests build a camera, a canvas and widgets through the helpers, take a Shot,
// then either sample single pixels or measure how much of an area has a colour or ink. Several
// tests reuse one widget across their cases and take a new shot after each change. The bodies are
// parameterised and get their renderers from the macro at the end.
class CanvasDrawing : public SceneShot {
 protected:
  Canvas& AddCanvas(CanvasRenderMode mode) {
    GameObject& object = scene().CreateObject("Canvas");
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.renderMode = mode;
    // Keeps one canvas unit equal to one pixel, so the widget positions in the tests can be used
    // directly as sampling positions.
    canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
    if (mode == CanvasRenderMode::WorldSpace) {  // it woke as an overlay, fitted to the screen
      object.transform().localPosition = Vec3(0.0f);
      object.transform().localScale = Vec3(1.0f);
    }
    return canvas;
  }
  // A widget whose lower-left corner sits at `at` inside its parent's rectangle.
  template <typename Widget>
  Widget& Add(GameObject& parent, Vec2 at, Vec2 size) {
    GameObject& object = parent.CreateChild("Widget");
    RectTransform& area = object.AddComponent<RectTransform>();
    // With both anchors on the parent's lower-left corner, sizeDelta is the full size rather than
    // a difference from the parent's, and the zero pivot makes the anchored position that of the
    // widget's own corner.
    area.anchorMin = area.anchorMax = area.pivot = Vec2(0.0f);
    area.sizeDelta = size;
    area.SetAnchoredPosition(at);
    return object.AddComponent<Widget>();
  }
  // How much ink (anything darker than the white background) a part of the screen holds.
  static double Ink(const RgbImage& image, Vec2 min, Vec2 max) {
    // Only the red channel is examined, so black, blue and green count as ink while pure red does
    // not. The upper bounds are exclusive, and an empty area gives 0 instead of dividing by zero.
    int dark = 0, all = 0;
    for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); ++y)
      for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); ++x, ++all)
        dark += At(image, Vec2(x, y)).r < 128 ? 1 : 0;
    return all ? static_cast<double>(dark) / all : 0.0;
  }
};

TEST_P(CanvasDrawing, AnImageFillShowsItsShareFromItsOrigin) {
  struct Case {
    const char* label;
    FillMethod method;
    float amount;
    int origin;
    double share;
    Vec2 shown, hidden;  // offsets inside the 400 px image
  };
  // The offsets are chosen well away from the fill's edge. A quarter from the top of 400 px shows
  // heights 300 to 400, so 380 is inked and 200 is not. The radial fill starts at the bottom and
  // runs clockwise, leaving the lower-right quarter, with (300, 100), for last. A negative shown
  // offset means there is no visible point to sample.
  const Case cases[] = {
      {"horizontal, half from the left", FillMethod::Horizontal, 0.5f, 0, 0.5, {100, 200}, {300, 200}},
      {"vertical, a quarter from the top", FillMethod::Vertical, 0.25f, 1, 0.25, {200, 380}, {200, 200}},
      {"radial, three quarters from the bottom", FillMethod::Radial360, 0.75f, 0, 0.75, {100, 100}, {300, 100}},
      {"empty", FillMethod::Horizontal, 0.0f, 0, 0.0, {-1, -1}, {200, 200}},
  };
  AddCamera(true, {0, 0, -10});
  Canvas& canvas = AddCanvas(CanvasRenderMode::ScreenSpaceOverlay);
  Image& image = Add<Image>(canvas.gameObject(), {300, 300}, {400, 400});
  image.sprite = "black";
  image.type = ImageType::Filled;
  for (const Case& c : cases) {
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.SetFillAmount(c.amount);
    const RgbImage shot = Shot();
    // The share catches a fill of the wrong size, the two samples below one that starts from the
    // wrong side.
    EXPECT_NEAR(Share(shot, {300, 300}, {700, 700}, kBlackPixel), c.share, 0.02) << c.label;
    if (c.shown.x >= 0) ExpectPixel(At(shot, Vec2(300, 300) + c.shown), kBlackPixel, 10, std::string(c.label) + ": shown");
    ExpectPixel(At(shot, Vec2(300, 300) + c.hidden), kWhitePixel, 10, std::string(c.label) + ": hidden");
  }
}

TEST_P(CanvasDrawing, CanvasGroupOpacityFadesEverythingBelowIt) {
  struct Case {
    float outer, inner;
    int grey;  // black drawn over white at the combined opacity
  };
  // Nested opacities multiply: 0.5 and 0.5 leave a quarter of the black, so white drops to 255 *
  // 0.75, about 191.
  const Case cases[] = {{1.0f, 1.0f, 0}, {0.5f, 1.0f, 128}, {0.5f, 0.5f, 191}, {0.0f, 1.0f, 255}};
  AddCamera(true, {0, 0, -10});
  Canvas& canvas = AddCanvas(CanvasRenderMode::ScreenSpaceOverlay);
  // The panel fills the screen from its corner, so the icon's position inside it is also its
  // position on screen.
  GameObject& panel = Add<RectTransform>(canvas.gameObject(), {0, 0}, {1080, 1920}).gameObject();
  CanvasGroup& outer = panel.AddComponent<CanvasGroup>();
  Image& icon = Add<Image>(panel, {400, 800}, {200, 200});
  icon.color = ToColour(kBlackPixel);
  CanvasGroup& inner = icon.gameObject().AddComponent<CanvasGroup>();
  for (const Case& c : cases) {
    outer.SetAlpha(c.outer);
    inner.SetAlpha(c.inner);
    const int g = c.grey;
    // The sample is the middle of the icon, which covers 400 to 600 across and 800 to 1000 up.
    ExpectPixel(At(Shot(), {500, 900}), Pixel{g, g, g}, 4,
                 "groups at " + std::to_string(c.outer) + " and " + std::to_string(c.inner));
  }
}

TEST_P(CanvasDrawing, TheScreenCanvasCoversTheWorldAndTheWorldCanvasCoversSprites) {
  Camera& camera = AddCamera(false, {0, 0, -10});
  AddSprite("red", {0, 0, 0}, Vec3(4.0f), 1000);  // a high sorting order does not lift a sprite over canvases
  // A world canvas one unit square (100 canvas units at 0.01) at (1, 1): the hearts' kind.
  Canvas& world = AddCanvas(CanvasRenderMode::WorldSpace);
  // Centred here and one unit wide, the canvas spans 0.5 to 1.5 on both axes. That is why 1.45
  // below must be green and 1.6 must show the sprite behind.
  world.transform().localPosition = Vec3(1.0f, 1.0f, 0.0f);
  world.transform().localScale = Vec3(0.01f);
  RectTransform& worldArea = RectTransform::Of(world.gameObject());
  worldArea.sizeDelta = Vec2(100.0f, 100.0f);
  Add<Image>(world.gameObject(), {0, 0}, {100, 100}).sprite = "green";
  // The screen canvas: a blue bar across the middle of the screen.
  Canvas& overlay = AddCanvas(CanvasRenderMode::ScreenSpaceOverlay);
  // The bar covers heights 900 to 940 over the full width, so the sample at 920 runs through its
  // middle.
  Add<Image>(overlay.gameObject(), {0, 900}, {1080, 40}).sprite = "blue";
  const RgbImage shot = Shot();
  const Vec2 worldCentre(camera.WorldToScreenPoint(Vec3(1.0f, 1.0f, 0.0f)));
  ExpectPixel(At(shot, worldCentre), kGreenPixel, 10, "the world canvas's image, through the camera");
  const Vec2 worldCorner(camera.WorldToScreenPoint(Vec3(1.45f, 1.45f, 0.0f)));
  ExpectPixel(At(shot, worldCorner), kGreenPixel, 10, "near the world canvas's corner");
  ExpectPixel(At(shot, Vec2(camera.WorldToScreenPoint(Vec3(1.6f, 1.6f, 0.0f)))), kRedPixel, 10,
               "the sprite just beyond it");
  ExpectPixel(At(shot, {540, 920}), kBluePixel, 10, "the screen canvas over everything");
  ExpectPixel(At(shot, {20, 920}), kBluePixel, 10, "the screen canvas out where nothing else is");
}

TEST_P(CanvasDrawing, AMaskCutsWhatLiesOutsideIt) {
  AddCamera(true, {0, 0, -10});
  Canvas& canvas = AddCanvas(CanvasRenderMode::ScreenSpaceOverlay);
  RectTransform& view = Add<RectTransform>(canvas.gameObject(), {200, 200}, {300, 300});
  view.gameObject().AddComponent<RectMask2D>();
  // On screen the image starts at 200 + 150 = 350 and would reach 750, but the view ends at 500.
  Add<Image>(view.gameObject(), {150, 150}, {400, 400}).sprite = "quarters";  // hangs out past the view's corner
  const RgbImage shot = Shot();
  // Each quarter of the image is 200 px wide and only 150 px survive the cut, so the kept part
  // lies wholly within the lower-left one. An image squeezed to fit the view would show other
  // colours here.
  EXPECT_NEAR(Share(shot, {350, 350}, {500, 500}, kRedPixel), 1.0, 0.05) << "the kept part shows the image's red corner";
  ExpectPixel(At(shot, {520, 300}), kWhitePixel, 2, "cut on the right");
  ExpectPixel(At(shot, {300, 520}), kWhitePixel, 2, "cut above");
  ExpectPixel(At(shot, {700, 700}), kWhitePixel, 2, "the image's far corner is gone");
}

TEST_P(CanvasDrawing, TextsSitWhereTheirAlignmentPutsThem) {
  struct Case {
    TextAnchor alignment;
    Vec2 inkedQuarter;  // 0 or 1 across and up within the 600 x 300 label
  };
  const Case cases[] = {{TextAnchor::UpperLeft, {0, 1}}, {TextAnchor::LowerRight, {1, 0}}, {TextAnchor::LowerLeft, {0, 0}}};
  AddCamera(true, {0, 0, -10});
  Canvas& canvas = AddCanvas(CanvasRenderMode::ScreenSpaceOverlay);
  Text& label = Add<Text>(canvas.gameObject(), {200, 800}, {600, 300});
  label.text = "Score 120";
  label.fontSize = 60;
  label.color = ToColour(kBlackPixel);
  for (const Case& c : cases) {
    label.alignment = c.alignment;
    const RgbImage shot = Shot();
    for (int qx = 0; qx < 2; ++qx) {
      for (int qy = 0; qy < 2; ++qy) {
        // For the upper-left case the inked quarter (0, 1) runs from (200, 950) to (500, 1100).
        const Vec2 min = Vec2(200, 800) + Vec2(qx * 300, qy * 150);
        const double ink = Ink(shot, min, min + Vec2(300, 150));
        const bool inked = Vec2(qx, qy) == c.inkedQuarter;
        // The other three quarters must have no ink at all, so the text has to fit within a single
        // quarter at this font size.
        if (inked) EXPECT_GT(ink, 0.02) << "alignment " << static_cast<int>(c.alignment) << ": its quarter has the text";
        else EXPECT_EQ(ink, 0.0) << "alignment " << static_cast<int>(c.alignment) << ": quarter " << qx << ", " << qy;
      }
    }
    EXPECT_EQ(Ink(shot, {0, 0}, {1080, 790}), 0.0) << "nothing below the label";
  }
}

// A word cannot wrap, and wrapped lines may stand taller than their label: either way the
// text is drawn smaller, inside the label.
TEST_P(CanvasDrawing, TextTooBigForItsLabelIsDrawnSmallerInsideIt) {
  struct Case {
    const char* text;
    Vec2 size;
  };
  // The first text is one long word in a narrow label, the second has spaces to wrap at but a
  // label only 70 px high.
  const Case cases[] = {{"Tagesbonusbonus", {200, 120}}, {"C'est parti pour de bon !", {300, 70}}};
  AddCamera(true, {0, 0, -10});
  Canvas& canvas = AddCanvas(CanvasRenderMode::ScreenSpaceOverlay);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Text& label = Add<Text>(canvas.gameObject(), {400, 900}, c.size);
    label.text = c.text;
    label.fontSize = 80;
    label.alignment = TextAnchor::MiddleCenter;
    label.color = ToColour(kBlackPixel);
    const Vec2 lo(400, 900), hi = lo + c.size;
    const RgbImage shot = Shot();
    EXPECT_GT(Ink(shot, lo, hi), 0.02) << "the text is drawn";
    // The strips around the label together cover the rest of the screen, less a 2 px margin for
    // softened glyph edges.
    EXPECT_EQ(Ink(shot, {0, 0}, {lo.x - 2, 1920}), 0.0) << "nothing left of the label";
    EXPECT_EQ(Ink(shot, {hi.x + 2, 0}, {1080, 1920}), 0.0) << "nothing right of it";
    EXPECT_EQ(Ink(shot, {0, 0}, {1080, lo.y - 2}), 0.0) << "nothing below it";
    EXPECT_EQ(Ink(shot, {0, hi.y + 2}, {1080, 1920}), 0.0) << "nothing above it";
    // The next label shares this one's corner but is lower: its top is at 970 instead of 1020, so
    // text left here could count as ink above it.
    label.gameObject().SetActive(false);
  }
}

// A short caption a little too wide for its label goes on one line, smaller, rather than
// breaking over two.
TEST_P(CanvasDrawing, AShortCaptionSlightlyTooWideStaysOnOneLine) {
  AddCamera(true, {0, 0, -10});
  Canvas& canvas = AddCanvas(CanvasRenderMode::ScreenSpaceOverlay);
  Text& label = Add<Text>(canvas.gameObject(), {400, 900}, {300, 160});
  label.text = "Daily reward";
  label.fontSize = 60;
  label.alignment = TextAnchor::MiddleCenter;
  label.color = ToColour(kBlackPixel);
  const RgbImage shot = Shot();
  // The label's middle is at height 900 + 160 / 2 = 980, and a single centred line falls in this
  // 60 px band around it. Two lines would sit on either side of 980 and reach into the bands
  // checked next.
  EXPECT_GT(Ink(shot, {400, 950}, {700, 1010}), 0.02) << "the line across the middle";
  EXPECT_EQ(Ink(shot, {400, 900}, {700, 935}), 0.0) << "no second line below it";
  EXPECT_EQ(Ink(shot, {400, 1025}, {700, 1060}), 0.0) << "no first line above it";
}

TEST_P(CanvasDrawing, AWorldTextIsRasterisedForTheSizeItAppearsAt) {
  Camera& camera = AddCamera(false, {0, 0, -10});
  Canvas& world = AddCanvas(CanvasRenderMode::WorldSpace);
  world.transform().localScale = Vec3(0.01f);
  // At a scale of 0.01 this is 3 by 1 world units around the origin, which gives the corners
  // projected below.
  RectTransform::Of(world.gameObject()).sizeDelta = Vec2(300.0f, 100.0f);
  Text& label = Add<Text>(world.gameObject(), {0, 0}, {300, 100});
  label.text = "+100";
  label.fontSize = 80;
  label.alignment = TextAnchor::MiddleCenter;
  label.color = ToColour(kBlackPixel);
  const RgbImage shot = Shot();
  const Vec2 lo(camera.WorldToScreenPoint(Vec3(-1.5f, -0.5f, 0.0f))), hi(camera.WorldToScreenPoint(Vec3(1.5f, 0.5f, 0.0f)));
  EXPECT_GT(Ink(shot, lo, hi), 0.05) << "the text inside its rectangle";
  // The 4 px margin leaves room for rounding and soft edges after the projection through the
  // camera.
  EXPECT_EQ(Ink(shot, {0, 0}, {1080, lo.y - 4}), 0.0) << "none below it";
  EXPECT_EQ(Ink(shot, {0, hi.y + 4}, {1080, 1920}), 0.0) << "none above it";
}

TEST_P(CanvasDrawing, OverlayLabelsAreDrawnOverEverything) {
  AddCamera(true, {0, 0, -10});
  Canvas& canvas = AddCanvas(CanvasRenderMode::ScreenSpaceOverlay);
  // A white strip over the top 220 px, where the label goes: if canvases were drawn after labels,
  // the text would vanish under it.
  Add<Image>(canvas.gameObject(), {0, 1700}, {1080, 220}).color = ToColour(kWhitePixel);
  // A label is good for the frame it was added in: add it from a component each frame.
  class LabelMaker : public ComponentOf<LabelMaker> {
   public:
    void LateUpdate() override {
      OverlayLabel label;
      // 1882 + 38 = 1920, so the label touches the top edge of the screen.
      label.rect = Rect{Vec2(0, 1882), Vec2(1080, 38)};
      label.text = "16.7 ms (60 fps)";
      label.fontSize = 38;
      // Dark blue has no red, so Ink counts it just like black.
      label.color = Vec4(0.0f, 0.0f, 0.5f, 1.0f);
      engine().System<OverlayLabels>().Add(label);
    }
  };
  scene().CreateObject("Labels").AddComponent<LabelMaker>();
  const RgbImage shot = Shot();
  EXPECT_GT(Ink(shot, {0, 1882}, {540, 1920}), 0.05) << "the label at the top left";
  EXPECT_EQ(Ink(shot, {0, 0}, {1080, 1870}), 0.0) << "nothing elsewhere";
  // The component adds one label per frame, so a higher count would mean that labels from earlier
  // frames were kept.
  EXPECT_EQ(screen->scene().lastStats().labels, 1);
}

// Supplies the parameter for the TEST_P bodies above, which do not run without an instantiation.
QM_FOR_EACH_SCENE_RENDERER(CanvasDrawing);

}  // namespace
}  // namespace qm::testing

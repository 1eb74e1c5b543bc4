// The software renderer's pictures drawn by hand: close to what SDL's own triangle filling
// draws, the same pixels whatever the number of threads, the still layer kept only while
// its quads and clear stay the same, and quads it cannot read handed back to SDL.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HeadlessDrawing.h"
#include "platform/draw/software/BandWorkers.h"
#include "platform/draw/software/SoftwareRaster.h"
#include "platform/draw/text/TextRenderer.h"

namespace qm::testing {
namespace {

const Vec4 kPaper{0.97f, 0.95f, 0.89f, 1.0f};

class SoftwarePictureTest : public HeadlessDrawing {
 protected:
  // A frame as a camera's picture: started on a clear, so it is drawn by hand.
  RgbImage DrawByHand(const DrawList& list, Vec4 clear = kPaper, const ScreenEffects& effects = {}) {
    window->BeginFrame(clear);
    quads->StartsOnClear(clear);
    quads->Draw(list, effects);
    window->Present();
    std::optional<RgbImage> image = window->Capture();
    EXPECT_TRUE(image.has_value());
    return image ? *image : RgbImage{};
  }

  // Pixels whose channels differ by more than `tolerance`, and the mean difference.
  struct Difference {
    int far = 0;
    double mean = 0.0;
  };
  static Difference Compare(const RgbImage& a, const RgbImage& b, int tolerance) {
    Difference d;
    double total = 0.0;
    for (size_t i = 0; i + 2 < a.pixels.size(); i += 3) {
      int worst = 0;
      for (size_t c = 0; c < 3; ++c) {
        const int diff = std::abs(int{a.pixels[i + c]} - int{b.pixels[i + c]});
        worst = std::max(worst, diff);
        total += diff;
      }
      d.far += worst > tolerance;
    }
    d.mean = total / static_cast<double>(a.pixels.size());
    return d;
  }

  // A sprite turned and seen in perspective, as the tilted play camera shows them.
  static Quad Tilted(const TextureRegion& region, Vec2 centre, float size, float degrees, float depthTilt) {
    Quad quad;
    quad.region = region;
    const float c = std::cos(degrees * kDegToRad) * size * 0.5f, s = std::sin(degrees * kDegToRad) * size * 0.5f;
    const Vec2 across(c, s), up(-s, c);
    quad.corners = {centre - across - up, centre + across - up, centre + across + up, centre - across + up};
    const float near = 1.0f, far = 1.0f + depthTilt;
    quad.w = {near, near, far, far};
    // The top seen farther is drawn narrower, as the projection would have placed it.
    quad.corners[2] = centre + (across + up) / far;
    quad.corners[3] = centre + (up - across) / far;
    return quad;
  }

  // The list as a renderer that has drawn nothing before draws it by hand.
  RgbImage Fresh(const DrawList& list, Vec4 clear) {
    QuadRenderer fresh(window->renderer());
    window->BeginFrame(clear);
    fresh.StartsOnClear(clear);
    fresh.Draw(list);
    EXPECT_EQ(fresh.lastStats().keptQuads, 0);
    std::optional<RgbImage> image = window->Capture();
    return image ? *image : RgbImage{};
  }

  DrawList BusyList() {
    DrawList list;
    const char* const names[] = {"enemy_soldier", "follower_happy", "heart_full", "coin", "star", "bullet"};
    // The paper as the tilted play camera sees it: narrower and farther at the top.
    Quad paper;
    paper.region = atlas->Get("paper_background")->region;
    paper.corners = {Vec2(-120, -60), Vec2(1200, -60), Vec2(1040, 1980), Vec2(40, 1980)};
    paper.w = {1.0f, 1.0f, 1.3f, 1.3f};
    paper.sortingOrder = -100;
    list.Add(paper);
    for (int i = 0; i < 40; ++i) {
      Quad quad = Tilted(atlas->Get(names[i % 6])->region, Vec2(80 + (i % 8) * 130, 150 + (i / 8) * 350),
                         120.0f + (i % 5) * 30.0f, i * 23.0f, (i % 3) * 0.2f);
      quad.color = i % 4 == 0 ? Vec4(1.0f, 0.6f, 0.6f, 0.7f) : Vec4(1.0f);
      quad.blend = i % 7 == 3 ? BlendMode::Additive : BlendMode::Alpha;
      quad.sortingOrder = i % 5;
      list.Add(quad);
    }
    return list;
  }
};

TEST_P(SoftwarePictureTest, QuadsDrawnByHandMatchSdlsOwnFillingClosely) {
  const TextureRegion soldier = atlas->Get("enemy_soldier")->region;
  struct Case {
    const char* label;
    Quad quad;
    int byHand;  // upright rectangles are left to SDL's blits
  };
  Quad upright;
  upright.region = soldier;
  upright.corners = {Vec2(200, 300), Vec2(712, 300), Vec2(712, 812), Vec2(200, 812)};
  Quad flipped = upright;
  flipped.flipX = true;
  Quad radial = upright;
  radial.fill = Fill{QuadFill::Radial360, 0.6f, 2, false};
  Quad tinted = Tilted(soldier, Vec2(540, 900), 600, 30, 0.0f);
  tinted.color = Vec4(0.3f, 0.8f, 1.0f, 0.6f);
  Quad added = Tilted(atlas->Get("star")->region, Vec2(500, 1000), 700, -50, 0.4f);
  added.blend = BlendMode::Additive;
  Quad plain;
  plain.corners = {Vec2(100, 100), Vec2(900, 250), Vec2(800, 1500), Vec2(150, 1300)};
  plain.color = Vec4(0.2f, 0.5f, 0.1f, 0.5f);
  Quad opaque = plain;
  opaque.blend = BlendMode::Opaque;
  opaque.color = Vec4(0.9f, 0.1f, 0.3f, 1.0f);
  const Case cases[] = {
      {"upright", upright, 0},
      {"mirrored", flipped, 1},
      {"partly filled", radial, 1},
      {"turned and tinted, half see-through", tinted, 1},
      {"perspective, additive", added, 1},
      {"plain colour, see-through", plain, 1},
      {"plain colour, opaque", opaque, 1},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.Add(c.quad);
    const RgbImage bySdl = Draw(list, kPaper);
    const RgbImage byHand = DrawByHand(list);
    EXPECT_EQ(quads->lastStats().byHand, c.byHand) << c.label;
    const Difference d = Compare(bySdl, byHand, 24);
    // The same pixels but for a few where an edge or a texel boundary falls a hair apart.
    EXPECT_LT(d.far, 100) << c.label;
    EXPECT_LT(d.mean, 0.5) << c.label;
  }
}

TEST_P(SoftwarePictureTest, TheColourSplitAndVignetteByHandMatchTheUsualWay) {
  ScreenEffects effects;
  effects.channelSplit = ChannelSplitPass{true, 0.02f};
  effects.vignette.enabled = true;
  effects.vignette.intensity = 0.6f;
  const DrawList list = BusyList();
  const RgbImage bySdl = Draw(list, kPaper, effects);
  const RgbImage byHand = DrawByHand(list, kPaper, effects);
  EXPECT_TRUE(quads->lastEffectStats().split);
  EXPECT_TRUE(quads->lastEffectStats().vignette);
  const Difference d = Compare(bySdl, byHand, 24);
  EXPECT_LT(d.far, 500);
  EXPECT_LT(d.mean, 0.1);
  ExpectColour(At(byHand, {4, 4}), At(bySdl, {4, 4}), 3, "the darkened corner");
}

TEST_P(SoftwarePictureTest, ThePictureIsTheSameWhateverTheNumberOfThreads) {
  ScreenEffects effects;
  effects.channelSplit = ChannelSplitPass{true, 0.02f};
  effects.vignette.enabled = true;
  const DrawList list = BusyList();
  quads->SetDrawThreads(1);
  const RgbImage one = DrawByHand(list, kPaper, effects);
  for (int threads : {2, 3, 4}) {
    quads->SetDrawThreads(threads);
    EXPECT_TRUE(DrawByHand(list, kPaper, effects).pixels == one.pixels) << threads << " threads";
  }
}

TEST_P(SoftwarePictureTest, TheStillLayerIsKeptWhileItsQuadsAndClearStayTheSame) {
  DrawList list = BusyList();
  const RgbImage first = DrawByHand(list);
  EXPECT_EQ(quads->keptLayerQuads(), 0u) << "nothing is kept before the quads were seen twice";
  const RgbImage second = DrawByHand(list);
  EXPECT_TRUE(quads->lastStats().keptLayerMade);
  ASSERT_GT(quads->keptLayerQuads(), 0u);
  const RgbImage third = DrawByHand(list);
  EXPECT_FALSE(quads->lastStats().keptLayerMade);
  EXPECT_EQ(quads->lastStats().keptQuads, static_cast<int>(quads->keptLayerQuads()));
  EXPECT_TRUE(second.pixels == first.pixels && third.pixels == first.pixels) << "the kept picture changed the frame";

  // The camera moves: everything lands elsewhere, as a renderer without a past draws it.
  DrawList moved;
  for (size_t i = 0; i < list.size(); ++i) {
    Quad quad = list[i];
    for (Vec2& corner : quad.corners) corner += Vec2(0.0f, 40.0f);
    moved.Add(quad);
  }
  EXPECT_TRUE(DrawByHand(moved).pixels == Fresh(moved, kPaper).pixels) << "the old kept picture showed through";
  EXPECT_EQ(quads->lastStats().keptQuads, 0);
  EXPECT_EQ(quads->keptLayerQuads(), 0u);
  DrawByHand(moved);
  ASSERT_GT(quads->keptLayerQuads(), 0u);
  // The same quads over another clear colour do not stand on the kept picture either.
  EXPECT_TRUE(DrawByHand(moved, kBlack).pixels == Fresh(moved, kBlack).pixels);
  EXPECT_EQ(quads->lastStats().keptQuads, 0);
  // A picture not started on a clear (a second camera's) is drawn the usual way and leaves
  // the kept picture as it is.
  Draw(moved, kBlack);
  EXPECT_EQ(quads->lastStats().byHand, 0);
  DrawByHand(moved, kBlack);
  EXPECT_GT(quads->lastStats().keptQuads, 0);
}

TEST_P(SoftwarePictureTest, FromAQuadItCannotReadTheRestIsDrawnTheUsualWay) {
  // A rendered text is a static texture: its pixels cannot be read back here.
  TextRenderer text(window->renderer());
  const RenderedText* word = text.Render("Go", TextStyle{FontFace::Latin, 300});
  ASSERT_NE(word, nullptr);
  DrawList list;
  // Turned a little, as the world's quads are: upright ones are SDL's to blit anyway.
  list.Add(Tilted({}, Vec2(300, 300), 400, 2, 0.0f)).color = kRed;
  Quad inWords = Tilted(word->region, Vec2(500, 500), 400, 2, 0.0f);
  inWords.color = kBlue;
  inWords.sortingOrder = 1;
  list.Add(inWords);
  Quad last = Tilted({}, Vec2(750, 750), 300, 2, 0.0f);
  last.color = kGreen;
  last.sortingOrder = 2;
  list.Add(last);
  const RgbImage image = DrawByHand(list, kWhite);
  EXPECT_EQ(quads->lastStats().byHand, 1);
  EXPECT_EQ(quads->lastStats().quads, 3);
  ExpectColour(At(image, {200, 200}), {255, 0, 0}, 2, "drawn by hand");
  ExpectColour(At(image, {800, 800}), {0, 255, 0}, 2, "after the text, the usual way");
  const Difference d = Compare(image, Draw(list, kWhite), 24);
  EXPECT_LT(d.far, 50) << "the text or what follows it is not where SDL alone draws it";
}

// Only the software renderer draws by hand.
INSTANTIATE_TEST_SUITE_P(Software, SoftwarePictureTest, ::testing::Values(std::string("software")));

TEST(SoftwareRaster, BlendsAreSdlsIntegerFormulas) {
  // Against the formulas worked in real numbers: within the one step of rounding down.
  struct Case {
    BlendMode blend;
    uint32_t source, destination;
  };
  const Case cases[] = {
      {BlendMode::Alpha, PackRgba(200, 100, 50, 128), PackRgba(10, 240, 90, 255)},
      {BlendMode::Alpha, PackRgba(1, 2, 3, 0), PackRgba(10, 240, 90, 77)},
      {BlendMode::Alpha, PackRgba(255, 255, 255, 255), PackRgba(0, 0, 0, 0)},
      {BlendMode::Additive, PackRgba(200, 100, 50, 200), PackRgba(100, 100, 250, 255)},
      {BlendMode::Multiply, PackRgba(128, 255, 0, 255), PackRgba(200, 200, 200, 255)},
      {BlendMode::Opaque, PackRgba(9, 8, 7, 6), PackRgba(200, 200, 200, 255)},
  };
  const auto channel = [](uint32_t p, int i) { return static_cast<double>((p >> (8 * i)) & 0xffu); };
  for (const Case& c : cases) {
    const uint32_t got = BlendPixel(c.source, c.destination, c.blend);
    const double sa = channel(c.source, 3) / 255.0;
    for (int i = 0; i < 3; ++i) {
      const double s = channel(c.source, i), d = channel(c.destination, i);
      double want = s;
      if (c.blend == BlendMode::Alpha) want = s * sa + d * (1.0 - sa);
      if (c.blend == BlendMode::Additive) want = std::min(255.0, s * sa + d);
      if (c.blend == BlendMode::Multiply) want = std::min(255.0, s * d / 255.0 + d * (1.0 - sa));
      // The colour is taken to its share of alpha, then blended: two roundings down.
    EXPECT_NEAR(channel(got, i), want, 2.01) << "blend " << static_cast<int>(c.blend) << " channel " << i;
    }
  }
}

TEST(BandWorkers, EveryRowIsWorkedOnceWhateverTheSplit) {
  for (int threads : {1, 3, 4}) {
    BandWorkers workers(threads);
    for (int rows : {1, 4, 1921}) {
      std::vector<int> seen(static_cast<size_t>(rows), 0);
      workers.Run(rows, [&](int first, int end) {
        for (int y = first; y < end; ++y) ++seen[static_cast<size_t>(y)];
      });
      EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), rows) << threads << " threads, " << rows << " rows";
    }
  }
}

}  // namespace
}  // namespace qm::testing

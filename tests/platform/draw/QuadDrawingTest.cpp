// Quads as the player sees them: read back from a headless frame on each renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "HeadlessDrawing.h"

namespace qm::testing {
namespace {

using QuadDrawing = HeadlessDrawing;

TEST_P(QuadDrawing, AQuadLandsOnItsPixelsWithTheOriginAtTheBottomLeft) {
  DrawList list;
  list.AddRect({}, Vec2(100, 200), Vec2(300, 400), kRed);
  // The image read back has its first row at the top, so At() turns the height round: logical y
  // 300 is read from row 1920 - 1 - 300 = 1619.
  const RgbImage image = Draw(list);
  ASSERT_EQ(image.width, 1080);
  ASSERT_EQ(image.height, 1920);
  // The samples keep two to four pixels away from the edges, so the exact rounding of an edge does
  // not matter but a shift of a few pixels does.
  ExpectColour(At(image, {200, 300}), {255, 0, 0}, 2, "inside");
  ExpectColour(At(image, {102, 202}), {255, 0, 0}, 2, "just inside the bottom-left corner");
  ExpectColour(At(image, {297, 397}), {255, 0, 0}, 2, "just inside the top-right corner");
  ExpectColour(At(image, {96, 300}), {255, 255, 255}, 2, "left of it");
  ExpectColour(At(image, {200, 404}), {255, 255, 255}, 2, "above it");
  ExpectColour(At(image, {200, 196}), {255, 255, 255}, 2, "below it");
  ExpectColour(At(image, {200, 1920 - 300}), {255, 255, 255}, 2, "where a top-left origin would have put it");
}

TEST_P(QuadDrawing, SortingOrderThenDepthThenOrderAddedDecidesWhatIsOnTop) {
  struct Layering {
    int layer = 0, order = 0;
    float depth = 0.0f;
  };
  struct Case {
    const char* label;
    Layering first, second;  // first is added first, in red; second in green
    Rgb onTop;
  };
  const Rgb red{255, 0, 0}, green{0, 255, 0};
  // The keys are compared from the strongest down: layer, sorting order, depth, then order of
  // adding. A smaller depth is nearer and goes on top. In the last case layer 2 wins with order
  // -50 against order 100, so the order counts within a layer and not across layers.
  const Case cases[] = {
      {"higher sorting order wins though added first", {0, 5, 0}, {0, 1, 0}, red},
      {"same order: the nearer one wins", {0, 2, 1.0f}, {0, 2, 9.0f}, red},
      {"same order: the farther one is covered", {0, 2, 9.0f}, {0, 2, 1.0f}, green},
      {"all equal: the one added later wins", {0, 3, 4.0f}, {0, 3, 4.0f}, green},
      {"a later layer beats any sorting order", {2, -50, 0}, {0, 100, 0}, red},
  };
  for (const Case& c : cases) {
    DrawList list;
    // The two squares overlap from 450 to 600 both ways, and the point read, (500, 500), lies in
    // the overlap. The depth is written through the returned reference before the next quad is
    // added, so the reference need not outlive a change to the list.
    Quad& a = list.AddRect({}, Vec2(400, 400), Vec2(600, 600), kRed, c.first.layer, c.first.order);
    a.depth = c.first.depth;
    Quad& b = list.AddRect({}, Vec2(450, 450), Vec2(650, 650), kGreen, c.second.layer, c.second.order);
    b.depth = c.second.depth;
    ExpectColour(At(Draw(list), {500, 500}), c.onTop, 2, c.label);
  }
}

TEST_P(QuadDrawing, FillAmountShowsItsShareOfTheImageFromItsOrigin) {
  struct Case {
    const char* label;
    Fill fill;
    double share;
    Vec2 shown, hidden;  // a point that must be drawn and one that must not (offsets in the 400 px quad)
  };
  // The third value of a fill is where it starts: 0 is left or bottom and 1 is right or top for
  // the straight fills, while the radial ones here use 0 for the bottom and 2 for the top.
  // Clockwise from the bottom runs through the left side first, so a quarter shows the
  // bottom-left. At 0.875 a wedge of 45 degrees stays empty just right of the bottom; the point
  // (240, 60) is about 16 degrees into it. An offset of -1 means there is no such point to check.
  const Case cases[] = {
      {"horizontal half from the left", {QuadFill::Horizontal, 0.5f, 0, true}, 0.5, {100, 200}, {300, 200}},
      {"horizontal quarter from the right", {QuadFill::Horizontal, 0.25f, 1, true}, 0.25, {380, 200}, {250, 200}},
      {"vertical half from the bottom", {QuadFill::Vertical, 0.5f, 0, true}, 0.5, {200, 100}, {200, 300}},
      {"vertical quarter from the top", {QuadFill::Vertical, 0.25f, 1, true}, 0.25, {200, 380}, {200, 250}},
      {"radial half from the bottom, clockwise", {QuadFill::Radial360, 0.5f, 0, true}, 0.5, {100, 200}, {300, 200}},
      {"radial quarter from the bottom, clockwise", {QuadFill::Radial360, 0.25f, 0, true}, 0.25, {100, 100}, {300, 100}},
      {"radial quarter from the top, anticlockwise", {QuadFill::Radial360, 0.25f, 2, false}, 0.25, {100, 300}, {300, 300}},
      {"radial, most of it", {QuadFill::Radial360, 0.875f, 0, true}, 0.875, {300, 300}, {240, 60}},
      {"empty", {QuadFill::Horizontal, 0.0f, 0, true}, 0.0, {-1, -1}, {200, 200}},
      {"full", {QuadFill::Radial360, 1.0f, 0, true}, 1.0, {200, 200}, {-1, -1}},
      {"no fill method draws it all whatever the amount", {QuadFill::None, 0.1f, 0, true}, 1.0, {390, 390}, {-1, -1}},
  };
  const Vec2 min(300, 300), max(700, 700);
  for (const Case& c : cases) {
    DrawList list;
    list.AddRect({}, min, max, kBlack).fill = c.fill;
    const RgbImage image = Draw(list);
    // The quad has 400 * 400 = 160000 pixels, so the tolerance of 0.01 lets 1600 of them fall on
    // the wrong side, which leaves room for the slanted edge of a radial fill.
    EXPECT_NEAR(Coverage(image, min, max, {0, 0, 0}), c.share, 0.01) << c.label;
    if (c.shown.x >= 0) ExpectColour(At(image, min + c.shown), {0, 0, 0}, 2, std::string(c.label) + ": shown");
    if (c.hidden.x >= 0) ExpectColour(At(image, min + c.hidden), {255, 255, 255}, 2, std::string(c.label) + ": hidden");
  }
}

TEST_P(QuadDrawing, ColourAlphaBlendsOverWhatIsBelow) {
  DrawList list;
  // Half red over the white clear keeps red at 255, while green and blue drop to half of 255,
  // about 128.
  list.AddRect({}, Vec2(0, 0), Vec2(500, 500), Vec4(1.0f, 0.0f, 0.0f, 0.5f));
  list.AddRect({}, Vec2(600, 0), Vec2(900, 500), Vec4(0.0f, 0.0f, 1.0f, 0.0f));  // invisible
  const RgbImage image = Draw(list);
  ExpectColour(At(image, {250, 250}), {255, 128, 128}, 3, "half red over white");
  // No tolerance here: an alpha of zero has to leave the paper exactly as it was.
  ExpectColour(At(image, {700, 250}), {255, 255, 255}, 0, "fully transparent");
}

// A 2 x 1 texture: red on the left, blue on the right, to see mirroring.
RgbaImage RedBlue() {
  // Eight texels to a colour keep the points read below clear of the seam. In a quad from 200 to
  // 600, x = 250 falls on texel 2 of 16 and x = 550 on texel 14.
  RgbaImage image(16, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) {
      uint8_t* p = image.At(x, y);
      // Green is not written, and the tests count on it being zero in a new image.
      p[0] = x < 8 ? 255 : 0;
      p[2] = x < 8 ? 0 : 255;
      p[3] = 255;
    }
  return image;
}

TEST_P(QuadDrawing, MirroringByFlagOrByCornersSwapsTheSides) {
  const Sprite* sprite = atlas->Add("red_blue", RedBlue(), Vec2(16, 8));
  ASSERT_NE(sprite, nullptr);
  struct Case {
    const char* label;
    bool flipX;
    bool mirroredCorners;  // a negative x scale, as the transform hands it over
    Rgb left;
  };
  const Case cases[] = {
      {"as drawn", false, false, {255, 0, 0}},
      {"flipX", true, false, {0, 0, 255}},
      {"negative scale", false, true, {0, 0, 255}},
      {"both cancel out", true, true, {255, 0, 0}},
  };
  for (const Case& c : cases) {
    DrawList list;
    Quad& quad = list.AddRect(sprite->region, Vec2(200, 200), Vec2(600, 400));
    quad.flipX = c.flipX;
    // Corners go bottom-left, bottom-right, top-right, top-left. Here the picture's left corners
    // sit at x = 600 and its right ones at x = 200, which mirrors the quad without touching flipX.
    // With the flag set as well, the two mirrorings undo each other.
    if (c.mirroredCorners) quad.corners = {Vec2(600, 200), Vec2(200, 200), Vec2(200, 400), Vec2(600, 400)};
    const RgbImage image = Draw(list);
    ExpectColour(At(image, {250, 300}), c.left, 8, std::string(c.label) + ": left side");
    // Red and blue swap between the sides, so the right side's colour follows from the left: {255,
    // 0, 0} on the left calls for {0, 0, 255} on the right.
    ExpectColour(At(image, {550, 300}), {255 - c.left.r, 0, 255 - c.left.b}, 8, std::string(c.label) + ": right side");
  }
}

// A 16 x 16 texture in four quarters, one colour each, so any turn or mirror shows.
enum Quarter { kTopLeft, kTopRight, kBottomRight, kBottomLeft };
RgbaImage FourQuarters() {
  // Indexed by Quarter, so the rows must keep the order of that enum: clockwise from the top left.
  const uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}};
  RgbaImage image(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // Row 0 is the top of the picture, so a small y means one of the top quarters, unlike the
      // logical positions the quads are placed by.
      const int quarter = y < 8 ? (x < 8 ? kTopLeft : kTopRight) : (x < 8 ? kBottomLeft : kBottomRight);
      uint8_t* p = image.At(x, y);
      std::copy_n(colours[quarter], 3, p);
      p[3] = 255;
    }
  return image;
}

TEST_P(QuadDrawing, ATurnedSpriteShowsItsQuartersTurnedWithIt) {
  const Sprite* sprite = atlas->Add("four_quarters", FourQuarters(), Vec2(16, 16));
  ASSERT_NE(sprite, nullptr);
  const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, black{0, 0, 0}, paper{255, 255, 255};
  struct Case {
    const char* label;
    int cos, sin;   // the turn, anticlockwise: whole quarters only, so the corners land exactly
    bool mirrored;  // a negative x scale before the turn
    Fill fill;
    Rgb seen[4];  // on the screen's top-left, top-right, bottom-right and bottom-left quarter
  };
  const Fill whole{};
  // An anticlockwise quarter turn carries the picture's top-right quarter to the screen's top
  // left, hence green comes first in the second case. The fill belongs to the picture and turns
  // with it: the picture's left half, red above black, ends up along the bottom of the screen,
  // with red on the left, and the paper shows above it.
  const Case cases[] = {
      {"upright", 1, 0, false, whole, {red, green, blue, black}},
      {"a quarter anticlockwise (90)", 0, 1, false, whole, {green, blue, black, red}},
      {"a quarter clockwise (-90)", 0, -1, false, whole, {black, red, green, blue}},
      {"upside down (180)", -1, 0, false, whole, {blue, black, red, green}},
      {"mirrored, then a quarter anticlockwise", 0, 1, true, whole, {red, black, blue, green}},
      {"a quarter anticlockwise, its left half filled", 0, 1, false, {QuadFill::Horizontal, 0.5f, 0, true},
       {paper, paper, black, red}},
  };
  const Vec2 centre(540, 960);
  // The mirroring has to come before the turn, as the other order would give a different picture.
  // For the turn with cos 0 and sin 1, the corner (-200, -200) goes to (200, -200), so the
  // picture's bottom left lands at the screen's bottom right.
  const auto corner = [&](const Case& c, float x, float y) {
    if (c.mirrored) x = -x;
    return centre + Vec2(x * c.cos - y * c.sin, x * c.sin + y * c.cos);
  };
  const Vec2 quarterCentres[4] = {{-100, 100}, {100, 100}, {100, -100}, {-100, -100}};
  // Both ways of filling are held to the same expected colours, so neither may turn or mirror
  // differently from the other.
  for (const bool fromClear : {false, true}) {
    for (const Case& c : cases) {
      DrawList list;
      // The unit square is a placeholder that supplies the texture region; the real corners
      // replace it on the next line.
      Quad& quad = list.AddRect(sprite->region, Vec2(0), Vec2(1));
      quad.corners = {corner(c, -200, -200), corner(c, 200, -200), corner(c, 200, 200), corner(c, -200, 200)};
      quad.fill = c.fill;
      // Over the target SDL fills the triangles; started on a clear they are filled by hand.
      if (fromClear) quads->StartsOnClear(kWhite);
      // Draw() clears to white by default, the same colour that was handed to StartsOnClear(). The
      // two have to agree, since the second states what the frame starts as.
      const RgbImage image = Draw(list);
      const std::string label = std::string(c.label) + (fromClear ? ", from a clear" : ", over the target");
      for (int q = 0; q < 4; ++q)
        ExpectColour(At(image, centre + quarterCentres[q]), c.seen[q], 8, label + ", screen quarter " + std::to_string(q));
    }
  }
}

TEST_P(QuadDrawing, ASpriteFromTheArtDrawsItsPicture) {
  const Sprite* heart = atlas->Get("heart_full");
  ASSERT_NE(heart, nullptr);
  EXPECT_EQ(heart->size, Vec2(256, 256));
  DrawList list;
  // The 256 pixel picture is drawn at twice its size, 512 pixels, so (356, 356) is its exact
  // centre.
  list.AddRect(heart->region, Vec2(100, 100), Vec2(612, 612));
  const RgbImage image = Draw(list);
  const Rgb middle = At(image, {356, 356});  // the heart's red, below the highlight
  // Loose bounds ask for something clearly red without tying the test to one shade in the art.
  EXPECT_GT(middle.r, 180);
  EXPECT_LT(middle.g, 110);
  ExpectColour(At(image, {104, 604}), {255, 255, 255}, 2, "the transparent corner shows the paper below");
}

TEST_P(QuadDrawing, ScreenEffectsGradeTheWorldButNotTheScreenCanvas) {
  DrawList list;
  // A white world over the black clear makes the graded value easy to work out: it is the scale
  // plus the offset, cut off at 1.
  list.AddRect({}, Vec2(0, 0), Vec2(1080, 1920), kWhite, kWorldLayer);
  list.AddRect({}, Vec2(0, 1800), Vec2(120, 1920), kGreen, kScreenCanvasLayer);  // a UI badge in the corner
  struct Case {
    const char* label;
    ScreenEffects effects;
    Rgb centre;
    bool cornerDarker;
  };
  ScreenEffects vignette;
  vignette.vignette.enabled = true;
  vignette.vignette.intensity = 0.8f;
  ScreenEffects warm;
  // The first vector scales and the second adds. Scales of 1, 0.5 and 0.25 turn white into 255,
  // 128 and 64; in the next grade red is 0.5 + 0.25 = 0.75, which is 191.
  warm.colorCorrection = ColorCorrectionPass::PerChannel(Vec3(1.0f, 0.5f, 0.25f), Vec3(0.0f));
  ScreenEffects lifted;
  lifted.colorCorrection = ColorCorrectionPass::PerChannel(Vec3(0.5f), Vec3(0.25f, 0.0f, 0.0f));
  const Case cases[] = {
      {"nothing enabled", ScreenEffects{}, {255, 255, 255}, false},
      {"vignette: the centre stays, the corners darken", vignette, {255, 255, 255}, true},
      {"multiply", warm, {255, 128, 64}, false},
      {"multiply then add", lifted, {191, 128, 128}, false},
  };
  for (const Case& c : cases) {
    const RgbImage image = Draw(list, kBlack, c.effects);
    ExpectColour(At(image, {540, 960}), c.centre, 3, c.label);
    const Rgb corner = At(image, {1075, 5});
    // Untouched white sums to 765, and the limit is 765 * 0.45, about 344, so the corner must lose
    // more than half its light. The exact falloff is left open.
    if (c.cornerDarker) EXPECT_LT(corner.r + corner.g + corner.b, 3 * 255 * 0.45) << c.label;
    else ExpectColour(corner, c.centre, 3, std::string(c.label) + ": corner");
    // The badge sits in a corner on purpose, where a vignette laid over the canvas as well would
    // darken it.
    ExpectColour(At(image, {60, 1860}), {0, 255, 0}, 2, std::string(c.label) + ": the UI badge is untouched");
  }
}

TEST_P(QuadDrawing, GradesBlendsCannotDrawAreGradedPixelByPixel) {
  DrawList list;
  list.AddRect({}, Vec2(0, 0), Vec2(360, 1920), kRed, kWorldLayer);
  list.AddRect({}, Vec2(360, 0), Vec2(720, 1920), kGreen, kWorldLayer);
  list.AddRect({}, Vec2(720, 0), Vec2(1080, 1920), kBlue, kWorldLayer);
  list.AddRect({}, Vec2(0, 1800), Vec2(120, 1920), kWhite, kScreenCanvasLayer);  // a UI badge
  // glm builds a matrix from columns, so the transpose makes the three weight vectors rows and
  // every output channel the same weighted sum. Without it pure red would come out as (0.2126,
  // 0.7152, 0.0722), a colour and not a grey.
  const glm::mat3 grey = glm::transpose(glm::mat3(Vec3(0.2126f, 0.7152f, 0.0722f), Vec3(0.2126f, 0.7152f, 0.0722f),
                                                  Vec3(0.2126f, 0.7152f, 0.0722f)));
  struct Case {
    const char* label;
    ColorCorrectionPass grade;
    Rgb red, green, blue;
  };
  // The matrix is filled in directly here, so the pass has to be switched on by hand too.
  ColorCorrectionPass greyPass;
  greyPass.enabled = true;
  greyPass.matrix = grey;
  // Pure stripes make the sums short. Grey takes one weight per stripe: 0.7152 * 255 is about 182
  // for green. The negative is 1 - value. In the last grade the red stripe gives (0.5, 0.1, 0), or
  // 128, 26 and 0, and the green stripe reaches 2.1 and is cut off at 255.
  const Case cases[] = {
      {"grey: each stripe its brightness", greyPass, {54, 54, 54}, {182, 182, 182}, {18, 18, 18}},
      {"the negative", ColorCorrectionPass::PerChannel(Vec3(-1.0f), Vec3(1.0f)), {0, 255, 255}, {255, 0, 255},
       {255, 255, 0}},
      {"brighter than the art, half red",
       ColorCorrectionPass::PerChannel(Vec3(0.5f, 2.0f, 2.0f), Vec3(0.0f, 0.1f, 0.0f)), {128, 26, 0}, {0, 255, 0},
       {0, 26, 255}},
  };
  for (const Case& c : cases) {
    ScreenEffects effects;
    effects.colorCorrection = c.grade;
    const RgbImage image = Draw(list, kBlack, effects);
    // Checks the route as well as the colours, so a grade that quietly went another way would fail
    // here.
    EXPECT_TRUE(quads->lastEffectStats().gradedByPixels) << c.label;
    ExpectColour(At(image, {180, 960}), c.red, 2, std::string(c.label) + ": red stripe");
    ExpectColour(At(image, {540, 960}), c.green, 2, std::string(c.label) + ": green stripe");
    ExpectColour(At(image, {900, 960}), c.blue, 2, std::string(c.label) + ": blue stripe");
    ExpectColour(At(image, {60, 1860}), {255, 255, 255}, 2, std::string(c.label) + ": the UI badge is untouched");
  }
}

TEST_P(QuadDrawing, TheColourSplitMovesRedInwardsAndBlueOutwardsAwayFromTheCentre) {
  // White lines on black across the middle row: one at the centre, one near the right edge.
  DrawList list;
  list.AddRect({}, Vec2(0, 0), Vec2(1080, 1920), kBlack, kWorldLayer);
  // Four pixels wide about x = 540, where the split is zero, so its three channels stay on top of
  // one another. The other line is centred on 1002.
  list.AddRect({}, Vec2(538, 900), Vec2(542, 1020), kWhite, kWorldLayer);
  list.AddRect({}, Vec2(1000, 900), Vec2(1004, 1020), kWhite, kWorldLayer);
  ScreenEffects effects;
  effects.channelSplit = ChannelSplitPass{true, 0.1f};
  const RgbImage image = Draw(list, kBlack, effects);
  EXPECT_TRUE(quads->lastEffectStats().split);
  ExpectColour(At(image, {540, 960}), {255, 255, 255}, 8, "the centre line stays white");
  // Each channel's line along the middle row, where the split is purely sideways.
  const auto centreOf = [&](int channel) {
    // The mean of x weighted by the channel's brightness finds the middle of a blurred line to a
    // fraction of a pixel. Adding 0.5 counts from pixel centres. The scan starts at 900 to keep
    // the centre line out, and a channel with no light gives 0, which fails the checks below.
    double sum = 0.0, weight = 0.0;
    for (int x = 900; x < 1080; ++x) {
      const Rgb p = At(image, Vec2(x, 960));
      const int value = channel == 0 ? p.r : channel == 1 ? p.g : p.b;
      sum += (x + 0.5) * value;
      weight += value;
    }
    return weight > 0.0 ? sum / weight : 0.0;
  };
  // The red line shows where red is read from the line: x + offset(x) = the line.
  float red = 1002.0f, blue = 1002.0f;
  // The offset depends on the very position being sought, so each round feeds the last estimate
  // back in, starting from the line itself. Positions go in as a share of the 1080 pixel width,
  // and the offset is scaled back to pixels. Blue has the opposite sign because it moves the other
  // way.
  for (int i = 0; i < 8; ++i) {
    red = 1002.0f - RedChannelOffset(effects.channelSplit, Vec2(red / 1080.0f, 0.5f)).x * 1080.0f;
    blue = 1002.0f + RedChannelOffset(effects.channelSplit, Vec2(blue / 1080.0f, 0.5f)).x * 1080.0f;
  }
  ASSERT_LT(red, 990.0f) << "the case must split by far more than the tolerance";
  EXPECT_NEAR(centreOf(0), red, 1.5) << "red, moved inwards";
  EXPECT_NEAR(centreOf(1), 1002.0, 1.0) << "green, where the line is";
  EXPECT_NEAR(centreOf(2), blue, 1.5) << "blue, moved outwards";
  ExpectColour(At(image, {std::round(red), 960}), {255, 0, 0}, 60, "the red line is red only");
  ExpectColour(At(image, {800, 960}), {0, 0, 0}, 2, "black stays black");
}

TEST_P(QuadDrawing, APictureStartedOnAClearSplitsAsOneDrawnOverTheTarget) {
  // A camera's picture that starts on a clear is drawn straight into the split's copy on the
  // GPU and by hand in software: the same picture as the split of the target, within what
  // the software renderer's own filling differs by.
  DrawList list;
  // A copy is taken, so the upright picture stays in the list and the turned, tinted and partly
  // transparent one is added as a second quad. Overlap, slanted edges and blending are then all
  // part of the comparison.
  Quad turned = list.AddRect(atlas->Get("follower_happy")->region, Vec2(200, 500), Vec2(900, 1200));
  turned.corners = {Vec2(230, 480), Vec2(920, 530), Vec2(870, 1220), Vec2(180, 1170)};
  list.Add(turned).color = Vec4(1.0f, 0.8f, 0.6f, 0.8f);
  // Sorting order -1 puts the band behind quads of higher order in its layer, though it is added
  // after them.
  list.AddRect({}, Vec2(0, 0), Vec2(1080, 300), kBlue, kWorldLayer, -1);
  list.AddRect({}, Vec2(100, 1700), Vec2(600, 1800), kRed, kScreenCanvasLayer);
  ScreenEffects effects;
  effects.channelSplit = ChannelSplitPass{true, 0.05f};
  effects.vignette.enabled = true;
  const Vec4 paper(0.97f, 0.95f, 0.89f, 1.0f);
  const RgbImage overTheTarget = Draw(list, paper, effects);
  // The same steps as Draw(), spelled out so that StartsOnClear() can come between the clear and
  // the drawing. The clear and the call are given the same paper colour.
  window->BeginFrame(paper);
  quads->StartsOnClear(paper);
  quads->Draw(list, effects);
  EXPECT_TRUE(quads->lastEffectStats().split);
  std::optional<RgbImage> fromTheClear = window->Capture();
  ASSERT_TRUE(fromTheClear);
  if (GetParam() != "software") {
    EXPECT_TRUE(fromTheClear->pixels == overTheTarget.pixels);
    return;
  }
  // Counts colour bytes and not pixels, so one pixel can add up to three. A frame has 1080 * 1920
  // * 3, about 6.2 million, and fewer than 300 may be off by more than 24.
  int far = 0;
  for (size_t i = 0; i < overTheTarget.pixels.size(); ++i)
    far += std::abs(int{overTheTarget.pixels[i]} - int{fromTheClear->pixels[i]}) > 24;
  EXPECT_LT(far, 300);
}

TEST_P(QuadDrawing, PerspectiveQuadsDrawWithoutBeingRefused) {
  DrawList list;
  Quad& quad = list.AddRect({}, Vec2(0), Vec2(1), kBlue);
  // A floor seen at a slant: the far edge narrow and high.
  quad.corners = {Vec2(100, 100), Vec2(980, 100), Vec2(700, 900), Vec2(380, 900)};
  // One depth per corner, in corner order: the two far corners at the top are three times as deep
  // as the near ones.
  quad.w = {1.0f, 1.0f, 3.0f, 3.0f};
  const RgbImage image = Draw(list);
  EXPECT_EQ(quads->lastStats().failedBatches, 0);
  // A flat quad takes two triangles, six vertices, so a larger count shows the perspective was
  // handled by cutting.
  EXPECT_GT(quads->lastStats().vertices, 6);  // it was cut up
  ExpectColour(At(image, {540, 500}), {0, 0, 255}, 2, "inside the trapezoid");
  // This point is inside the box around the corners but left of the slanted edge, which is at
  // about x = 362 at this height, so filling the whole box would be noticed.
  ExpectColour(At(image, {150, 850}), {255, 255, 255}, 2, "outside the trapezoid");
}

// The TEST_P bodies run once for each driver name given here, which GetParam() hands to SetUp() to
// open the window. A driver that cannot be used skips its tests with a reason.
QM_FOR_EACH_RENDERER(QuadDrawing);

}  // namespace
}  // namespace qm::testing

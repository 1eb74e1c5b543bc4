// The art in assets/sprites: every file draws something, the list in its README is the
// list of files, and broken art is reported, not fatal.
#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "HeadlessDrawing.h"
#include "platform/base/Log.h"
#include "platform/draw/SvgRasterizer.h"

namespace qm::testing {
namespace {

// Checks the sprite art itself, the helpers that turn SVG files into pixels, and the atlas that
// packs them into textures. SvgNames reads the folder and is the reference the rasteriser, README
// and atlas tests are held to, so a new sprite is covered as soon as its file exists. The pixel
// helpers are tried on tiny images made by hand. BrokenArt writes bad files to a temporary folder
// and listens to the log, while the page test needs a real renderer and so runs on the
// HeadlessDrawing fixture.
const std::filesystem::path kSprites = QM_SOURCE_ASSETS "/sprites";

std::set<std::string> SvgNames() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kSprites))
    if (entry.path().extension() == ".svg") names.insert(entry.path().stem().string());
  return names;
}

// Starts at byte 3 and steps by 4, so it sees alpha alone, and a pixel counts only above 128. An
// image without pixels gives 0 / 0, which is not a number and fails the caller's greater-than
// check too.
double AlphaCoverage(const RgbaImage& image) {
  size_t covered = 0;
  for (size_t i = 3; i < image.pixels.size(); i += 4) covered += image.pixels[i] > 128;
  return static_cast<double>(covered) / (static_cast<double>(image.pixels.size()) / 4);
}

TEST(SpriteArt, EverySvgRasterisesToAVisiblePictureOfItsViewBoxSize) {
  const std::set<std::string> names = SvgNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    std::string error;
    const std::optional<SvgRaster> raster = RasterizeSvg(kSprites / (name + ".svg"), 1.0f, &error);
    ASSERT_TRUE(raster.has_value()) << name << ": " << error;
    EXPECT_EQ(raster->image.width, static_cast<int>(raster->viewBoxSize.x)) << name;
    EXPECT_EQ(raster->image.height, static_cast<int>(raster->viewBoxSize.y)) << name;
    EXPECT_GT(AlphaCoverage(raster->image), 0.03) << name << " is nearly empty";
  }
}

TEST(SpriteArt, TheReadmeListsExactlyTheSpritesThatExist) {
  std::ifstream readme(kSprites / "README.md");
  ASSERT_TRUE(readme) << "assets/sprites/README.md is missing";
  std::set<std::string> listed;
  std::string line;
  while (std::getline(readme, line)) {
    if (line.rfind("| `", 0) != 0) continue;
    // "| `a`, `b` (w x h) | ..." : every back-quoted name in the first column.
    const std::string first = line.substr(1, line.find('|', 1) - 1);
    // The body moves open on to the closing quote, so the next search starts behind it. Otherwise
    // the ", " between `a` and `b` would be taken for a name.
    for (size_t open = first.find('`'); open != std::string::npos; open = first.find('`', open + 1)) {
      const size_t close = first.find('`', open + 1);
      listed.insert(first.substr(open + 1, close - open - 1));
      open = close;
    }
  }
  EXPECT_EQ(listed, SvgNames());
}

TEST(SvgRasterizer, PremultipliedPixelsComeBackStraight) {
  struct Case {
    uint32_t argb;  // premultiplied, as cairo stores it
    uint8_t rgba[4];
  };
  // Going back to straight colour is channel * 255 / alpha. For the brown, alpha is 64 and red 32,
  // so 32 * 255 / 64 = 127.5, which may land on 127 or 128; hence the tolerance of 1. Zero alpha
  // has nothing to divide by and must give zeros.
  const Case cases[] = {
      {0xFFFF0000u, {255, 0, 0, 255}},   // opaque red
      {0x80800000u, {255, 0, 0, 128}},   // half-transparent red
      {0x40201008u, {128, 64, 32, 64}},  // a quarter-opaque brown
      {0x00000000u, {0, 0, 0, 0}},       // nothing at all
  };
  for (const Case& c : cases) {
    RgbaImage out;
    UnpremultiplyArgb32(&c.argb, 1, 1, 1, out);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(out.pixels[static_cast<size_t>(k)], c.rgba[k], 1) << std::hex << c.argb << " channel " << k;
  }
}

// Smooth scaling mixes neighbouring texels, so the colour hidden under transparent pixels would
// tint a sprite's edge. With a depth of 2 the colour of x = 0 reaches x = 1 and 2 but not 3, and
// alpha must stay 0 or the sprite would grow.
TEST(SvgRasterizer, TransparentEdgesTakeTheColourOfTheirNeighbours) {
  RgbaImage image(4, 1);
  uint8_t* solid = image.At(0, 0);
  solid[0] = 200, solid[1] = 100, solid[2] = 50, solid[3] = 255;
  BleedEdgeColour(image, 2);
  for (int x = 1; x <= 2; ++x) {
    EXPECT_EQ(image.At(x, 0)[0], 200) << x;
    EXPECT_EQ(image.At(x, 0)[3], 0) << "stays transparent at " << x;
  }
  EXPECT_EQ(image.At(3, 0)[0], 0) << "beyond the bleed depth";
}

class BrokenArt : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("qm_broken_art_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // before a test reads it.
    std::ofstream(folder / "torn.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect";
    std::ofstream(folder / "sizeless.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    // The listener captures this fixture, so TearDown has to put the previous one back before the
    // fixture is gone.
    previous = Log::SetListener([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    Log::SetListener(previous);
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  std::vector<std::string> errors;
  Log::Listener previous;
};

// The direct RasterizeSvg calls hand back their error text and log no error, so both logged lines
// come from the atlas. It is asked three times for each name but logs it once, so it has to
// remember failures as well as sprites.
TEST_F(BrokenArt, IsReportedOnceByFileNameAndDrawsNothing) {
  for (const char* name : {"torn", "sizeless"}) {
    std::string error;
    EXPECT_FALSE(RasterizeSvg(folder / (std::string(name) + ".svg"), 1.0f, &error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
  SpriteAtlas atlas(nullptr, folder);  // fails before any texture is needed
  for (int attempt = 0; attempt < 3; ++attempt) {
    EXPECT_EQ(atlas.Get("torn"), nullptr);
    EXPECT_EQ(atlas.Get("missing"), nullptr);
  }
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("torn.svg"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("missing.svg"), std::string::npos) << errors[1];
  EXPECT_NE(errors[1].find("no such file"), std::string::npos) << errors[1];
}

using SpriteAtlasPages = HeadlessDrawing;

TEST_P(SpriteAtlasPages, AllTheArtLoadsIntoAFewSharedPages) {
  const size_t count = SvgNames().size();
  EXPECT_EQ(atlas->LoadAll(), static_cast<int>(count));
  // However much art there is, small sprites are packed together: no more pages than their
  // area needs (shelves of mixed heights may leave half a page empty), plus one for each sprite
  // too large to share.
  const int side = 2048;
  double smallArea = 0.0;
  int large = 0;
  for (const std::string& name : SvgNames()) {
    const Sprite* sprite = atlas->Get(name);
    ASSERT_NE(sprite, nullptr) << name;
    if (sprite->pixelWidth > side / 2 || sprite->pixelHeight > side / 2)
      ++large;
    else
      smallArea += (sprite->pixelWidth + 4.0) * (sprite->pixelHeight + 4.0);
  }
  // With 3,000,000 pixels of small sprites, twice that over 2048 * 2048 is 1.43, rounded up to 2;
  // one spare page makes 3, plus the large ones. The 4 added to each side above is a border of 2
  // pixels all round.
  EXPECT_LE(atlas->pageCount(), large + static_cast<int>(std::ceil(smallArea * 2.0 / (side * side))) + 1);
  const Sprite* full = atlas->Get("heart_full");
  const Sprite* empty = atlas->Get("heart_empty");
  EXPECT_EQ(full->region.texture, empty->region.texture) << "small sprites share a page";
  EXPECT_NE(full->region.uvMin, empty->region.uvMin);
  const Sprite* paper = atlas->Get("paper_background");
  ASSERT_NE(paper, nullptr);
  EXPECT_EQ(paper->pixelWidth, 1080);
  EXPECT_EQ(paper->pixelHeight, 1920);
  // At 1920 high the paper is over half a page side, so its page is just its own size plus the
  // border, 1084 x 1924, and its pixels start at (2, 2).
  EXPECT_EQ(paper->region.uvMin, Vec2(2.0f / 1084.0f, 2.0f / 1924.0f)) << "a large sprite gets a page of its own";
}

QM_FOR_EACH_RENDERER(SpriteAtlasPages);

}  // namespace
}  // namespace qm::testing

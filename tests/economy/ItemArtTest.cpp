// Every cosmetic item has its own drawing, and every drawing is one of an item.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "economy/items/ItemCatalogue.h"
#include "platform/draw/SvgRasterizer.h"

namespace qm {
namespace {

// Checks the item catalogue and the sprite folder against each other: the first loop goes from
// items to their drawings and collects the sprite names, the second goes from the files back to
// that set.
const std::filesystem::path kSprites = std::filesystem::path(QM_SOURCE_ASSETS) / "sprites";

TEST(ItemArt, EveryItemDrawsItsOwnVisiblePicture) {
  std::set<std::string> used;
  for (const CharacterItems& head : ItemCatalogue::Game().characterItems()) {
    for (const ItemClass& item : head.itemList) {
      SCOPED_TRACE(item.itemName);
      EXPECT_TRUE(used.insert(item.visualSprite).second) << item.visualSprite << " is drawn for two items";
      std::string error;
      const auto raster = RasterizeSvg(kSprites / (item.visualSprite + ".svg"), 0.25f, &error);
      ASSERT_TRUE(raster.has_value()) << item.visualSprite << ": " << error;
      size_t covered = 0;
      // A pixel is four bytes with alpha last, so the walk starts at index 3 and counts pixels
      // more than half opaque.
      for (size_t i = 3; i < raster->image.pixels.size(); i += 4) covered += raster->image.pixels[i] > 128;
      // The bar is a fiftieth of the pixels: 40000 bytes are 10000 pixels, so more than 200 must
      // be covered.
      EXPECT_GT(covered, raster->image.pixels.size() / 4 / 50) << item.visualSprite << " is nearly empty";
    }
  }
  EXPECT_EQ(used.size(), 88u);
  for (const auto& entry : std::filesystem::directory_iterator(kSprites / "items"))
    if (entry.path().extension() == ".svg") {
      EXPECT_TRUE(used.count("items/" + entry.path().stem().string())) << entry.path() << " belongs to no item";
    }
}

}  // namespace
}  // namespace qm

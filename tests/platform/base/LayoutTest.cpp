/*
 * Writes small JSON layouts into a scratch folder, reads them back through Layout and checks both
 * the values and the recorded misses. The misses sit behind static calls and are not tied to one
 * node, so the fixture clears them before each test. The table of bad layouts expects a mistake to
 * read as zero and to leave a miss that names the file and the place.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/Layout.h"
#include "support/TempFolder.h"

namespace qm {
namespace {

class LayoutFixture : public ::testing::Test {
 protected:
  void SetUp() override { Layout::ClearMisses(); }
  // The unnamed stream is closed at the end of its statement, so the text is in the file before
  // Read opens it. A second call in one test would overwrite the first layout.
  LayoutNode Write(const std::string& text) {
    const auto file = folder.path() / "screen.json";
    std::ofstream(file) << text;
    return Layout::Read(file);
  }
  // One miss a line, so checks can search the whole list and print it on failure; no misses give
  // an empty string.
  std::string Misses() const {
    std::string all;
    for (const std::string& miss : Layout::Misses()) all += miss + "\n";
    return all;
  }
  testing::TempFolder folder{"qm-layout"};
};

TEST_F(LayoutFixture, NestedPiecesGiveTheFloatsTheSceneWouldHaveWritten) {
  const LayoutNode root = Write(R"({"Sky": {"at": [3.5, -0.45, 16], "scale": 0.01},
    "Panel": {"at": [0, 40], "size": [900, 1200], "Title": {"at": [0, 520], "size": [700, 110], "fontSize": 72}}})");
  // Exact comparison: the numbers must come out as the same floats the literals give, with no
  // tolerance.
  EXPECT_EQ(root["Sky"].Vec3Of("at"), Vec3(3.5f, -0.45f, 16.0f));
  EXPECT_EQ(root["Sky"].Number("scale"), 0.01f);
  const LayoutNode title = root["Panel"]["Title"];
  EXPECT_EQ(title.at(), Vec2(0.0f, 520.0f));
  EXPECT_EQ(title.size(), Vec2(700.0f, 110.0f));
  EXPECT_EQ(title.Int("fontSize"), 72);
  EXPECT_EQ(title.path(), "Panel/Title");
  EXPECT_TRUE(root["Panel"].Has("size"));
  EXPECT_FALSE(root["Panel"].Has("scale"));
  // Asking Has for the absent scale just above must not count as a miss.
  EXPECT_EQ(Misses(), "");
}

struct BadLayout {
  const char* name;
  const char* text;
  const char* miss;  // what the one miss must say
};

class LayoutMiss : public LayoutFixture, public ::testing::WithParamInterface<BadLayout> {};

// Every mistake reads as zero, so the screen still builds, and is counted once with its path.
TEST_P(LayoutMiss, ReadsAsZeroAndNamesTheFileAndThePiece) {
  const LayoutNode root = Write(GetParam().text);
  const LayoutNode title = root["Panel"]["Title"];
  // A list that is partly good still reads as zero as a whole: [1, "2"] gives (0, 0), not (1, 0).
  EXPECT_EQ(title.at(), Vec2(0.0f));
  const int fontSize = title.Int("fontSize");
  // The cases about other mistakes may carry a valid fontSize of 3, so zero is only asked for
  // where the miss is about fontSize. There 7.5 must give 0, not 7.
  if (std::string(GetParam().miss).find("fontSize") != std::string::npos) {
    EXPECT_EQ(fontSize, 0);
  }
  // Must be an ASSERT, since front() on an empty list is undefined.
  ASSERT_FALSE(Layout::Misses().empty());
  EXPECT_NE(Layout::Misses().front().find("screen.json: "), std::string::npos) << Misses();
  EXPECT_NE(Misses().find(GetParam().miss), std::string::npos) << Misses();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutMiss,
    ::testing::Values(BadLayout{"NoPiece", R"({"Panel": {}})", "Panel/Title: missing (a piece)"},
                      BadLayout{"NoValue", R"({"Panel": {"Title": {"fontSize": 3}}})", "Panel/Title/at: missing"},
                      BadLayout{"ShortList", R"({"Panel": {"Title": {"at": [1], "fontSize": 3}}})",
                                "Panel/Title/at: is not a list of 2 numbers"},
                      BadLayout{"TextForNumber", R"({"Panel": {"Title": {"at": [1, "2"], "fontSize": 3}}})",
                                "Panel/Title/at: is not a list of 2 numbers"},
                      BadLayout{"FractionForInt", R"({"Panel": {"Title": {"at": [0, 0], "fontSize": 7.5}}})",
                                "Panel/Title/fontSize: is not a whole number"},
                      BadLayout{"PieceIsNumber", R"({"Panel": {"Title": 4}})", "Panel/Title: is not a piece"},
                      BadLayout{"NotJson", "{\"Panel\": ", "is not a JSON object"},
                      BadLayout{"NotAnObject", "[1, 2]", "is not a JSON object"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutFixture, AMissingFileIsOneMissAndItsPiecesAddNoMore) {
  const LayoutNode root = Layout::Read(folder.path() / "absent.json");
  EXPECT_EQ(root["Panel"]["Title"].size(), Vec2(0.0f));
  // Three lookups follow the failed read, Panel, Title and size, yet only the file itself is
  // counted.
  ASSERT_EQ(Layout::Misses().size(), 1u) << Misses();
  EXPECT_NE(Misses().find("absent.json: cannot be read"), std::string::npos) << Misses();
}

}  // namespace
}  // namespace qm

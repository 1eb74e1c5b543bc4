#include <gtest/gtest.h>

#include <fstream>

#include "layers/LayerRules.h"
#include "support/TempFolder.h"

namespace qm::layers {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(QM_SOURCE_ASSETS).parent_path();

TEST(LayeringTest, EveryIncludeAndLinkOfTheGamePointsDown) {
  const std::vector<Violation> violations = Check(kSourceRoot, GameRules());
  EXPECT_TRUE(violations.empty()) << Describe(violations);
}

// A small tree that is clean until one case adds its file.
class LayeringFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Write("src/platform/base/Log.h", "#pragma once\n");
    Write("src/platform/ui/Canvas.h", "#include \"platform/base/Log.h\"\n#include \"platform/camera/Camera.h\"\n");
    Write("src/platform/camera/Camera.h", "#include \"platform/base/Log.h\"\n");
    Write("src/round/GameManager.h", "#include \"core/PrefsNames.h\"\n#include <vector>\n");
    Write("src/enemies/Soldier.cpp", "#include \"round/GameManager.h\"\n");
    Write("src/round/CMakeLists.txt", "target_link_libraries(qm_round PUBLIC qm_levels\n  qm_economy)\n");
    Write("apps/CMakeLists.txt", "target_link_libraries(quillmere-levels PRIVATE qm_levels CLI11::CLI11)\n");
  }
  void Write(const std::string& name, const std::string& text) {
    fs::create_directories((folder.path() / name).parent_path());
    std::ofstream(folder.path() / name) << text;
  }
  testing::TempFolder folder{"qm-layers"};
};

TEST_F(LayeringFixture, ACleanTreeHasNothingToReport) {
  EXPECT_EQ(Describe(Check(folder.path(), GameRules())), "");
}

struct BadDependency {
  const char* file;
  const char* text;
  const char* where;  // the place the report must name
  const char* what;
};

class LayeringBadDependency : public LayeringFixture, public ::testing::WithParamInterface<BadDependency> {};

TEST_P(LayeringBadDependency, IsReportedWithItsFileAndInclude) {
  Write(GetParam().file, GetParam().text);
  const std::vector<Violation> violations = Check(folder.path(), GameRules());
  ASSERT_FALSE(violations.empty());
  // A cycle is reported where it closes, naming every include on its way round.
  const std::string report = Describe(violations);
  EXPECT_NE(report.find(GetParam().where), std::string::npos) << report;
  EXPECT_NE(report.find(GetParam().what), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayeringBadDependency,
    ::testing::Values(
        BadDependency{"src/round/Star.cpp", "#include <map>\n#include \"enemies/Soldier.h\"\n", "src/round/Star.cpp:2",
                      "enemies/Soldier.h"},
        BadDependency{"src/platform/base/Math.cpp", "#include \"core/DataStorage.h\"\n", "src/platform/base/Math.cpp:1",
                      "core/DataStorage.h"},
        BadDependency{"src/economy/Wallet.cpp", "#include \"services/ReviewManager.h\"\n",
                      "src/economy/Wallet.cpp:1", "services/ReviewManager.h"},
        BadDependency{"src/platform/base/Random.cpp", "#include \"platform/ui/Canvas.h\"\n",
                      "src/platform/base/Random.cpp:1", "platform/ui/Canvas.h"},
        BadDependency{"src/levels/CMakeLists.txt", "target_link_libraries(qm_levels PUBLIC qm_core)\n"
                                                   "# the menus are linked for the popup\n"
                                                   "target_link_libraries(qm_levels PUBLIC qm_menus)\n",
                      "src/levels/CMakeLists.txt", "qm_levels -> qm_menus"},
        BadDependency{"apps/CMakeLists.txt", "target_link_libraries(quillmere-levels PRIVATE qm_levels qm_round)\n",
                      "apps/CMakeLists.txt", "quillmere-levels -> qm_round"}));

}  // namespace
}  // namespace qm::layers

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
    Write("src/round/GameManager.h",
          "#include \"core/PrefsNames.h\"\n#include <vector>\n#include <SDL.h>\n#include <box2d/box2d.h>\n");
    // The hud's own enemies/ folder is found beside it before src/enemies/.
    Write("src/round/hud/Hearts.h", "#include \"../GameManager.h\"\n#include \"enemies/Icons.h\"\n");
    Write("src/round/hud/enemies/Icons.h", "#pragma once\n");
    Write("src/round/README.md", "The round's tunables.\n");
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
                      "apps/CMakeLists.txt", "quillmere-levels -> qm_round"},
        // Relative includes are found the way the compiler finds them.
        BadDependency{"src/round/Chase.cpp", "#include \"../enemies/Soldier.h\"\n", "src/round/Chase.cpp:1",
                      "../enemies/Soldier.h"},
        BadDependency{"src/platform/base/Random.cpp", "#include \"../ui/Canvas.h\"\n", "src/platform/base/Random.cpp:1",
                      "../ui/Canvas.h"},
        BadDependency{"apps/quillmere/Cheat.cpp", "#include \"../../src/round/GameManager.h\"\n",
                      "apps/quillmere/Cheat.cpp:1", "../../src/round/GameManager.h"},
        // src/ is on the include path, so angle brackets reach the game's folders too.
        BadDependency{"src/round/Star.cpp", "#include <vector>\n#include <enemies/Soldier.h>\n", "src/round/Star.cpp:2",
                      "enemies/Soldier.h"},
        // Every folder of src/ is ranked, and nothing sits beside them.
        BadDependency{"src/cutscenes/Intro.cpp", "#include \"round/GameManager.h\"\n", "src/cutscenes", "cutscenes"},
        BadDependency{"src/Version.h", "#pragma once\n", "src/Version.h", "Version.h"},
        // Every kind of C and C++ file is read; any other kind is reported.
        BadDependency{"src/round/Tuning.hpp", "#include \"enemies/Soldier.h\"\n", "src/round/Tuning.hpp:1",
                      "enemies/Soldier.h"},
        BadDependency{"src/platform/base/Math.inl", "#include \"core/DataStorage.h\"\n", "src/platform/base/Math.inl:1",
                      "core/DataStorage.h"},
        BadDependency{"src/round/Waves.json", "{}\n", "src/round/Waves.json", "Waves.json"},
        // However the include is spelled, the preprocessor reads it.
        BadDependency{"src/round/Star.cpp", "\xEF\xBB\xBF%:include \"enemies/Soldier.h\"\n", "src/round/Star.cpp:1",
                      "enemies/Soldier.h"},
        BadDependency{"src/round/Star.cpp", "/* the loot\n */ # /* drops */ inc\\\nlude \"enemies/Soldier.h\"\n",
                      "src/round/Star.cpp:2", "enemies/Soldier.h"},
        BadDependency{"src/round/Star.cpp", "#define SOLDIER \"enemies/Soldier.h\"\n#include SOLDIER\n",
                      "src/round/Star.cpp:2", "SOLDIER"},
        BadDependency{"src/round/Star.cpp", "#include \"/tmp/enemies/Soldier.h\"\n", "src/round/Star.cpp:1",
                      "/tmp/enemies/Soldier.h"},
        // Every CMake file counts, in any folder and in any case; a target ranks by the folder adding it.
        BadDependency{"src/menus/spinner/CMakeLists.txt",
                      "add_library(qm_menus_spinner STATIC Wheel.cpp)\n"
                      "target_link_libraries(qm_menus_spinner PUBLIC qm_scenes)\n",
                      "src/menus/spinner/CMakeLists.txt", "qm_menus_spinner -> qm_scenes"},
        BadDependency{"src/levels/CMakeLists.txt", "TARGET_LINK_LIBRARIES(qm_levels PUBLIC qm_round)\n",
                      "src/levels/CMakeLists.txt", "qm_levels -> qm_round"},
        BadDependency{"src/levels/Links.cmake", "target_link_libraries(qm_levels PUBLIC qm_round)\n",
                      "src/levels/Links.cmake", "qm_levels -> qm_round"}));

// A linked folder would let round hold the enemies' files under its own name.
TEST_F(LayeringFixture, ALinkIsReported) {
  fs::create_directory_symlink(folder.path() / "src/enemies", folder.path() / "src/round/troops");
  const std::string report = Describe(Check(folder.path(), GameRules()));
  EXPECT_NE(report.find("src/round/troops"), std::string::npos) << report;
}

}  // namespace
}  // namespace qm::layers

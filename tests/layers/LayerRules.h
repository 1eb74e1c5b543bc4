// LayerRules: reads every include of the game's sources (quoted or in angle brackets, found the
// way the compiler finds it) and the link lines of every CMake file below src/ and apps/, and
// reports each dependency that points up the game's layers or round in a circle between the
// engine layer's folders, each folder of src/ without a rank and each file the layers cannot
// read. The layering test runs it over the real tree.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qm::layers {

// One dependency that breaks the layering: where it was written and what it names.
struct Violation {
  std::string where;  // "src/round/Foo.cpp:12", "src/round/CMakeLists.txt" or "src/cutscenes"
  std::string what;   // the include as written, the linked library or the file's name
  std::string why;
};

struct Rules {
  // Rank of each top-level folder below src/ (and "apps"); a folder may use lower ranks only.
  // Folders of equal rank must not use each other. Every folder of src/ needs one.
  std::map<std::string, int> rank;
  // Engine-layer edges kept on purpose, "from -> to" between platform subfolders.
  std::set<std::string> allowedPlatformEdges;
  // The libraries a CMake target may link, when it is held to a fixed list.
  std::map<std::string, std::set<std::string>> fixedLinks;
};

Rules GameRules();

// Checks the tree below `root` (holding src/ and apps/).
std::vector<Violation> Check(const std::filesystem::path& root, const Rules& rules);

std::string Describe(const std::vector<Violation>& violations);

}  // namespace qm::layers

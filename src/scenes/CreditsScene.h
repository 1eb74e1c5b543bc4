// The credits scene "Credits": the credit lines of assets/credits/credits.txt on a tall
// sheet of paper that scrolls by itself and under the finger; Escape or the back button
// returns to the main menu.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Scene;

inline constexpr std::string_view kCreditsSceneName = "Credits";

struct CreditLine {
  std::string text;
  bool heading = false;
};
struct CreditsFile {
  std::vector<CreditLine> lines;
  std::string website;
};
// A missing file is reported and gives an empty list.
CreditsFile ReadCredits(const std::filesystem::path& file);
std::filesystem::path DefaultCreditsFile();

void BuildCreditsScene(Scene& scene);

}  // namespace qm

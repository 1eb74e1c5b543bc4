#include "layers/LayerRules.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace qm::layers {
namespace fs = std::filesystem;

namespace {

struct Include {
  std::string file;
  int line = 0;
  std::string target;
};

std::string Relative(const fs::path& root, const fs::path& file) { return fs::relative(file, root).generic_string(); }

// "src/round/X.cpp" -> "round"; "apps/quillmere/main.cpp" -> "apps"; "platform/ui/Y.h" -> "platform".
std::string FolderOf(const std::string& path) {
  std::string rest = path.rfind("src/", 0) == 0 ? path.substr(4) : path;
  return rest.substr(0, rest.find('/'));
}

// "src/platform/ui/X.h" or "platform/ui/X.h" -> "ui"; a file at platform's top -> "".
std::string PlatformFolderOf(const std::string& path) {
  std::string rest = path.rfind("src/", 0) == 0 ? path.substr(4) : path;
  if (rest.rfind("platform/", 0) != 0) return "";
  rest = rest.substr(9);
  const auto slash = rest.find('/');
  return slash == std::string::npos ? "" : rest.substr(0, slash);
}

std::vector<Include> ReadIncludes(const fs::path& root) {
  static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> found;
  for (const char* top : {"src", "apps"}) {
    if (!fs::exists(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      std::ifstream in(entry.path());
      std::string text;
      for (int line = 1; std::getline(in, text); ++line) {
        std::smatch match;
        if (std::regex_search(text, match, quoted)) found.push_back({Relative(root, entry.path()), line, match[1]});
      }
    }
  }
  return found;
}

void CheckLayerOrder(const std::vector<Include>& includes, const Rules& rules, std::vector<Violation>& out) {
  for (const Include& include : includes) {
    const std::string from = FolderOf(include.file);
    const std::string to = FolderOf(include.target);
    if (from == to || !rules.rank.count(from) || !rules.rank.count(to)) continue;
    const int fromRank = rules.rank.at(from);
    const int toRank = rules.rank.at(to);
    if (toRank < fromRank) continue;
    out.push_back({include.file + ":" + std::to_string(include.line), include.target,
                   toRank == fromRank ? from + " and " + to + " sit side by side and must not use each other"
                                      : from + " lies below " + to + " and must not include it"});
  }
}

// Cycles between the engine layer's folders, found by a depth-first walk of folder edges.
void CheckPlatformCycles(const std::vector<Include>& includes, const Rules& rules, std::vector<Violation>& out) {
  std::map<std::string, std::map<std::string, const Include*>> edges;
  for (const Include& include : includes) {
    const std::string from = PlatformFolderOf(include.file);
    const std::string to = PlatformFolderOf(include.target);
    if (from.empty() || to.empty() || from == to) continue;
    if (rules.allowedPlatformEdges.count(from + " -> " + to)) continue;
    edges[from].emplace(to, &include);
  }
  std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
  std::vector<std::string> path;
  auto at = [&](const std::string& from, const std::string& to) {
    const Include* include = edges[from][to];
    return include->file + ":" + std::to_string(include->line) + " includes " + include->target;
  };
  std::function<void(const std::string&)> visit = [&](const std::string& folder) {
    state[folder] = 1;
    path.push_back(folder);
    for (const auto& [next, include] : edges[folder]) {
      if (state[next] == 1) {
        // Name every edge of the ring: any one of them may be the include that should not be there.
        std::string ring;
        for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
          ring += "; " + at(*it, std::next(it) == path.end() ? next : *std::next(it));
        out.push_back({include->file + ":" + std::to_string(include->line), include->target,
                       "the engine layer's folders form a cycle" + ring});
      } else if (state[next] == 0) {
        visit(next);
      }
    }
    path.pop_back();
    state[folder] = 2;
  };
  for (const auto& [folder, targets] : edges)
    if (state[folder] == 0) visit(folder);
}

// target_link_libraries(<target> ...) calls, possibly over several lines.
std::vector<std::pair<std::string, std::vector<std::string>>> ReadLinks(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = std::regex_replace(buffer.str(), std::regex("#[^\n]*"), "");
  static const std::regex call(R"(target_link_libraries\s*\(([^)]*)\))");
  std::vector<std::pair<std::string, std::vector<std::string>>> links;
  for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
    std::istringstream words((*it)[1].str());
    std::string target, word;
    words >> target;
    std::vector<std::string> libraries;
    while (words >> word)
      if (word != "PUBLIC" && word != "PRIVATE" && word != "INTERFACE") libraries.push_back(word);
    links.emplace_back(target, libraries);
  }
  return links;
}

void CheckLinks(const fs::path& root, const Rules& rules, std::vector<Violation>& out) {
  std::vector<fs::path> files;
  if (fs::exists(root / "src"))
    for (const auto& entry : fs::directory_iterator(root / "src"))
      if (fs::exists(entry.path() / "CMakeLists.txt")) files.push_back(entry.path() / "CMakeLists.txt");
  if (fs::exists(root / "apps/CMakeLists.txt")) files.push_back(root / "apps/CMakeLists.txt");
  for (const fs::path& file : files) {
    const std::string where = Relative(root, file);
    for (const auto& [target, libraries] : ReadLinks(file)) {
      for (const std::string& library : libraries) {
        if (auto fixed = rules.fixedLinks.find(target); fixed != rules.fixedLinks.end()) {
          if (library.rfind("qm_", 0) == 0 && !fixed->second.count(library))
            out.push_back({where, target + " -> " + library, target + " may link only what its fixed list names"});
          continue;
        }
        if (target.rfind("qm_", 0) != 0 || library.rfind("qm_", 0) != 0) continue;
        const std::string from = target.substr(3), to = library.substr(3);
        if (!rules.rank.count(from) || !rules.rank.count(to) || from == to) continue;
        if (rules.rank.at(to) >= rules.rank.at(from))
          out.push_back({where, target + " -> " + library, from + " must link only what lies below it"});
      }
    }
  }
}

}  // namespace

Rules GameRules() {
  Rules rules;
  rules.rank = {{"platform", 0}, {"core", 1},  {"levels", 2},    {"economy", 3}, {"services", 3}, {"startup", 4},
                {"round", 5},    {"enemies", 6}, {"menus", 7},    {"autopilot", 7}, {"scenes", 8}, {"apps", 9}};
  // A camera makes the world pressable as it is switched on, so the pointer system exists in every
  // scene seen through one; ui needs cameras for its world canvases and its rays.
  rules.allowedPlatformEdges = {"camera -> ui"};
  rules.fixedLinks = {{"quillmere-levels", {"qm_levels", "qm_core", "qm_platform"}}};
  return rules;
}

std::vector<Violation> Check(const fs::path& root, const Rules& rules) {
  std::vector<Violation> violations;
  const std::vector<Include> includes = ReadIncludes(root);
  CheckLayerOrder(includes, rules, violations);
  CheckPlatformCycles(includes, rules, violations);
  CheckLinks(root, rules, violations);
  return violations;
}

std::string Describe(const std::vector<Violation>& violations) {
  std::string text;
  for (const Violation& v : violations) text += v.where + ": " + v.what + " (" + v.why + ")\n";
  return text;
}

}  // namespace qm::layers

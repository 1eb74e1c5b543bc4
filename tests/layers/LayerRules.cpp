#include "layers/LayerRules.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <utility>

namespace qm::layers {
namespace fs = std::filesystem;

namespace {

// Every kind of file the compiler takes for C or C++; each is read for its includes.
const std::set<std::string> kSourceKinds = {".h",   ".hh", ".hpp", ".hxx", ".inl", ".ipp",
                                            ".tpp", ".c",  ".cc",  ".cpp", ".cxx"};

struct Include {
  std::string file;  // "src/round/X.cpp"
  int line = 0;
  std::string target;  // as written: "../enemies/B.h"
  std::string lands;   // where the compiler finds it, from the root: "src/enemies/B.h"
};

// A target_link_libraries call and the file it was written in.
struct Link {
  std::string file;
  std::string target;
  std::vector<std::string> libraries;
};

std::string Relative(const fs::path& root, const fs::path& file) {
  return file.lexically_relative(root).generic_string();
}

std::string Where(const std::string& file, int line) { return file + ":" + std::to_string(line); }

// "src/round/X.cpp" -> "src"; "../x.h" -> "..".
std::string TopOf(const std::string& path) { return path.substr(0, path.find('/')); }

// "src/round/X.cpp" -> "round"; "apps/quillmere/main.cpp" -> "apps"; "src/X.h", in no folder, -> "".
std::string FolderOf(const std::string& path) {
  if (path.rfind("apps/", 0) == 0) return "apps";
  if (path.rfind("src/", 0) != 0) return "";
  const std::string rest = path.substr(4);
  const auto slash = rest.find('/');
  return slash == std::string::npos ? "" : rest.substr(0, slash);
}

// "src/platform/ui/X.h" -> "ui"; a file at platform's top -> "".
std::string PlatformFolderOf(const std::string& path) {
  static const std::string platform = "src/platform/";
  if (path.rfind(platform, 0) != 0) return "";
  const std::string rest = path.substr(platform.size());
  const auto slash = rest.find('/');
  return slash == std::string::npos ? "" : rest.substr(0, slash);
}

bool Climbs(const std::string& target) {
  const fs::path name(target);
  return std::any_of(name.begin(), name.end(), [](const fs::path& part) { return part == ".."; });
}

// A source file's lines as the preprocessor sees them: the byte-order mark dropped and a line
// ending in a backslash joined to the next, each numbered by its first line.
std::vector<std::pair<int, std::string>> LogicalLines(const fs::path& file) {
  auto next = [](std::istream& in, std::string& text) {
    if (!std::getline(in, text)) return false;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return true;
  };
  std::ifstream in(file);
  std::vector<std::pair<int, std::string>> lines;
  std::string text, more;
  for (int number = 1; next(in, text); ++number) {
    if (number == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    const int first = number;
    while (!text.empty() && text.back() == '\\' && next(in, more)) {
      text.pop_back();
      text += more;
      ++number;
    }
    lines.emplace_back(first, text);
  }
  return lines;
}

// A comment reads as a space, so "/* */ # /* */ include" is still an include; a line that closes
// a comment opened above starts after it.
std::string WithoutComments(std::string line) {
  const auto close = line.find("*/");
  if (close != std::string::npos && close < line.find("/*")) line.erase(0, close + 2);
  for (auto open = line.find("/*"); open != std::string::npos; open = line.find("/*", open)) {
    const auto end = line.find("*/", open + 2);
    if (end == std::string::npos) {
      line.erase(open);
      break;
    }
    line.replace(open, end + 2 - open, " ");
  }
  return line;
}

// The header an include names, with its opening mark ('"' or '<'); nothing when it is a macro
// or names nothing.
std::optional<std::pair<char, std::string>> HeaderName(const std::string& operand) {
  if (operand.empty() || (operand[0] != '"' && operand[0] != '<')) return std::nullopt;
  const auto end = operand.find(operand[0] == '"' ? '"' : '>', 1);
  if (end == std::string::npos || end == 1) return std::nullopt;
  return std::make_pair(operand[0], operand.substr(1, end - 1));
}

// Where the compiler finds an include, from the root: a quoted one beside its file first, then
// apps/ for the executables, then src/. One found nowhere on disk is still the game's own when it
// is spelled from its file's folder, climbs, or starts with a folder of src/; else it is a system
// header and "" is returned.
std::string Lands(const fs::path& root, const Rules& rules, const std::string& file, char mark,
                  const std::string& target) {
  const fs::path name(target);
  std::vector<std::string> candidates;
  if (mark == '"') candidates.push_back((fs::path(file).parent_path() / name).lexically_normal().generic_string());
  if (TopOf(file) == "apps") candidates.push_back((fs::path("apps") / name).lexically_normal().generic_string());
  candidates.push_back((fs::path("src") / name).lexically_normal().generic_string());
  for (const std::string& candidate : candidates)
    if (fs::is_regular_file(root / candidate)) return candidate;
  if (mark == '"' && (*name.begin() == "." || *name.begin() == "..")) return candidates.front();
  const std::string folder = FolderOf(candidates.back());
  const bool ours = !folder.empty() && (rules.rank.count(folder) || fs::is_directory(root / "src" / folder));
  return ours || Climbs(target) ? candidates.back() : "";
}

void ReadIncludes(const fs::path& root, const Rules& rules, const std::string& file, std::vector<Include>& found,
                  std::vector<Violation>& out) {
  static const std::regex directive(R"(^\s*(?:#|%:)\s*(?:include_next|include|import)\b\s*(.*)$)");
  for (const auto& [line, raw] : LogicalLines(root / file)) {
    if (raw.find("include") == std::string::npos && raw.find("import") == std::string::npos) continue;
    const std::string text = WithoutComments(raw);
    std::smatch match;
    if (!std::regex_search(text, match, directive)) continue;
    const auto header = HeaderName(match[1]);
    if (!header) {
      out.push_back({Where(file, line), match[1],
                     "an include whose header the layers cannot read; name it in quotes or angle brackets"});
    } else if (fs::path(header->second).is_absolute()) {
      out.push_back(
          {Where(file, line), header->second, "an include by absolute path; name it from src/ or its own folder"});
    } else if (std::string lands = Lands(root, rules, file, header->first, header->second); !lands.empty()) {
      found.push_back({file, line, header->second, lands});
    }
  }
}

bool IsCMake(const fs::path& file) { return file.filename() == "CMakeLists.txt" || file.extension() == ".cmake"; }

// Reads every file below src/ and apps/: the sources for their includes, the CMake files kept for
// their links, notes let be, anything else reported, and so is a link, which would let a folder
// hold another folder's files.
void ReadTree(const fs::path& root, const Rules& rules, std::vector<Include>& includes, std::vector<fs::path>& cmake,
              std::vector<Violation>& out) {
  for (const char* top : {"src", "apps"}) {
    if (!fs::is_directory(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const fs::path& path = entry.path();
      const std::string file = Relative(root, path);
      if (entry.is_symlink())
        out.push_back({file, path.filename().string(), "a link; each file lives in the folder that ranks it"});
      else if (entry.is_directory())
        continue;
      else if (IsCMake(path))
        cmake.push_back(path);
      else if (entry.is_regular_file() && kSourceKinds.count(path.extension().string()))
        ReadIncludes(root, rules, file, includes, out);
      else if (path.extension() != ".md")
        out.push_back({file, path.filename().string(),
                       "is no C or C++ source, CMake file or note, so the layers cannot read it"});
    }
  }
}

// Every folder of src/ has a rank, and no file sits beside them where it would belong to no layer.
void CheckEverythingRanked(const fs::path& root, const Rules& rules, std::vector<Violation>& out) {
  if (!fs::is_directory(root / "src")) return;
  for (const auto& entry : fs::directory_iterator(root / "src")) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory())
      out.push_back(
          {"src/" + name, name, "a file directly in src/ lies in no layer; move it into its subsystem's folder"});
    else if (!rules.rank.count(name))
      out.push_back({"src/" + name, name, "a folder of src/ with no rank; give it one in the layering rules"});
  }
}

void CheckLayerOrder(const std::vector<Include>& includes, const Rules& rules, std::vector<Violation>& out) {
  for (const Include& include : includes) {
    const std::string where = Where(include.file, include.line);
    const std::string from = FolderOf(include.file);
    const std::string to = FolderOf(include.lands);
    if (Climbs(include.target) && TopOf(include.lands) != TopOf(include.file)) {
      out.push_back({where, include.target, "climbs out of " + TopOf(include.file) + "/ to " + include.lands});
      continue;
    }
    if (!rules.rank.count(to)) {
      out.push_back({where, include.target, include.lands + " lies in no ranked folder of src/"});
      continue;
    }
    if (from == to || !rules.rank.count(from)) continue;
    const int fromRank = rules.rank.at(from);
    const int toRank = rules.rank.at(to);
    if (toRank < fromRank) continue;
    const std::string readAs = include.lands == "src/" + include.target ? "" : ", read as " + include.lands;
    out.push_back({where, include.target,
                   (toRank == fromRank ? from + " and " + to + " sit side by side and must not use each other"
                                       : from + " lies below " + to + " and must not include it") +
                       readAs});
  }
}

// Cycles between the engine layer's folders, found by a depth-first walk of folder edges.
void CheckPlatformCycles(const std::vector<Include>& includes, const Rules& rules, std::vector<Violation>& out) {
  std::map<std::string, std::map<std::string, const Include*>> edges;
  for (const Include& include : includes) {
    const std::string from = PlatformFolderOf(include.file);
    const std::string to = PlatformFolderOf(include.lands);
    if (from.empty() || to.empty() || from == to) continue;
    if (rules.allowedPlatformEdges.count(from + " -> " + to)) continue;
    edges[from].emplace(to, &include);
  }
  std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
  std::vector<std::string> path;
  auto at = [&](const std::string& from, const std::string& to) {
    const Include* include = edges[from][to];
    return Where(include->file, include->line) + " includes " + include->target;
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
        out.push_back(
            {Where(include->file, include->line), include->target, "the engine layer's folders form a cycle" + ring});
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

// The targets a CMake file defines (with the folder that holds the file) and its
// target_link_libraries calls, possibly over several lines; CMake's commands ignore case.
void ReadCMake(const fs::path& root, const fs::path& file, std::map<std::string, std::string>& defined,
               std::vector<Link>& links) {
  std::ifstream in(file);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = std::regex_replace(buffer.str(), std::regex("#[^\n]*"), "");
  static const std::regex call(R"(\b(add_library|add_executable|target_link_libraries)\s*\(([^)]*)\))",
                               std::regex::icase);
  const std::string where = Relative(root, file);
  for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
    std::istringstream words((*it)[2].str());
    std::string target, word;
    if (!(words >> target)) continue;
    if (std::tolower(static_cast<unsigned char>((*it)[1].str()[0])) == 'a') {
      defined.emplace(target, FolderOf(where));
      continue;
    }
    Link link{where, target, {}};
    while (words >> word)
      if (word != "PUBLIC" && word != "PRIVATE" && word != "INTERFACE") link.libraries.push_back(word);
    links.push_back(link);
  }
}

void CheckLinks(const fs::path& root, const std::vector<fs::path>& files, const Rules& rules,
                std::vector<Violation>& out) {
  std::map<std::string, std::string> defined;  // target -> the folder whose CMake file adds it
  std::vector<Link> links;
  for (const fs::path& file : files) ReadCMake(root, file, defined, links);
  // A target ranks by the folder that adds it; one added nowhere here by the name qm_<folder>.
  auto folderOf = [&](const std::string& target) -> std::string {
    if (auto it = defined.find(target); it != defined.end()) return it->second;
    return target.rfind("qm_", 0) == 0 && rules.rank.count(target.substr(3)) ? target.substr(3) : "";
  };
  for (const Link& link : links) {
    if (auto fixed = rules.fixedLinks.find(link.target); fixed != rules.fixedLinks.end()) {
      for (const std::string& library : link.libraries)
        if ((defined.count(library) || library.rfind("qm_", 0) == 0) && !fixed->second.count(library))
          out.push_back(
              {link.file, link.target + " -> " + library, link.target + " may link only what its fixed list names"});
      continue;
    }
    std::string from = folderOf(link.target);
    if (from.empty()) from = FolderOf(link.file);
    for (const std::string& library : link.libraries) {
      const std::string to = folderOf(library);
      if (!rules.rank.count(from) || !rules.rank.count(to) || from == to) continue;
      if (rules.rank.at(to) >= rules.rank.at(from))
        out.push_back({link.file, link.target + " -> " + library, from + " must link only what lies below it"});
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
  std::vector<Include> includes;
  std::vector<fs::path> cmake;
  ReadTree(root, rules, includes, cmake, violations);
  CheckEverythingRanked(root, rules, violations);
  CheckLayerOrder(includes, rules, violations);
  CheckPlatformCycles(includes, rules, violations);
  CheckLinks(root, cmake, rules, violations);
  return violations;
}

std::string Describe(const std::vector<Violation>& violations) {
  std::string text;
  for (const Violation& v : violations) text += v.where + ": " + v.what + " (" + v.why + ")\n";
  return text;
}

}  // namespace qm::layers

// ReadmeDefaults: the defaults the assets' READMEs document, read from their tables. A table
// counts when its header has a "key" and a "default" column. Its file is the "file" column
// (a blank cell: the file of the row above; several names: the row holds for each), or, with
// no such column, the file the section's heading names ("## round.json"). A key cell may
// name several keys, whose defaults the default cell then lists in order, comma-separated.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace qm::test {

struct DocumentedDefault {
  std::string where;  // "enemies/README.md:12", for messages
  std::string file;   // the asset file, below assets/: "enemies/aircraft.json"
  std::string key;    // dotted for nested objects: "camera.fieldOfView"
  nlohmann::json value;
};

// The rows of one README's text. `folder` is the README's folder below assets/ ("enemies").
// A row that cannot be read adds a message naming the README and the line to `problems`.
std::vector<DocumentedDefault> ReadDocumentedDefaults(std::string_view text, const std::string& readme,
                                                      const std::string& folder, std::vector<std::string>& problems);

// Every assets/**/README.md below `assets`.
std::vector<DocumentedDefault> ReadAllDocumentedDefaults(const std::filesystem::path& assets,
                                                         std::vector<std::string>& problems);

// A default cell as values: `1`, `1.65`, `"bullet"`, `[0, 1.2, 0]`, `−25, 25` (a Unicode minus
// reads as "-"), or one code span that is not JSON (`head_<name>`) read as its text. Nothing
// when the cell is none of these.
std::optional<std::vector<nlohmann::json>> ParseDefaultCell(std::string_view cell);

// Documented and read values agree: numbers as the floats the game holds, lists element by
// element, text and flags exactly.
bool SameValue(const nlohmann::json& documented, const nlohmann::json& read);

// `values["camera"]["fieldOfView"]` for "camera.fieldOfView"; null when it is not there.
const nlohmann::json* FindKey(const nlohmann::json& values, const std::string& dottedKey);

}  // namespace qm::test

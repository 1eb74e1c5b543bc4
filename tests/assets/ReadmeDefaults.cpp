/*
 * Markdown goes in line by line and comes out as one record per file and key, each holding a
 * default as JSON. The reader remembers the last heading, the current table and the files of the
 * row above, so lines must reach it in document order. A body row is split into cells, its files
 * are settled, then its keys are paired by position with the values parsed from the default cell.
 * A row that fails adds a message to the caller's list and reading goes on.
 */
#include "assets/ReadmeDefaults.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>

namespace qm::test {
namespace {

using Json = nlohmann::json;

std::string Trim(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return std::string(text.substr(begin, end - begin));
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// "| a | `b|c` | d |" -> {"a", "`b|c`", "d"}: pipes inside code spans stay.
std::vector<std::string> Cells(std::string_view row) {
  std::vector<std::string> cells;
  std::string cell;
  bool code = false;
  // The leading pipe is dropped, so the row must not be blank: substr(1) would throw.
  for (char c : Trim(row).substr(1)) {
    if (c == '`') code = !code;
    if (c == '|' && !code) {
      cells.push_back(Trim(cell));
      cell.clear();
    } else {
      cell += c;
    }
  }
  // Text after the last pipe counts only when it is not blank, so a closing pipe adds no cell.
  // Blank cells between pipes are kept, which holds later columns in place: "| | `x` | 1 |" gives
  // {"", "`x`", "1"}.
  if (!Trim(cell).empty()) cells.push_back(Trim(cell));
  return cells;
}

bool IsSeparator(const std::vector<std::string>& cells) {
  return !cells.empty() && std::all_of(cells.begin(), cells.end(), [](const std::string& cell) {
           return !cell.empty() && cell.find_first_not_of("-: ") == std::string::npos;
         });
}

// The contents of the code spans of a cell, in order.
std::vector<std::string> CodeSpans(const std::string& cell) {
  static const std::regex span("`([^`]*)`");
  std::vector<std::string> spans;
  for (auto it = std::sregex_iterator(cell.begin(), cell.end(), span); it != std::sregex_iterator(); ++it)
    spans.push_back((*it)[1]);
  return spans;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// One table's columns: the indices of "file", "key" and "default", -1 when absent.
struct Columns {
  int file = -1;
  int key = -1;
  int value = -1;
};

Columns ColumnsOf(const std::vector<std::string>& header) {
  Columns columns;
  for (size_t i = 0; i < header.size(); ++i) {
    const std::string name = Lower(header[i]);
    if (name == "file") columns.file = static_cast<int>(i);
    if (name == "key") columns.key = static_cast<int>(i);
    if (name == "default") columns.value = static_cast<int>(i);
  }
  return columns;
}

// A table moves through three states: no header yet (header_ empty), header read (header_ filled,
// inTable_ false) and body (inTable_ true). A line that does not start with a pipe goes back to
// the first. The problems list is held by pointer and must outlive the reader.
class ReadmeReader {
 public:
  ReadmeReader(const std::string& readme, const std::string& folder, std::vector<std::string>& problems)
      : readme_(readme), folder_(folder), problems_(&problems) {}

  void Line(const std::string& line, int number) {
    where_ = readme_ + ":" + std::to_string(number);
    const std::string text = Trim(line);
    if (text.rfind("#", 0) == 0) {
      static const std::regex named(R"(([A-Za-z0-9_.\-]+\.json))");
      std::smatch match;
      // A heading without a .json name clears the file, so a table below it does not inherit one
      // from an earlier section.
      headingFile_ = std::regex_search(text, match, named) ? std::string(match[1]) : "";
    }
    if (text.rfind("|", 0) != 0) {
      inTable_ = false;
      header_.clear();
      return;
    }
    const std::vector<std::string> cells = Cells(text);
    if (!inTable_ && header_.empty()) {
      header_ = cells;
      return;
    }
    if (!inTable_) {
      inTable_ = true;
      // The second row decides for the whole table: without a separator here, or without both
      // columns, later rows are skipped silently.
      counts_ = IsSeparator(cells) && ColumnsOf(header_).key >= 0 && ColumnsOf(header_).value >= 0;
      columns_ = ColumnsOf(header_);
      // A blank file cell must not pick up a file from the previous table.
      files_.clear();
      return;
    }
    if (counts_) Row(cells);
  }

  std::vector<DocumentedDefault> Take() { return std::move(rows_); }

 private:
  void Problem(const std::string& message) { problems_->push_back(where_ + ": " + message); }

  void Row(const std::vector<std::string>& cells) {
    // A row shorter than its header reads as empty text in the missing columns rather than
    // indexing past the end.
    const auto cell = [&](int column) { return column >= 0 && column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)] : std::string(); };
    // Files come first, so that a row with a bad key or default still leaves its files for a blank
    // cell below.
    if (!RowFiles(cell(columns_.file))) return;
    const std::vector<std::string> keys = CodeSpans(cell(columns_.key));
    if (keys.empty()) return Problem("the key cell \"" + cell(columns_.key) + "\" names no `key`");
    const std::optional<std::vector<Json>> values = ParseDefaultCell(cell(columns_.value));
    if (!values) return Problem("cannot read the default \"" + cell(columns_.value) + "\"");
    if (values->size() != keys.size())
      return Problem(std::to_string(keys.size()) + " keys but " + std::to_string(values->size()) +
                     " defaults in \"" + cell(columns_.value) + "\"");
    for (const std::string& file : files_)
      for (size_t i = 0; i < keys.size(); ++i) rows_.push_back({where_, folder_ + "/" + file, keys[i], (*values)[i]});
  }

  // The row's files: its own file cell, the row above's when blank, or the heading's.
  bool RowFiles(const std::string& fileCell) {
    if (columns_.file < 0) {
      if (headingFile_.empty()) {
        Problem("the table has no file column and its heading names no file");
        return false;
      }
      files_ = {headingFile_};
      return true;
    }
    if (!fileCell.empty()) {
      files_ = CodeSpans(fileCell);
      if (files_.empty()) files_ = {fileCell};
    }
    if (files_.empty()) Problem("a blank file cell with no row above");
    return !files_.empty();
  }

  std::string readme_;
  std::string folder_;
  std::vector<std::string>* problems_;
  std::string where_;
  std::string headingFile_;
  std::vector<std::string> header_;
  bool inTable_ = false;
  bool counts_ = false;
  Columns columns_;
  std::vector<std::string> files_;
  std::vector<DocumentedDefault> rows_;
};

}  // namespace

std::optional<std::vector<Json>> ParseDefaultCell(std::string_view cell) {
  const std::string text = Trim(cell);
  if (text.empty()) return std::nullopt;
  const std::vector<std::string> spans = CodeSpans(text);
  // Plain text is accepted only when one code span fills the cell. `1, 2` in one span is not a
  // JSON value and stays the text "1, 2", while `1`, `2` in two spans give two numbers.
  if (spans.size() == 1 && text == "`" + spans[0] + "`") {
    const Json value = Json::parse(spans[0], nullptr, false);
    if (value.is_discarded()) return std::vector<Json>{Json(spans[0])};
  }
  // U+2212, the minus sign of the tables' prose.
  const std::string plain = ReplaceAll(ReplaceAll(text, "`", ""), "\xE2\x88\x92", "-");
  // The brackets turn the comma-separated values into one JSON array: "−25, 25" becomes [-25, 25],
  // and a lone [] becomes [[]], which is one value. The false argument makes a parse error a
  // discarded value instead of an exception.
  const Json list = Json::parse("[" + plain + "]", nullptr, false);
  if (list.is_discarded() || list.empty()) return std::nullopt;
  return std::vector<Json>(list.begin(), list.end());
}

bool SameValue(const Json& documented, const Json& read) {
  if (documented.is_number() && read.is_number())
    return static_cast<float>(documented.get<double>()) == static_cast<float>(read.get<double>());
  if (documented.is_array() && read.is_array()) {
    if (documented.size() != read.size()) return false;
    for (size_t i = 0; i < documented.size(); ++i)
      if (!SameValue(documented[i], read[i])) return false;
    return true;
  }
  // Mixed kinds differ here, such as "1" and 1. Objects use exact equality, so numbers inside them
  // do not get the float narrowing above.
  return documented.type() == read.type() && documented == read;
}

// The result points into `values` and lasts only as long as it does. An empty key has no parts and
// gives `values` itself.
const Json* FindKey(const Json& values, const std::string& dottedKey) {
  const Json* at = &values;
  std::istringstream parts(dottedKey);
  for (std::string part; std::getline(parts, part, '.');) {
    if (!at->is_object()) return nullptr;
    const auto found = at->find(part);
    if (found == at->end()) return nullptr;
    at = &*found;
  }
  return at;
}

std::vector<DocumentedDefault> ReadDocumentedDefaults(std::string_view text, const std::string& readme,
                                                      const std::string& folder, std::vector<std::string>& problems) {
  ReadmeReader reader(readme, folder, problems);
  // Braces, because with parentheses this would declare a function.
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) reader.Line(line, ++number);
  reader.Line("", number + 1);
  return reader.Take();
}

std::vector<DocumentedDefault> ReadAllDocumentedDefaults(const std::filesystem::path& assets,
                                                         std::vector<std::string>& problems) {
  std::vector<std::filesystem::path> readmes;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets))
    if (entry.is_regular_file() && entry.path().filename() == "README.md") readmes.push_back(entry.path());
  // Directory order is unspecified; sorting gives rows and messages the same order on every run.
  std::sort(readmes.begin(), readmes.end());
  std::vector<DocumentedDefault> all;
  for (const std::filesystem::path& readme : readmes) {
    std::ifstream in(readme);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string folder = std::filesystem::relative(readme.parent_path(), assets).generic_string();
    std::vector<DocumentedDefault> rows = ReadDocumentedDefaults(text.str(), folder + "/README.md", folder, problems);
    all.insert(all.end(), rows.begin(), rows.end());
  }
  return all;
}

}  // namespace qm::test

// Reading the READMEs' default tables: the cells the tables use, which file a row is about,
// and rows the defaults test must refuse rather than skip.
#include "assets/ReadmeDefaults.h"

#include <gtest/gtest.h>

namespace qm::test {
namespace {

using Json = nlohmann::json;

TEST(ReadmeDefaults, DefaultCellsReadAsTheirValues) {
  struct Case {
    const char* cell;
    Json values;  // null: the cell cannot be read
  };
  // The minus bytes stand in their own literal because a hex escape swallows the hex digits after
  // it, and \x9225 would not fit a char. A nested list counts as one value, so "[0, 1.2, 0], 6"
  // gives two. A single semicolon makes the whole cell unreadable.
  const Case cases[] = {
      {"1", Json::array({1})},
      {"1.65", Json::array({1.65})},
      {"`\"bullet\"`", Json::array({"bullet"})},
      {"\xE2\x88\x92" "25, 25", Json::array({-25, 25})},
      {"[0, 1.2, 0], 6", Json::array({Json::array({0, 1.2, 0}), 6})},
      {"`head_<name>`", Json::array({"head_<name>"})},
      {"3; 2, 3, 4", nullptr},
      {"its follow target", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    const auto values = ParseDefaultCell(c.cell);
    if (c.values.is_null()) {
      EXPECT_FALSE(values.has_value());
    } else {
      // Stops the test on failure, as the next line dereferences the optional.
      ASSERT_TRUE(values.has_value());
      EXPECT_EQ(Json(*values), c.values);
    }
  }
}

TEST(ReadmeDefaults, ValuesCompareAsTheGameHoldsThem) {
  struct Case {
    Json documented, read;
    bool same;
  };
  // 1.65f widened to double is about 1.64999998, so comparing doubles would fail the first case;
  // SameValue narrows both sides to float. A list one number short differs, and the text "1" is
  // not the number 1.
  const Case cases[] = {
      {1.65, 1.65f, true},  // the float read from the file, widened
      {1.6, 1.65f, false},
      {3, 3.0f, true},
      {Json::array({0, 1.2, 0}), Json::array({0.0f, 1.2f, 0.0f}), true},
      {Json::array({0, 1.2}), Json::array({0.0f, 1.2f, 0.0f}), false},
      {"bullet", "bomb", false},
      {"1", 1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(SameValue(c.documented, c.read), c.same) << c.documented << " vs " << c.read;
}

TEST(ReadmeDefaults, RowsNameTheirFilesAndKeys) {
  const char* text = R"(# Kinds

| file | key | meaning | default |
|---|---|---|---|
| `a.json`, `b.json` | `speed` | how fast | 1 |
| | `min`, `max` | bounds, `a|b` | −25, 25 |
| `c.json` | `shot` | what it fires | `"bullet"` |

## d.json

| key | meaning | default |
|---|---|---|
| `camera.fov` | degrees | 60 |

| key | what it is |
|---|---|
| `notes` | no default column: not checked |
)";
  std::vector<std::string> problems;
  const std::vector<DocumentedDefault> rows = ReadDocumentedDefaults(text, "kinds/README.md", "kinds", problems);
  // front() runs only when the check fails, and then the list has an entry.
  EXPECT_TRUE(problems.empty()) << problems.front();
  std::vector<std::string> seen;
  // dump() keeps the quotes around text, so a string and a number cannot be confused.
  for (const DocumentedDefault& row : rows) seen.push_back(row.where + " " + row.file + " " + row.key + " " + row.value.dump());
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "kinds/README.md:5 kinds/a.json speed 1",
                      "kinds/README.md:5 kinds/b.json speed 1",
                      "kinds/README.md:6 kinds/a.json min -25",
                      "kinds/README.md:6 kinds/a.json max 25",
                      "kinds/README.md:6 kinds/b.json min -25",
                      "kinds/README.md:6 kinds/b.json max 25",
                      "kinds/README.md:7 kinds/c.json shot \"bullet\"",
                      "kinds/README.md:13 kinds/d.json camera.fov 60",
                  }));
}

TEST(ReadmeDefaults, RowsThatCannotBeCheckedAreReportedWithTheirLine) {
  struct Case {
    const char* name;
    const char* text;
    const char* problem;
  };
  const Case cases[] = {
      {"an unreadable default", "## e.json\n| key | default |\n|---|---|\n| `x` | see below |\n",
       "e/README.md:4: cannot read the default \"see below\""},
      {"fewer defaults than keys", "## e.json\n| key | default |\n|---|---|\n| `x`, `y` | 1 |\n",
       "e/README.md:4: 2 keys but 1 defaults"},
      {"no file for the first row", "| file | key | default |\n|---|---|---|\n| | `x` | 1 |\n",
       "e/README.md:3: a blank file cell with no row above"},
      {"no file anywhere", "# Tunables\n| key | default |\n|---|---|\n| `x` | 1 |\n",
       "e/README.md:4: the table has no file column and its heading names no file"},
      {"no key", "## e.json\n| key | default |\n|---|---|\n| speed | 1 |\n", "e/README.md:4: the key cell"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> problems;
    const std::vector<DocumentedDefault> rows = ReadDocumentedDefaults(c.text, "e/README.md", "e", problems);
    EXPECT_TRUE(rows.empty());
    ASSERT_EQ(problems.size(), 1u);
    // rfind from position 0 can match only at the start, so this tests a prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
  }
}

}  // namespace
}  // namespace qm::test

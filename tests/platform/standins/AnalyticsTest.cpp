/*
 * Drives Analytics through its static calls and reads back the JSON lines it wrote. Open, Close
 * and SetListener change state shared by the whole process, so the fixture resets it after each
 * test. An event takes two independent paths: to the listener if one is set, and to the file if
 * one is open. The tests follow both, through value types, appending, broken UTF-8 and events sent
 * while no file is open.
 */
#include "support/TempFolder.h"
#include "platform/standins/Analytics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace qm {
namespace {
namespace fs = std::filesystem;

using Values = AnalyticsValues;

// The destructor body runs before the members are destroyed, so the analytics file is closed
// before its temp folder goes, and no listener outlives its test.
class AnalyticsTest : public ::testing::Test {
 protected:
  AnalyticsTest() {
  }
  ~AnalyticsTest() override {
    Analytics::Close();
    Analytics::SetListener(nullptr);
  }

  // Splits on newlines and drops them; a newline at the end of the file adds no empty line, and a
  // file that can't be opened gives an empty list.
  static std::vector<std::string> Lines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  testing::TempFolder temp_{"qm-analytics"};
  // Refers into temp_, so it must stay declared after it: members are initialised in the order of
  // declaration.
  const fs::path& folder_ = temp_.path();
};

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLinesAndFlushedEach) {
  fs::path file = folder_ / "data/analytics.jsonl";  // the folder is created
  Analytics::Open(file);
  Analytics::CustomEvent("level_start", {{"level", "3"}});
  // Flushed per event: the line is on disk before Close.
  ASSERT_EQ(Lines(file).size(), 1u);
  Analytics::CustomEvent("level_end", {{"level", 3},
                                       {"stars", "2"},
                                       {"quote \" and \\ and \n", "ünï 🎮"},
                                       {"big", int64_t{1} << 40},
                                       {"ratio", 0.25},
                                       {"won", false}});
  Analytics::CustomEvent("app_open");
  Analytics::Close();

  std::vector<std::string> lines = Lines(file);
  // One of the keys contains a newline. It must be written escaped, or that event would spread
  // over two lines and the count would be wrong.
  ASSERT_EQ(lines.size(), 3u);
  std::vector<nlohmann::json> events;
  for (const std::string& line : lines) {
    // The false turns off exceptions: a broken line becomes a discarded value, which fails the
    // is_object check and prints the line.
    nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    ASSERT_TRUE(event.is_object()) << line;
    events.push_back(event);
  }
  EXPECT_EQ(events[0]["event"], "level_start");
  EXPECT_EQ(events[0]["values"], nlohmann::json({{"level", "3"}}));
  EXPECT_EQ(events[1]["event"], "level_end");
  // Each value keeps its type: numbers are JSON numbers, texts strings, flags booleans.
  EXPECT_EQ(events[1]["values"]["level"], 3);
  EXPECT_TRUE(events[1]["values"]["level"].is_number_integer());
  EXPECT_EQ(events[1]["values"]["stars"], "2");
  // 2 to the power of 40 does not fit in 32 bits, so this catches a value narrowed on its way to
  // the file.
  EXPECT_EQ(events[1]["values"]["big"], int64_t{1} << 40);
  EXPECT_EQ(events[1]["values"]["ratio"], 0.25);
  EXPECT_TRUE(events[1]["values"]["won"].is_boolean());
  EXPECT_EQ(events[1]["values"]["won"], false);
  EXPECT_EQ(events[1]["values"]["quote \" and \\ and \n"], "ünï 🎮");
  EXPECT_EQ(events[2]["event"], "app_open");
  // An event sent without values still carries an empty object, so a reader finds the same three
  // fields on every line.
  EXPECT_TRUE(events[2]["values"].is_object());
  EXPECT_TRUE(events[2]["values"].empty());
  // Exactly three digits of milliseconds and a closing Z, which marks UTC.
  const std::regex iso8601(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z)");
  for (const auto& event : events) {
    ASSERT_TRUE(event["time"].is_string());
    EXPECT_TRUE(std::regex_match(event["time"].get<std::string>(), iso8601)) << event["time"];
    EXPECT_EQ(event.size(), 3u);  // event, time, values
  }
}

TEST_F(AnalyticsTest, OpenAppendsToAnExistingFile) {
  fs::path file = folder_ / "analytics.jsonl";
  Analytics::Open(file);
  Analytics::CustomEvent("first");
  Analytics::Close();
  // The second Open must not truncate: the line of the earlier session has to stay first.
  Analytics::Open(file);
  Analytics::CustomEvent("second");
  Analytics::Close();
  std::vector<std::string> lines = Lines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["event"], "first");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "second");
}

TEST_F(AnalyticsTest, InvalidUtf8IsWrittenAsValidJson) {
  fs::path file = folder_ / "analytics.jsonl";
  Analytics::Open(file);
  // 0xff and 0xfe never occur in UTF-8, and 0xc3 needs a byte after it. nlohmann's dump throws on
  // such text by default, so the event name, key and value each test that the writer copes.
  Analytics::CustomEvent("bad\xff", {{"k\xc3", "v\xfe"}});
  Analytics::Close();
  std::vector<std::string> lines = Lines(file);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FALSE(nlohmann::json::parse(lines[0], nullptr, false).is_discarded()) << lines[0];
}

TEST_F(AnalyticsTest, TheListenerSeesEveryEventWithOrWithoutAFile) {
  std::vector<std::pair<std::string, Values>> seen;
  Analytics::Listener previous =
      Analytics::SetListener([&](const std::string& name, const Values& values) { seen.emplace_back(name, values); });
  // Nothing was set before, since the fixture's destructor clears the listener after each test.
  EXPECT_FALSE(previous);

  Analytics::CustomEvent("no_file", {{"a", "1"}});
  fs::path file = folder_ / "analytics.jsonl";
  Analytics::Open(file);
  Analytics::CustomEvent("with_file");
  Analytics::Close();

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, "no_file");
  EXPECT_EQ(seen[0].second, (Values{{"a", "1"}}));
  EXPECT_EQ(seen[1].first, "with_file");
  // The listener saw two events, but the one sent before Open is not written later: events are not
  // kept back for a file.
  EXPECT_EQ(Lines(file).size(), 1u);

  // SetListener hands back the one it replaces.
  int other = 0;
  Analytics::Listener mine = Analytics::SetListener([&](const std::string&, const Values&) { ++other; });
  ASSERT_TRUE(mine);
  Analytics::CustomEvent("to_other");
  EXPECT_EQ(other, 1);
  EXPECT_EQ(seen.size(), 2u);
  // Putting the first listener back must make it work as before: seen grows to 3 with the next
  // event, after staying at 2 while the other was set.
  Analytics::SetListener(std::move(mine));
  Analytics::CustomEvent("back");
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(AnalyticsTest, WithoutOpenEventsAreDroppedSilently) {
  Analytics::CustomEvent("nowhere", {{"x", "y"}});
  // No default file may appear either.
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(AnalyticsTest, AfterCloseNothingMoreIsWritten) {
  fs::path file = folder_ / "analytics.jsonl";
  Analytics::Open(file);
  Analytics::CustomEvent("kept");
  Analytics::Close();
  Analytics::CustomEvent("dropped");
  EXPECT_EQ(Lines(file).size(), 1u);
}

}  // namespace
}  // namespace qm

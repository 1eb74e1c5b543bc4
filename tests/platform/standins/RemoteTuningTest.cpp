/*
 * Checks how RemoteTuning turns a JSON file into integers, with the caller's default for whatever
 * the file does not give. Its values are static, so the fixture clears them before and after each
 * test. Load replaces the whole set and reports trouble through the log, which the fixture
 * collects, so tests look at both the values and the number of warnings. GetInt is then the one
 * way the values are read back.
 */
#include "support/TempFolder.h"
#include "platform/standins/RemoteTuning.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Log.h"

namespace qm {
namespace {
namespace fs = std::filesystem;

// A temp folder for one tuning.json; logs are collected while the fixture lives.
class RemoteTuningTest : public ::testing::Test {
 protected:
  RemoteTuningTest() {
    // The listener captures this, so the destructor must put the previous one back before the
    // vectors it fills are destroyed.
    previous_ = Log::SetListener([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) warnings_.emplace_back(line);
      if (level == LogLevel::Error) errors_.emplace_back(line);
    });
    RemoteTuning::Clear();
  }
  ~RemoteTuningTest() override {
    RemoteTuning::Clear();
    Log::SetListener(std::move(previous_));
  }

  // Replaces any earlier tuning.json, and closes it before returning, so Load sees the complete
  // text.
  fs::path Write(const std::string& text) {
    fs::path file = folder_ / "tuning.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    return file;
  }

  testing::TempFolder temp_{"qm-tuning"};
  // Must stay declared after temp_, whose path it refers to.
  const fs::path& folder_ = temp_.path();
  std::vector<std::string> warnings_;
  std::vector<std::string> errors_;

 private:
  Log::Listener previous_;
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(RemoteTuningTest, AbsentFileGivesTheCodeDefaultsQuietly) {
  RemoteTuning::Load(folder_ / "tuning.json");
  EXPECT_EQ(RemoteTuning::GetInt("lives", 3), 3);
  EXPECT_EQ(RemoteTuning::GetInt("coins_per_ad", -20), -20);
  EXPECT_TRUE(warnings_.empty());
  EXPECT_TRUE(errors_.empty());
}

TEST_F(RemoteTuningTest, GoodFileGivesItsValues) {
  RemoteTuning::Load(Write(R"({"lives": 5, "coins_per_ad": -20, "max": 2147483647, "min": -2147483648,
                               "zero": 0, "ключ 🎮": 7})"));
  EXPECT_EQ(RemoteTuning::GetInt("lives", 3), 5);
  EXPECT_EQ(RemoteTuning::GetInt("coins_per_ad", 0), -20);
  EXPECT_EQ(RemoteTuning::GetInt("max", 0), 2147483647);
  // Written as a subtraction because 2147483648 does not fit in an int, so a plain -2147483648
  // would have a wider type.
  EXPECT_EQ(RemoteTuning::GetInt("min", 0), -2147483647 - 1);
  // A stored zero counts as a value; the default 9 is for absent keys.
  EXPECT_EQ(RemoteTuning::GetInt("zero", 9), 0);
  EXPECT_EQ(RemoteTuning::GetInt("ключ 🎮", 0), 7);
  EXPECT_EQ(RemoteTuning::GetInt("absent", 11), 11);
  EXPECT_EQ(RemoteTuning::GetInt("Lives", 3), 3);  // keys are exact
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(RemoteTuningTest, MalformedFileWarnsOnceAndGivesTheDefaults) {
  // The text breaks off after "coins". Even "lives", complete before the break, is not taken: a
  // file that doesn't parse gives nothing.
  fs::path file = Write(R"({"lives": 5, "coins": )");
  RemoteTuning::Load(file);
  EXPECT_EQ(RemoteTuning::GetInt("lives", 3), 3);
  EXPECT_EQ(RemoteTuning::GetInt("coins", 1), 1);
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_TRUE(Contains(warnings_[0], file.string())) << warnings_[0];
}

TEST_F(RemoteTuningTest, ATopLevelThatIsNotAnObjectIsMalformed) {
  // The first four are valid JSON without keys, the last two are no JSON at all; both kinds end in
  // the same single warning.
  for (const char* text : {"[1, 2, 3]", "42", "\"lives\"", "null", "", "   "}) {
    SCOPED_TRACE(text);
    // Warnings pile up in the fixture, so each round starts from none to count its own.
    warnings_.clear();
    fs::path file = Write(text);
    RemoteTuning::Load(file);
    EXPECT_EQ(RemoteTuning::GetInt("lives", 3), 3);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_TRUE(Contains(warnings_[0], file.string())) << warnings_[0];
  }
}

TEST_F(RemoteTuningTest, NonIntegerValuesWarnByKeyAndKeepTheirDefaults) {
  // "big" and "small" lie one past either end of the int range and must be refused, not wrapped.
  // "whole_float" is refused as well: 2.0 has a whole value but is a floating-point number in JSON
  // terms here.
  fs::path file = Write(R"({"lives": 5, "speed": 1.5, "name": "ten", "flag": true, "none": null,
                            "nested": {"a": 1}, "list": [1], "big": 2147483648, "small": -2147483649,
                            "huge": 123456789012345678901234567890, "whole_float": 2.0})");
  RemoteTuning::Load(file);
  EXPECT_EQ(RemoteTuning::GetInt("lives", 3), 5);  // the good key still counts
  for (const char* key : {"speed", "name", "flag", "none", "nested", "list", "big", "small", "huge", "whole_float"})
    EXPECT_EQ(RemoteTuning::GetInt(key, -7), -7) << key;
  // Eleven keys less the good one, "lives".
  ASSERT_EQ(warnings_.size(), 10u);
  for (const char* key : {"speed", "name", "flag", "none", "nested", "list", "big", "small", "huge", "whole_float"}) {
    int found = 0;
    // The key is looked for with its quotes, so a match inside a longer word or the file's path
    // does not count.
    for (const std::string& warning : warnings_)
      if (Contains(warning, std::string("\"") + key + "\"")) {
        ++found;
        EXPECT_TRUE(Contains(warning, file.string())) << warning;
      }
    EXPECT_EQ(found, 1) << key;
  }
}

TEST_F(RemoteTuningTest, LoadReplacesTheEarlierValues) {
  RemoteTuning::Load(Write(R"({"lives": 5, "coins": 9})"));
  RemoteTuning::Load(Write(R"({"lives": 6})"));
  EXPECT_EQ(RemoteTuning::GetInt("lives", 3), 6);
  // The 9 from the first file is gone: a load does not merge with what was there. An absent file,
  // below, empties the values too.
  EXPECT_EQ(RemoteTuning::GetInt("coins", 1), 1);
  RemoteTuning::Load(folder_ / "gone.json");
  EXPECT_EQ(RemoteTuning::GetInt("lives", 3), 3);
}

TEST_F(RemoteTuningTest, SetAndClearForTests) {
  RemoteTuning::Set("lives", 9);
  EXPECT_EQ(RemoteTuning::GetInt("lives", 3), 9);
  RemoteTuning::Set("lives", -1);
  EXPECT_EQ(RemoteTuning::GetInt("lives", 3), -1);
  RemoteTuning::Clear();
  EXPECT_EQ(RemoteTuning::GetInt("lives", 3), 3);
}

TEST_F(RemoteTuningTest, AFolderInPlaceOfTheFileWarns) {
  // Something exists at the path but can't be read as a file, which warns, unlike a path with
  // nothing there.
  fs::create_directories(folder_ / "tuning.json");
  RemoteTuning::Load(folder_ / "tuning.json");
  EXPECT_EQ(RemoteTuning::GetInt("lives", 3), 3);
  EXPECT_EQ(warnings_.size(), 1u);
}

}  // namespace
}  // namespace qm

// Every phrase the game can ask for is in every language file, with the placeholders of the
// English text: names found as string literals in the code and the assets, and the names the
// game builds at run time from a prefix (heads, followers, spinner reminders).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/Enumerations.h"
#include "core/NameTables.h"
#include "platform/base/Log.h"
#include "platform/localisation/Languages.h"
#include "platform/localisation/Localization.h"

namespace qm::testing {
namespace {

namespace fs = std::filesystem;
using Phrases = std::map<std::string, std::string, std::less<>>;

const fs::path kAssets = QM_SOURCE_ASSETS;
const fs::path kRoot = kAssets.parent_path();

Phrases FileOf(const Language& language) {
  return LoadTranslationFile(kAssets / "translations" / (std::string(language.code) + ".txt"));
}

// The placeholders of a text, with how often each occurs.
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex token(R"(NNNN|XXXX|SSSS|LevelNo|WaveDur|\{\d+[^}]*\})");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// String literals of the code and strings of the asset files that start with an area of the
// phrase names ("Game/", "Main Menu/"...).
std::set<std::string> PhraseNamesUsed(const std::set<std::string>& areas) {
  static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
  std::set<std::string> used;
  for (const char* folder : {"src", "apps", "assets"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h" && extension != ".json") continue;
      const std::string text = ReadAll(entry.path());
      for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it) {
        const std::string value = (*it)[1].str();
        const size_t slash = value.find('/');
        if (slash != std::string::npos && areas.count(value.substr(0, slash))) used.insert(value);
      }
    }
  }
  return used;
}

class PhraseCoverageTest : public ::testing::Test {
 protected:
  PhraseCoverageTest() { Log::SetQuiet(true); }
  ~PhraseCoverageTest() override { Log::SetQuiet(false); }
  const Phrases english = FileOf(*FindLanguage("English"));
};

TEST_F(PhraseCoverageTest, EveryLanguageHasEveryEnglishPhraseWithTheSamePlaceholdersAndNothingElse) {
  ASSERT_GT(english.size(), 100u);
  for (const Language& language : Languages()) {
    const Phrases translated = FileOf(language);
    for (const auto& [phrase, text] : english) {
      const auto found = translated.find(phrase);
      if (found == translated.end()) {
        ADD_FAILURE() << language.name << " lacks \"" << phrase << "\"";
        continue;
      }
      EXPECT_FALSE(found->second.empty()) << language.name << " \"" << phrase << "\"";
      EXPECT_EQ(Placeholders(found->second), Placeholders(text))
          << language.name << " \"" << phrase << "\": \"" << found->second << "\"";
    }
    for (const auto& [phrase, text] : translated)
      EXPECT_TRUE(english.count(phrase)) << language.name << " has \"" << phrase << "\", which English lacks";
  }
}

TEST_F(PhraseCoverageTest, OnlyNamesAndNumbersReadTheSameInAnotherLanguageAsInEnglish) {
  // A copied English sentence is a phrase nobody translated. Short words that really are the
  // same in a language (OK, Menu, Robot, Video) are fine; sentences are not.
  for (const Language& language : Languages()) {
    if (language.name == "English") continue;
    for (const auto& [phrase, text] : FileOf(language)) {
      const auto found = english.find(phrase);
      if (found == english.end() || found->second != text) continue;
      static const std::regex placeholder(R"(NNNN|XXXX|SSSS|LevelNo|WaveDur|\{\d+[^}]*\})");
      std::string words = std::regex_replace(text, placeholder, "");
      words.erase(0, words.find_first_not_of(' '));
      words.erase(words.find_last_not_of(' ') + 1);
      EXPECT_EQ(words.find(' '), std::string::npos)
          << language.name << " \"" << phrase << "\" is still the English \"" << text << "\"";
    }
  }
}

TEST_F(PhraseCoverageTest, EveryPhraseNamedInTheCodeOrTheAssetsIsTranslated) {
  std::set<std::string> areas;
  for (const auto& [phrase, text] : english) areas.insert(phrase.substr(0, phrase.find('/')));
  const std::set<std::string> used = PhraseNamesUsed(areas);
  ASSERT_GT(used.size(), 30u);  // the scan finds the code's phrases at all
  for (const std::string& name : used) {
    const char last = name.back();
    if (last == '/' || last == ' ') {  // a prefix the game completes at run time
      const auto next = english.lower_bound(name);
      EXPECT_TRUE(next != english.end() && next->first.starts_with(name)) << "no phrase starts with \"" << name << "\"";
    } else {
      EXPECT_TRUE(english.count(name)) << "\"" << name << "\" is used but has no text";
    }
  }
}

TEST_F(PhraseCoverageTest, EveryNameTheGameBuildsFromAPrefixIsTranslated) {
  std::vector<std::string> built;
  for (int i = 0; i <= static_cast<int>(CharacterNames::Yokozu); ++i)
    built.push_back("Character Names/" + EnumName(static_cast<CharacterNames>(i)));
  for (int i = 0; i <= static_cast<int>(FollowerNames::Dumb); ++i)
    built.push_back("Item Selection/Follower Names/" + GetFollowerName(static_cast<FollowerNames>(i)));
  for (int i = 1; i <= 3; ++i) built.push_back("Notifications/Spinner/Spinner Notification " + std::to_string(i));
  for (int day = 1; day <= 4; ++day) built.push_back("Notifications/Daily Login/Day " + std::to_string(day));
  for (const std::string& name : built) EXPECT_TRUE(english.count(name)) << name;
}

}  // namespace
}  // namespace qm::testing

/*
 * Checks how a phrase is turned into text: first in the chosen language, then in English, and last
 * as the phrase name itself, with each gap logged once. The first tests write small translation
 * files to a temporary folder and read the log to see what was reported. Others cover changing the
 * language and telling listeners about it. The last tests read the game's real translation files
 * and compare each language with English.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "platform/engine/Engine.h"
#include "platform/audio/TestFiles.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/TranslationFile.h"

namespace qm::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::SizeIs;

class LocalizationTest : public ::testing::Test {
 protected:
  // One phrase is in both files and one is in each file alone, which is enough to reach each
  // fallback step. The other languages have no file unless a test writes one.
  LocalizationTest() {
    folder.Write("en.txt", "General/OK = OK\nOnly/English = Only in English\n");
    folder.Write("de.txt", "General/OK = Gut\nOnly/German = Nur auf Deutsch\n");
    localization.SetFolder(folder.path());
  }

  TempFolder folder;
  Engine engine;
  // Bound from the engine, so it has to be declared after it. Members are destroyed in reverse
  // order, so the folder outlasts the engine that reads from it.
  Localization& localization = engine.System<Localization>();
};

struct FallbackCase {
  const char* name;
  const char* language;
  const char* phrase;
  const char* expected;
  const char* logged;  // null: nothing is logged
};

class TranslationFallbackTest : public LocalizationTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(TranslationFallbackTest, FallsBackToEnglishThenToThePhraseNameAndSaysSoOnce) {
  const FallbackCase& c = GetParam();
  ASSERT_TRUE(localization.SetCurrentLanguage(c.language));
  // Starts after the language is set, so that the log holds just what the lookups write.
  LogCapture log;
  // Translated twice on purpose: the text must be the same both times, while the warning may
  // appear just once.
  EXPECT_EQ(localization.Translate(c.phrase), c.expected);
  EXPECT_EQ(localization.Translate(c.phrase), c.expected);
  if (c.logged) {
    EXPECT_THAT(log.Matching(LogLevel::Warning, {c.phrase, c.logged}), SizeIs(1));
  } else {
    EXPECT_THAT(log.lines, ::testing::IsEmpty());
  }
}

// "Only/English" in German is missing from de.txt but found in en.txt, so the English text shows
// with a warning. "Nowhere/At all" is in neither, so the name itself comes back. Japanese has no
// file at all, and then even "General/OK" counts as a gap.
INSTANTIATE_TEST_SUITE_P(
    Phrases, TranslationFallbackTest,
    ::testing::Values(
        FallbackCase{"InTheLanguage", "German", "General/OK", "Gut", nullptr},
        FallbackCase{"EnglishItself", "English", "General/OK", "OK", nullptr},
        FallbackCase{"MissingInTheLanguage", "German", "Only/English", "Only in English",
                     "has no German text; showing the English one"},
        FallbackCase{"MissingEverywhere", "German", "Nowhere/At all", "Nowhere/At all", "no English one"},
        FallbackCase{"MissingInEnglish", "English", "Only/German", "Only/German", "showing the phrase name"},
        FallbackCase{"LanguageWithoutAFile", "Japanese", "General/OK", "OK", "has no Japanese text"}),
    [](const auto& info) { return std::string(info.param.name); });

// What has been logged is remembered for a phrase and a language together. French therefore gets a
// warning of its own, and going back to German does not repeat the first one.
TEST_F(LocalizationTest, AGapIsLoggedOncePerLanguage) {
  LogCapture log;
  localization.SetCurrentLanguage("German");
  localization.Translate("Only/English");
  localization.SetCurrentLanguage("French");
  localization.Translate("Only/English");
  localization.SetCurrentLanguage("German");
  localization.Translate("Only/English");
  EXPECT_THAT(log.Matching(LogLevel::Warning, {"Only/English", "German"}), SizeIs(1));
  EXPECT_THAT(log.Matching(LogLevel::Warning, {"Only/English", "French"}), SizeIs(1));
}

// Two phrases are looked up, but one error is expected: the file is reported as a whole, and the
// gaps it causes do not repeat the report.
TEST_F(LocalizationTest, AMissingFileIsReportedOnceAndEnglishShows) {
  LogCapture log;
  localization.SetCurrentLanguage("Italian");
  EXPECT_EQ(localization.Translate("General/OK"), "OK");
  EXPECT_EQ(localization.Translate("Only/English"), "Only in English");
  EXPECT_THAT(log.Matching(LogLevel::Error, {(folder.path() / "it.txt").string(), "cannot be read"}), SizeIs(1));
}

TEST_F(LocalizationTest, ABrokenFileKeepsItsGoodLinesAndNamesTheBadOnes) {
  folder.Write("fr.txt", "General/OK = D'accord\nthis line has no equals sign\n\xFF\xFE = x\n");
  LogCapture log;
  localization.SetCurrentLanguage("French");
  EXPECT_EQ(localization.Translate("General/OK"), "D'accord");
  const std::string file = (folder.path() / "fr.txt").string();
  EXPECT_THAT(log.Matching(LogLevel::Error, {file, "line 2", "no \"=\""}), SizeIs(1));
  EXPECT_THAT(log.Matching(LogLevel::Error, {file, "line 3", "UTF-8"}), SizeIs(1));
}

TEST_F(LocalizationTest, ABrokenEnglishFileShowsPhraseNames) {
  // C3 opens a two-byte UTF-8 sequence and 28 cannot continue it, so the line is invalid. With no
  // usable English text left, the phrase name is all there is to show.
  folder.Write("en.txt", "\xC3\x28 garbage\n");
  // The fixture has already set this folder while en.txt was still good; setting it again makes
  // the changed file count.
  localization.SetFolder(folder.path());
  LogCapture log;
  EXPECT_EQ(localization.Translate("General/OK"), "General/OK");
  EXPECT_THAT(log.Matching(LogLevel::Error, {"en.txt", "line 1"}), SizeIs(1));
}

TEST_F(LocalizationTest, ChangingTheLanguageTellsTheListeners) {
  std::vector<std::string> heard;
  const int first = localization.AddLanguageListener([&](const std::string& language) { heard.push_back("1 " + language); });
  localization.AddLanguageListener([&](const std::string& language) { heard.push_back("2 " + language); });

  EXPECT_TRUE(localization.SetCurrentLanguage("German"));
  EXPECT_EQ(localization.currentLanguage(), "German");
  // Choosing the current language again succeeds, as true means that the language is accepted and
  // not that it changed.
  EXPECT_TRUE(localization.SetCurrentLanguage("German"));  // no change, no news
  localization.RemoveLanguageListener(first);
  EXPECT_TRUE(localization.SetCurrentLanguage("Portuguese(Brazil)"));
  EXPECT_EQ(heard, (std::vector<std::string>{"1 German", "2 German", "2 Portuguese(Brazil)"}));
  EXPECT_EQ(localization.Translate("General/OK"), "OK");  // no pt-BR file here: English
}

TEST_F(LocalizationTest, AnUnknownLanguageIsRefused) {
  bool told = false;
  localization.AddLanguageListener([&](const std::string&) { told = true; });
  LogCapture log;
  // Names must match exactly: "german" fails on its case, and "Portuguese" is not taken as short
  // for "Portuguese(Brazil)". A refused name leaves the language as it was and tells no listener.
  for (const char* name : {"Persian", "german", "Portuguese", ""}) EXPECT_FALSE(localization.SetCurrentLanguage(name)) << name;
  EXPECT_EQ(localization.currentLanguage(), "English");
  EXPECT_FALSE(told);
  EXPECT_THAT(log.Matching(LogLevel::Warning, {"\"Persian\" is not one of the game's languages"}), SizeIs(1));
}

TEST_F(LocalizationTest, AListenerMayRemoveItselfWhileBeingTold) {
  int calls = 0;
  // Declared before the listener and captured by reference, because the id is known only after
  // AddLanguageListener returns. By the time the listener runs, it holds the real value.
  int id = 0;
  id = localization.AddLanguageListener([&](const std::string&) {
    ++calls;
    localization.RemoveLanguageListener(id);
  });
  localization.SetCurrentLanguage("Spanish");
  // The second change finds the listener gone, so the count stays at 1. The engine has to cope
  // with its list of listeners shrinking while it goes through it.
  localization.SetCurrentLanguage("Italian");
  EXPECT_EQ(calls, 1);
}

// ---- the game's own translation files ----

std::string FileText(const std::filesystem::path& file) {
  // Binary mode keeps the bytes as they are, line ends included. A file that cannot be opened
  // gives an empty string.
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The placeholders a translation must keep, as a sorted list.
std::multiset<std::string> Placeholders(const std::string& text) {
  // Matches the word tokens and numbered braces with or without a format, such as {0} or {0:N0}.
  // The format is part of the match, so those two do not count as equal.
  static const std::regex kToken(R"(NNNN|XXXX|SSSS|LevelNo|WaveDur|\{\d+[^}]*\})");
  // A multiset ignores order but keeps count: "{0} of {1}" matches "{1}: {0}", while a translation
  // that uses {0} twice does not match a text that has it once.
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kToken); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// Works in one direction: a phrase in a language file must exist in English, but one the language
// lacks is no failure here, since lookups fall back to English.
TEST(GameTranslations, EveryLanguageFileReadsCleanlyAndMatchesEnglish) {
  const std::filesystem::path folder = QM_SOURCE_ASSETS "/translations";
  const TranslationFile english = ParseTranslations(FileText(folder / "en.txt"));
  ASSERT_THAT(english.problems, ::testing::IsEmpty());
  for (const Language& language : Languages()) {
    const std::filesystem::path file = folder / (std::string(language.code) + ".txt");
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const TranslationFile parsed = ParseTranslations(FileText(file));
    EXPECT_THAT(parsed.problems, ::testing::IsEmpty()) << file;
    EXPECT_THAT(parsed.phrases, ::testing::Not(::testing::IsEmpty())) << file;
    for (const auto& [phrase, text] : parsed.phrases) {
      const auto source = english.phrases.find(phrase);
      // An ASSERT, because the next line reads through the iterator, which must not be the end.
      ASSERT_NE(source, english.phrases.end()) << language.name << " translates \"" << phrase << "\", unknown in English";
      EXPECT_EQ(Placeholders(text), Placeholders(source->second)) << language.name << ": " << phrase;
    }
  }
}

// The list is written out by hand, with the numbered and named families added in loops. A new
// phrase shown by the game has to be added here to be checked.
TEST(GameTranslations, EnglishHasEveryPhraseTheGameShows) {
  std::vector<std::string> phrases = {
      "Game/Character Unlocked", "Game/Game Over/Share Score Text", "Game/LastWave", "Game/LevelNo",
      "Game/Mystery Box Items/Invert", "Game/Mystery Box Items/Plus N Coins", "Game/Mystery Box Items/Plus N Erasers",
      "Game/Mystery Box Items/Thunder", "Game/Mystery Box Items/Wind", "Game/Next Character Target", "General/No",
      "General/OK", "General/Yes", "Item Selection/Coin Packs/Free N Coins", "Item Selection/Eraser Packs/Free N Erasers",
      "Item Selection/Flip to buy", "Item Selection/Flip to select",
      "Item Selection/Follower Description/Health Regeneration Time",
      "Item Selection/Follower Description/Plus N Max Heart", "Item Selection/Follower Description/Plus N Speed",
      "Item Selection/Get more erasers", "Item Selection/Get more brindle coins", "Main Menu/Daily Reward/Collect NX",
      "Main Menu/Daily Reward/Day N", "Main Menu/Daily Reward/NX Daily Reward",
      "Main Menu/Daily Reward/NX Popup message", "Notifications/Daily Reward",
      "Popup Messages/Ads Messages/Ad present failed", "Popup Messages/Ads Messages/No ads available",
      "Popup Messages/Ads Messages/Video Ads", "Popup Messages/Ads Messages/Video Available",
      "Popup Messages/Ads Messages/Video Not Available", "Popup Messages/Ads Messages/Watch ads for NNNN XXXX",
      "Spinner/Good Luck", "Spinner/Ready", "Spinner/Wait", "Spinner/Rewards/Empty", "Spinner/Rewards/N Coins",
      "Spinner/Rewards/N Erasers", "Spinner/Rewards/N Spinners"};
  for (int day = 1; day <= 4; ++day) phrases.push_back("Notifications/Daily Login/Day " + std::to_string(day));
  for (int n = 1; n <= 3; ++n) phrases.push_back("Notifications/Spinner/Spinner Notification " + std::to_string(n));
  for (const char* head : {"Alien", "Angel", "Cezar", "Cowboy", "Mozart", "Robot", "Vampire", "Viking", "Yokozu"})
    phrases.push_back(std::string("Character Names/") + head);
  for (const char* follower : {"Alien", "Happy", "Pirate", "Ghost", "Cool", "Devil", "Cute", "Poop", "Kiss", "Dumb"})
    phrases.push_back(std::string("Item Selection/Follower Names/") + follower);

  Engine engine;
  Localization& localization = engine.System<Localization>();
  LogCapture log;
  // Asks for English directly, so a missing phrase fails here and is not hidden by a fallback.
  for (const std::string& phrase : phrases) EXPECT_TRUE(localization.Lookup(phrase, "English")) << phrase;
  // The phrase name itself contains NNNN and XXXX. Finding {0} alone therefore shows that the real
  // text came back: a fallback to the name would have given those two tokens.
  EXPECT_THAT(Placeholders(localization.Translate("Popup Messages/Ads Messages/Watch ads for NNNN XXXX")),
              ::testing::ElementsAre("{0}"));
  EXPECT_THAT(log.lines, ::testing::IsEmpty());
}

}  // namespace
}  // namespace qm::testing

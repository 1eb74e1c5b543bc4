// The small localisation components: fixed placeholders on a label, the font of each
// language, the CafeBazaar build's Persian labels, how translated phrases are filled, and
// the language a run starts in.
#include "MenuFixture.h"

#include <cstdlib>

#include "core/PrefsNames.h"
#include "menus/settings/LanguageChoice.h"
#include "platform/draw/text/TextShaper.h"
#include "platform/draw/text/Utf8.h"
#include "platform/localisation/FontSettings.h"
#include "platform/localisation/Languages.h"
#include "platform/localisation/ModifyLocalizedText.h"
#include "platform/localisation/TextFormat.h"
#include "platform/render/TextLayout.h"

namespace qm::testing {
namespace {

class LocalisationComponentsTest : public MenuTest {
 protected:
  // The frame after the switch gives the components of the object their turn before the test looks
  // at the result.
  void Show(GameObject& object, bool active) {
    object.SetActive(active);
    Frames(1);
  }
  // Returns the label on an object that is still inactive, so a test can add components and fill
  // their fields first and then activate it.
  Text& LabelWith(const std::string& text) {
    GameObject& object = scene().CreateObject("Label");
    Show(object, false);  // components added from here on wait for the activation
    Text& label = object.AddComponent<Text>();
    label.text = text;
    return label;
  }
};

TEST_F(LocalisationComponentsTest, ModifyLocalizedTextReplacesEachPlaceholderEverywhereInOrderOnActivation) {
  struct Case {
    const char* text;
    std::vector<std::string> placeholders, values;
    const char* result;
  };
  // In the third case the first step turns "NNNN XXXX" into "XXXX XXXX", and the second then
  // replaces both words.
  const Case cases[] = {
      {"Day NNNN", {"NNNN"}, {"5"}, "Day 5"},
      {"NNNN + NNNN", {"NNNN"}, {"2"}, "2 + 2"},
      {"NNNN XXXX", {"NNNN", "XXXX"}, {"XXXX", "coins"}, "coins coins"},  // the second works on the first's result
      {"No placeholder", {"NNNN"}, {"7"}, "No placeholder"},
      {"NNNN", {"NNNN", "SSSS"}, {"3"}, "3"},  // a placeholder without a value is left out
  };
  for (const Case& c : cases) {
    Text& label = LabelWith(c.text);
    ModifyLocalizedText& modify = label.gameObject().AddComponent<ModifyLocalizedText>();
    // The lists must be filled before Show, since the replacement happens on activation.
    modify.placeHolders = c.placeholders;
    modify.values = c.values;
    Show(label.gameObject(), true);
    EXPECT_EQ(label.text, c.result) << c.text;
  }
  // Once replaced, another activation finds nothing, unless the text came back in between.
  Text& label = LabelWith("Day NNNN");
  ModifyLocalizedText& modify = label.gameObject().AddComponent<ModifyLocalizedText>();
  modify.placeHolders = {"NNNN"};
  modify.values = {"5"};
  Show(label.gameObject(), true);
  Show(label.gameObject(), false);
  // The new value must have no effect yet: the label already reads "Day 5" and holds no
  // placeholder. A component that kept the original text would give "Day 6" here.
  modify.values = {"6"};
  Show(label.gameObject(), true);
  EXPECT_EQ(label.text, "Day 5");
  Show(label.gameObject(), false);
  label.text = "Tag NNNN";
  Show(label.gameObject(), true);
  EXPECT_EQ(label.text, "Tag 6");
}

// The position in the list decides the font: 0 English, 1 the European languages, 2 Japanese, 3
// and 4 the two Chinese ones.
TEST_F(LocalisationComponentsTest, EachLanguageHasItsFontAndTheEuropeanOnesShareOne) {
  FontSettings& fonts = scene().CreateObject("Fonts").AddComponent<FontSettings>();
  fonts.fonts = {"F0", "F1", "F2", "F3", "F4"};
  // The language is set before the first frame, so the component must pick up the matching font
  // when it starts.
  engine.System<Localization>().SetCurrentLanguage("Japanese");
  Frames(1);
  EXPECT_TRUE(FontSettings::isInitialized);
  EXPECT_EQ(FontSettings::currentFont, "F2");
  struct Case {
    const char* language;
    const char* font;
  };
  // The order of the cases matters, because the font is kept from one to the next. The empty and
  // the unknown name expect F4 only because ChineseTraditional came just before them.
  const Case cases[] = {{"English", "F0"},           {"Spanish", "F1"}, {"German", "F1"}, {"Portuguese(Brazil)", "F1"},
                        {"ChineseSimplified", "F3"}, {"ChineseTraditional", "F4"},       {"", "F4"},  // unchanged
                        {"Klingon", "F4"}};
  for (const Case& c : cases) {
    FontSettings::SetFont(c.language);
    EXPECT_EQ(FontSettings::currentFont, c.font) << c.language;
  }
  // These fields are static and outlive the scene, so they are put back for the tests that follow.
  FontSettings::staticFonts = FontSettings().fonts;
  FontSettings::currentFont = "Latin";
  FontSettings::isInitialized = false;
}

TEST_F(LocalisationComponentsTest, FixedLabelsReadPersianRightToLeftOnCafeBazaarAndKeepTheirOwnTextElsewhere) {
  for (TargetAppstore target : {TargetAppstore::CafeBazaar, TargetAppstore::GooglePlay}) {
    SCOPED_TRACE(static_cast<int>(target));
    // Each store gets a new scene and a new panel, because the labels of the first pass have
    // already been filled for their store.
    engine.LoadSceneNow("Test");
    ResetSwitches();
    // This has to come after ResetSwitches, which sets GooglePlay, and before BuildPanel, which
    // lets the labels start.
    PluginManager::targetAppStore = target;
    BuildPanel();
    const bool persian = target == TargetAppstore::CafeBazaar;
    Text* credits = panel.panel->FindChild("Sheet/More Items/Credits Item/Caption")->GetComponent<Text>();
    EXPECT_EQ(credits->text, persian ? "سازندگان" : "Credits");
    EXPECT_EQ(credits->font, persian ? "Persian" : "");
    EXPECT_EQ(credits->rightToLeft, persian);
    // A change of language leaves the Persian labels as they are; elsewhere they follow it.
    engine.System<Localization>().SetCurrentLanguage("French");
    EXPECT_EQ(credits->text, persian ? "سازندگان" : "Crédits");
    // Back to English, since the next pass expects "Credits" as its first text.
    engine.System<Localization>().SetCurrentLanguage("English");
  }
}

TEST_F(LocalisationComponentsTest, APersianSwitchWithoutPersianTextChangesOnlyTheFontAndOneTooEarlyChangesNothing) {
  PluginManager::targetAppStore = TargetAppstore::CafeBazaar;
  // No LocalizationSetting exists in the scene yet, so the switch finds no Persian font. It must
  // log this and leave the label's font empty.
  Text& early = LabelWith("Early");
  early.gameObject().AddComponent<LocalizeTexts>().textComponent = early;
  early.gameObject().SetActive(true);
  Frames(1);
  EXPECT_TRUE(Logged("Localization setting not initialized."));
  EXPECT_EQ(early.font, "");

  // The setting gets a frame of its own before the next label is activated, so it is ready by
  // then.
  scene().CreateObject("Setting").AddComponent<LocalizationSetting>();
  Frames(1);
  Text& fontOnly = LabelWith("Keep me");
  fontOnly.gameObject().AddComponent<LocalizeTexts>().textComponent = fontOnly;
  // No Persian text was given to this component, so the label must keep its words and take only
  // the font.
  fontOnly.gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(fontOnly.text, "Keep me");
  EXPECT_EQ(fontOnly.font, "Persian");
}

TEST_F(LocalisationComponentsTest, ThePersianLabelsAreDrawnWithEveryGlyphRightToLeft) {
  PluginManager::targetAppStore = TargetAppstore::CafeBazaar;
  BuildPanel();
  TextShaper shaper;
  int persianLabels = 0;
  for (const char* path : {"Sheet/More Items/Title", "Sheet/More Items/Credits Item/Caption",
                           "Sheet/More Items/Rate Item/Caption"}) {
    const Text* label = panel.panel->FindChild(path)->GetComponent<Text>();
    // The language passed is English on purpose of the check: the label's own font must decide the
    // face, whatever the language.
    const FontFace face = FaceForLabel(label->font, "English");
    ASSERT_EQ(face, FontFace::Persian) << path;
    // The missing characters are turned into UTF-8, so a failure prints which ones the font lacks.
    EXPECT_EQ(EncodeUtf8(shaper.MissingGlyphs(label->text, face)), "") << path;
    EXPECT_FALSE(shaper.Render(label->text, TextStyle{face, 40}).empty()) << path;
    ++persianLabels;
  }
  EXPECT_EQ(persianLabels, 3);
}

TEST_F(LocalisationComponentsTest, PlaceholdersAreReplacedOrFormattedAsEachPhraseIsMeantToBeFilled) {
  Localization& words = engine.System<Localization>();
  // Runs through all languages, because a single translation that lost its token would show
  // players a phrase without the number.
  for (const Language& language : Languages()) {
    SCOPED_TRACE(language.name);
    words.SetCurrentLanguage(language.name);
    // Replacement: every occurrence of the token.
    const std::string coins = ReplaceAll(words.Translate("Spinner/Rewards/N Coins"), "NNNN", "50");
    EXPECT_NE(coins.find("50"), std::string::npos);
    EXPECT_EQ(coins.find("NNNN"), std::string::npos);
    // Formatting: the offer's "{0}" takes the filled reward; its own name's tokens stay out of it.
    const std::string offer = Format(words.Translate("Popup Messages/Ads Messages/Watch ads for NNNN XXXX"), coins);
    EXPECT_NE(offer.find(coins), std::string::npos) << offer;
    EXPECT_EQ(offer.find("{0}"), std::string::npos);
    // In this phrase the token is the word LevelNo itself, not a run of capital letters.
    const std::string level = ReplaceAll(words.Translate("Game/LevelNo"), "LevelNo", "12");
    EXPECT_NE(level.find("12"), std::string::npos);
    EXPECT_EQ(level.find("LevelNo"), std::string::npos);
    const std::string regeneration =
        ReplaceAll(words.Translate("Item Selection/Follower Description/Health Regeneration Time"), "SSSS", "-1.28s");
    EXPECT_NE(regeneration.find("-1.28s"), std::string::npos);
  }
}

// The environment belongs to the whole process, so the fixture clears the language variables
// before each test and restores them after it. Without this the results would depend on the
// machine that runs the tests.
class StartLanguageTest : public MenuTest {
 protected:
  StartLanguageTest() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      // The value is copied into a string before unsetenv, because the pointer from getenv may not
      // be used after the variable is gone.
      if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
      unsetenv(name);
    }
  }
  ~StartLanguageTest() override {
    // Clearing comes first: a variable that the test set but that did not exist before is not in
    // saved_ and would otherwise stay.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
  }
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(StartLanguageTest, TheFirstStartFollowsTheDesktopThenTheSavedChoiceHoldsAndTheCommandLineWins) {
  struct Case {
    const char* lang;
    const char* language;
  };
  // Neither a Persian desktop nor the plain "C" locale has a start language of its own, so both
  // must fall back to English.
  const Case cases[] = {{"de_DE.UTF-8", "German"}, {"pt_BR.UTF-8", "Portuguese(Brazil)"}, {"zh_TW.UTF-8", "ChineseTraditional"},
                        {"fa_IR.UTF-8", "English"}, {"C", "English"}};
  for (const Case& c : cases) {
    // A fresh store for each case means that no saved choice can win over LANG.
    Prefs::Install(KeyValueStore::OpenInMemory());
    setenv("LANG", c.lang, 1);
    EXPECT_EQ(PickStartLanguage(std::nullopt), c.language) << c.lang;
  }
  setenv("LANG", "it_IT.UTF-8", 1);
  setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
  Prefs::Install(KeyValueStore::OpenInMemory());
  // Unlike PickStartLanguage, which returns a name, this is expected to switch the engine's
  // language and to save the choice.
  ApplyStartLanguage(engine, std::nullopt);
  EXPECT_EQ(engine.System<Localization>().currentLanguage(), "Japanese") << "messages speak louder than LANG";
  EXPECT_EQ(Prefs::Store().GetString(PrefsNames::INTERFACE_LANGUAGE), "Japanese");

  setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);  // the desktop changed; the saved choice holds
  EXPECT_EQ(PickStartLanguage(std::nullopt), "Japanese");
  EXPECT_EQ(PickStartLanguage(std::string("Spanish")), "Spanish");
  // The saved name is no known language, so the choice falls back to the desktop. LC_MESSAGES is
  // French by now and wins over the Italian LANG.
  Prefs::Store().SetString(PrefsNames::INTERFACE_LANGUAGE, "Elvish");  // a broken save is chosen again
  EXPECT_EQ(PickStartLanguage(std::nullopt), "French");
}

}  // namespace
}  // namespace qm::testing

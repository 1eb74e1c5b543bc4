// The settings panel as a player uses it: volumes heard at once and kept, the graphics
// level seen at once, the language switched for every label, the DaridEzer layout, the
// first session's defaults per build and the debug switches.
#include "MenuFixture.h"

#include <cmath>

#include "core/DataStorage.h"
#include "core/PrefsNames.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Toggle.h"

namespace qm::testing {
namespace {

// Presses the panel's buttons by their path in the hierarchy and follows each effect through the
// panel's fields, the mixer levels, the haptic count, the labels and the stored preferences.
// BuildPanel takes up the saved values and the static build switches, so a test sets those before
// calling it. Where a test needs a second panel, it loads the scene again first, so that the new
// one starts from what was stored. The prefixes below end in a slash and are completed with a
// button's name.
constexpr const char* kSound = "Sheet/General Items/Sound/";
constexpr const char* kMusic = "Sheet/General Items/Music/";
constexpr const char* kGraphics = "Sheet/General Items/Graphics/";

class SettingsManagerTest : public MenuTest {};

TEST_F(SettingsManagerTest, AVolumeStepIsHeardAtOnceShownOnItsBarAndSaved) {
  BuildPanel();
  EXPECT_FLOAT_EQ(Level("SFX Master Volume"), 0.0f);
  const int64_t before = Haptics();
  Press(std::string(kSound) + "Increase");  // already full: nothing to feel
  EXPECT_EQ(Haptics(), before);
  EXPECT_EQ(DataStorage::GetSettings(SettingSections::SFX), 1.0f);

  Press(std::string(kSound) + "Decrease");
  EXPECT_EQ(Haptics(), before + 1);
  EXPECT_NEAR(settings().sfxVolume, 5.0f / 6.0f, 1e-6f);
  // One step is a sixth of the range, so full volume falls to about 0.8333 and the mixer to 40 x
  // log10(0.8333), about -3.17 dB.
  EXPECT_NEAR(Level("SFX Master Volume"), 40.0f * std::log10(5.0f / 6.0f), 1e-3f);
  EXPECT_NEAR(settings().sfxVolumeImage->fillAmount(), 5.0f / 6.0f, 1e-6f);
  // The fallback of -1 lies outside the volume range, so a key that was never written fails the
  // check and cannot pass for a saved volume.
  EXPECT_NEAR(Prefs::Store().GetFloat(PrefsNames::SFX_VOLUME, -1.0f), 5.0f / 6.0f, 1e-6f);
  EXPECT_FLOAT_EQ(Level("Music Master Volume"), 0.0f) << "the music is another bar";

  // From full, six presses are felt and leave a tiny residue, the seventh snaps it to exactly 0
  // without a haptic, and the eighth finds nothing to lower. That is why the count below grows by
  // six and not by eight.
  for (int i = 0; i < 8; ++i) Press(std::string(kMusic) + "Decrease");
  EXPECT_EQ(settings().musicVolume, 0.0f);
  EXPECT_EQ(Level("Music Master Volume"), -80.0f);
  EXPECT_EQ(Haptics(), before + 1 + 6) << "the presses against the end give nothing";
  EXPECT_EQ(DataStorage::GetSettings(SettingSections::Music), 0.0f);
}

TEST_F(SettingsManagerTest, TheMenuAppliesTheSavedVolumesWithTheThreshold) {
  DataStorage::SaveSettings(SettingSections::Music, 0.1666666f);  // one step up from silence
  DataStorage::SaveSettings(SettingSections::SFX, 0.1666669f);    // five steps down from full
  BuildPanel();
  EXPECT_EQ(Level("Music Master Volume"), -80.0f);
  EXPECT_NEAR(Level("SFX Master Volume"), -31.13f, 0.01f);
  // The bar shows the saved value as it is, even though the mixer is held at silence for the same
  // value.
  EXPECT_FLOAT_EQ(settings().musicVolumeImage->fillAmount(), 0.1666666f);
  Press(std::string(kMusic) + "Increase");
  // The threshold applies only to the saved volume at the start. Once the player steps, 0.1666666
  // + 0.1666666 = 0.3333332 is converted directly, giving about -19.1 dB.
  EXPECT_NEAR(Level("Music Master Volume"), 40.0f * std::log10(0.3333332f), 1e-3f);
}

TEST_F(SettingsManagerTest, TheGraphicsLevelSwitchesTheLensLookAtOnceAndEveryPressIsSavedAndFelt) {
  BuildPanel();  // default: low
  EXPECT_FALSE(vignette->enabled());
  EXPECT_EQ(TextAt(std::string(kGraphics) + "Bar/Quality"), "Low");
  int64_t haptics = Haptics();
  Press(std::string(kGraphics) + "Decrease");  // already low: saved again, still felt
  // The expected count is raised inside the check, so each press has to add exactly one haptic to
  // the count before it.
  EXPECT_EQ(Haptics(), ++haptics);
  // The panel already started at the low level, so reading 0.5 back would not show that the press
  // saved anything. The presence of the key does.
  EXPECT_TRUE(Prefs::Store().HasKey(PrefsNames::GRAPHICS_QUALITY));
  EXPECT_EQ(DataStorage::GetSettings(SettingSections::Graphics), 0.5f);

  Press(std::string(kGraphics) + "Increase");
  EXPECT_EQ(Haptics(), ++haptics);
  EXPECT_TRUE(vignette->enabled());
  EXPECT_EQ(settings().graphicsQualityImage->fillAmount(), 1.0f);
  EXPECT_EQ(TextAt(std::string(kGraphics) + "Bar/Quality"), "High");
  EXPECT_EQ(DataStorage::GetSettings(SettingSections::Graphics), 1.0f);

  Press(std::string(kGraphics) + "Bar");  // the bar itself toggles
  EXPECT_FALSE(vignette->enabled());
  EXPECT_EQ(DataStorage::GetSettings(SettingSections::Graphics), 0.5f);
  EXPECT_EQ(Haptics(), ++haptics);
}

TEST_F(SettingsManagerTest, ANewMenuFindsTheSettingsTheLastOneLeft) {
  BuildPanel();
  Press(std::string(kSound) + "Decrease");
  Press(std::string(kGraphics) + "Increase");
  Press("Sheet/General Items/Language/Next Language");
  // The load discards the first panel, so whatever the second one shows has to come from the
  // stored settings.
  engine.LoadSceneNow("Test");
  BuildPanel();
  EXPECT_NEAR(settings().sfxVolumeImage->fillAmount(), 5.0f / 6.0f, 1e-6f);
  EXPECT_EQ(settings().graphicsQualityImage->fillAmount(), 1.0f);
  EXPECT_TRUE(vignette->enabled());
  EXPECT_EQ(Prefs::Store().GetString(PrefsNames::INTERFACE_LANGUAGE), "ChineseSimplified");
}

TEST_F(SettingsManagerTest, TheLanguageButtonRewritesEveryLabelOfThePanelInTheNextLanguage) {
  BuildPanel();
  EXPECT_EQ(TextAt("Sheet/Title"), "Settings");
  const int64_t haptics = Haptics();
  Press("Sheet/General Items/Language/Next Language");
  EXPECT_EQ(engine.System<Localization>().currentLanguage(), "ChineseSimplified");
  EXPECT_EQ(TextAt("Sheet/Title"), "设置");
  EXPECT_EQ(TextAt("Sheet/General Items/Language/Next Language/Caption"), "简体中文");
  EXPECT_EQ(TextAt("Sheet/General Items/Graphics/Bar/Quality"), "低");
  EXPECT_EQ(TextAt("Sheet/More Items/Credits Item/Caption"), "制作人员");
  EXPECT_EQ(Haptics(), haptics + 1);
  // The first press led to simplified Chinese. Three more pass traditional Chinese and German and
  // stop at Spanish, whose title is checked next.
  for (int i = 0; i < 3; ++i) Press("Sheet/General Items/Language/Next Language");
  EXPECT_EQ(TextAt("Sheet/Title"), "Ajustes");
}

TEST_F(SettingsManagerTest, DaridEzerAndroidHidesTheMoreGroupCentresTheRestAndOffersThreeLanguages) {
  // The store has to be chosen before BuildPanel, as the hidden group and the centred position are
  // expected straight after it, with no press in between.
  PluginManager::targetAppStore = TargetAppstore::DaridEzer_Android;
  engine.System<Localization>().SetCurrentLanguage("German");  // chosen on another build
  BuildPanel();
  EXPECT_FALSE(settings().moreItems->activeSelf());
  EXPECT_EQ(settings().generalItems->transform().localPosition, Vec3(0.0f));
  // German is not among the three languages of this build, yet it is not sent back to English: the
  // press goes on to the language that follows it in the full cycle.
  Press("Sheet/General Items/Language/Next Language");
  EXPECT_EQ(engine.System<Localization>().currentLanguage(), "Spanish");
  // Traditional Chinese is the last of the three, so the cycle closes here, where other builds
  // would go on to German.
  engine.System<Localization>().SetCurrentLanguage("ChineseTraditional");
  Press("Sheet/General Items/Language/Next Language");
  EXPECT_EQ(engine.System<Localization>().currentLanguage(), "English");
}

TEST_F(SettingsManagerTest, TheFirstSessionStartsHighOnlyOnTheBuildsMadeForStrongPhones) {
  struct Case {
    TargetAppstore target;
    bool firstSession;
    float quality;
    bool keyStored;
  };
  // The key is stored on a first session whichever level is chosen, low included. The last row
  // repeats the first store outside a first session: the level stays at 0.5 and no key is written.
  const Case cases[] = {
      {TargetAppstore::Appstore, true, 1.0f, true},        {TargetAppstore::DaridEzer_iOS, true, 1.0f, true},
      {TargetAppstore::DaridEzer_Android, true, 1.0f, true}, {TargetAppstore::GooglePlay, true, 0.5f, true},
      {TargetAppstore::CafeBazaar, true, 0.5f, true},      {TargetAppstore::Appstore, false, 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.target));
    // Each round needs an empty store, because the key left by one round would keep the next from
    // applying its own default.
    Prefs::Install(KeyValueStore::OpenInMemory());
    engine.LoadSceneNow("Test");
    PluginManager::targetAppStore = c.target;
    Initialize::IS_FIRST_SESSION = c.firstSession;
    BuildPanel();
    EXPECT_EQ(DataStorage::GetSettings(SettingSections::Graphics), c.quality);
    EXPECT_EQ(vignette->enabled(), c.quality == 1.0f);
    EXPECT_EQ(Prefs::Store().HasKey(PrefsNames::FIRST_SESSION_DEFAULT_SETTING), c.keyStored);
  }
  // Once stored, a later first session (a fresh install of another build) keeps the choice.
  Prefs::Install(KeyValueStore::OpenInMemory());
  // Only the marker is stored, not a graphics level, so the 0.5 below is the plain default. The
  // same store and session without the marker gave 1.0 in the first row.
  Prefs::Store().SetInt(PrefsNames::FIRST_SESSION_DEFAULT_SETTING, 1);
  PluginManager::targetAppStore = TargetAppstore::Appstore;
  Initialize::IS_FIRST_SESSION = true;
  engine.LoadSceneNow("Test");
  BuildPanel();
  EXPECT_EQ(DataStorage::GetSettings(SettingSections::Graphics), 0.5f);
}

TEST_F(SettingsManagerTest, TheTestingOptionsShowOnlyInADebugBuildAndTheirTogglesSetTheSwitches) {
  BuildPanel();
  EXPECT_FALSE(settings().testingOptionsPanel->activeSelf());

  engine.LoadSceneNow("Test");
  // The switches are set before the panel is built because its toggles take their first position
  // from them: unlimited starts on, god mode off. Afterwards it works the other way, and each
  // SetIsOn is expected to reach its static switch at once, god mode in TGFInit and the other two
  // in Initialize.
  Initialize::DEBUG_BUILD = true;
  Initialize::IS_UNLIMITED = true;
  BuildPanel();
  ASSERT_TRUE(settings().testingOptionsPanel->activeInHierarchy());
  EXPECT_TRUE(settings().unlimitedToggle->isOn());
  EXPECT_FALSE(settings().godModeToggle->isOn());
  settings().godModeToggle->SetIsOn(true);
  settings().unlimitedToggle->SetIsOn(false);
  settings().forceShowAdsToggle->SetIsOn(true);
  EXPECT_TRUE(TGFInit::IS_GOD_MODE);
  EXPECT_FALSE(Initialize::IS_UNLIMITED);
  EXPECT_TRUE(Initialize::FORCE_SHOW_ADS_ON);
}

}  // namespace
}  // namespace qm::testing

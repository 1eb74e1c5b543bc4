// The settings panel's arithmetic: the decibel rule and its threshold, the volume steps and
// their ends, the two graphics levels and the language cycle of each store build.
#include <gtest/gtest.h>

#include <cmath>

#include "menus/settings/SettingsRules.h"

namespace qm::testing {
namespace {

TEST(DecibelRuleTest, AVolumeIsFortyTimesItsLogarithmAndASavedOneNotAboveOneStepIsSilence) {
  struct Case {
    float volume;
    float live;   // while the panel is open
    float saved;  // applied when the menu starts
  };
  const Case cases[] = {
      {1.0f, 0.0f, 0.0f},
      {0.5f, -12.0412f, -12.0412f},
      {0.1666666f, -31.1261f, -80.0f},  // raised once from 0: heard now, silent at the next start
      {0.1666669f, -31.1261f, -31.1261f},  // stepped down from full: stays just above the threshold
      {0.01f, -80.0f, -80.0f},             // 40 x log10 is -80 exactly
      {0.0f, -80.0f, -80.0f},
      {3.3e-7f, -80.0f, -80.0f},           // the residue six steps down from full leave
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    EXPECT_NEAR(VolumeToDecibels(c.volume), c.live, 1e-3);
    EXPECT_NEAR(SavedVolumeToDecibels(c.volume), c.saved, 1e-3);
  }
}

TEST(VolumeStepTest, SixStepsDownFromFullLeaveAResidueTheSeventhSilencesWithoutAHaptic) {
  float volume = 1.0f;
  for (int i = 0; i < 6; ++i) {
    const VolumeStep step = DecreaseVolume(volume);
    EXPECT_TRUE(step.haptic) << i;
    EXPECT_NEAR(step.decibels, std::max(-80.0, 40.0 * std::log10(step.volume)), 1e-3);  // the mixer's floor
    volume = step.volume;
  }
  EXPECT_GT(volume, 0.0f);
  EXPECT_LT(volume, 1e-6f);
  const VolumeStep last = DecreaseVolume(volume);
  EXPECT_EQ(last.volume, 0.0f);
  EXPECT_EQ(last.decibels, -80.0f);
  EXPECT_FALSE(last.haptic);
  const VolumeStep again = DecreaseVolume(0.0f);
  EXPECT_EQ(again.volume, 0.0f);
  EXPECT_EQ(again.decibels, -80.0f);
  EXPECT_FALSE(again.haptic);
}

TEST(VolumeStepTest, SixStepsUpFromSilenceReachAlmostFullTheSeventhSnapsToFullWithoutAHaptic) {
  float volume = 0.0f;
  for (int i = 0; i < 6; ++i) {
    const VolumeStep step = IncreaseVolume(volume);
    EXPECT_TRUE(step.haptic) << i;
    volume = step.volume;
  }
  EXPECT_NEAR(volume, 0.9999996f, 1e-7f);
  EXPECT_LT(volume, 1.0f);
  const VolumeStep last = IncreaseVolume(volume);
  EXPECT_EQ(last.volume, 1.0f);
  EXPECT_EQ(last.decibels, 0.0f);
  EXPECT_FALSE(last.haptic);
  EXPECT_NEAR(IncreaseVolume(0.0f).decibels, -31.1261f, 1e-3) << "no threshold while stepping";
}

TEST(GraphicsQualityTest, TwoLevelsThatStayInsideTheirRange) {
  EXPECT_EQ(IncreaseQuality(0.5f), 1.0f);
  EXPECT_EQ(IncreaseQuality(1.0f), 1.0f);
  EXPECT_EQ(DecreaseQuality(1.0f), 0.5f);
  EXPECT_EQ(DecreaseQuality(0.5f), 0.5f);
  EXPECT_EQ(ToggleQuality(0.5f), 1.0f);
  EXPECT_EQ(ToggleQuality(1.0f), 0.5f);
}

TEST(LanguageCycleTest, EveryBuildCyclesThroughNineLanguagesButDaridEzerOffersThree) {
  struct Case {
    TargetAppstore target;
    const char* from;
    std::optional<SystemLanguage> next;
  };
  const Case cases[] = {
      {TargetAppstore::GooglePlay, "English", SystemLanguage::ChineseSimplified},
      {TargetAppstore::GooglePlay, "ChineseTraditional", SystemLanguage::German},
      {TargetAppstore::GooglePlay, "Japanese", SystemLanguage::Portuguese},
      {TargetAppstore::GooglePlay, "Portuguese(Brazil)", SystemLanguage::English},
      {TargetAppstore::CafeBazaar, "Italian", SystemLanguage::Japanese},
      {TargetAppstore::DaridEzer_iOS, "ChineseSimplified", SystemLanguage::ChineseTraditional},
      {TargetAppstore::DaridEzer_iOS, "ChineseTraditional", SystemLanguage::English},
      {TargetAppstore::DaridEzer_Android, "ChineseTraditional", SystemLanguage::English},
      {TargetAppstore::DaridEzer_Android, "German", SystemLanguage::Spanish},  // chosen earlier elsewhere
      {TargetAppstore::GooglePlay, "Persian", std::nullopt},
      {TargetAppstore::GooglePlay, "english", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(NextLanguageAfter(c.from, c.target), c.next);
  }
  // Round the whole cycle from English: nine languages, back where it began.
  std::string at = "English";
  for (int i = 0; i < 9; ++i) at = *LanguageNameOf(*NextLanguageAfter(at, TargetAppstore::Amazon));
  EXPECT_EQ(at, "English");
}

TEST(LanguageCycleTest, SystemLanguagesMapOntoTheInterfaceNamesAndPersianOntoNone) {
  EXPECT_EQ(LanguageNameOf(SystemLanguage::Portuguese), "Portuguese(Brazil)");
  EXPECT_EQ(LanguageNameOf(SystemLanguage::ChineseTraditional), "ChineseTraditional");
  EXPECT_EQ(LanguageNameOf(SystemLanguage::Persian), std::nullopt);
  EXPECT_EQ(LanguageNameOf(SystemLanguage::Unknown), std::nullopt);
  EXPECT_EQ(SystemLanguageOf("German"), SystemLanguage::German);
  EXPECT_EQ(SystemLanguageOf("Klingon"), std::nullopt);
}

}  // namespace
}  // namespace qm::testing

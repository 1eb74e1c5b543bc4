// RoundPacingDef: how long the round's moments last and how fast the inverted wave runs,
// read from assets/round/pacing.json (documented in assets/round/README.md). The defaults
// are written here once; the file changes only what it names. All times are seconds of
// game time: they stand still while the round is paused or frozen.
#pragma once

#include <filesystem>

namespace qm {

struct RoundPacingDef {
  float sceneChangeDelay = 0.5f;  // the curtain closes this long before the next scene loads
  float levelTitleTime = 3.0f;    // a level's banner shows this long
  float reviewRequestDelay = 2.0f;
  float nextLevelDelay = 3.0f;  // from a level's last star to the next level
  // From the head's death to the results: a shot head at once, an eaten one after the tree's meal.
  float bulletDeathResultsDelay = 0.5f;
  float eatenDeathResultsDelay = 2.5f;
  float waveDelay = 3.0f;    // between the requests of a wave
  float starEatTime = 1.0f;  // the head sits on a star this long to burst it
  // Ground enemies while the world is inverted: their run speed and shooting delay factors.
  float reverseRunSpeedMult = 2.5f;
  float reverseShootDelayMult = 0.5f;
  float invertStartDelay = 1.0f;  // an inversion's timer starts this long after it begins
  float lootInvertTime = 5.0f;    // a mystery box's inversion
  float lastWaveTimePerLevel = 0.5f;  // a level's inverted last wave, times the level number

  template <typename Keys>
  void Describe(Keys& keys) {
    constexpr float kLongestWait = 60.0f;
    // The enemies divide by the factors again when the inversion ends: never zero.
    constexpr float kSmallestFactor = 0.05f;
    constexpr float kLargestFactor = 10.0f;
    keys.Number("sceneChangeDelay", sceneChangeDelay, 0.0f, kLongestWait);
    keys.Number("levelTitleTime", levelTitleTime, 0.0f, kLongestWait);
    keys.Number("reviewRequestDelay", reviewRequestDelay, 0.0f, kLongestWait);
    keys.Number("nextLevelDelay", nextLevelDelay, 0.0f, kLongestWait);
    keys.Number("bulletDeathResultsDelay", bulletDeathResultsDelay, 0.0f, kLongestWait);
    keys.Number("eatenDeathResultsDelay", eatenDeathResultsDelay, 0.0f, kLongestWait);
    keys.Number("waveDelay", waveDelay, 0.0f, kLongestWait);
    keys.Number("starEatTime", starEatTime, 0.0f, kLongestWait);
    keys.Number("reverseRunSpeedMult", reverseRunSpeedMult, kSmallestFactor, kLargestFactor);
    keys.Number("reverseShootDelayMult", reverseShootDelayMult, kSmallestFactor, kLargestFactor);
    keys.Number("invertStartDelay", invertStartDelay, 0.0f, kLongestWait);
    keys.Number("lootInvertTime", lootInvertTime, 0.0f, kLongestWait);
    keys.Number("lastWaveTimePerLevel", lastWaveTimePerLevel, 0.0f, kLongestWait);
  }

  friend bool operator==(const RoundPacingDef&, const RoundPacingDef&) = default;
};

// A missing or malformed file, or a value of the wrong kind, is logged with the file's
// path; what the file does not give keeps the default above.
RoundPacingDef LoadRoundPacingDef(const std::filesystem::path& file);
// assets/round/pacing.json
std::filesystem::path RoundPacingDefFile();

}  // namespace qm

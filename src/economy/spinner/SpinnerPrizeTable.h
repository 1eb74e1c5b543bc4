// SpinnerPrizeTable: the odds and amounts of a spinner slot's prize, read from
// assets/economy/spinner_prizes.json (documented in the README there). One draw r in [0, 1]
// picks the kind: nothing below `nullBelow`, a small coin prize below `smallScoreBelow`,
// erasers below `eraserBelow`, a large coin prize above; a second draw picks the amount,
// from the minimum up to (not including) the maximum.
#pragma once

#include <filesystem>

namespace qm {

struct SpinnerPrizeTable {
  float nullBelow = 0.25f;
  float smallScoreBelow = 0.35f;
  float eraserBelow = 0.6f;
  int nullValue = 1;
  int smallScoreMin = 500;
  int smallScoreMax = 2400;
  int eraserMin = 5;
  int eraserMax = 25;
  int largeScoreMin = 1000;
  int largeScoreMax = 4500;

  template <typename Keys>
  void Describe(Keys& keys) {
    keys.Number("nullBelow", nullBelow, 0.0f, 1.0f);
    keys.Number("smallScoreBelow", smallScoreBelow, 0.0f, 1.0f);
    keys.Number("eraserBelow", eraserBelow, 0.0f, 1.0f);
    keys.Whole("nullValue", nullValue, 0, 1000000);
    keys.Whole("smallScoreMin", smallScoreMin, 0, 1000000);
    keys.Whole("smallScoreMax", smallScoreMax, 0, 1000000);
    keys.Whole("eraserMin", eraserMin, 0, 1000000);
    keys.Whole("eraserMax", eraserMax, 0, 1000000);
    keys.Whole("largeScoreMin", largeScoreMin, 0, 1000000);
    keys.Whole("largeScoreMax", largeScoreMax, 0, 1000000);
  }

  // Odds that do not rise from one kind to the next are reported and keep their defaults.
  static SpinnerPrizeTable Load(const std::filesystem::path& file);
  static const SpinnerPrizeTable& Game();  // the shipped file, read on first use
  static std::filesystem::path DefaultFile();
};

}  // namespace qm

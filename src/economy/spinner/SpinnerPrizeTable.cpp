// SpinnerPrizeTable: reading assets/economy/spinner_prizes.json.
#include "economy/spinner/SpinnerPrizeTable.h"

#include "platform/base/Log.h"
#include "platform/base/TunableFile.h"

namespace qm {

SpinnerPrizeTable SpinnerPrizeTable::Load(const std::filesystem::path& file) {
  SpinnerPrizeTable table = LoadTunableFile<SpinnerPrizeTable>(file);
  // Equal limits pass and give a kind no share: 0.25 for both nullBelow and smallScoreBelow means
  // no small coin prize.
  if (!(table.nullBelow <= table.smallScoreBelow && table.smallScoreBelow <= table.eraserBelow)) {
    Log::Error(file.string(), ": nullBelow, smallScoreBelow and eraserBelow must rise in that order; the odds keep "
               "their defaults");
    // All three go back together, because one default mixed with the file's other limits could
    // again be out of order. Amounts read from the file are kept.
    const SpinnerPrizeTable defaults;
    table.nullBelow = defaults.nullBelow;
    table.smallScoreBelow = defaults.smallScoreBelow;
    table.eraserBelow = defaults.eraserBelow;
  }
  return table;
}

const SpinnerPrizeTable& SpinnerPrizeTable::Game() {
  static const SpinnerPrizeTable table = Load(DefaultFile());
  return table;
}

std::filesystem::path SpinnerPrizeTable::DefaultFile() {
  return std::filesystem::path(QM_SOURCE_ASSETS) / "economy" / "spinner_prizes.json";
}

}  // namespace qm

/*
 * Ties each documented asset path to a function that loads the file and returns the resulting
 * values as JSON. Most entries wrap a loader with Values; the heads file has its own function,
 * because its table holds several heads that must be folded into one set of values. The defaults
 * test looks readers up by path and also walks the whole map, so an entry without a README row
 * fails there.
 */
#include "assets/AssetReaders.h"

#include <cctype>

#include "economy/items/HeadTable.h"
#include "economy/spinner/SpinnerPrizeTable.h"
#include "enemies/EnemyTunables.h"
#include "levels/LevelRules.h"
#include "round/tuning/RoundPacingDef.h"
#include "round/tuning/ScoringDef.h"
#include "scenes/level/LevelSceneTunables.h"

namespace qm::test {
namespace {

using Json = nlohmann::json;

// The file's heads all left out: each gets the defaults of a new head. Its sprite follows
// its name, which the README writes as head_<name>; a key on which the heads disagree is
// reported as such, so it can match no single documented default.
Json HeadDefaults(const std::filesystem::path& file) {
  const HeadTable table = HeadTable::Load(file);
  Json values;
  for (const HeadTunables& head : table.heads()) {
    std::string name = head.name;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A head named Robot with the sprite head_robot is reported as head_<name>, so heads that
    // follow the pattern agree. Any other sprite is reported as it stands and shows up as a
    // difference.
    const Json one = {{"sprite", head.sprite == "head_" + name ? std::string("head_<name>") : head.sprite},
                      {"speed", head.speed},
                      {"riseMultiplier", head.riseMultiplier},
                      {"acceleration", head.acceleration},
                      {"maxHealth", head.maxHealth},
                      {"healthRegenerationTime", head.healthRegenerationTime}};
    // The first head sets the values the others are measured against. With no heads at all the
    // result stays null.
    if (values.is_null()) values = one;
    // A difference sticks: for speeds 5, 6, 5 the second head replaces the 5 with the text, and
    // the third differs from that text and writes it again.
    for (const auto& [key, value] : one.items())
      if (values[key] != value) values[key] = "differs from head to head";
  }
  return values;
}

}  // namespace

const std::map<std::string, ReadEmptyFile>& AssetReaders() {
  // Built on the first call and kept, so the returned reference stays valid. Keys must equal the
  // README's file names exactly, as the test finds them by plain lookup.
  static const std::map<std::string, ReadEmptyFile> readers = {
      {"economy/spinner_prizes.json", Values(&SpinnerPrizeTable::Load)},
      {"enemies/soldier.json", Values(&LoadEnemyTunables)},
      {"enemies/assault_soldier.json", Values(&LoadEnemyTunables)},
      {"enemies/sniper.json", Values(&LoadEnemyTunables)},
      {"enemies/big_soldier.json", Values(&LoadEnemyTunables)},
      {"enemies/robot.json", Values(&LoadEnemyTunables)},
      {"enemies/aircraft.json", Values(&LoadAircraftTunables)},
      {"enemies/cannibal_tree.json", Values(&LoadTreeTunables)},
      {"enemies/vacuum_tree.json", Values(&LoadTreeTunables)},
      {"enemies/wind.json", Values(&LoadWindTunables)},
      {"enemies/cloud01.json", Values(&LoadCloudTunables)},
      {"enemies/cloud02.json", Values(&LoadCloudTunables)},
      {"enemies/cloud03.json", Values(&LoadCloudTunables)},
      {"levels/level_rules.json", Values(&LevelRulesTunables::Load)},
      {"round/heads.json", HeadDefaults},
      {"round/round.json", Values(&LevelSceneTunables::Load)},
      {"round/scoring.json", Values(&LoadScoringDef)},
      {"round/pacing.json", Values(&LoadRoundPacingDef)},
  };
  return readers;
}

}  // namespace qm::test

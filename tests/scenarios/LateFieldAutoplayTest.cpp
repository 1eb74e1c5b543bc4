// A seeded headless run from level 17, flown by the autopilot: it gets past level 19 and
// meets every kind of the late field on the way, each of them seen doing what it does.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "GameReport.h"

namespace {

namespace fs = std::filesystem;

int Count(const nlohmann::json& report, const char* key) { return report.value(key, 0); }

TEST(LateFieldAutoplayTest, FromLevelSeventeenItMeetsEveryKindAndGetsPastLevelNineteen) {
  const fs::path folder = fs::temp_directory_path() / ("qm-late-field-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  // Seed 2 reaches level 22 in these frames, a soldier eaten on the way: two levels to spare.
  const nlohmann::json report = qm::testing::RunGameForReport(
      "--headless --scene Level --autoplay --level 17 --frames 15000 --seed 2 --report json --data-dir " +
      folder.string());
  fs::remove_all(folder);
  ASSERT_TRUE(report.is_object()) << "the run did not finish with a report";
  EXPECT_GE(report["level"].get<int>(), 20) << report.dump();

  struct Kind {
    const char* name;
    int spawned;
    int acting;  // what it did
  };
  const Kind kinds[] = {
      {"aircraft (rockets fired)", Count(report, "spawned_AirPlane"), Count(report, "rockets_fired")},
      {"mystery boxes (opened)", Count(report, "boxes_dropped"), Count(report, "boxes_opened")},
      {"cannibal trees (a soldier eaten)", Count(report, "spawned_CanibalTree"), Count(report, "soldiers_eaten")},
      {"thunder clouds (a strike landed)",
       Count(report, "spawned_Cloud01") + Count(report, "spawned_Cloud02") + Count(report, "spawned_Cloud03"),
       Count(report, "strikes")},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    EXPECT_GT(kind.spawned, 0);
    EXPECT_GT(kind.acting, 0);
  }
  EXPECT_GT(Count(report, "spawned_wind"), 0) << "the level's wind blew";
}

}  // namespace

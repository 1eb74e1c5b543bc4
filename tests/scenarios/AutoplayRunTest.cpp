// Headless runs of a round played by the autopilot: levels are completed one after
// another, and the next run goes on from the level the last one saved.
#include <gtest/gtest.h>

#include "GameReport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using qm::testing::RunGameForReport;

namespace fs = std::filesystem;


TEST(AutoplayRunTest, LevelsFollowOneAnotherAndTheNextRunGoesOnFromTheSavedOne) {
  const fs::path folder = fs::temp_directory_path() / ("qm-autoplay-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  const std::string run = "--scene Level --headless --autoplay --frames 3600 --report json --data-dir " + folder.string();

  const nlohmann::json first = RunGameForReport(run + " --seed 11");
  ASSERT_TRUE(first.is_object()) << first.dump();
  EXPECT_GE(first["levels_completed"].get<int>(), 2);
  EXPECT_EQ(first["level"], first["levels_completed"]) << "started at level 0";
  EXPECT_GE(first["stars"].get<int>(), first["levels_completed"].get<int>());
  // Every completed level had enemies; the soldiers shoot at the head.
  EXPECT_GE(first["enemies_spawned"].get<int>(), first["levels_completed"].get<int>());
  EXPECT_GE(first["hits_taken"].get<int>(), 0);
  EXPECT_FALSE(first["dead"].get<bool>());

  const nlohmann::json second = RunGameForReport(run + " --seed 12");
  ASSERT_TRUE(second.is_object()) << second.dump();
  EXPECT_GE(second["levels_completed"].get<int>(), 1);
  EXPECT_EQ(second["level"].get<int>(), first["level"].get<int>() + second["levels_completed"].get<int>())
      << "it went on from the level the first run reached";
  fs::remove_all(folder);
}

TEST(AutoplayRunTest, WithoutTheFlagNobodyPlays) {
  const fs::path folder = fs::temp_directory_path() / ("qm-no-autoplay-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  const nlohmann::json report =
      RunGameForReport("--scene Level --headless --frames 1200 --seed 3 --report json --data-dir " + folder.string());
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["stars"], 0);
  EXPECT_EQ(report["levels_completed"], 0);
  fs::remove_all(folder);
}

}  // namespace

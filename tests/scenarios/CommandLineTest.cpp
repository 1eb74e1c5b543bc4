// Runs the game executable the way a player, a script or CI would.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int status = -1;
  std::string out;
};

RunResult RunGame(const std::string& arguments) {
  const std::string command = std::string(QM_GAME_BINARY) + " " + arguments + " 2>/dev/null";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  size_t read = 0;
  while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), read);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

class CommandLineTest : public ::testing::Test {
 protected:
  CommandLineTest() : folder(fs::temp_directory_path() / ("qm-cli-" + std::to_string(::getpid()) + "-" + Name())) {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~CommandLineTest() override { fs::remove_all(folder); }
  static std::string Name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
  std::string DataDir() const { return " --data-dir " + folder.string(); }

  fs::path folder;
};

TEST_F(CommandLineTest, HelpListsTheOptions) {
  const RunResult help = RunGame("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--data-dir", "--target", "--scene", "--headless", "--seed", "--frames", "--fixed-dt",
                             "--record", "--replay", "--screenshot", "--report", "--fresh", "--god", "--unlimited",
                             "--force-ads", "--debug", "--autoplay", "--width", "--height", "--fullscreen"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  EXPECT_NE(help.out.find("Not in this build yet"), std::string::npos);
}

TEST_F(CommandLineTest, HeadlessRunReportsJsonAndLeavesASave) {
  const RunResult run = RunGame("--headless --frames 120 --seed 5 --report json" + DataDir());
  ASSERT_EQ(run.status, 0);
  const auto report = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_FALSE(report.is_discarded()) << run.out;
  EXPECT_EQ(report["scene"], "Start");
  EXPECT_EQ(report["frames"], 120);
  EXPECT_NEAR(report["sim_seconds"].get<double>(), 2.0, 1e-4);
  EXPECT_TRUE(report["wall_seconds"].is_number());
  EXPECT_EQ(report["seed"], 5);
  EXPECT_TRUE(fs::exists(folder / "prefs.sqlite"));
  EXPECT_TRUE(fs::exists(folder / "quillmere.log"));
}

TEST_F(CommandLineTest, ReplayUsesTheRecordedSeedAndReproducesTheRun) {
  const std::string file = (folder / "run.txt").string();
  const RunResult recorded = RunGame("--headless --frames 90 --seed 77 --report json --record " + file + DataDir());
  ASSERT_EQ(recorded.status, 0);
  const RunResult replayed = RunGame("--headless --frames 90 --report json --replay " + file + DataDir());
  ASSERT_EQ(replayed.status, 0);
  auto a = nlohmann::json::parse(recorded.out), b = nlohmann::json::parse(replayed.out);
  EXPECT_EQ(b["seed"], 77);
  a.erase("wall_seconds");
  b.erase("wall_seconds");
  EXPECT_EQ(a, b);
}

struct BadCall {
  const char* arguments;
};

class BadCommandLineTest : public CommandLineTest, public ::testing::WithParamInterface<BadCall> {};

TEST_P(BadCommandLineTest, ExitsWithStatusTwo) {
  const RunResult run = RunGame(std::string(GetParam().arguments) + DataDir());
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.out.empty());
}

INSTANTIATE_TEST_SUITE_P(Wrong, BadCommandLineTest,
                         ::testing::Values(BadCall{"--target Nowhere"}, BadCall{"--frames 0"},
                                           BadCall{"--fixed-dt 5"}, BadCall{"--report xml"},
                                           BadCall{"--no-such-option"}, BadCall{"--headless --scene Nowhere"},
                                           BadCall{"--headless --replay /nonexistent/recording.txt"}));

TEST_F(CommandLineTest, ACorruptSaveIsMovedAsideAndTheGameStarts) {
  const std::string garbage = "this is not a database, it is a shopping list";
  { std::ofstream(folder / "prefs.sqlite", std::ios::binary) << garbage; }
  const RunResult run = RunGame("--headless --frames 10 --report json" + DataDir());
  ASSERT_EQ(run.status, 0);
  int movedAside = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) != 0) continue;
    ++movedAside;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, garbage);
  }
  EXPECT_EQ(movedAside, 1);
  std::ifstream log(folder / "quillmere.log");
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("corrupt"), std::string::npos);
}

}  // namespace

namespace {

// The PNG signature, then IHDR: width, height, bit depth 8 and colour type 2 (RGB, no alpha).
TEST_F(CommandLineTest, HeadlessScreenshotIsA24BitPngOfTheLogicalScreen) {
  const fs::path shot = folder / "round.png";
  const RunResult run = RunGame("--scene Level --autoplay --headless --frames 120 --seed 3 --screenshot " +
                                shot.string() + DataDir());
  ASSERT_EQ(run.status, 0);
  std::ifstream log(folder / "quillmere.log");
  const std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  if (logged.find("no renderer can start here") != std::string::npos)
    GTEST_SKIP() << "this machine can draw nothing, not even in software";
  std::ifstream in(shot, std::ios::binary);
  ASSERT_TRUE(in) << "no screenshot at " << shot;
  std::string header(33, '\0');
  in.read(header.data(), 33);
  ASSERT_EQ(header.substr(1, 3), "PNG");
  const auto be32 = [&](size_t at) {
    return (static_cast<unsigned char>(header[at]) << 24) | (static_cast<unsigned char>(header[at + 1]) << 16) |
           (static_cast<unsigned char>(header[at + 2]) << 8) | static_cast<unsigned char>(header[at + 3]);
  };
  EXPECT_EQ(be32(16), 1080u);
  EXPECT_EQ(be32(20), 1920u);
  EXPECT_EQ(header[24], 8);
  EXPECT_EQ(header[25], 2);
}

}  // namespace

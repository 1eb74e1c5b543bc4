// Runs the game executable the way a player, a script or CI would.
#include <gtest/gtest.h>

#include "scenes/GameScenes.h"
#include "GameReport.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/KeyValueStore.h"
#include <sqlite3.h>
#include "scenes/GameScenes.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

using qm::testing::RunResult;
using qm::testing::RunShell;

RunResult RunGame(const std::string& arguments) {
  return RunShell(std::string(QM_GAME_BINARY) + " " + arguments + " 2>/dev/null");
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The game started without a shell, so a test can signal it while it runs. Its standard
// output goes to a file, its errors nowhere. SIGINT and SIGTERM reach it as they would from
// a terminal, even when the tests themselves run with them ignored (a background job).
class GameProcess {
 public:
  GameProcess(const std::vector<std::string>& arguments, const fs::path& out,
              const std::vector<std::string>& extraEnvironment = {}) {
    std::vector<std::string> argv{QM_GAME_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env(extraEnvironment);
    for (char** entry = environ; *entry; ++entry) {
      const std::string variable = *entry;
      const std::string name = variable.substr(0, variable.find('='));
      bool overridden = false;
      for (const std::string& extra : extraEnvironment) overridden |= extra.rfind(name + "=", 0) == 0;
      if (!overridden) env.push_back(variable);
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    if (posix_spawn(&pid_, argv[0].c_str(), &files, &attributes, Pointers(argv).data(), Pointers(env).data()) != 0)
      pid_ = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  ~GameProcess() {
    if (running()) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool running() const { return pid_ > 0 && !status_; }
  bool Signal(int signal) { return running() && kill(pid_, signal) == 0; }

  // Waits until `log` holds one of `lines` and returns which; none when the game exits or
  // `limit` passes first.
  std::optional<size_t> WaitForLog(const fs::path& log, const std::vector<std::string>& lines,
                                   std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline && !Exited()) {
      const std::string text = ReadFile(log);
      for (size_t i = 0; i < lines.size(); ++i)
        if (text.find(lines[i]) != std::string::npos) return i;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
  }

  // The exit status (128 + the signal for a game killed by one); none when it is still
  // running after `limit`.
  std::optional<int> Wait(std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!Exited() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return status_;
  }

 private:
  static std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
  }
  bool Exited() {
    if (pid_ <= 0 || status_) return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
  }

  pid_t pid_ = -1;
  std::optional<int> status_;
};

class CommandLineTest : public ::testing::Test {
 protected:
  CommandLineTest() : folder(fs::temp_directory_path() / ("qm-cli-" + std::to_string(::getpid()) + "-" + Name())) {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~CommandLineTest() override { fs::remove_all(folder); }
  // A parameterised test's name holds a '/': one folder per test, not a folder inside one.
  static std::string Name() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
  }
  std::string DataDir() const { return " --data-dir " + folder.string(); }
  fs::path Log() const { return folder / "quillmere.log"; }

  fs::path folder;
};

TEST_F(CommandLineTest, HelpListsTheOptions) {
  const RunResult help = RunGame("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--data-dir", "--target", "--scene", "--headless", "--seed", "--frames", "--fixed-dt",
                             "--record", "--replay", "--screenshot", "--report", "--fresh", "--god", "--unlimited",
                             "--force-ads", "--debug", "--autoplay", "--width", "--height", "--fullscreen"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  // Every scene of the build is named for --scene, in quotes.
  for (const std::string_view scene : qm::GameSceneNames())
    EXPECT_NE(help.out.find("\"" + std::string(scene) + "\""), std::string::npos) << scene;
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

// A replay runs to its recording's end without --frames, and says so when it does not start
// from the save its recording started from.
TEST_F(CommandLineTest, AReplayRunsToTheRecordingsEndAndWarnsOfAnotherSave) {
  const fs::path file = folder / "run.txt", first = folder / "first", same = folder / "same", other = folder / "other";
  fs::create_directories(same);
  const RunResult recorded = RunGame("--headless --scene Level --autoplay --frames 75 --seed 9 --report json --record " +
                                     file.string() + " --data-dir " + first.string());
  ASSERT_EQ(recorded.status, 0);
  const std::string text = ReadFile(file);
  EXPECT_NE(text.find("\nframes 75\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nsave "), std::string::npos) << text;

  // "same" starts empty, as "first" did; "other" holds a different save.
  {
    auto store = qm::KeyValueStore::Open(other / "prefs.sqlite");
    store->SetInt("best_score", 12345);
  }
  const RunResult replayed = RunGame("--headless --scene Level --autoplay --report json --replay " + file.string() +
                                     " --data-dir " + same.string());
  ASSERT_EQ(replayed.status, 0);
  auto a = nlohmann::json::parse(recorded.out, nullptr, false), b = nlohmann::json::parse(replayed.out, nullptr, false);
  ASSERT_TRUE(b.is_object()) << replayed.out;
  EXPECT_EQ(b["frames"], 75) << "not the headless default of 600";
  a.erase("wall_seconds");
  b.erase("wall_seconds");
  EXPECT_EQ(a, b);
  EXPECT_EQ(ReadFile(same / "quillmere.log").find("started from another save"), std::string::npos);

  const RunResult elsewhere = RunGame("--headless --scene Level --autoplay --report json --replay " + file.string() +
                                      " --data-dir " + other.string());
  ASSERT_EQ(elsewhere.status, 0);
  EXPECT_NE(ReadFile(other / "quillmere.log").find("started from another save"), std::string::npos);
  EXPECT_EQ(qm::KeyValueStore::Open(other / "prefs.sqlite")->GetInt("best_score"), 12345) << "the save is untouched";
}

// A recording that does not read is refused before the run, with the file, the line and why.
TEST_F(CommandLineTest, AMalformedReplayIsRefusedWithItsLineBeforeTheRun) {
  const fs::path file = folder / "bad.txt";
  std::ofstream(file) << "quillmere-input 1\nseed 4\n30 key-down escape\n20 key-up escape\n";
  const RunResult run = RunShell(std::string(QM_GAME_BINARY) + " --headless --report json --replay " + file.string() +
                                 DataDir() + " 2>&1");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.out.find(file.string() + ": line 4: frames must not go back"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("\"frames\""), std::string::npos) << "no report of a run that did not start";
}

// An earlier save moved aside as damaged that is sound is told on the main menu too, with
// the command that restores it; the file itself is only read.
TEST_F(CommandLineTest, ASoundSaveMovedAsideIsToldOnTheMainMenu) {
  const fs::path aside = folder / "prefs.sqlite.corrupt-20261201-000000";
  qm::KeyValueStore::Open(aside)->SetInt("currency_BrindleCoin_balance", 4321);
  const RunResult run = RunGame("--headless --scene \"Main Menu\" --frames 30" + DataDir());
  ASSERT_EQ(run.status, 0);
  const std::string log = ReadFile(Log());
  EXPECT_NE(log.find("save notice shown: An earlier save can be restored"), std::string::npos) << log;
  EXPECT_NE(log.find("quillmere save restore \"" + folder.string() + "/\nprefs.sqlite.corrupt-20261201-000000\""),
            std::string::npos);
  EXPECT_EQ(qm::KeyValueStore::Open(aside)->GetInt("currency_BrindleCoin_balance"), 4321);
}

// --level puts the round where the aircraft start: the first one crosses, drops its box, and
// the report counts it by kind (the autopilot closes the aircraft's catalogue page).
TEST_F(CommandLineTest, LevelStartsTheRoundThereAndTheReportCountsTheKinds) {
  const RunResult run = RunGame("--headless --scene Level --autoplay --level 17 --frames 2400 --seed 3 --report json" + DataDir());
  ASSERT_EQ(run.status, 0);
  const auto report = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_FALSE(report.is_discarded()) << run.out;
  // The autopilot may clear level 17 within the run; it never starts below it.
  EXPECT_GE(report["level"].get<int>(), 17);
  EXPECT_GE(report["spawned_AirPlane"].get<int>(), 1);
  EXPECT_GE(report["boxes_dropped"].get<int>(), 1) << "the aircraft drops its box on its way";
  int kinds = 0;
  for (const auto& [key, value] : report.items()) kinds += key.rfind("spawned_", 0) == 0 ? 1 : 0;
  EXPECT_EQ(kinds, 12) << "a count for every kind, spawned or not";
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
                                           BadCall{"--headless --replay /nonexistent/recording.txt"},
                                           // One check for options and recordings: no NaN, no tiny
                                           // frame, no seed below 0 or beyond what the report can show.
                                           BadCall{"--fixed-dt nan"}, BadCall{"--fixed-dt 1e-30"},
                                           BadCall{"--fixed-dt 0.01s"}, BadCall{"--seed -1"},
                                           BadCall{"--seed 9223372036854775808"},
                                           BadCall{"--seed 18446744073709551616"}, BadCall{"--frames 1e3"},
                                           // Refused at the start, not after the run with status 0.
                                           BadCall{"--headless --frames 5 --record /nonexistent/folder/run.txt"},
                                           BadCall{"--headless --rounds 2"}, BadCall{"--autoplay --rounds 0"},
                                           BadCall{"--headless --careless"},
                                           BadCall{"--headless --language Klingon"}, BadCall{"--level -1"},
                                           BadCall{"--level many"}));

TEST_F(CommandLineTest, TheLanguageAskedForIsKeptForTheNextRun) {
  ASSERT_EQ(RunGame("--headless --frames 5 --language 'Portuguese(Brazil)'" + DataDir()).status, 0);
  ASSERT_EQ(RunGame("--headless --frames 5" + DataDir()).status, 0);
  const std::string log = ReadFile(Log());
  const size_t second = log.rfind("interface language: ");
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(log.substr(second, log.find('\n', second) - second), "interface language: Portuguese(Brazil)");
}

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

// --ads reaches the house advert network: the round's first interstitial fills or does not.
TEST_F(CommandLineTest, TheAdsOptionSetsWhetherTheAdvertNetworkFills) {
  struct Case {
    const char* mode;
    const char* line;
  };
  for (const Case c : {Case{"fill", "Interstitial Load Success. - ROUNDEND"},
                       Case{"none", "Interstitial Load Failed. - ROUNDEND ---- no fill"}}) {
    SCOPED_TRACE(c.mode);
    fs::remove(Log());
    const RunResult run = RunGame(std::string("--headless --scene Level --frames 150 --ads ") + c.mode + DataDir());
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(ReadFile(Log()).find(c.line), std::string::npos);
  }
  EXPECT_EQ(RunGame("--headless --ads sometimes" + DataDir()).status, 2);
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

// --width and --height give a headless screenshot their size: the picture letterboxed as a
// window of that size shows it.
TEST_F(CommandLineTest, AHeadlessScreenshotTakesTheSizeAsked) {
  const fs::path shot = folder / "small.png";
  const RunResult run = RunGame("--scene Level --headless --frames 5 --seed 3 --width 600 --height 900 --screenshot " +
                                shot.string() + DataDir());
  ASSERT_EQ(run.status, 0);
  if (ReadFile(Log()).find("no renderer can start here") != std::string::npos)
    GTEST_SKIP() << "this machine can draw nothing, not even in software";
  std::ifstream in(shot, std::ios::binary);
  ASSERT_TRUE(in) << "no screenshot at " << shot;
  std::string header(26, '\0');
  in.read(header.data(), 26);
  const auto be32 = [&](size_t at) {
    return (static_cast<unsigned char>(header[at]) << 24) | (static_cast<unsigned char>(header[at + 1]) << 16) |
           (static_cast<unsigned char>(header[at + 2]) << 8) | static_cast<unsigned char>(header[at + 3]);
  };
  EXPECT_EQ(be32(16), 600u);
  EXPECT_EQ(be32(20), 900u);
}

}  // namespace

namespace {

using std::chrono::seconds;

// A player closing the game from a terminal (or a desktop's session ending) while a round is
// on: the frame under way finishes and the run ends as a closed window would end it.
TEST_F(CommandLineTest, SigtermEndsAWindowedRunCleanlyAndTheReportCountsItsFrames) {
  const fs::path out = folder / "report.json";
  GameProcess game({"--scene", "Level", "--report", "json", "--data-dir", folder.string()}, out,
                   {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
  const std::optional<size_t> seen = game.WaitForLog(Log(), {"frames: paced by", "running headless"}, seconds(90));
  ASSERT_TRUE(seen) << "the game did not get to its window:\n" << ReadFile(Log());
  if (*seen == 1) GTEST_SKIP() << "no window can open here, not even off-screen";
  std::this_thread::sleep_for(seconds(2));  // a few frames of the round, however slow the machine
  ASSERT_TRUE(game.Signal(SIGTERM));
  ASSERT_EQ(game.Wait(seconds(90)), 0) << ReadFile(Log());

  const auto report = nlohmann::json::parse(ReadFile(out), nullptr, false);
  ASSERT_TRUE(report.is_object()) << ReadFile(out);
  EXPECT_EQ(report["scene"], "Level");
  const int64_t frames = report["frames"].get<int64_t>();
  const double simulated = report["sim_seconds"].get<double>();
  EXPECT_GT(frames, 0);
  EXPECT_NE(frames, 600) << "the headless default, not the frames that ran";
  // Each frame steps the real time since the one before, at most 0.1 s, and the window's
  // frames come no faster than 60 a second: so few frames cannot fill more time, and more
  // frames than the time holds did not run.
  EXPECT_LE(simulated, frames * 0.1 + 1e-6) << frames << " frames";
  EXPECT_LE(frames, simulated * 60.0 * 1.25 + 15.0) << simulated << " s simulated";

  ASSERT_TRUE(fs::exists(folder / "prefs.sqlite"));
  EXPECT_EQ(qm::KeyValueStore::Open(folder / "prefs.sqlite")->GetInt("rounds_played", -1), 1)
      << "the save written during the round reads back";
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
}

// A round played in a window steps the real time of each frame; its recording keeps those
// times, so replaying it headless reaches the very same state.
TEST_F(CommandLineTest, AWindowedRunsRecordingReplaysExactlyHeadless) {
  const fs::path out = folder / "report.json", recording = folder / "run.txt";
  GameProcess game({"--scene", "Level", "--autoplay", "--seed", "21", "--frames", "150", "--report", "json",
                    "--record", recording.string(), "--data-dir", folder.string()},
                   out, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
  ASSERT_EQ(game.Wait(seconds(120)), 0) << ReadFile(Log());
  if (ReadFile(Log()).find("running headless") != std::string::npos) GTEST_SKIP() << "no window can open here";
  auto report = nlohmann::json::parse(ReadFile(out), nullptr, false);
  ASSERT_TRUE(report.is_object()) << ReadFile(out);
  ASSERT_NE(ReadFile(recording).find("frame-time"), std::string::npos) << "a window's frames are not all 1/60 s";

  const fs::path again = folder / "again";
  fs::create_directories(again);
  const RunResult replayed = RunGame("--headless --scene Level --autoplay --frames 150 --report json --replay " +
                                     recording.string() + " --data-dir " + again.string());
  ASSERT_EQ(replayed.status, 0);
  auto replay = nlohmann::json::parse(replayed.out, nullptr, false);
  ASSERT_TRUE(replay.is_object()) << replayed.out;
  report.erase("wall_seconds");
  replay.erase("wall_seconds");
  EXPECT_EQ(report, replay);
}

// Ctrl+C on a headless run with no end in sight: it still writes its report, recording and
// screenshot, and the recording replays to the very state the report describes.
TEST_F(CommandLineTest, SigintEndsAHeadlessRunWithEverythingItWasAskedToWrite) {
  const fs::path out = folder / "report.json", recording = folder / "run.txt", shot = folder / "last.png";
  const int64_t asked = 1000000000;
  GameProcess game({"--headless", "--scene", "Level", "--seed", "11", "--frames", std::to_string(asked), "--report",
                    "json", "--record", recording.string(), "--screenshot", shot.string(), "--data-dir",
                    folder.string()},
                   out);
  ASSERT_TRUE(game.WaitForLog(Log(), {"start-up took"}, seconds(90))) << ReadFile(Log());
  // Long enough for a loaded machine to run some frames under the sanitizers.
  std::this_thread::sleep_for(seconds(3));
  ASSERT_TRUE(game.Signal(SIGINT));
  ASSERT_EQ(game.Wait(seconds(90)), 0) << ReadFile(Log());

  auto report = nlohmann::json::parse(ReadFile(out), nullptr, false);
  ASSERT_TRUE(report.is_object()) << ReadFile(out);
  const int64_t frames = report["frames"].get<int64_t>();
  ASSERT_LT(frames, asked);
  ASSERT_GT(frames, 0);
  EXPECT_NEAR(report["sim_seconds"].get<double>(), frames / 60.0, 1e-3 + frames * 1e-9);
  if (ReadFile(Log()).find("no renderer can start here") == std::string::npos) {
    EXPECT_TRUE(fs::exists(shot)) << "no screenshot at " << shot;
  }

  const fs::path again = folder / "again";
  fs::create_directories(again);
  const RunResult replayed = RunGame("--headless --scene Level --report json --frames " + std::to_string(frames) +
                                     " --replay " + recording.string() + " --data-dir " + again.string());
  ASSERT_EQ(replayed.status, 0);
  auto replay = nlohmann::json::parse(replayed.out, nullptr, false);
  ASSERT_TRUE(replay.is_object()) << replayed.out;
  report.erase("wall_seconds");
  replay.erase("wall_seconds");
  EXPECT_EQ(report, replay);
}

}  // namespace

namespace {

// The game run through the shell with `environment` ("NAME=value ...") set; its standard
// output and errors together.
RunResult RunGameWithErrors(const std::string& arguments, const std::string& environment = "") {
  return RunShell(environment + " " + std::string(QM_GAME_BINARY) + " " + arguments + " 2>&1");
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The best score the leaderboard of the save in `file` holds; -1 when it holds none.
int64_t BestOnLeaderboard(const fs::path& file) {
  sqlite3* db = nullptr;
  int64_t best = -1;
  sqlite3_stmt* query = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT MAX(score) FROM game_scores", -1, &query, nullptr) == SQLITE_OK &&
      sqlite3_step(query) == SQLITE_ROW && sqlite3_column_type(query, 0) != SQLITE_NULL)
    best = sqlite3_column_int64(query, 0);
  sqlite3_finalize(query);
  sqlite3_close(db);
  return best;
}

using SavesTest = CommandLineTest;

TEST_F(SavesTest, ADataFolderThatCannotBeMadeIsAMessageAndStatusTwo) {
  { std::ofstream(folder / "taken") << "a file where the folder should be"; }
  for (const fs::path& place : {folder / "taken", folder / "taken" / "below"}) {
    SCOPED_TRACE(place.string());
    const RunResult run = RunGameWithErrors("--headless --frames 5 --data-dir " + place.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Contains(run.out, "cannot use the data folder " + place.string())) << run.out;
  }
  EXPECT_EQ(ReadFile(folder / "taken"), "a file where the folder should be");
}

TEST_F(SavesTest, ASecondGameOnTheSaveIsToldAndChangesNothing) {
  auto first = qm::KeyValueStore::Open(folder / "prefs.sqlite");  // the first game, holding the save
  first->SetInt("rounds_played", 3);
  const RunResult run = RunGame("--headless --scene Level --frames 30 --report json" + DataDir());
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(Contains(ReadFile(Log()), "is in use by another program (process " + std::to_string(getpid()) + ")"));
  EXPECT_EQ(first->GetInt("rounds_played"), 3) << "the second game counted its round into the first one's save";
  first.reset();
  const RunResult alone = RunGame("--headless --scene Level --frames 30 --report json" + DataDir());
  ASSERT_EQ(alone.status, 0);
  EXPECT_EQ(qm::KeyValueStore::Open(folder / "prefs.sqlite")->GetInt("rounds_played"), 4);
}

TEST_F(SavesTest, ASoundSaveMovedAsideIsNamedAndCanBeRestored) {
  const fs::path aside = folder / "prefs.sqlite.corrupt-20260101-120000";
  qm::KeyValueStore::Open(aside)->SetInt("currency_BrindleCoin_balance", 1234);
  { std::ofstream(folder / "prefs.sqlite.corrupt-20260102-120000") << "shopping list"; }
  ASSERT_EQ(RunGame("--headless --frames 5" + DataDir()).status, 0);
  EXPECT_TRUE(Contains(ReadFile(Log()), "quillmere save restore " + aside.string()));

  const RunResult list = RunGame("save list" + DataDir());
  EXPECT_EQ(list.status, 0);
  EXPECT_TRUE(Contains(list.out, aside.string() + "  sound, 1 key")) << list.out;
  EXPECT_TRUE(Contains(list.out, "prefs.sqlite.corrupt-20260102-120000  damaged: ")) << list.out;

  EXPECT_EQ(RunGame("save check " + (folder / "prefs.sqlite.corrupt-20260102-120000").string() + DataDir()).status, 1);
  EXPECT_EQ(RunGame("save restore " + (folder / "prefs.sqlite.corrupt-20260102-120000").string() + DataDir()).status,
            1);
  const RunResult restore = RunGame("save restore " + aside.string() + DataDir());
  EXPECT_EQ(restore.status, 0) << restore.out;
  EXPECT_FALSE(fs::exists(aside));
  EXPECT_EQ(RunGame("save check" + DataDir()).status, 0);
  EXPECT_EQ(qm::KeyValueStore::Open(folder / "prefs.sqlite")->GetInt("currency_BrindleCoin_balance"), 1234);
  bool replacedKept = false;
  for (const auto& entry : fs::directory_iterator(folder))
    replacedKept |= entry.path().filename().string().starts_with("prefs.sqlite.replaced-");
  EXPECT_TRUE(replacedKept) << "the save the restore replaced is kept";
}

TEST_F(SavesTest, TheAutopilotPlaysInAThrowAwayFolderUnlessGivenOne) {
  const fs::path home = folder / "home";
  const RunResult run =
      RunGameWithErrors("--scene Level --autoplay --headless --frames 30", "XDG_DATA_HOME=" + home.string());
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_FALSE(fs::exists(home / "quillmere")) << "a demo played into the player's save";
  ASSERT_EQ(RunGame("--scene Level --autoplay --headless --frames 30" + DataDir()).status, 0);
  EXPECT_TRUE(fs::exists(folder / "prefs.sqlite"));
}

// One process plays the rounds one after another: the autopilot presses "Again" after each
// game over, and the report lists every round.
TEST_F(SavesTest, RoundsAreOneProcessPlayingRoundAfterRound) {
  // Long frames: two quick rounds, even under the sanitizers on a busy machine.
  const RunResult run =
      RunGame("--headless --scene Level --autoplay --rounds 2 --seed 7 --fixed-dt 0.1 --report json" + DataDir());
  ASSERT_EQ(run.status, 0);
  const auto report = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_TRUE(report.is_object()) << run.out;
  ASSERT_EQ(report["rounds"].size(), 2u) << run.out;
  EXPECT_EQ(report["rounds"][0]["round"], 1);
  EXPECT_EQ(report["rounds"][1]["round"], 2);
  EXPECT_EQ(report["round"], 2) << "a third round was begun";
  for (const auto& round : report["rounds"]) {
    EXPECT_GT(round["score"].get<int>(), 0);
    EXPECT_NE(round["death_type"], "none");
    EXPECT_GT(round["resident_kb"].get<int>(), 0);
  }
  EXPECT_LT(report["rounds"][0]["frame"].get<int>(), report["rounds"][1]["frame"].get<int>());
  EXPECT_EQ(qm::KeyValueStore::Open(folder / "prefs.sqlite")->GetInt("rounds_played"), 2);
  // The new best of the results reached the leaderboard too, although the results' settlement
  // holds the save while it is made.
  EXPECT_EQ(BestOnLeaderboard(folder / "prefs.sqlite"), report["rounds"][1]["best"].get<int64_t>());
}

// Soak runs fly carelessly so that their rounds end soon: the same seed and frames that the
// autopilot flies without a scratch cost the careless one hits.
TEST_F(SavesTest, CarelessAutopilotIsHitWhereTheCarefulOneIsNot) {
  const auto hits = [this](const std::string& how) {
    const RunResult run = RunGame("--headless --scene Level --autoplay --frames 2500 --seed 7 --report json " + how +
                                  DataDir());
    EXPECT_EQ(run.status, 0) << how;
    const auto report = nlohmann::json::parse(run.out, nullptr, false);
    return report.is_object() ? report["hits_taken"].get<int>() : -1;
  };
  EXPECT_EQ(hits(""), 0);
  EXPECT_GT(hits("--careless"), 0);
}

TEST_F(SavesTest, HelpSaysWhereSavesMovedAsideAre) {
  const RunResult help = RunGameWithErrors("--help", "XDG_DATA_HOME=/some/where");
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(Contains(help.out, "/some/where/quillmere/prefs.sqlite")) << help.out;
  EXPECT_TRUE(Contains(help.out, "prefs.sqlite.corrupt-<date>"));
  EXPECT_TRUE(Contains(help.out, "quillmere save restore FILE"));
}

}  // namespace

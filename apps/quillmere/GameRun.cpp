#include "quillmere/GameRun.h"
#include "quillmere/StopSignals.h"
#include "quillmere/WindowRun.h"

#include <chrono>
#include <iostream>

#include "platform/standins/Analytics.h"
#include "platform/base/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputRecording.h"
#include "platform/store/KeyValueStore.h"
#include "platform/base/Log.h"
#include "platform/standins/RemoteTuning.h"
#include "platform/standins/RunReport.h"
#include "platform/engine/SceneHash.h"
#include "scenes/GameScenes.h"
#include "platform/standins/AdNetwork.h"
#include "platform/standins/LocalGameService.h"
#include "services/ServiceOverlay.h"

namespace qm {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int64_t kDefaultHeadlessFrames = 600;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void OpenDataFolder(const Options& options) {
  const auto started = Clock::now();
  const std::filesystem::path folder = DataFolder::Resolve(options.dataDir);
  Log::OpenFile(folder / "quillmere.log");
  Log::Info("Quillmere: Inkbolt ", QM_VERSION, " starting; data folder ", folder.string());
  Prefs::Install(KeyValueStore::Open(folder / "prefs.sqlite"));
  RemoteTuning::Load(folder / "tuning.json");
  Analytics::Open(folder / "analytics.jsonl");
  Log::Info("saved state opened in ", SecondsSince(started) * 1000.0, " ms");
}

// The house advert network and the local game service of this run: the network's settings
// from assets/, the data folder's copy over them, then --ads; the game service's tables
// in the saved-state database.
void OpenServices(const Options& options, uint64_t seed) {
  const std::filesystem::path saves = Prefs::Store().file();
  AdNetworkSettings ads =
      AdNetworkSettings::Load(std::filesystem::path(QM_SOURCE_ASSETS) / "services" / "ad_network.json", {});
  if (!saves.empty()) ads = AdNetworkSettings::Load(saves.parent_path() / "ad_network.json", ads);
  if (!options.adsMode.empty()) ads = AdNetworkSettings::WithMode(ads, options.adsMode).value_or(ads);
  // Its own stream from the run's seed, so adverts never shift the round's draws.
  AdNetwork::Shared().Configure(ads, seed ^ 0x9E3779B97F4A7C15ull);
  LocalGameService::Shared().Attach(GameServiceTables::Open(saves));
}

uint64_t ChooseSeed(const Options& options, const InputRecording* replay) {
  if (options.seed) return *options.seed;
  if (replay && replay->seed) return *replay->seed;
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

float ChooseFrameTime(const Options& options, const InputRecording* replay) {
  if (!options.fixedDeltaTimeGiven && replay && replay->fixedDeltaTime) return *replay->fixedDeltaTime;
  return options.fixedDeltaTime;
}

void Report(Engine& engine, int64_t frames, double wallSeconds) {
  RunReport& report = engine.System<RunReport>();
  report.Set("scene", RunReport::Value(engine.activeSceneName()));
  report.Set("frames", RunReport::Value(frames));
  report.Set("sim_seconds", RunReport::Value(engine.time.unscaledTime));
  report.Set("game_seconds", RunReport::Value(engine.time.time));
  report.Set("wall_seconds", RunReport::Value(wallSeconds));
  report.Set("seed", RunReport::Value(static_cast<int64_t>(engine.random.seed())));
  report.Set("state_hash", RunReport::Value(HashText(HashWorld(engine))));
  std::cout << report.ToJson() << std::endl;
}

// Only a run asked to record keeps its input: a long windowed session would otherwise
// grow the recording by a frame time every frame.
void Record(const Engine& engine, float fixedFrameTime, InputRecording& recording) {
  // A window steps the real time: kept, so a replay, windowed or not, steps it again.
  if (engine.time.unscaledDeltaTime != fixedFrameTime)
    recording.frameTimes.push_back({engine.time.frameCount, engine.time.unscaledDeltaTime});
  for (const InputEvent& event : engine.input.appliedEvents())
    recording.events.push_back({engine.time.frameCount, event});
}

}  // namespace

int RunGame(const Options& options) {
  const auto started = Clock::now();
  StopSignals::Catch();  // before the window opens, so SDL leaves them to us
  OpenDataFolder(options);

  std::optional<InputRecording> replay;
  if (options.replayFile) {
    std::string error;
    replay = InputRecording::Load(*options.replayFile, &error);
    if (!replay) {
      Log::Error("cannot replay: ", error);
      return 2;
    }
  }
  const uint64_t seed = ChooseSeed(options, replay ? &*replay : nullptr);
  const float frameTime = ChooseFrameTime(options, replay ? &*replay : nullptr);
  Engine engine(seed);
  OpenServices(options, seed);
  InstallServiceOverlay(engine, AdNetwork::Shared(), LocalGameService::Shared());
  RegisterGameScenes(engine, options.launch);
  const std::string firstScene = options.scene.empty() ? std::string(kStartSceneName) : options.scene;
  if (!engine.LoadSceneNow(firstScene)) {
    std::cerr << "quillmere: no scene named \"" << firstScene << "\"; scenes of this build:";
    for (std::string_view name : GameSceneNames()) std::cerr << " \"" << name << "\"";
    std::cerr << "\n";
    return 2;
  }
  Log::Info("start-up took ", SecondsSince(started) * 1000.0, " ms; seed ", seed);

  InputRecording recording;
  recording.seed = seed;
  recording.fixedDeltaTime = frameTime;
  std::optional<InputReplayer> replayer;
  if (replay) replayer.emplace(*replay);

  WindowRun window(engine, options);
  const int64_t headlessFrames = options.frames.value_or(kDefaultHeadlessFrames);
  int64_t framesRun = 0;  // a closed window or Ctrl+C ends the run early: the report says so
  for (; window.KeepGoing(framesRun, headlessFrames); ++framesRun) {
    const int64_t frame = engine.time.frameCount + 1;
    if (replayer) replayer->InjectFrame(engine.input, frame);
    window.Step(replayer ? replayer->FrameTime(frame).value_or(frameTime) : frameTime);
    if (options.recordFile) Record(engine, frameTime, recording);
  }

  if (options.recordFile) {
    std::string error;
    if (!recording.Save(*options.recordFile, &error)) Log::Error(error);
  }
  if (options.reportJson) Report(engine, framesRun, SecondsSince(started));
  return 0;
}

}  // namespace qm

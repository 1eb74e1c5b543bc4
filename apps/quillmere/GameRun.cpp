#include "quillmere/GameRun.h"
#include "quillmere/NotificationCommand.h"
#include "quillmere/RoundTally.h"
#include "quillmere/SaveCommand.h"
#include "quillmere/StopSignals.h"
#include "quillmere/WindowRun.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "autopilot/Autopilot.h"
#include "menus/settings/LanguageChoice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneHash.h"
#include "platform/input/InputRecording.h"
#include "platform/notifications/NotificationPump.h"
#include "platform/standins/AdNetwork.h"
#include "platform/standins/Analytics.h"
#include "platform/standins/LocalGameService.h"
#include "platform/standins/RemoteTuning.h"
#include "platform/standins/RunReport.h"
#include "platform/standins/VersionFeed.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/SaveFingerprint.h"
#include "scenes/GameScenes.h"
#include "scenes/startup/StartScene.h"
#include "services/notifications/PushNotificationInitializer.h"
#include "services/ServiceOverlay.h"

namespace qm {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int64_t kDefaultHeadlessFrames = 600;
// A round the autopilot plays in a --rounds run ends well within an hour of game time.
constexpr int64_t kRoundFramesCap = 60 * 60 * 60;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The data folder of the run, open while this lives. An autopilot run without --data-dir
// plays in a throw-away folder, so a demo never touches the player's save.
class DataFolderSession {
 public:
  bool Open(const Options& options) {
    const auto started = Clock::now();
    std::optional<std::filesystem::path> chosen = options.dataDir;
    if (!chosen && options.launch.autoplay) {
      throwAway_.emplace();
      if (!throwAway_->path().empty()) chosen = throwAway_->path();
    }
    std::string error;
    const std::optional<std::filesystem::path> folder = DataFolder::Resolve(chosen, error);
    if (!folder) {
      std::cerr << "quillmere: " << error << " (choose another with --data-dir DIR)\n";
      return false;
    }
    Log::OpenFile(*folder / "quillmere.log");
    Log::Info("Quillmere: Inkbolt ", QM_VERSION, " starting; data folder ", folder->string(),
              throwAway_ ? " (thrown away at exit: the autopilot does not play into the player's save)" : "");
    Prefs::Install(KeyValueStore::Open(*folder / "prefs.sqlite"));
    TellOfSoundSavesMovedAside(*folder / "prefs.sqlite", Prefs::Store().status());  // the main menu shows it too
    RemoteTuning::Load(*folder / "tuning.json");
    Analytics::Open(*folder / "analytics.jsonl");
    VersionFeed::Load(std::filesystem::path(QM_SOURCE_ASSETS) / "services" / "version_feed.json",
                      *folder / "version_feed.json");
    Log::Info("saved state opened in ", SecondsSince(started) * 1000.0, " ms");
    std::string why;
    saveFingerprint_ = SaveFingerprint(*folder / "prefs.sqlite", &why);
    if (!saveFingerprint_) Log::Warning("the save's fingerprint cannot be taken: ", why);
    return true;
  }
  // The save as the run found it: a replay reproduces its run only from the same one.
  const std::optional<std::string>& saveFingerprint() const { return saveFingerprint_; }
  ~DataFolderSession() {
    Prefs::Install(nullptr);
    Analytics::Close();
    Log::CloseFile();
  }

 private:
  std::optional<ThrowAwayDataFolder> throwAway_;  // destroyed after the files are closed
  std::optional<std::string> saveFingerprint_;
};

// A replay reproduces its run only from the save the run started from.
void CheckReplaySave(const RecordingHeader& replay, const std::optional<std::string>& save) {
  if (!replay.saveFingerprint || !save || *replay.saveFingerprint == *save) return;
  Log::Warning("replay: the recording started from another save (", *replay.saveFingerprint, ", this one is ", *save,
               "); the run may not match the recorded one");
}

// Where the run stops: --frames, else a replay's own length, else (headless) 600 frames.
std::optional<int64_t> FrameLimit(const Options& options, const RecordingHeader* replay) {
  if (options.frames) return options.frames;
  if (replay && replay->length() > 0) return replay->length();
  return std::nullopt;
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
  // Demos and soak runs (the autopilot) stay off the player's desktop, as they stay out of the save.
  OpenNotifications(saves, !options.headless && !options.launch.autoplay);
}

uint64_t ChooseSeed(const Options& options, const RecordingHeader* replay) {
  if (options.seed) return *options.seed;
  if (replay && replay->seed) return *replay->seed;
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

float ChooseFrameTime(const Options& options, const RecordingHeader* replay) {
  if (!options.fixedDeltaTimeGiven && replay && replay->fixedDeltaTime) return *replay->fixedDeltaTime;
  return options.fixedDeltaTime;
}

void Report(Engine& engine, int64_t frames, double wallSeconds, const RoundTally* tally) {
  RunReport& report = engine.System<RunReport>();
  report.Set("scene", RunReport::Value(engine.activeSceneName()));
  report.Set("frames", RunReport::Value(frames));
  report.Set("sim_seconds", RunReport::Value(engine.time.unscaledTime));
  report.Set("game_seconds", RunReport::Value(engine.time.time));
  report.Set("wall_seconds", RunReport::Value(wallSeconds));
  report.Set("seed", RunReport::Value(static_cast<int64_t>(engine.random.seed())));
  report.Set("state_hash", RunReport::Value(HashText(HashWorld(engine))));
  if (!tally) {
    std::cout << report.ToJson() << std::endl;
    return;
  }
  // Each round's result after the last frame's fields.
  std::string json = report.ToJson();
  json.pop_back();
  std::cout << json << ",\"rounds\":" << tally->ToJson() << "}" << std::endl;
}

// Only a run asked to record keeps its input, and it goes to the file frame by frame: a
// long session never holds it in memory.
void Record(const Engine& engine, float fixedFrameTime, InputRecordingWriter& recording) {
  // A window steps the real time: kept, so a replay, windowed or not, steps it again.
  std::optional<float> seconds;
  if (engine.time.unscaledDeltaTime != fixedFrameTime) seconds = engine.time.unscaledDeltaTime;
  recording.Frame(engine.time.frameCount, seconds, engine.input.appliedEvents());
}

}  // namespace

int RunGame(const Options& options) {
  const auto started = Clock::now();
  StopSignals::Catch();  // before the window opens, so SDL leaves them to us
  DataFolderSession dataFolder;
  if (!dataFolder.Open(options)) return 2;
  const std::optional<std::string>& save = dataFolder.saveFingerprint();

  // A replay's file is checked whole before the run, then read again as its frames come.
  std::unique_ptr<InputRecordingFile> replayFile;
  std::optional<RecordingHeader> replay;
  if (options.replayFile) {
    std::string error;
    replayFile = std::make_unique<InputRecordingFile>();
    if (!replayFile->Open(*options.replayFile, &error)) {
      Log::Error("cannot replay: ", error);
      return 2;
    }
    replay = replayFile->header();
    CheckReplaySave(*replay, save);
  }
  const uint64_t seed = ChooseSeed(options, replay ? &*replay : nullptr);
  const float frameTime = ChooseFrameTime(options, replay ? &*replay : nullptr);
  Engine engine(seed);
  OpenServices(options, seed);
  InstallServiceOverlay(engine, AdNetwork::Shared(), LocalGameService::Shared());
  // Reminders are translated and drawn with this run's engine; due ones are shown as it runs.
  PushNotificationInitializer::UseEngine(&engine);
  engine.System<NotificationPump>();
  RegisterGameScenes(engine, options.launch);
  ApplyStartLanguage(engine, options.language);
  const std::string firstScene = options.scene.empty() ? std::string(kStartSceneName) : options.scene;
  // Another first scene still finds the process prepared as start-up leaves it.
  if (firstScene != kStartSceneName && engine.HasScene(firstScene)) PrepareProcessLikeStartUp(engine, options.launch);
  if (!engine.LoadSceneNow(firstScene)) {
    std::cerr << "quillmere: no scene named \"" << firstScene << "\"; scenes of this build:";
    for (std::string_view name : GameSceneNames()) std::cerr << " \"" << name << "\"";
    std::cerr << "\n";
    return 2;
  }
  Log::Info("start-up took ", SecondsSince(started) * 1000.0, " ms; seed ", seed);
  // The first scene has what it needs; later scenes' sounds are rendered meanwhile.
  if (auto* mixer = engine.FindSystem<AudioMixer>()) mixer->sounds().RenderRestInBackground();

  InputRecordingWriter recording;
  if (options.recordFile) {
    std::string error;
    if (!recording.Open(*options.recordFile, seed, frameTime, save, &error)) {
      std::cerr << "quillmere: " << error << "\n";
      return 2;
    }
  }
  std::optional<InputReplayer> replayer;
  if (replayFile) replayer.emplace(std::move(replayFile));

  WindowRun window(engine, options);
  std::optional<RoundTally> tally;
  if (options.rounds) {
    tally.emplace(*options.rounds);
    Autopilot::againPressesLeft = *options.rounds - 1;
  }
  // --rounds plays until its rounds are over, a replay to its recording's end; --frames,
  // when given, caps either.
  std::optional<int64_t> frameLimit = FrameLimit(options, replay ? &*replay : nullptr);
  if (!options.frames && tally) frameLimit = int64_t{*options.rounds} * kRoundFramesCap;
  int64_t headlessFrames = frameLimit.value_or(kDefaultHeadlessFrames);
  int64_t framesRun = 0;  // a closed window or Ctrl+C ends the run early: the report says so
  for (; window.KeepGoing(framesRun, headlessFrames, frameLimit); ++framesRun) {
    const int64_t frame = engine.time.frameCount + 1;
    if (replayer) replayer->InjectFrame(engine.input, frame);
    window.Step(replayer ? replayer->FrameTime(frame).value_or(frameTime) : frameTime);
    if (options.recordFile) Record(engine, frameTime, recording);
    if (tally) {
      tally->AfterFrame(engine.System<RunReport>(), engine.time.frameCount);
      if (tally->Done(engine.time.frameCount)) headlessFrames = *(frameLimit = framesRun + 1);  // the last frame
    }
  }
  if (tally && tally->finished() < *options.rounds)
    Log::Warning("--rounds ", *options.rounds, ": only ", tally->finished(), " rounds were over when the run ended");

  int status = 0;
  if (options.recordFile) {
    std::string error;
    if (!recording.Close(framesRun, &error)) {
      Log::Error(error);
      status = 1;  // a recording that was asked for and lost is no success
    }
  }
  if (options.reportJson) Report(engine, framesRun, SecondsSince(started), tally ? &*tally : nullptr);
  return status;
}

}  // namespace qm

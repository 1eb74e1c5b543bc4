// Cold start: from an empty engine to the first frame of the round scene, whose templates
// ask for most of the game's sounds. "Cold" starts each time with an empty sound cache
// (every sound is synthesised), "Warm" with the cache an earlier run left.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "scenes/GameScenes.h"

namespace qm {
namespace {

std::filesystem::path CacheHome(const char* which) {
  return std::filesystem::temp_directory_path() / ("qm-bench-cache-" + std::to_string(::getpid()) + "-" + which);
}

void FirstFrame() {
  Prefs::Install(KeyValueStore::OpenInMemory());
  Engine engine(7);
  RegisterGameScenes(engine, LaunchSettings{});
  engine.LoadSceneNow("Level");
  engine.Step(1.0f / 60.0f);
}

void FirstFrameOfTheRound(benchmark::State& state) {
  Log::SetQuiet(true);
  const bool warm = state.range(0) != 0;
  const std::filesystem::path home = CacheHome(warm ? "warm" : "cold");
  ::setenv("XDG_CACHE_HOME", home.c_str(), 1);
  if (warm) FirstFrame();  // fills the cache
  for (auto _ : state) {
    if (!warm) {
      state.PauseTiming();
      std::filesystem::remove_all(home);
      state.ResumeTiming();
    }
    FirstFrame();
  }
  std::filesystem::remove_all(home);
}
BENCHMARK(FirstFrameOfTheRound)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm

BENCHMARK_MAIN();

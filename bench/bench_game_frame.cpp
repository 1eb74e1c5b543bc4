// The game's own busy frame, headless: the real "Level" scene (the HUD, the world-space
// hearts, the camera, the level manager spawning from the design file) on a late designed
// level, flown by the autopilot, stepped as whole engine frames without drawing. A
// counting allocator reports how many allocations a frame makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/DataStorage.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "scenes/GameScenes.h"

namespace {
std::atomic<long long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace qm {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBusyLevel = 28;  // the 29th designed level, counted from 0 as the saves do

struct GameFrame {
  explicit GameFrame(int level) {
    Log::SetQuiet(true);
    Prefs::Install(KeyValueStore::OpenInMemory());
    DataStorage::SaveLastLevel(level);
    LaunchSettings launch;
    launch.autoplay = true;
    launch.godMode = true;  // the round goes on: no results panel in the middle of the measure
    RegisterGameScenes(engine, launch);
    engine.LoadSceneNow("Level");
  }
  Engine engine{11};
};

void GameLevelFrame(benchmark::State& state) {
  GameFrame game(static_cast<int>(state.range(0)));
  for (int warm = 0; warm < 900; ++warm) game.engine.Step(kFrame);  // enemies are out and shooting
  const long long before = gAllocations.load();
  long long frames = 0;
  for (auto _ : state) {
    game.engine.Step(kFrame);
    ++frames;
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames));
  state.counters["components"] = static_cast<double>(game.engine.componentCount());
}
BENCHMARK(GameLevelFrame)->Arg(kBusyLevel)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm

BENCHMARK_MAIN();

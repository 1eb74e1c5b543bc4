// The game's own busy frame, headless: the real "Level" scene (the HUD, the world-space
// hearts, the camera, the level manager spawning from the design file) on a late designed
// level, flown by the autopilot, stepped as whole engine frames without drawing. A
// counting allocator reports how many allocations a frame makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "autopilot/Autopilot.h"
#include "core/DataStorage.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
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

// The same frame with the autopilot switched off after the warm-up and a fixed thumb
// pattern in its place (climb left, climb right, fall): the game's own work, without the
// planning a player does in their head.
void SwitchOffAutopilot(Engine& engine) {
  for (const auto& root : engine.activeScene().roots())
    if (Autopilot* pilot = root->GetComponentInChildren<Autopilot>(true)) pilot->SetEnabled(false);
}

void ScriptedThumb(Engine& engine, long long frame) {
  using Type = InputEvent::Type;
  const float width = static_cast<float>(engine.input.screenWidth());
  const float height = static_cast<float>(engine.input.screenHeight());
  const int phase = static_cast<int>(frame % 60);
  const auto finger = [&](int id, Type type) {
    engine.input.Inject({type, id, Vec2(id == 0 ? 0.25f * width : 0.75f * width, 0.5f * height), Key::Escape, true});
  };
  if (phase == 0) finger(0, Type::TouchDown);
  if (phase == 15) finger(0, Type::TouchUp);
  if (phase == 20) finger(1, Type::TouchDown);
  if (phase == 35) finger(1, Type::TouchUp);
}

void GameLevelFrameWithoutAutopilot(benchmark::State& state) {
  GameFrame game(static_cast<int>(state.range(0)));
  for (int warm = 0; warm < 900; ++warm) game.engine.Step(kFrame);
  SwitchOffAutopilot(game.engine);
  game.engine.Step(kFrame);  // the autopilot's fingers are lifted by the pattern's first release
  const long long before = gAllocations.load();
  long long frames = 0;
  for (auto _ : state) {
    ScriptedThumb(game.engine, frames);
    game.engine.Step(kFrame);
    ++frames;
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames));
}
BENCHMARK(GameLevelFrameWithoutAutopilot)->Arg(kBusyLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm

BENCHMARK_MAIN();

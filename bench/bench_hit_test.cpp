// Which widget a touch lands on, in the game's real screens: the scene is loaded headless
// and run a few frames, then one iteration hit-tests a grid of 60 screen points (6 x 10)
// over every canvas, either through the canvases' kept lists of raycast targets (what
// the game does) or by walking every widget of every canvas (as it did before the lists).
// Nothing changes between iterations, so the lists are not gathered again while timed.
#include <benchmark/benchmark.h>

#include <string>

#include "core/DataStorage.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/events/UIRaycast.h"
#include "scenes/GameScenes.h"

namespace qm {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
const char* const kScenes[] = {"Main Menu", "Level", "Item Selection", "Catalogue_world", "Credits"};

struct Screen {
  explicit Screen(const char* scene) {
    Log::SetQuiet(true);
    Prefs::Install(KeyValueStore::OpenInMemory());
    RegisterGameScenes(engine, LaunchSettings{});
    engine.LoadSceneNow(scene);
    for (int warm = 0; warm < 120; ++warm) engine.Step(kFrame);
  }
  Engine engine{5};
};

template <GameObject* (*HitTest)(const CanvasRegistry&, const Vec2&)>
void HitTestGrid(benchmark::State& state) {
  Screen screen(kScenes[state.range(0)]);
  const CanvasRegistry& canvases = screen.engine.System<CanvasRegistry>();
  int hits = 0;
  for (auto _ : state) {
    for (float y = 96; y < 1920; y += 192)
      for (float x = 90; x < 1080; x += 180) {
        GameObject* hit = HitTest(canvases, Vec2(x, y));
        benchmark::DoNotOptimize(hit);
        hits += hit != nullptr;
      }
  }
  state.SetLabel(kScenes[state.range(0)]);
  state.counters["hits/grid"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}

void HitTestKept(benchmark::State& state) { HitTestGrid<&RaycastCanvases>(state); }
void HitTestWalk(benchmark::State& state) { HitTestGrid<&RaycastCanvasesByWalk>(state); }
BENCHMARK(HitTestKept)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(HitTestWalk)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm

BENCHMARK_MAIN();

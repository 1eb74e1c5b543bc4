// The core frame under load: 1,000 objects with an updating component and 200 routines
// that wait on scaled time, stepped at 1/60 s. Measures the engine's own cost per frame.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "platform/engine/Engine.h"

namespace qm {
namespace {

class Drifter : public ComponentOf<Drifter> {
 public:
  void Update() override { transform().localPosition.x += 0.5f * time().deltaTime; }
};

class Ticker : public ComponentOf<Ticker> {
 public:
  int ticks = 0;
  void Start() override { StartCoroutine(Tick()); }
  Routine Tick() {
    for (;;) {
      // 0.05 s is about three steps of 1/60 s, so a routine sits waiting through most frames and
      // resumes in only some of them.
      co_await Wait(0.05);
      ++ticks;
    }
  }
};

void BuildLoad(Scene& scene, int objects, int routines) {
  // Both kinds share objects from index 0: 1000 and 200 give 1,000 objects, the first 200 carrying
  // both components, not 1,200.
  for (int i = 0; i < std::max(objects, routines); ++i) {
    GameObject& object = scene.CreateObject("Object");
    if (i < objects) object.AddComponent<Drifter>();
    if (i < routines) object.AddComponent<Ticker>();
  }
}

void CoreFrame(benchmark::State& state) {
  Engine engine(1);
  const int objects = static_cast<int>(state.range(0));
  const int routines = static_cast<int>(state.range(1));
  engine.RegisterScene("Load", [&](Scene& s) { BuildLoad(s, objects, routines); });
  engine.LoadSceneNow("Load");
  engine.Step(1.0f / 60.0f);  // everything started
  for (auto _ : state) engine.Step(1.0f / 60.0f);
  // Tick never returns, so this should equal the second argument; any other value means the
  // intended load was not running.
  state.counters["routines"] = static_cast<double>(engine.routines().runningCount());
}
// The two runs with a zero separate the cost of component updates from that of waiting routines.
BENCHMARK(CoreFrame)->Args({1000, 200})->Args({1000, 0})->Args({0, 200})->Unit(benchmark::kMicrosecond);

void InstantiateAndDestroy(benchmark::State& state) {
  Engine engine(1);
  engine.RegisterScene("Load", [](Scene&) {});
  engine.LoadSceneNow("Load");
  auto original = GameObject::CreateTemplate("Bullet");
  original->AddComponent<Drifter>();
  // With this child, each copy brings two objects and two components.
  original->CreateChild("Trail").AddComponent<Drifter>();
  for (auto _ : state) {
    GameObject& copy = engine.activeScene().Instantiate(*original);
    engine.Destroy(copy);
    // The step is timed too, so the result includes a whole frame besides the copy and the
    // destroy.
    engine.Step(1.0f / 60.0f);
  }
}
BENCHMARK(InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm

BENCHMARK_MAIN();

// Benchmark: 300 animators, each looping a clip that moves, turns, tints and swaps the
// sprite of its object and of a child, with an event every loop; a whole frame, the
// animate phase alone, and reading a controller file.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/animation/AnimatorSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr int kAnimators = 300;
constexpr float kFrame = 1.0f / 60.0f;

// The names here must match the code below: "Body" is the child each walker gets, "Step" the
// method StepCounter registers, and "pace" the parameter Crowd sets. Nothing in this benchmark
// sets "hit", so the Walk to Walk transition has its condition but no trigger.
constexpr const char* kController = R"({
  "parameters": [ { "name": "pace", "type": "float", "default": 1 }, { "name": "hit", "type": "trigger" } ],
  "states": [ { "name": "Walk", "clip": "walk", "speedParameter": "pace",
                "transitions": [ { "to": "Walk", "conditions": [ { "parameter": "hit" } ] } ] } ],
  "clips": [ { "name": "walk", "length": 0.8, "loop": true,
    "tracks": [
      { "property": "position", "keys": [ { "time": 0, "value": [0, 0] }, { "time": 0.4, "value": [0.5, 0.2] },
                                          { "time": 0.8, "value": [0, 0] } ] },
      { "path": "Body", "property": "rotation", "keys": [ { "time": 0, "value": -10 }, { "time": 0.4, "value": 10 },
                                                           { "time": 0.8, "value": -10 } ] },
      { "path": "Body", "property": "color", "keys": [ { "time": 0, "value": [1, 1, 1, 1] },
                                                        { "time": 0.8, "value": [1, 0.6, 0.6, 1] } ] },
      { "path": "Body", "property": "sprite", "keys": [ { "time": 0, "value": "walk1" },
                                                         { "time": 0.4, "value": "walk2" } ] }
    ],
    "events": [ { "time": 0.4, "function": "Step", "int": 1 } ] } ] })";

// Receives the walk's step event, as a sound relay would.
class StepCounter : public qm::ComponentOf<StepCounter> {
 public:
  int steps = 0;
  void Step(int n) { steps += n; }
  // The table is a function-local static, built on the first call and shared by all the counters.
  // The string "Step" is what ties the clip's event to the method.
  const qm::MethodTable* Methods() const override {
    static const qm::MethodTable table = qm::MethodTable().Add("Step", &StepCounter::Step);
    return &table;
  }
};

// Builds the whole scene in its constructor, so a benchmark that creates a Crowd before its loop
// keeps the setup out of the timing. It also owns the engine, so it must outlive any reference
// taken from it.
struct Crowd {
  qm::Engine engine;
  Crowd() {
    // The scene has to be registered under this name before LoadSceneNow can ask for it; its
    // builder is empty because the walkers are added by hand below.
    engine.RegisterScene("Bench", [](qm::Scene&) {});
    engine.LoadSceneNow("Bench");
    // Parsed once and handed to every animator, so parsing doesn't grow with the crowd.
    auto controller = qm::AnimatorController::Parse(kController, "bench");
    for (int i = 0; i < kAnimators; ++i) {
      qm::GameObject& walker = engine.activeScene().CreateObject("Walker");
      walker.AddComponent<StepCounter>();
      walker.CreateChild("Body").AddComponent<qm::SpriteRenderer>("walk1");
      qm::Animator& animator = walker.AddComponent<qm::Animator>(controller);
      // The pace runs from 0.5 for the first walker to 0.5 + 0.01 * 299 = 3.49 for the last.
      animator.SetFloat("pace", 0.5f + 0.01f * static_cast<float>(i));  // out of step with each other
    }
  }
};

void BM_FrameWith300Animators(benchmark::State& state) {
  Crowd crowd;
  for (auto _ : state) crowd.engine.Step(kFrame);
  // Each iteration counts as 300 items, so the reported rate is animators per second rather than
  // frames.
  state.SetItemsProcessed(state.iterations() * kAnimators);
}
BENCHMARK(BM_FrameWith300Animators)->Unit(benchmark::kMicrosecond);

void BM_AnimatePhase300Animators(benchmark::State& state) {
  Crowd crowd;
  qm::AnimatorSystem& animators = crowd.engine.System<qm::AnimatorSystem>();
  // Calls the system directly instead of Engine::Step, leaving the rest of the frame out of the
  // figure.
  for (auto _ : state) animators.Animate(kFrame);
  state.SetItemsProcessed(state.iterations() * kAnimators);
}
BENCHMARK(BM_AnimatePhase300Animators)->Unit(benchmark::kMicrosecond);

void BM_ReadExampleController(benchmark::State& state) {
  std::ifstream in(qm::AnimatorAsset("example_pulse.json"));
  std::ostringstream text;
  text << in.rdbuf();
  // The file is read into memory before the loop, so only parsing is timed and not disk access.
  // DoNotOptimize keeps the compiler from dropping the unused result.
  const std::string json = text.str();
  for (auto _ : state) benchmark::DoNotOptimize(qm::AnimatorController::Parse(json, "example_pulse.json"));
}
BENCHMARK(BM_ReadExampleController)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

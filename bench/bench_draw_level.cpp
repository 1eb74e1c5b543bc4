// Drawing the busy "Level" frame the way the game does, through the engine and the scene
// renderer, headless at 1080 x 1920 on each renderer: the paper background, 60 moving
// sprites (soldiers, heads, followers, clouds), 60 turning projectiles, 10 texts (the score
// counting up every frame), a world-space canvas with the three hearts over the head and
// the vignette, all seen through the tilted play camera. Each frame ends with a read-back,
// since GL queues its work.
//   LevelFrame   - the engine's step with the frame drawn, as the window loop runs it, at the
//                  default graphics quality (no vignette) and at high quality (the vignette
//                  with its colour split);
//   CollectLevel - the scene renderer's own part: gathering, projecting, sorting, texts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "platform/base/Log.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Vignette.h"
#include "platform/draw/QuadRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/render/GameScreen.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/ScreenOutput.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace qm {
namespace {

// Moves its object round a small loop, turning as it goes: sprites and shots in flight.
class Wander : public ComponentOf<Wander> {
 public:
  Vec3 home{0.0f};
  float phase = 0.0f;
  float spin = 0.0f;  // degrees per second
  void Update() override {
    const float t = static_cast<float>(engine().time.time) + phase;
    transform().localPosition = home + Vec3(std::cos(t) * 0.6f, std::sin(t * 1.3f) * 0.4f, 0.0f);
    if (spin != 0.0f) transform().SetLocalEulerAngles(Vec3(0.0f, 0.0f, t * spin));
  }
};

// The score label counting up, as the results panel does: a new text every frame.
class Counter : public ComponentOf<Counter> {
 public:
  Text* label = nullptr;
  int value = 0;
  void Update() override { label->text = std::to_string(value += 7); }
};

GameObject& AddSprite(Scene& scene, const char* sprite, Vec3 at, float scale, int order) {
  GameObject& object = scene.CreateObject(sprite);
  object.transform().localPosition = at;
  object.transform().localScale = Vec3(scale);
  object.AddComponent<SpriteRenderer>(sprite).sortingOrder = order;
  return object;
}

GameObject& AddWidget(GameObject& parent, Vec2 anchor, Vec2 at, Vec2 size) {
  GameObject& object = parent.CreateChild("Widget");
  RectTransform& area = object.AddComponent<RectTransform>();
  area.anchorMin = area.anchorMax = area.pivot = anchor;
  area.sizeDelta = size;
  area.SetAnchoredPosition(at);
  return object;
}

void BuildLevel(Scene& scene) {
  GameObject& eye = scene.CreateObject("Camera");
  eye.transform().localPosition = Vec3(0.0f, 1.43f, -10.5f);
  eye.transform().SetLocalEulerAngles(Vec3(-4.25f, 0.0f, 0.0f));
  eye.AddComponent<Camera>().backgroundColor = Vec4(0.97f, 0.95f, 0.89f, 1.0f);
  eye.AddComponent<Vignette>();
  AddSprite(scene, "paper_background", Vec3(0.0f, 1.8f, 6.0f), 3.4f, -100);
  AddSprite(scene, "ground_line", Vec3(0.0f, -2.6f, 0.0f), 2.0f, -50);
  const char* const movers[] = {"enemy_soldier", "enemy_assault_soldier", "enemy_sniper", "enemy_big_soldier",
                                "enemy_robot", "enemy_thunder_cloud", "enemy_aircraft", "follower_happy",
                                "head_viking", "mystery_box", "coin", "star"};
  const char* const shots[] = {"bullet", "missile", "bomb"};
  for (int i = 0; i < 60; ++i) {
    const Vec3 home(-2.2f + (i % 10) * 0.5f, -2.0f + (i / 10) * 1.5f, 0.0f);
    Wander& mover = AddSprite(scene, movers[i % 12], home, 0.9f, i % 5).AddComponent<Wander>();
    mover.home = home;
    mover.phase = i * 0.37f;
    Wander& shot = AddSprite(scene, shots[i % 3], home + Vec3(0.2f, 0.3f, 0.0f), 0.5f, 10).AddComponent<Wander>();
    shot.home = home + Vec3(0.2f, 0.3f, 0.0f);
    shot.phase = i * 0.91f;
    shot.spin = 90.0f;
  }
  GameObject& hearts = scene.CreateObject("Hearts");
  Canvas& world = hearts.AddComponent<Canvas>();
  world.renderMode = CanvasRenderMode::WorldSpace;
  hearts.transform().localPosition = Vec3(0.0f, 6.0f, 0.0f);
  hearts.transform().localScale = Vec3(0.01f);
  RectTransform::Of(hearts).sizeDelta = Vec2(240.0f, 70.0f);
  for (int i = 0; i < 3; ++i)
    AddWidget(hearts, Vec2(0.0f), Vec2(i * 80.0f, 0.0f), Vec2(70.0f)).AddComponent<Image>().sprite = "heart_full";
  GameObject& ui = scene.CreateObject("Screen canvas");
  ui.AddComponent<Canvas>();
  Text& score = AddWidget(ui, Vec2(0.5f, 1.0f), Vec2(0.0f, -40.0f), Vec2(800.0f, 130.0f)).AddComponent<Text>();
  score.fontSize = 110;
  score.alignment = TextAnchor::UpperCenter;
  scene.CreateObject("Score").AddComponent<Counter>().label = &score;
  const char* const labels[] = {"Level 7", "Best 99999", "+150", "+300", "x3", "Wave 4", "Coins 120", "Paused", "Go!"};
  for (int i = 0; i < 9; ++i) {
    Text& label = AddWidget(ui, Vec2(0.0f), Vec2(40.0f, 200.0f + i * 150.0f), Vec2(500.0f, 80.0f)).AddComponent<Text>();
    label.text = labels[i];
    label.fontSize = 56;
  }
}

struct Stage {
  std::unique_ptr<Engine> engine;
  std::unique_ptr<GameScreen> screen;
};

Stage* StageFor(const std::string& driver) {
  // Kept to the end of the process: engines must not outlive the object bookkeeping, which
  // static destruction would tear down first.
  static auto* stages = new std::map<std::string, Stage>();
  if (auto found = stages->find(driver); found != stages->end()) return found->second.screen ? &found->second : nullptr;
  Log::SetQuiet(true);
  Stage& stage = (*stages)[driver];
  WindowOptions options;
  options.headless = true;
  options.renderDriver = driver;
  stage.screen = GameScreen::Open(options);
  if (!stage.screen || stage.screen->window().rendererName() != driver) {
    stage.screen.reset();
    return nullptr;
  }
  stage.engine = std::make_unique<Engine>(1);
  stage.engine->RegisterScene("Level", BuildLevel);
  stage.engine->LoadSceneNow("Level");
  stage.engine->System<ScreenOutput>().Attach(*stage.screen, true);
  for (int i = 0; i < 30; ++i) stage.engine->Step(1.0f / 60.0f);  // every sprite and text loaded
  return &stage;
}

enum class Quality { Default, High };

void BM_LevelFrame(benchmark::State& state, const std::string& driver, Quality quality) {
  Stage* stage = StageFor(driver);
  if (!stage) {
    state.SkipWithError((driver + " is not available").c_str());
    return;
  }
  // The settings switch the camera's vignette (and with it the colour split) on at high quality.
  stage->engine->activeScene().FindObjectOfType<Vignette>()->SetEnabled(quality == Quality::High);
  stage->screen->quads().SetDrawThreads(static_cast<int>(state.range(0)));
  stage->engine->Step(1.0f / 60.0f);
  for (auto _ : state) {
    stage->engine->Step(1.0f / 60.0f);
    stage->screen->Present();
    stage->screen->window().Finish();
  }
  const SceneRenderer::Stats& drawn = stage->screen->scene().lastStats();
  state.counters["sprites"] = drawn.sprites;
  state.counters["canvas"] = drawn.canvasGraphics;
  state.counters["kept"] = static_cast<double>(stage->screen->quads().keptLayerQuads());
}
// The argument is the software renderer's drawing threads (0: one per core, up to four);
// GL ignores it. Processor time is the whole process's, so every thread counts.
void FrameTiming(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}
void DrawThreads(benchmark::internal::Benchmark* b) {
  b->ArgName("threads")->Arg(1)->Arg(2)->Arg(4)->Arg(0);
  FrameTiming(b);
}
void GlOnly(benchmark::internal::Benchmark* b) {
  b->Arg(0);
  FrameTiming(b);
}
BENCHMARK_CAPTURE(BM_LevelFrame, opengles2/default, std::string("opengles2"), Quality::Default)->Apply(GlOnly);
BENCHMARK_CAPTURE(BM_LevelFrame, opengles2/high, std::string("opengles2"), Quality::High)->Apply(GlOnly);
BENCHMARK_CAPTURE(BM_LevelFrame, software/default, std::string("software"), Quality::Default)->Apply(DrawThreads);
BENCHMARK_CAPTURE(BM_LevelFrame, software/high, std::string("software"), Quality::High)->Apply(DrawThreads);

void BM_CollectLevel(benchmark::State& state) {
  Stage* stage = StageFor("opengles2");
  if (!stage) stage = StageFor("software");
  if (!stage) {
    state.SkipWithError("no renderer is available");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(&stage->screen->scene().Collect(*stage->engine));
}
BENCHMARK(BM_CollectLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm

BENCHMARK_MAIN();

// Drawing busy frames at 1080 x 1920, headless, on each renderer, timed to the finished
// frame (GL queues its work, so each frame ends with a read-back):
//   Sprites - 300 rotated alpha-blended sprites (64 to 160 px) and five text labels;
//   Level   - the same over the paper background, with the vignette on top;
//   LevelSplit - the Level frame with the high-quality camera: vignette and colour split;
//   LevelGraded - that, with a grade only the pixel pass draws (the negative) as well;
//   Screenshot - reading a frame back and writing it as a PNG;
//   ShapeLabel - laying out and rasterising one label (English, Persian, Japanese), uncached.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "platform/base/Log.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/Png.h"
#include "platform/draw/QuadRenderer.h"
#include "platform/draw/SpriteAtlas.h"
#include "platform/draw/text/TextRenderer.h"
#include "platform/window/Window.h"

namespace qm {
namespace {

// One headless window and its drawing kit per renderer, kept for the whole run.
struct Stage {
  std::unique_ptr<Window> window;
  std::unique_ptr<SpriteAtlas> atlas;
  std::unique_ptr<TextRenderer> text;
  std::unique_ptr<QuadRenderer> quads;
};

Stage* StageFor(const std::string& driver) {
  static std::map<std::string, Stage> stages;
  auto found = stages.find(driver);
  if (found != stages.end()) return found->second.window ? &found->second : nullptr;
  Log::SetQuiet(true);
  Stage& stage = stages[driver];
  WindowOptions options;
  options.headless = true;
  options.renderDriver = driver;
  stage.window = Window::Open(options);
  if (!stage.window || stage.window->rendererName() != driver) {
    stage.window.reset();
    return nullptr;
  }
  stage.atlas = std::make_unique<SpriteAtlas>(stage.window->renderer(), QM_SOURCE_ASSETS "/sprites");
  stage.atlas->LoadAll();
  stage.text = std::make_unique<TextRenderer>(stage.window->renderer());
  stage.quads = std::make_unique<QuadRenderer>(stage.window->renderer());
  return &stage;
}

const char* const kSprites[] = {"enemy_soldier", "enemy_assault_soldier", "enemy_sniper", "bullet", "missile",
                                "follower_happy", "heart_full", "star", "coin", "enemy_thunder_cloud",
                                "particle_dot", "head_viking"};

void AddRotated(DrawList& list, const Sprite& sprite, Vec2 centre, float size, float degrees, float alpha, int order) {
  Quad quad;
  quad.region = sprite.region;
  quad.color = Vec4(1.0f, 1.0f, 1.0f, alpha);
  quad.sortingOrder = order;
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  const Vec2 half(size * 0.5f);
  const Vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  for (size_t i = 0; i < 4; ++i)
    quad.corners[i] = centre + Vec2(corners[i].x * c - corners[i].y * s, corners[i].x * s + corners[i].y * c);
  list.Add(quad);
}

DrawList BusyFrame(Stage& stage, int frame, bool paper) {
  DrawList list;
  if (paper)
    list.AddRect(stage.atlas->Get("paper_background")->region, Vec2(0), Vec2(kLogicalWidth, kLogicalHeight), Vec4(1.0f),
                 kWorldLayer, -100)
        .blend = BlendMode::Opaque;
  for (int i = 0; i < 300; ++i) {
    const Sprite* sprite = stage.atlas->Get(kSprites[i % std::size(kSprites)]);
    const Vec2 centre(std::fmod(i * 97.0f + frame * 3.0f, 1080.0f), std::fmod(i * 211.0f, 1920.0f));
    AddRotated(list, *sprite, centre, 64.0f + (i % 5) * 24.0f, i * 13.0f + frame + 5.0f, 1.0f, i % 7);
  }
  const char* labels[] = {"Score 12345", "Level 7", "+150", "Best 99999", "x3"};
  for (int i = 0; i < 5; ++i)
    if (const RenderedText* text = stage.text->Render(labels[i], TextStyle{FontFace::Latin, 64})) {
      const Vec2 at(60.0f + i * 40.0f, 1800.0f - i * 120.0f);
      list.AddRect(text->region, at, at + Vec2(text->width, text->height), Vec4(0.16f, 0.14f, 0.12f, 1.0f),
                   kScreenCanvasLayer);
    }
  return list;
}

void RunFrames(benchmark::State& state, const std::string& driver, bool level, const ScreenEffects& effects) {
  Stage* stage = StageFor(driver);
  if (!stage) {
    state.SkipWithError((driver + " is not available").c_str());
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    const DrawList list = BusyFrame(*stage, frame++, level);
    stage->window->BeginFrame(Vec4(1.0f));
    // As the scene renderer does for a camera's picture: the software renderer may draw it by
    // hand (though not the upright paper, which it leaves to SDL's blit, and what follows).
    stage->quads->StartsOnClear(Vec4(1.0f));
    stage->quads->Draw(list, effects);
    stage->window->Present();
    stage->window->Finish();
    stage->text->EndFrame();
  }
  state.counters["batches"] = stage->quads->lastStats().batches;
  state.counters["blits"] = stage->quads->lastStats().blits;
  state.counters["by_hand"] = stage->quads->lastStats().byHand;
}

ScreenEffects LevelEffects(bool split, bool negative) {
  ScreenEffects effects;
  effects.vignette.enabled = true;
  effects.channelSplit = ChannelSplitPass{split, 0.004f};
  if (negative) effects.colorCorrection = ColorCorrectionPass::PerChannel(Vec3(-1.0f), Vec3(1.0f));
  return effects;
}

void BM_Sprites(benchmark::State& state, const std::string& driver) { RunFrames(state, driver, false, {}); }
void BM_Level(benchmark::State& state, const std::string& driver) {
  RunFrames(state, driver, true, LevelEffects(false, false));
}
void BM_LevelSplit(benchmark::State& state, const std::string& driver) {
  RunFrames(state, driver, true, LevelEffects(true, false));
}
void BM_LevelGraded(benchmark::State& state, const std::string& driver) {
  RunFrames(state, driver, true, LevelEffects(true, true));
}
BENCHMARK_CAPTURE(BM_Sprites, opengles2, std::string("opengles2"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Sprites, software, std::string("software"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Level, opengles2, std::string("opengles2"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Level, software, std::string("software"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LevelSplit, opengles2, std::string("opengles2"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LevelSplit, software, std::string("software"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LevelGraded, opengles2, std::string("opengles2"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LevelGraded, software, std::string("software"))->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Screenshot(benchmark::State& state, const std::string& driver) {
  Stage* stage = StageFor(driver);
  if (!stage) {
    state.SkipWithError((driver + " is not available").c_str());
    return;
  }
  const DrawList list = BusyFrame(*stage, 0, true);
  stage->window->BeginFrame();
  stage->quads->Draw(list);
  const std::string file = "/tmp/qm_bench_screenshot.png";
  for (auto _ : state) benchmark::DoNotOptimize(stage->window->SaveScreenshot(file));
}
BENCHMARK_CAPTURE(BM_Screenshot, opengles2, std::string("opengles2"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Screenshot, software, std::string("software"))->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShapeLabel(benchmark::State& state) {
  TextShaper shaper;
  const char* const texts[] = {"Score 12345", "امتیاز ۱۲۰ و 45", "直線のスコア"};
  const FontFace faces[] = {FontFace::Latin, FontFace::Persian, FontFace::Japanese};
  const auto which = static_cast<size_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(shaper.Render(texts[which], TextStyle{faces[which], 40}));
}
BENCHMARK(BM_ShapeLabel)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm

BENCHMARK_MAIN();

// Switching the interface language with the settings panel open, drawn headless at
// 1080 x 1920 the way the game draws it: one iteration is the switch to the next language
// in the panel's cycle and the one frame that follows, read back. Every phrase label of the
// panel must show the new language in that frame ("stale" counts those that do not). The
// "rss_mb" counter is the process's resident memory once every face (Latin, European,
// Japanese, both Chinese, Persian) has drawn; "screen_mb" the same with only the screen (the
// renderer and the sprite atlas) open, before any text. QM_BENCH_RENDERER picks the renderer
// (default "software").
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/PluginManager.h"
#include "menus/settings/LanguageChoice.h"
#include "menus/settings/SettingsPanel.h"
#include "menus/settings/SettingsRules.h"
#include "platform/base/Log.h"
#include "platform/camera/Camera.h"
#include "platform/draw/text/TextRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/LocalizedText.h"
#include "platform/render/GameScreen.h"
#include "platform/render/ScreenOutput.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/Text.h"

namespace qm {
namespace {

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kilobytes = 0.0;
      status >> kilobytes;
      return kilobytes / 1024.0;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0.0;
}

void Gather(const GameObject& object, std::vector<const LocalizedText*>& found) {
  if (const auto* phrase = object.GetComponent<LocalizedText>()) found.push_back(phrase);
  for (const auto& child : object.children()) Gather(*child, found);
}

struct Stage {
  std::unique_ptr<Engine> engine;
  std::unique_ptr<GameScreen> screen;
  std::vector<const LocalizedText*> labels;
  double baseline = 0.0;  // resident memory with the screen open, before any text
};

Stage* OpenStage() {
  static auto* stage = new Stage();  // kept to the end of the process, as the engine must be
  if (stage->screen) return stage;
  Log::SetQuiet(true);
  Prefs::Install(KeyValueStore::OpenInMemory());
  PluginManager::targetAppStore = TargetAppstore::GooglePlay;
  WindowOptions options;
  options.headless = true;
  options.renderDriver = std::getenv("QM_BENCH_RENDERER") ? std::getenv("QM_BENCH_RENDERER") : "software";
  stage->screen = GameScreen::Open(options);
  if (!stage->screen) return nullptr;
  stage->baseline = ResidentMegabytes();
  stage->engine = std::make_unique<Engine>(1);
  stage->engine->RegisterScene("Main Menu", [](Scene& scene) {
    scene.CreateObject("Camera").AddComponent<Camera>().backgroundColor = Vec4(0.97f, 0.95f, 0.89f, 1.0f);
    GameObject& canvas = scene.CreateObject("Screen Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& owner = scene.CreateObject("Main Menu Manager");
    BuildSettingsPanelParts(scene, canvas, owner).panel->SetActive(true);
  });
  stage->engine->LoadSceneNow("Main Menu");
  stage->engine->System<ScreenOutput>().Attach(*stage->screen, true);
  for (const auto& root : stage->engine->activeScene().roots()) Gather(*root, stage->labels);
  return stage;
}

void Frame(Stage& stage) {
  stage.engine->Step(1.0f / 60.0f);
  stage.screen->Present();
  stage.screen->window().Finish();
}

int StaleLabels(Stage& stage) {
  Localization& words = stage.engine->System<Localization>();
  int stale = 0;
  for (const LocalizedText* phrase : stage.labels) {
    const Text* label = phrase->gameObject().GetComponent<Text>();
    if (phrase->isActiveAndEnabled() && label && label->text != words.Translate(phrase->phrase)) ++stale;
  }
  return stale;
}

void BM_SwitchLanguage(benchmark::State& state) {
  Stage* stage = OpenStage();
  if (!stage) {
    state.SkipWithError("no renderer is available");
    return;
  }
  Localization& words = stage->engine->System<Localization>();
  for (int i = 0; i < 9; ++i) {  // every face drawn once before timing
    UseLanguage(*stage->engine, *LanguageNameOf(*NextLanguageAfter(words.currentLanguage(), TargetAppstore::Amazon)));
    Frame(*stage);
  }
  int stale = 0;
  for (auto _ : state) {
    UseLanguage(*stage->engine, *LanguageNameOf(*NextLanguageAfter(words.currentLanguage(), TargetAppstore::Amazon)));
    Frame(*stage);
    state.PauseTiming();
    stale += StaleLabels(*stage);
    state.ResumeTiming();
  }
  state.counters["labels"] = static_cast<double>(stage->labels.size());
  state.counters["stale"] = stale;
  state.counters["rss_mb"] = ResidentMegabytes();
  state.counters["screen_mb"] = stage->baseline;
}
BENCHMARK(BM_SwitchLanguage)->Unit(benchmark::kMillisecond)->UseRealTime();

// Resident memory with the panel drawn in every language and a Persian line drawn too: all
// six faces and their fallbacks open at once.
void BM_EveryFontLoaded(benchmark::State& state) {
  Stage* stage = OpenStage();
  if (!stage) {
    state.SkipWithError("no renderer is available");
    return;
  }
  TextRenderer& text = stage->screen->text();
  for (auto _ : state) {
    for (FontFace face : {FontFace::Latin, FontFace::European, FontFace::Japanese, FontFace::ChineseSimplified,
                          FontFace::ChineseTraditional, FontFace::Persian})
      benchmark::DoNotOptimize(text.Render("Quillmere 設定 设置 設定 امتیاز بدهید", TextStyle{face, 48}));
    Frame(*stage);
  }
  state.counters["rss_mb"] = ResidentMegabytes();
}
BENCHMARK(BM_EveryFontLoaded)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
}  // namespace qm

BENCHMARK_MAIN();

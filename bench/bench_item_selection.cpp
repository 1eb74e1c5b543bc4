// Opening the "Item Selection" screen: building the scene (nine head cards, ten follower
// cards, the panels), its first frame (the preview head with its items and follower, the
// icon grid of ten items) and drawing that frame once in software at 1080 x 1920 with a
// read-back, as the window loop would. The art is already rasterised: the first visit of a
// process pays for that once, and ColdOpen measures that visit on its own.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/DataStorage.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/GameScreen.h"
#include "platform/render/ScreenOutput.h"
#include "platform/store/KeyValueStore.h"
#include "scenes/ItemSelectionScene.h"

namespace qm {
namespace {

struct Stage {
  std::unique_ptr<GameScreen> screen;
  std::unique_ptr<Engine> engine;
};

Stage* OpenStage() {
  static Stage* stage = [] {
    Log::SetQuiet(true);
    auto* made = new Stage();
    WindowOptions options;
    options.headless = true;
    options.renderDriver = "software";
    made->screen = GameScreen::Open(options);
    if (!made->screen) return made;
    Prefs::Install(KeyValueStore::OpenInMemory());
    DataStorage::PurchasedCharacter(CharacterNames::Robot);
    DataStorage::SaveSelectedCharacter(CharacterNames::Angel);
    DataStorage::SaveSelectedFollower(FollowerNames::Ghost);
    DataStorage::SaveAssignedItem(CharacterNames::Angel, "Hair01", true);
    DataStorage::SaveAssignedItem(CharacterNames::Angel, "Halo01", true);
    made->engine = std::make_unique<Engine>(1);
    made->engine->RegisterScene(kItemSelectionSceneName,
                                [](Scene& scene) { BuildItemSelectionScene(scene, LaunchSettings{}); });
    made->engine->System<ScreenOutput>().Attach(*made->screen, true);
    return made;
  }();
  return stage->screen ? stage : nullptr;
}

void OpenOnce(Stage& stage) {
  stage.engine->LoadSceneNow(kItemSelectionSceneName);
  stage.engine->Step(1.0f / 60.0f);
  stage.screen->Present();
  stage.screen->window().Finish();
}

void BM_ColdOpen(benchmark::State& state) {
  for (auto _ : state) {
    Stage* stage = OpenStage();
    if (!stage) {
      state.SkipWithError("the software renderer is not available");
      return;
    }
    OpenOnce(*stage);
  }
}
BENCHMARK(BM_ColdOpen)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenItemSelection(benchmark::State& state) {
  Stage* stage = OpenStage();
  if (!stage) {
    state.SkipWithError("the software renderer is not available");
    return;
  }
  OpenOnce(*stage);
  for (auto _ : state) OpenOnce(*stage);
}
BENCHMARK(BM_OpenItemSelection)->Unit(benchmark::kMillisecond)->UseRealTime();


}  // namespace
}  // namespace qm

BENCHMARK_MAIN();

// Benchmarks of the audio path: one device callback's worth of mixing with many voices
// through the game's desk, and rendering the largest recipe at load.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundLibrary.h"

namespace {

qm::ClipPtr Tone(double hz) {
  std::vector<float> samples(qm::kOutputSampleRate);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.1f * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / qm::kOutputSampleRate));
  return qm::MakeClip("tone", std::move(samples));
}

// 512 frames at 48 kHz is one 10.7 ms callback; voices spread over the music and effect
// groups, half of them pitched, so resampling and every low-pass are exercised.
void BM_MixCallback(benchmark::State& state) {
  qm::Engine engine;
  qm::AudioMixer& mixer = engine.System<qm::AudioMixer>();
  const char* groups[] = {"Menu Music Mix", "Game Music", "Invert Music", "Game SFX", "Menu SFX"};
  for (int v = 0; v < state.range(0); ++v)
    mixer.Play(Tone(110.0 * (1 + v % 7)), qm::VoiceSettings{groups[v % 5], 0.5f, v % 2 ? 1.0f : 1.35f, true, 0.0});
  mixer.TransitionTo("Game Music", "Pause Snapshot", 60.0f);  // a glide in progress the whole time
  std::vector<float> out(2 * 512);
  for (auto _ : state) {
    mixer.Mix(out.data(), 512);
    mixer.Advance(512.0 / qm::kOutputSampleRate);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_MixCallback)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

void BM_RenderRoundMusic(benchmark::State& state) {
  for (auto _ : state) {
    qm::ClipPtr clip = qm::LoadSoundRecipeFile(QM_SOURCE_ASSETS "/sounds/round_music.json", "round_music");
    benchmark::DoNotOptimize(clip->samples.data());
  }
}
BENCHMARK(BM_RenderRoundMusic)->Unit(benchmark::kMillisecond);

void BM_LoadEverySound(benchmark::State& state) {
  for (auto _ : state) {
    qm::SoundLibrary library(QM_SOURCE_ASSETS "/sounds");
    library.LoadAll();
    benchmark::DoNotOptimize(library.Get("coin").get());
  }
}
BENCHMARK(BM_LoadEverySound)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Fuzz target for the audio data readers: sound and music recipes, and the mixer desk (both
// JSON written by designers). Whatever the bytes, parsing must end in a recipe or a list of
// problems, never a crash; a recipe that parses is rendered when its cost stays small.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/audio/MixerConfig.h"
#include "platform/audio/synth/SoundSynth.h"

namespace {
constexpr long long kRenderBudget = 2'000'000;  // oscillator samples
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const qm::RecipeParseResult parsed = qm::ParseSoundRecipe(text);
  if (parsed.recipe && qm::RecipeWork(*parsed.recipe) <= kRenderBudget) {
    const std::vector<float> samples = qm::RenderRecipe(*parsed.recipe);
    if (static_cast<long long>(samples.size()) != qm::RecipeFrames(*parsed.recipe)) __builtin_trap();
    for (float s : samples)
      if (!(s >= -1.0f && s <= 1.0f)) __builtin_trap();
  }
  if (parsed.recipe == std::nullopt && parsed.errors.empty()) __builtin_trap();
  const qm::MixerConfigParseResult desk = qm::ParseMixerConfig(text);
  if (!desk.config && desk.errors.empty()) __builtin_trap();
  return 0;
}

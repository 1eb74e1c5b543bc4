// SoundSynth: renders a recipe to samples once, at load. Sound effects end where their
// duration says; a music loop is rendered so that notes sounding past its end carry on at
// its start, and the loop joins without a click.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/SoundRecipe.h"

namespace qm {

// Raise this whenever a change here or in the oscillators and filters changes what a
// recipe sounds like: rendered sounds kept on disk (SoundCache) carry it and older ones
// are rendered again.
inline constexpr uint32_t kSynthVersion = 1;

std::vector<float> RenderRecipe(const SoundRecipe& recipe, int sampleRate = kOutputSampleRate);

// Length of the rendered recipe, in frames.
long long RecipeFrames(const SoundRecipe& recipe, int sampleRate = kOutputSampleRate);
// Oscillator samples the rendering will compute: a measure of its cost (fuzzing budgets).
long long RecipeWork(const SoundRecipe& recipe, int sampleRate = kOutputSampleRate);

}  // namespace qm

// SoundRecipe: how a sound is made instead of recorded. A sound effect is a few layered
// oscillators with pitch sweeps, envelopes and filters; a music loop is a tempo, a set of
// instruments (built from the same layers) and note patterns. assets/sounds/README.md
// describes the file format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/audio/synth/Biquad.h"

namespace qm {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };
enum class SweepCurve { Exponential, Linear };

struct Envelope {
  float attack = 0.005f;  // seconds from 0 to full level
  float decay = 0.0f;     // seconds from full level down to sustain
  float sustain = 1.0f;   // level held after the decay
  float release = 0.02f;  // seconds to fade to 0 at the end of the layer
};

struct LayerFilter {
  FilterKind kind = FilterKind::LowPass;
  float cutoff = 2000.0f;
  std::optional<float> cutoffEnd;  // swept over the layer, like the pitch
  float resonance = 0.707f;
};

struct Vibrato {
  float rate = 5.0f;   // wobbles per second
  float depth = 0.5f;  // semitones up and down
};

struct SoundLayer {
  Waveform wave = Waveform::Sine;
  // Hz; for noise, how often a new value is drawn (0: every sample). In an instrument,
  // absent means "the note's pitch" and a value pins the layer (a drum's thump).
  std::optional<float> frequency;
  std::optional<float> frequencyEnd;
  float slide = 0.0f;      // semitones the pitch moves over the layer (when no frequencyEnd)
  float semitones = 0.0f;  // transposition, for instrument layers above or below the note
  SweepCurve curve = SweepCurve::Exponential;
  float duty = 0.5f;  // square waves: fraction of the cycle spent high
  float volume = 1.0f;
  float start = 0.0f;                // seconds into the sound
  std::optional<float> length;       // seconds; default: to the end of the sound (or note)
  Envelope envelope;
  std::optional<LayerFilter> filter;
  std::optional<Vibrato> vibrato;
  uint32_t seed = 1;  // noise is the same on every load
};

struct SoundEffectRecipe {
  float duration = 0.1f;
  float gain = 0.0f;  // dB applied to the whole sound
  std::vector<SoundLayer> layers;
};

struct Instrument {
  std::string name;
  float volume = 1.0f;
  std::vector<SoundLayer> layers;
};

struct Note {
  std::optional<float> frequency;  // Hz; none: a rest
  float beats = 1.0f;
};

struct Track {
  std::string instrument;
  float volume = 1.0f;
  std::vector<Note> notes;  // repeated until the loop is full
};

struct MusicRecipe {
  float tempo = 120.0f;  // beats per minute
  float beats = 16.0f;   // length of the loop
  float gain = 0.0f;     // dB
  std::vector<Instrument> instruments;
  std::vector<Track> tracks;

  double seconds() const { return beats * 60.0 / tempo; }
};

using SoundRecipe = std::variant<SoundEffectRecipe, MusicRecipe>;

struct RecipeParseResult {
  std::optional<SoundRecipe> recipe;
  std::vector<std::string> errors;  // "layers[1].wave: ..." one problem a line
};

// `text` is the file's JSON. Any problem makes the whole recipe unusable.
RecipeParseResult ParseSoundRecipe(std::string_view text);

}  // namespace qm

#include "platform/audio/synth/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/Decibels.h"
#include "platform/audio/synth/Oscillator.h"

namespace qm {
namespace {

constexpr int kFilterUpdateEvery = 32;  // samples between cutoff recomputations in a sweep

// Where a layer's sound goes: a stretch of `out`, wrapping round for loops.
struct Placement {
  long long offset = 0;  // first frame
  long long frames = 0;  // how many
  bool wrap = false;
};

double EnvelopeLevel(const Envelope& e, double t, double length) {
  auto attackDecay = [&](double at) {
    if (at < e.attack) return at / e.attack;
    if (at < e.attack + e.decay) return 1.0 - (1.0 - e.sustain) * (at - e.attack) / e.decay;
    return static_cast<double>(e.sustain);
  };
  const double releaseStart = std::max(0.0, length - e.release);
  if (t < releaseStart) return attackDecay(t);
  const double atRelease = attackDecay(releaseStart);
  return e.release > 0.0f ? atRelease * std::max(0.0, 1.0 - (t - releaseStart) / e.release) : atRelease;
}

double Sweep(SweepCurve curve, double from, double to, double u) {
  if (curve == SweepCurve::Exponential && from > 0.0 && to > 0.0) return from * std::pow(to / from, u);
  return from + (to - from) * u;
}

void RenderLayer(const SoundLayer& layer, double baseFrequency, float volume, const Placement& place,
                 std::vector<float>& out, int sampleRate) {
  if (place.frames <= 0 || out.empty()) return;
  const double startHz = baseFrequency * std::pow(2.0, layer.semitones / 12.0);
  const double endHz = layer.frequencyEnd ? *layer.frequencyEnd : startHz * std::pow(2.0, layer.slide / 12.0);
  const double length = static_cast<double>(place.frames) / sampleRate;
  Oscillator oscillator(layer.wave, layer.duty, layer.seed);
  Biquad filter;
  const auto total = static_cast<long long>(out.size());
  for (long long i = 0; i < place.frames; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    const double u = static_cast<double>(i) / static_cast<double>(place.frames);
    double hz = Sweep(layer.curve, startHz, endHz, u);
    if (layer.vibrato)
      hz *= std::pow(2.0, layer.vibrato->depth / 12.0 * std::sin(2.0 * std::numbers::pi * layer.vibrato->rate * t));
    double sample = oscillator.Next(hz, sampleRate);
    if (layer.filter) {
      if (i % kFilterUpdateEvery == 0) {
        const LayerFilter& f = *layer.filter;
        const double cutoff = Sweep(SweepCurve::Exponential, f.cutoff, f.cutoffEnd.value_or(f.cutoff), u);
        filter.Configure(f.kind, static_cast<float>(cutoff), f.resonance, static_cast<float>(sampleRate));
      }
      sample = filter.Process(static_cast<float>(sample));
    }
    long long at = place.offset + i;
    if (place.wrap) {
      at %= total;
    } else if (at >= total) {
      break;
    }
    out[static_cast<size_t>(at)] += static_cast<float>(sample * EnvelopeLevel(layer.envelope, t, length) * volume);
  }
}

long long SecondsToFrames(double seconds, int sampleRate) { return std::llround(seconds * sampleRate); }

void RenderEffect(const SoundEffectRecipe& effect, std::vector<float>& out, int sampleRate) {
  for (const SoundLayer& layer : effect.layers) {
    Placement place;
    place.offset = SecondsToFrames(layer.start, sampleRate);
    const double seconds = layer.length.value_or(effect.duration - layer.start);
    place.frames = std::min(SecondsToFrames(seconds, sampleRate), static_cast<long long>(out.size()) - place.offset);
    RenderLayer(layer, layer.frequency.value_or(0.0f), layer.volume, place, out, sampleRate);
  }
}

// Calls `play(note, startSeconds, seconds)` for every sounding note of a track over the loop.
template <typename Play>
void WalkTrack(const MusicRecipe& music, const Track& track, Play play) {
  const double secondsPerBeat = 60.0 / music.tempo;
  double beat = 0.0;
  for (size_t i = 0; !track.notes.empty() && beat < music.beats; i = (i + 1) % track.notes.size()) {
    const Note& note = track.notes[i];
    if (note.frequency) play(note, beat * secondsPerBeat, note.beats * secondsPerBeat);
    beat += note.beats;
  }
}

const Instrument* FindInstrument(const MusicRecipe& music, const std::string& name) {
  for (const Instrument& instrument : music.instruments)
    if (instrument.name == name) return &instrument;
  return nullptr;
}

void RenderMusic(const MusicRecipe& music, std::vector<float>& out, int sampleRate) {
  for (const Track& track : music.tracks) {
    const Instrument* instrument = FindInstrument(music, track.instrument);
    if (!instrument) continue;
    WalkTrack(music, track, [&](const Note& note, double start, double seconds) {
      seconds = std::min(seconds, music.seconds());  // a note longer than the loop would overlap itself
      for (const SoundLayer& layer : instrument->layers) {
        Placement place{SecondsToFrames(start + layer.start, sampleRate),
                        SecondsToFrames(layer.length.value_or(seconds - layer.start), sampleRate), true};
        const double hz = layer.frequency.value_or(*note.frequency);
        RenderLayer(layer, hz, layer.volume * instrument->volume * track.volume, place, out, sampleRate);
      }
    });
  }
}

}  // namespace

long long RecipeFrames(const SoundRecipe& recipe, int sampleRate) {
  if (const auto* effect = std::get_if<SoundEffectRecipe>(&recipe)) return SecondsToFrames(effect->duration, sampleRate);
  return SecondsToFrames(std::get<MusicRecipe>(recipe).seconds(), sampleRate);
}

long long RecipeWork(const SoundRecipe& recipe, int sampleRate) {
  const long long frames = RecipeFrames(recipe, sampleRate);
  if (const auto* effect = std::get_if<SoundEffectRecipe>(&recipe))
    return frames * static_cast<long long>(effect->layers.size());
  const auto& music = std::get<MusicRecipe>(recipe);
  long long work = 0;
  for (const Track& track : music.tracks) {
    const Instrument* instrument = FindInstrument(music, track.instrument);
    if (!instrument) continue;
    WalkTrack(music, track, [&](const Note&, double, double seconds) {
      seconds = std::min(seconds, music.seconds());
      for (const SoundLayer& layer : instrument->layers)
        work += SecondsToFrames(layer.length.value_or(seconds - layer.start), sampleRate);
    });
  }
  return work;
}

std::vector<float> RenderRecipe(const SoundRecipe& recipe, int sampleRate) {
  std::vector<float> out(static_cast<size_t>(std::max(0LL, RecipeFrames(recipe, sampleRate))), 0.0f);
  float gainDb = 0.0f;
  if (const auto* effect = std::get_if<SoundEffectRecipe>(&recipe)) {
    RenderEffect(*effect, out, sampleRate);
    gainDb = effect->gain;
  } else {
    RenderMusic(std::get<MusicRecipe>(recipe), out, sampleRate);
    gainDb = std::get<MusicRecipe>(recipe).gain;
  }
  const float gain = DecibelsToGain(gainDb);
  for (float& sample : out) sample = std::clamp(sample * gain, -1.0f, 1.0f);
  return out;
}

}  // namespace qm

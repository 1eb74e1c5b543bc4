// render_round_audio: plays a seeded round headless (the real "Level" scene flown by the
// autopilot, the real mixer and its desk), pulls the mixer's output as a sound card would,
// writes it to a WAV file and prints each bus's loudness, peak, limiter share and offset, so
// the mix can be checked without a sound card.
//
//   render_round_audio [--seed N] [--seconds S] [--level L] [--wav FILE]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/DataStorage.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/Limiter.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "scenes/GameScenes.h"

namespace qm {
namespace {

constexpr int kRate = AudioMixer::kSampleRate;
constexpr int kFramesPerStep = kRate / 60;  // one 60 Hz game frame of samples
constexpr int kWindow = kRate / 10;         // the 100 ms windows the limiter share counts

struct Options {
  uint64_t seed = 7;
  double seconds = 180.0;
  int level = -1;
  std::string wav = "round.wav";
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    const char* value = argv[i + 1];
    if (key == "--seed") options.seed = std::stoull(value);
    else if (key == "--seconds") options.seconds = std::stod(value);
    else if (key == "--level") options.level = std::stoi(value);
    else if (key == "--wav") options.wav = value;
    else return false;
  }
  return argc % 2 == 1;
}

double Decibels(double linear) { return linear > 1e-10 ? 20.0 * std::log10(linear) : -200.0; }

// A biquad in direct form I with doubles, for the loudness weighting alone.
struct Weighting {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Process(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// Integrated loudness of one channel as broadcast meters read it at 48 kHz: the K weighting
// (a high shelf and a low cut), 400 ms blocks every 100 ms, gated at -70 and then 10 below
// the mean. A file of both channels carrying this signal reads 3 LU louder.
double IntegratedLoudness(const std::vector<float>& samples) {
  Weighting shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
  Weighting lowCut{1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
  std::vector<double> squares(samples.size() / kWindow, 0.0);  // per 100 ms
  for (size_t i = 0; i < squares.size() * kWindow; ++i) {
    const double y = lowCut.Process(shelf.Process(samples[i]));
    squares[i / kWindow] += y * y;
  }
  std::vector<double> blocks;
  for (size_t i = 3; i < squares.size(); ++i)
    blocks.push_back((squares[i] + squares[i - 1] + squares[i - 2] + squares[i - 3]) / (4.0 * kWindow));
  const auto loudness = [](double meanSquare) { return -0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-20)); };
  const auto gatedMean = [&](double gate) {
    double sum = 0.0;
    int count = 0;
    for (double block : blocks)
      if (loudness(block) > gate) sum += block, ++count;
    return count ? sum / count : 0.0;
  };
  const double relative = loudness(gatedMean(-70.0)) - 10.0;
  return loudness(gatedMean(std::max(-70.0, relative)));
}

// The median level of the 100 ms windows that carry sound (above -60 dBFS): how loud the bus
// is while it plays, whatever its silences.
double MedianWindowLevel(const std::vector<float>& samples) {
  std::vector<double> levels;
  for (size_t start = 0; start + kWindow <= samples.size(); start += kWindow) {
    double sum = 0.0;
    for (size_t i = start; i < start + kWindow; ++i) sum += double(samples[i]) * samples[i];
    const double level = Decibels(std::sqrt(sum / kWindow));
    if (level > -60.0) levels.push_back(level);
  }
  if (levels.empty()) return -200.0;
  std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
  return levels[levels.size() / 2];
}

void PrintBus(const char* name, const std::vector<float>& samples) {
  double sum = 0.0, squares = 0.0, peak = 0.0;
  for (float s : samples) sum += s, squares += double(s) * s, peak = std::max(peak, double(std::fabs(s)));
  const double count = std::max<double>(1.0, double(samples.size()));
  std::printf("%-8s %8.1f %10.1f %10.1f %8.1f %12.5f\n", name, Decibels(std::sqrt(squares / count)),
              IntegratedLoudness(samples), MedianWindowLevel(samples), Decibels(peak), sum / count);
}

// The share of 100 ms windows in which the master's limiter turns the mix down at all,
// found by running the same limiter over the master before it.
double LimiterShare(const std::vector<float>& master) {
  Limiter limiter(kRate);
  size_t windows = 0, limited = 0;
  for (size_t start = 0; start + kWindow <= master.size(); start += kWindow, ++windows) {
    bool acted = false;
    for (size_t i = start; i < start + kWindow; ++i) {
      limiter.Process(master[i]);
      acted = acted || limiter.gain() < 1.0f;
    }
    limited += acted ? 1 : 0;
  }
  return windows ? double(limited) / double(windows) : 0.0;
}

// A loop's loudness as its group plays it in the snapshot in force now, before any bus.
std::string LoopLine(AudioMixer& mixer, const char* clip, const char* group) {
  std::vector<float> samples = mixer.sounds().Get(clip)->samples;
  const float gain = std::pow(10.0f, mixer.GroupVolume(group).value_or(0.0f) / 20.0f);
  float peak = 0.0f;
  for (float& s : samples) s *= gain, peak = std::max(peak, std::fabs(s));
  char line[128];
  std::snprintf(line, sizeof line, "%-14s through %-15s %6.1f LUFS-like, peak %5.1f dB\n", clip, group,
                IntegratedLoudness(samples), Decibels(peak));
  return line;
}

bool WriteWav(const std::string& path, const std::vector<float>& mono) {
  std::ofstream out(path, std::ios::binary);
  const auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = static_cast<uint32_t>(mono.size() * 2 * sizeof(float));
  out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16);
  u16(3), u16(2), u32(kRate), u32(kRate * 8), u16(8), u16(32);  // 32-bit float, stereo
  out.write("data", 4), u32(bytes);
  for (float s : mono) out.write(reinterpret_cast<const char*>(&s), 4), out.write(reinterpret_cast<const char*>(&s), 4);
  return static_cast<bool>(out);
}

int Run(const Options& options) {
  Log::SetQuiet(true);
  Prefs::Install(KeyValueStore::OpenInMemory());
  if (options.level >= 0) DataStorage::SaveLastLevel(options.level);
  Engine engine(options.seed);
  LaunchSettings launch;
  launch.autoplay = true;
  RegisterGameScenes(engine, launch);
  if (!engine.LoadSceneNow("Level")) return 2;
  AudioMixer& mixer = engine.System<AudioMixer>();
  // Read before the round moves any snapshot: every loop at its Normal level.
  const std::string loops = LoopLine(mixer, "menu_music", "Menu Music Mix") +
                            LoopLine(mixer, "round_music", "Game Music") +
                            LoopLine(mixer, "invert_music", "Invert Music");

  std::vector<float> out, master, music, effects, block(2 * kFramesPerStep);
  const int steps = static_cast<int>(options.seconds * 60.0);
  for (int step = 0; step < steps; ++step) {
    engine.Step(1.0f / 60.0f);
    mixer.Mix(block.data(), kFramesPerStep);
    for (int i = 0; i < kFramesPerStep; ++i) out.push_back(block[2 * i]);
    const auto append = [&](std::vector<float>& into, const char* group) {
      const std::vector<float> samples = mixer.LastBlock(group);
      into.insert(into.end(), samples.begin(), samples.end());
    };
    append(master, "Master");
    append(music, "Music");
    append(effects, "SFX");
  }
  if (!WriteWav(options.wav, out)) {
    std::fprintf(stderr, "render_round_audio: cannot write %s\n", options.wav.c_str());
    return 1;
  }
  std::printf("seed %llu, %.0f s, %s\n\n", static_cast<unsigned long long>(options.seed), options.seconds,
              options.wav.c_str());
  std::printf("%-8s %8s %10s %10s %8s %12s\n", "bus", "RMS dBFS", "LUFS-like", "median dB", "peak dB", "DC (mean)");
  PrintBus("master", out);
  PrintBus("music", music);
  PrintBus("effects", effects);
  std::printf("\nlimiter acting in %.1f %% of 100 ms windows\n\n", 100.0 * LimiterShare(master));
  std::printf("%s", loops.c_str());
  return 0;
}

}  // namespace
}  // namespace qm

int main(int argc, char** argv) {
  qm::Options options;
  if (!qm::ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: render_round_audio [--seed N] [--seconds S] [--level L] [--wav FILE]\n");
    return 2;
  }
  return qm::Run(options);
}

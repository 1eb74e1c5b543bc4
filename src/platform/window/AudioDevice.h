// AudioDevice: the sound card, pulling 48 kHz interleaved stereo floats from the game's
// mixer on SDL's audio thread. A machine without a sound card gets SDL's silent "dummy"
// device (the mixer still runs, in real time), or no device at all; either way the game
// runs on, silent, and says so once in the log.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace qm {

class AudioDevice {
 public:
  using Pull = std::function<void(float* interleavedStereo, int frames)>;

  struct Options {
    int sampleRate = 48000;
    int bufferFrames = 512;          // about 11 ms at 48 kHz
    std::string driver;              // empty: SDL's choice (SDL_AUDIODRIVER, else the first that works)
    bool allowSilentFallback = true; // try the "dummy" driver when the real one fails
  };

  explicit AudioDevice(Pull pull);
  AudioDevice(Pull pull, const Options& options);
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  bool isOpen() const { return device_ != 0; }
  // True when the game cannot be heard: no device, or the dummy one.
  bool silent() const { return !isOpen() || driver_ == "dummy"; }
  const std::string& driver() const { return driver_; }
  int sampleRate() const { return sampleRate_; }
  // Frames the device has pulled so far.
  long long framesPulled() const { return framesPulled_.load(); }

  // While locked the audio thread does not pull: hold it to change the mixer's state.
  class Lock {
   public:
    explicit Lock(AudioDevice& device);
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    AudioDevice& device_;
  };

  // The sole writer of the "runs silent" line, so it appears once however often it is
  // called; returns whether this call wrote it. Exposed so tests can reset it.
  static bool ReportSilence(const std::string& why);
  static void ResetSilenceReportForTests();

 private:
  static void Callback(void* self, unsigned char* stream, int bytes);
  bool TryOpen(const std::string& driver, std::string& error);

  Pull pull_;
  Options options_;
  uint32_t device_ = 0;
  std::string driver_;
  int sampleRate_ = 0;
  bool audioStarted_ = false;
  std::atomic<long long> framesPulled_{0};
};

}  // namespace qm

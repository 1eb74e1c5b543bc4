/*
 * Opens an SDL output device and lets its audio thread pull samples through Callback. The
 * constructor tries the requested driver, then the dummy one if allowed, and reports silence when
 * neither gives audible output; without a device the pull function is not called at all. State
 * shared with the pull function must be changed under Lock, while the frame count is atomic and
 * can be read without it.
 */
#include "platform/window/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/base/Log.h"

namespace qm {
namespace {
std::atomic<bool> silenceReported{false};
}  // namespace

bool AudioDevice::ReportSilence(const std::string& why) {
  // The exchange tests and sets in one step, so among several threads just one writes the line.
  if (silenceReported.exchange(true)) return false;
  Log::Warning("audio: ", why, "; the game runs silent");
  return true;
}

void AudioDevice::ResetSilenceReportForTests() { silenceReported = false; }

AudioDevice::AudioDevice(Pull pull) : AudioDevice(std::move(pull), Options{}) {}

AudioDevice::AudioDevice(Pull pull, const Options& options) : pull_(std::move(pull)), options_(options) {
  std::string error;
  if (TryOpen(options_.driver, error)) {
    if (driver_ == "dummy") ReportSilence("the dummy sound driver was chosen");
    return;
  }
  // Kept because a failed second attempt overwrites error, and the first reason is the one worth
  // reporting.
  const std::string firstError = error;
  if (options_.allowSilentFallback && options_.driver != "dummy" && TryOpen("dummy", error)) {
    ReportSilence("no sound device (" + firstError + "), playing to the dummy device");
    return;
  }
  ReportSilence("no sound device (" + firstError + ")");
}

AudioDevice::~AudioDevice() {
  // The device is closed before its subsystem ends and before pull_ is destroyed, so the callback
  // cannot run on a dead object.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::TryOpen(const std::string& driver, std::string& error) {
  if (audioStarted_) {
    // SDL picks its driver while the subsystem starts, so a running one has to stop before the
    // hint below can count.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
  }
  if (driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  else SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  audioStarted_ = true;
  SDL_AudioSpec want{};
  want.freq = options_.sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  // Clamped before the cast, since a large int would wrap in 16 bits.
  want.samples = static_cast<Uint16>(std::clamp(options_.bufferFrames, 64, 8192));
  want.callback = &AudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to the card's format, the mixer always makes 48 kHz floats.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
    return false;
  }
  const char* name = SDL_GetCurrentAudioDriver();
  driver_ = name ? name : driver;
  sampleRate_ = have.freq;
  // SDL opens devices paused; pulling begins here, once the driver name and sample rate are
  // stored.
  SDL_PauseAudioDevice(device_, 0);
  Log::Info("audio: ", driver_, " device, ", have.freq, " Hz, ", static_cast<int>(have.channels), " channels, ",
            have.samples, " frames a buffer");
  return true;
}

void AudioDevice::Callback(void* self, unsigned char* stream, int bytes) {
  auto* device = static_cast<AudioDevice*>(self);
  // A stereo frame is two floats, 8 bytes: 4096 bytes make 512 frames.
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  auto* samples = reinterpret_cast<float*>(stream);
  // Zeroes are silence, so whatever the pull function leaves unwritten is not heard as noise.
  std::memset(stream, 0, static_cast<size_t>(bytes));
  if (device->pull_) device->pull_(samples, frames);
  device->framesPulled_ += frames;
}

AudioDevice::Lock::Lock(AudioDevice& device) : device_(device) {
  // Does nothing without a device, as there is no audio thread to hold off. The AudioDevice must
  // outlive the lock.
  if (device_.device_ != 0) SDL_LockAudioDevice(device_.device_);
}

AudioDevice::Lock::~Lock() {
  if (device_.device_ != 0) SDL_UnlockAudioDevice(device_.device_);
}

}  // namespace qm

// The sound device: a machine without a sound card runs the game silent, says so once,
// and the mixer is still pulled at 48 kHz stereo.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/base/Log.h"
#include "platform/window/AudioDevice.h"

namespace qm {
namespace {

class AudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioDevice::ResetSilenceReportForTests();
    previous = Log::SetListener([this](LogLevel, std::string_view line) {
      if (line.find("runs silent") != std::string_view::npos) ++silentLines;
    });
  }
  void TearDown() override { Log::SetListener(previous); }

  std::atomic<int> silentLines{0};
  Log::Listener previous;
};

TEST_F(AudioDeviceTest, ADriverThatFailsFallsBackToTheSilentDeviceWhichStillPullsTheMixer) {
  std::atomic<int> calls{0};
  std::atomic<int> lastFrames{0};
  AudioDevice::Options options;
  options.driver = "no-such-sound-driver";
  AudioDevice device(
      [&](float* samples, int frames) {
        samples[0] = 0.5f;  // writes within the buffer it was given (ASan watches)
        samples[2 * frames - 1] = -0.5f;
        lastFrames = frames;
        ++calls;
      },
      options);
  ASSERT_TRUE(device.isOpen());
  EXPECT_EQ(device.driver(), "dummy");
  EXPECT_TRUE(device.silent());
  EXPECT_EQ(device.sampleRate(), 48000);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (calls == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GT(calls.load(), 0) << "the silent device never asked for sound";
  EXPECT_EQ(lastFrames.load(), 512);
  { AudioDevice::Lock lock(device); }  // the mixer can be changed safely from the game's thread
  EXPECT_EQ(silentLines.load(), 1);

  AudioDevice second([](float*, int) {}, options);  // the game opening sound again
  EXPECT_TRUE(second.silent());
  EXPECT_EQ(silentLines.load(), 1) << "silence is reported once";
}

TEST_F(AudioDeviceTest, WithoutAnyDeviceTheGameRunsOnSilently) {
  AudioDevice::Options options;
  options.driver = "no-such-sound-driver";
  options.allowSilentFallback = false;
  bool pulled = false;
  AudioDevice device([&](float*, int) { pulled = true; }, options);
  EXPECT_FALSE(device.isOpen());
  EXPECT_TRUE(device.silent());
  { AudioDevice::Lock lock(device); }  // harmless without a device
  EXPECT_FALSE(pulled);
  EXPECT_EQ(silentLines.load(), 1);
}

}  // namespace
}  // namespace qm

// Screenshots: the frame read back and written as a 24-bit RGB PNG that decodes to the
// same pixels; unreadable files are reported, not fatal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "HeadlessDrawing.h"
#include "platform/base/Log.h"
#include "platform/draw/Png.h"

namespace qm::testing {
namespace {

// The process id keeps test programs running at the same time from writing over each other's
// files.
std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("qm_" + std::to_string(::getpid()) + "_" + name);
}

using ScreenCapture = HeadlessDrawing;

TEST_P(ScreenCapture, AScreenshotIsA24BitRgbPngOfExactlyTheFrame) {
  DrawList list;
  list.AddRect({}, Vec2(0, 0), Vec2(540, 960), kRed);
  list.AddRect({}, Vec2(540, 960), Vec2(1080, 1920), Vec4(0.2f, 0.4f, 0.6f, 1.0f));
  list.AddRect(atlas->Get("follower_happy")->region, Vec2(300, 700), Vec2(800, 1200));  // antialiased edges too
  const RgbImage frame = Draw(list);
  const std::filesystem::path file = TempFile("shot.png");
  // The frame has already been drawn, shown and captured by Draw(), and nothing is drawn in
  // between, so the file must hold that same picture.
  ASSERT_TRUE(window->SaveScreenshot(file));

  const std::optional<PngInfo> info = ReadPngInfo(file);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->width, 1080);
  EXPECT_EQ(info->height, 1920);
  EXPECT_EQ(info->bitDepth, 8);
  EXPECT_EQ(info->channels, 3);
  EXPECT_FALSE(info->hasPalette);

  const std::optional<RgbImage> decoded = ReadPng(file);
  ASSERT_TRUE(decoded);
  // Compared with == inside EXPECT_TRUE, so a failure prints the sentence and not the contents of
  // two large buffers.
  EXPECT_TRUE(decoded->pixels == frame.pixels) << "the file holds other pixels than the frame";
  ExpectColour(At(*decoded, {100, 100}), {255, 0, 0}, 0, "bottom-left quarter");
  // The colour 0.2, 0.4, 0.6 times 255 is 51, 102, 153; one step of rounding is allowed.
  ExpectColour(At(*decoded, {1000, 1800}), {51, 102, 153}, 1, "top-right quarter");
  std::filesystem::remove(file);
}

QM_FOR_EACH_RENDERER(ScreenCapture);

TEST(Png, BadFilesAndBadPathsAreReportedByName) {
  std::vector<std::string> errors;
  // The listener writes into the local list, so it must not stay in place after this test ends.
  const Log::Listener previous = Log::SetListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  const std::filesystem::path garbage = TempFile("garbage.png");
  // The bytes begin with a valid PNG signature, so a reader that looks no further than that would
  // accept the file. The unnamed stream closes at the end of the statement, which puts the content
  // on disk before it is read.
  std::ofstream(garbage) << "\x89PNG\r\n\x1a\n but then nothing sensible";
  const std::filesystem::path truncated = TempFile("truncated.png");
  {
    RgbImage image(64, 64);
    ASSERT_TRUE(WritePng(truncated, image));
    // Half of a properly written file: it starts correctly and breaks off on the way.
    std::filesystem::resize_file(truncated, std::filesystem::file_size(truncated) / 2);
  }
  EXPECT_FALSE(ReadPng(garbage));
  EXPECT_FALSE(ReadPngInfo(garbage));
  EXPECT_FALSE(ReadPng(truncated));
  EXPECT_FALSE(ReadPng(TempFile("absent.png")));
  EXPECT_FALSE(WritePng("/nonexistent-folder/shot.png", RgbImage(4, 4)));
  EXPECT_FALSE(WritePng(TempFile("empty.png"), RgbImage()));
  // Put back before the next ASSERT, which can leave the test early.
  Log::SetListener(previous);
  // Six calls fail above, and each must log at least one error.
  ASSERT_GE(errors.size(), 6u);
  // Looks for the name anywhere in a line, so the wording of the messages is free to change.
  const auto mentioned = [&](const std::string& name) {
    for (const std::string& line : errors)
      if (line.find(name) != std::string::npos) return true;
    return false;
  };
  for (const char* name : {"garbage.png", "truncated.png", "absent.png", "/nonexistent-folder/shot.png", "empty.png"})
    EXPECT_TRUE(mentioned(name)) << name << " is not named in the log";
  std::filesystem::remove(garbage);
  std::filesystem::remove(truncated);
}

}  // namespace
}  // namespace qm::testing

// Png: writes screenshots as 24-bit RGB PNG files and reads PNG files back (any colour
// type, converted to RGB), with libpng. Failures are logged with the file name.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/draw/Image.h"

namespace qm {

// Compression level 3: a screenshot is written in a frame or two, at a fair size.
bool WritePng(const std::filesystem::path& file, const RgbImage& image, int compressionLevel = 3);
std::optional<RgbImage> ReadPng(const std::filesystem::path& file);

// What the file's header says, without decoding the pixels.
struct PngInfo {
  int width = 0;
  int height = 0;
  int bitDepth = 0;
  int channels = 0;  // 3 for RGB, 4 for RGBA, 1 for grey...
  bool hasPalette = false;
};
std::optional<PngInfo> ReadPngInfo(const std::filesystem::path& file);

}  // namespace qm

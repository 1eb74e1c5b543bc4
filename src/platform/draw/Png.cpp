/*
 * Writing and header reading use libpng's low-level interface, whose errors jump back into
 * WriteRows or ReadHeader; full decoding uses its simplified interface, which returns a status
 * instead. The public functions own the files and buffers and report failure as false or nullopt,
 * while the two helpers handle raw pointers and destroy the libpng structs they create.
 */
#include "platform/draw/Png.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/base/Log.h"

namespace qm {
namespace {

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// libpng requires that an error handler does not return. The jump lands in the helper's setjmp
// with value 1, which takes its cleanup branch.
void OnPngError(png_structp png, png_const_charp message) {
  Log::Error("png: ", message);
  png_longjmp(png, 1);
}
void OnPngWarning(png_structp, png_const_charp message) { Log::Warning("png: ", message); }

// Kept apart from the callers so nothing with a destructor lives across setjmp.
bool WriteRows(FILE* file, const RgbImage& image, int level, png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // The jump target is set once both structs exist, and before the first call that relies on it.
  // Neither pointer is reassigned after setjmp, so both still hold their values when an error
  // jumps back here.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, level);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool ReadHeader(FILE* file, PngInfo* out) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  // No conversion was requested, so these describe the pixels as stored: a palette file reports
  // one channel, its index.
  out->width = static_cast<int>(png_get_image_width(png, info));
  out->height = static_cast<int>(png_get_image_height(png, info));
  out->bitDepth = png_get_bit_depth(png, info);
  out->channels = png_get_channels(png, info);
  out->hasPalette = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

bool WritePng(const std::filesystem::path& file, const RgbImage& image, int compressionLevel) {
  // The row pointers below trust this size, and a shorter buffer would be read past its end: 2 x 2
  // pixels need exactly 12 bytes. Testing for empty first keeps negative sizes out of the casts.
  if (image.empty() || image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3) {
    Log::Error("png: nothing to write to ", file.string(), " (the image is empty or its size is wrong)");
    return false;
  }
  FilePtr out(std::fopen(file.string().c_str(), "wb"));
  if (!out) {
    Log::Error("png: cannot open ", file.string(), " for writing");
    return false;
  }
  std::vector<png_bytep> rows(static_cast<size_t>(image.height));
  for (int y = 0; y < image.height; ++y)
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(image.At(0, y));
  if (!WriteRows(out.get(), image, compressionLevel, rows.data())) {
    Log::Error("png: writing ", file.string(), " failed");
    return false;
  }
  // stdio buffers its output, so a full disk may show only now; the result of the later fclose is
  // discarded.
  if (std::fflush(out.get()) != 0) {
    Log::Error("png: writing ", file.string(), " failed (disk full?)");
    return false;
  }
  return true;
}

std::optional<PngInfo> ReadPngInfo(const std::filesystem::path& file) {
  FilePtr in(std::fopen(file.string().c_str(), "rb"));
  if (!in) {
    Log::Error("png: cannot open ", file.string());
    return std::nullopt;
  }
  PngInfo info;
  if (!ReadHeader(in.get(), &info)) {
    Log::Error("png: ", file.string(), " is not a readable PNG file");
    return std::nullopt;
  }
  return info;
}

std::optional<RgbImage> ReadPng(const std::filesystem::path& file) {
  png_image decoder{};
  decoder.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&decoder, file.string().c_str())) {
    Log::Error("png: ", file.string(), ": ", decoder.message);
    return std::nullopt;
  }
  constexpr unsigned long long kMostPixels = 64ull * 1024 * 1024;
  // Checked from the header before the pixel buffer is allocated, and in 64 bits so the product
  // cannot wrap. 8192 x 8192 is exactly the limit and passes, taking 192 MiB as RGB.
  if (static_cast<unsigned long long>(decoder.width) * decoder.height > kMostPixels) {
    Log::Error("png: ", file.string(), " is ", decoder.width, " x ", decoder.height, " pixels, too large to read");
    png_image_free(&decoder);
    return std::nullopt;
  }
  // Must be set between begin and finish: it selects the 8-bit RGB layout that the image's buffer
  // is sized for.
  decoder.format = PNG_FORMAT_RGB;
  RgbImage image(static_cast<int>(decoder.width), static_cast<int>(decoder.height));
  // Without a background colour, transparent pixels are blended onto what the buffer holds, here
  // the zeros of a new RgbImage, so they turn black. Stride 0 means rows without padding. Success
  // releases the decoder's state by itself.
  if (!png_image_finish_read(&decoder, nullptr, image.pixels.data(), 0, nullptr)) {
    Log::Error("png: ", file.string(), ": ", decoder.message);
    png_image_free(&decoder);
    return std::nullopt;
  }
  return image;
}

}  // namespace qm

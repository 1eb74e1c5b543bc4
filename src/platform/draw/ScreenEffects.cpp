#include "platform/draw/ScreenEffects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace qm {
namespace {

bool Within01(float value) { return value >= 0.0f && value <= 1.0f; }

// Fixed point for the pixel grade: weights and offsets in 1/4096ths.
constexpr int kFixedShift = 12;
constexpr float kFixedOne = static_cast<float>(1 << kFixedShift);

// Limits far beyond any useful grade that keep the sums inside 32 bits.
int WeightToFixed(float weight) {
  return static_cast<int>(std::lround(std::clamp(weight, -64.0f, 64.0f) * kFixedOne));
}

// An offset is in channel units (0..1 is the whole range of a byte).
int OffsetToFixed(float offset) {
  return static_cast<int>(std::lround(std::clamp(offset, -4.0f, 4.0f) * 255.0f * kFixedOne));
}

uint8_t ClampToByte(int fixedValue) {
  const int rounded = (fixedValue + (1 << (kFixedShift - 1))) >> kFixedShift;
  return static_cast<uint8_t>(std::clamp(rounded, 0, 255));
}

}  // namespace

ColorCorrectionPass ColorCorrectionPass::PerChannel(Vec3 multiply, Vec3 add) {
  ColorCorrectionPass pass;
  pass.enabled = true;
  pass.matrix = glm::mat3(glm::vec3(multiply.r, 0.0f, 0.0f), glm::vec3(0.0f, multiply.g, 0.0f),
                          glm::vec3(0.0f, 0.0f, multiply.b));
  pass.offset = add;
  return pass;
}

bool ColorCorrectionPass::DrawableByBlending() const {
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row)
      if (row != column && matrix[column][row] != 0.0f) return false;
  const Vec3 gain = gains();
  for (int c = 0; c < 3; ++c)
    if (!Within01(gain[c]) || !Within01(offset[c])) return false;
  return true;
}

Vec3 ColorCorrectionPass::Apply(Vec3 rgb) const {
  return glm::clamp(matrix * rgb + offset, Vec3(0.0f), Vec3(1.0f));
}

float VignetteOpacity(const VignettePass& vignette, Vec2 screen01, float aspect) {
  // Distance from the centre with the screen's aspect kept, so the falloff is round;
  // 1 at the corners.
  const Vec2 d((screen01.x - 0.5f) * aspect, screen01.y - 0.5f);
  const float r = glm::length(d) / glm::length(Vec2(0.5f * aspect, 0.5f));
  const float softness = std::max(vignette.softness, 1e-3f);
  const float x = std::clamp((r - vignette.radius) / softness, 0.0f, 1.0f);
  const float smooth = x * x * (3.0f - 2.0f * x);
  return std::clamp(vignette.intensity, 0.0f, 1.0f) * smooth;
}

Vec2 RedChannelOffset(const ChannelSplitPass& split, Vec2 screen01) {
  // Outwards from the centre, half the split each way: red reads further out, so red
  // images sit a little nearer the centre and blue ones a little further out.
  const Vec2 fromCentre = screen01 - Vec2(0.5f);
  const float length = glm::length(fromCentre);
  if (length <= 0.0f) return Vec2(0.0f);
  const float d = std::min(length / glm::length(Vec2(0.5f)), 1.0f);
  return fromCentre / length * (0.5f * split.amount * d * d);
}

// The bits of byte `i` of a pixel as it lies in memory.
static uint32_t ByteMask(int i) {
  uint32_t mask = 0;
  std::memset(reinterpret_cast<uint8_t*>(&mask) + i, 0xff, 1);
  return mask;
}

void ChannelSplitShifts::Prepare(const ChannelSplitPass& split, int width, int height) {
  if (amount_ == split.amount && width_ == width && height_ == height && !from_.empty()) return;
  amount_ = split.amount;
  width_ = width;
  height_ = height;
  from_.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 2);
  const auto index = [width](long x, long y) { return static_cast<uint32_t>(y * width + x); };
  size_t at = 0;
  for (int y = 0; y < height; ++y) {
    const float dy = (y + 0.5f) / height - 0.5f;
    for (int x = 0; x < width; ++x) {
      const float dx = (x + 0.5f) / width - 0.5f;
      // RedChannelOffset written out: (point - centre) x distance x amount, in pixels.
      const float reach = split.amount * std::sqrt(dx * dx + dy * dy);
      // Clamped to the screen first: a shift never needs to reach further than across it.
      const long shiftX = std::clamp(std::lround(reach * dx * width), -32767L, 32767L);
      const long shiftY = std::clamp(std::lround(reach * dy * height), -32767L, 32767L);
      from_[at++] = index(std::clamp(x + shiftX, 0L, width - 1L), std::clamp(y + shiftY, 0L, height - 1L));
      from_[at++] = index(std::clamp(x - shiftX, 0L, width - 1L), std::clamp(y - shiftY, 0L, height - 1L));
    }
  }
}

void SplitChannels(const ChannelSplitPass& split, const uint8_t* in, uint8_t* out, int width, int height) {
  ChannelSplitShifts shifts;
  SplitChannels(split, in, out, width, height, shifts);
}

void SplitChannels(const ChannelSplitPass& split, const uint8_t* in, uint8_t* out, int width, int height,
                   ChannelSplitShifts& shifts) {
  shifts.Prepare(split, width, height);
  SplitChannelRows(in, out, static_cast<size_t>(width) * 4, width, height, shifts, 0, height);
}

void SplitChannelRows(const uint8_t* in, uint8_t* out, size_t outPitch, int width, int /*height*/,
                      const ChannelSplitShifts& shifts, int firstRow, int endRow) {
  // Whole pixels at a time (bytes red, green, blue, alpha): red and blue from elsewhere.
  const uint32_t redMask = ByteMask(0), blueMask = ByteMask(2), keptMask = ~(redMask | blueMask);
  for (int y = firstRow; y < endRow; ++y) {
    const size_t first = static_cast<size_t>(y) * static_cast<size_t>(width);
    uint8_t* row = out + static_cast<size_t>(y) * outPitch;
    for (size_t x = 0; x < static_cast<size_t>(width); ++x) {
      const size_t pixel = first + x;
      uint32_t red, here, blue;
      std::memcpy(&red, in + static_cast<size_t>(shifts.redFrom(pixel)) * 4, 4);
      std::memcpy(&here, in + pixel * 4, 4);
      std::memcpy(&blue, in + static_cast<size_t>(shifts.blueFrom(pixel)) * 4, 4);
      const uint32_t split = (red & redMask) | (here & keptMask) | (blue & blueMask);
      std::memcpy(row + x * 4, &split, 4);
    }
  }
}

void GradePixels(const ColorCorrectionPass& grade, uint8_t* rgba, size_t pixelCount) {
  std::array<int, 9> weight{};
  std::array<int, 3> offset{};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column)
      weight[static_cast<size_t>(row * 3 + column)] = WeightToFixed(grade.matrix[column][row]);
    offset[static_cast<size_t>(row)] = OffsetToFixed(grade.offset[row]);
  }
  for (size_t i = 0; i < pixelCount; ++i, rgba += 4) {
    const int r = rgba[0], g = rgba[1], b = rgba[2];
    rgba[0] = ClampToByte(weight[0] * r + weight[1] * g + weight[2] * b + offset[0]);
    rgba[1] = ClampToByte(weight[3] * r + weight[4] * g + weight[5] * b + offset[1]);
    rgba[2] = ClampToByte(weight[6] * r + weight[7] * g + weight[8] * b + offset[2]);
  }
}

}  // namespace qm

/*
 * Works out a label's face, glyph size, wrap width and position by plain calculation, keeping no
 * state between calls. Glyph sizes are whole pixels, and FitText also returns the scale that
 * carries them back to rectangle units. PlaceText expects both sizes in those units, so a text
 * measured in pixels must be multiplied by unitsPerPixel first.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/text/FontCatalog.h"

namespace qm {
namespace {

constexpr int kSmallestPixels = 6;
constexpr int kLargestPixels = 400;
constexpr float kLadderBase = 8.0f;
constexpr float kLadderStep = 1.125f;

std::optional<FontFace> FaceByName(std::string_view name) {
  struct Entry {
    std::string_view name;
    FontFace face;
  };
  static constexpr Entry kFaces[] = {
      {"Latin", FontFace::Latin},
      {"European", FontFace::European},
      {"Japanese", FontFace::Japanese},
      {"ChineseSimplified", FontFace::ChineseSimplified},
      {"ChineseTraditional", FontFace::ChineseTraditional},
      {"Persian", FontFace::Persian},
  };
  for (const Entry& entry : kFaces)
    if (entry.name == name) return entry.face;
  return FontFaceForLanguage(name);
}

// Rounds to the nearest whole step in the logarithm: 20 pixels lie 7.78 steps above 8, so step 8
// gives 20.53, returned as 21.
int SnapToLadder(float pixels) {
  const float steps = std::round(std::log(pixels / kLadderBase) / std::log(kLadderStep));
  return static_cast<int>(std::lround(kLadderBase * std::pow(kLadderStep, steps)));
}

}  // namespace

FontFace FaceForLabel(std::string_view font, std::string_view language) {
  if (!font.empty())
    if (const auto face = FaceByName(font)) return *face;
  return FontFaceForLanguage(language).value_or(FontFace::Latin);
}

TextFit FitText(int fontSize, float pixelsPerUnit, float rectWidth, bool snapToSteps) {
  TextFit fit;
  const float wanted = std::max(1, fontSize) * std::max(pixelsPerUnit, 1e-4f);
  const int pixels = snapToSteps && wanted >= kLadderBase ? SnapToLadder(wanted) : static_cast<int>(std::lround(wanted));
  fit.pixelSize = std::clamp(pixels, kSmallestPixels, kLargestPixels);
  // Taken from the clamped size, so rounding does not change the label's extent: unsnapped, font
  // size 40 at 0.5 pixels per unit gives 20 pixels of 2 units, and a width of 300 wraps at 150.
  fit.unitsPerPixel = static_cast<float>(std::max(1, fontSize)) / static_cast<float>(fit.pixelSize);
  if (rectWidth > 0.0f) fit.wrapWidth = std::max(1, static_cast<int>(std::ceil(rectWidth / fit.unitsPerPixel)));
  return fit;
}

Rect PlaceText(Vec2 rectSize, Vec2 textSize, TextAnchor alignment) {
  const Vec2 at = AnchorFraction(alignment);
  return Rect{(rectSize - textSize) * at, textSize};
}

// Relies on the anchors being numbered row by row, each row left, centre, right.
TextAlign LineAlignment(TextAnchor alignment) {
  switch (static_cast<int>(alignment) % 3) {
    case 0: return TextAlign::Left;
    case 1: return TextAlign::Center;
    default: return TextAlign::Right;
  }
}

}  // namespace qm

// FontSettings: the font each interface language is drawn in, one of five faces: a playful
// Latin hand for English, a face with every accent for the other European languages, and
// the Japanese, Simplified and Traditional Chinese faces (each with its own glyph forms).
// Labels that name no font of their own are drawn in the current language's face.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace qm {

class FontSettings : public ComponentOf<FontSettings> {
 public:
  // Face names as the label renderer knows them, by the index of the table below.
  std::array<std::string, 5> fonts{"Latin", "European", "Japanese", "ChineseSimplified", "ChineseTraditional"};

  static inline std::array<std::string, 5> staticFonts{"Latin", "European", "Japanese", "ChineseSimplified",
                                                       "ChineseTraditional"};
  static inline std::string currentFont = "Latin";
  static inline bool isInitialized = false;

  // English 0; French, German, Italian, Portuguese(Brazil), Spanish 1; Japanese 2;
  // ChineseSimplified 3; ChineseTraditional 4. Empty or unknown: unchanged.
  static void SetFont(std::string_view language);
  static int FontIndexOf(std::string_view language);  // -1 for none

  void Start() override;
};

}  // namespace qm

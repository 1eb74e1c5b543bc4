/*
 * Maps a language name to one of five faces and keeps the choice in static members shared by every
 * instance.
 */
#include "platform/localisation/FontSettings.h"

#include "platform/engine/Engine.h"
#include "platform/localisation/Localization.h"

namespace qm {

int FontSettings::FontIndexOf(std::string_view language) {
  if (language == "English") return 0;
  if (language == "French" || language == "German" || language == "Italian" || language == "Portuguese(Brazil)" ||
      language == "Spanish")
    return 1;
  if (language == "Japanese") return 2;
  if (language == "ChineseSimplified") return 3;
  if (language == "ChineseTraditional") return 4;
  return -1;
}

void FontSettings::SetFont(std::string_view language) {
  const int index = FontIndexOf(language);
  // The test comes before the cast because -1 as a size_t would index far past the five faces.
  if (index >= 0) currentFont = staticFonts[static_cast<size_t>(index)];
}

void FontSettings::Start() {
  // Copied before SetFont, which picks from staticFonts.
  staticFonts = fonts;
  SetFont(engine().System<Localization>().currentLanguage());
  isInitialized = true;
}

}  // namespace qm

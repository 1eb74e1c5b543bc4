// LocalizationSetting and LocalizeTexts: the English/Persian switch of fixed labels. The
// CafeBazaar build shows them in Persian, right to left in a Persian font; every other build
// in the English font. LocalizationSetting publishes the two fonts once for the run; a
// LocalizeTexts that starts before that leaves its label alone and says so.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class Text;

class LocalizationSetting : public ComponentOf<LocalizationSetting> {
 public:
  // Face names; empty means the current language's face.
  std::string englishFont;
  std::string persianFont = "Persian";

  static inline std::optional<std::string> ENGLISH_FONT;
  static inline std::optional<std::string> PERSIAN_FONT;

  void Start() override;
};

class LocalizeTexts : public ComponentOf<LocalizeTexts> {
 public:
  Ref<Text> textComponent;
  std::string englishText;  // empty: keep the label's own text
  std::string persianText;

  void Start() override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace qm

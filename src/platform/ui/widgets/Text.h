// Text: a label drawn in a widget's rectangle: the string, its font by name, size,
// colour, where it sits (one of nine positions) and whether it reads right to left.
// Labels let touches through unless raycastTarget is set.
#pragma once

#include <string>

#include "platform/ui/TextAnchor.h"
#include "platform/ui/widgets/Graphic.h"

namespace qm {

class Text : public ComponentOf<Text, Graphic> {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  std::string font;  // empty: the renderer's default font
  int fontSize = 40;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool rightToLeft = false;
};

}  // namespace qm

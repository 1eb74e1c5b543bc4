// TextLayout: how a label's text is sized and placed in its widget's rectangle: which face
// draws it (the label's own font, else the current language's), how many pixels its
// glyphs get for how big it appears on the screen, and where the text block sits for
// each of the nine alignments.
#pragma once

#include <string_view>

#include "platform/base/Math.h"
#include "platform/draw/text/TextShaper.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAnchor.h"

namespace qm {

// A label's font names a face ("Persian", "Japanese", "Latin"...) or a language
// ("German"); an empty or unknown one draws in the face of the current language.
FontFace FaceForLabel(std::string_view font, std::string_view language);

struct TextFit {
  int pixelSize = 0;        // the glyphs' em size to rasterise at
  float unitsPerPixel = 1;  // rectangle units covered by one rasterised pixel
  int wrapWidth = 0;        // pixels; 0 when the rectangle has no width
};

// `pixelsPerUnit`: screen pixels one rectangle unit covers. On an overlay canvas that is
// the canvas scale and the size is kept exact; in the world it changes every frame with
// the camera, so sizes snap to a ladder of steps (about 12% apart) that the text cache
// can keep.
TextFit FitText(int fontSize, float pixelsPerUnit, float rectWidth, bool snapToSteps);

// The text block (in rectangle units) placed in a rectangle of `rectSize` with its
// lower-left corner at the origin.
Rect PlaceText(Vec2 rectSize, Vec2 textSize, TextAnchor alignment);
TextAlign LineAlignment(TextAnchor alignment);

}  // namespace qm

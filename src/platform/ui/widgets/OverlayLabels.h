// OverlayLabels: immediate-mode texts drawn over everything (a frame-time readout, a
// debug line). A component adds its labels during the frame; the renderer draws the
// labels of the current frame, and a new frame starts with none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/base/Math.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAnchor.h"

namespace qm {

struct OverlayLabel {
  Rect rect;  // screen pixels from the bottom-left, like touches
  std::string text;
  int fontSize = 20;
  Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  TextAnchor alignment = TextAnchor::UpperLeft;
};

class OverlayLabels : public EngineSystem {
 public:
  using EngineSystem::EngineSystem;

  void Add(OverlayLabel label);
  void Add(const Rect& rect, std::string text) { Add(OverlayLabel{rect, std::move(text)}); }
  // This frame's labels, in the order they were added.
  const std::vector<OverlayLabel>& labels() const;

 private:
  std::vector<OverlayLabel> labels_;
  int64_t frame_ = -1;
};

}  // namespace qm

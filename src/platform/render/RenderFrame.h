// RenderFrame: one frame as the renderer will draw it: a picture per camera (its world and
// world-space canvases, then its screen effects), then the screen canvases and overlay
// labels over everything. Kept between frames so the lists reuse their memory.
#pragma once

#include <vector>

#include "platform/draw/DrawList.h"
#include "platform/draw/ScreenEffects.h"

namespace qm {

struct CameraPicture {
  DrawList quads;
  ScreenEffects effects;
};

struct RenderFrame {
  Vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
  std::vector<CameraPicture> cameras;  // the first `cameraCount` are this frame's
  size_t cameraCount = 0;
  DrawList screen;  // screen canvases and overlay labels

  CameraPicture& NextCamera() {
    if (cameraCount == cameras.size()) cameras.emplace_back();
    CameraPicture& picture = cameras[cameraCount++];
    picture.quads.Clear();
    picture.effects = ScreenEffects{};
    return picture;
  }
  void Clear() {
    cameraCount = 0;
    screen.Clear();
  }
};

}  // namespace qm

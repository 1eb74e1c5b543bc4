#include "menus/overlays/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/localisation/TextFormat.h"
#include "platform/ui/widgets/OverlayLabels.h"

namespace qm {

std::string FPSDisplay::Format(float seconds) {
  if (seconds > 0.0f) return qm::Format("{0:0.0} ms ({1:0.} fps)", seconds * 1000.0f, 1.0f / seconds);
  return FixedPoint(seconds * 1000.0f, 1) + " ms (\u221E fps)";
}

// Real frame time: the readout is about the machine, and pausing the game (time scale 0)
// must not make it read zero.
void FPSDisplay::Update() { deltaTime += (engine().time.unscaledDeltaTime - deltaTime) * 0.1f; }

void FPSDisplay::LateUpdate() {
  const Input& screen = engine().input;
  const int width = screen.screenWidth(), height = screen.screenHeight();
  const int lineHeight = height / 50;
  OverlayLabel label;
  label.rect = Rect{Vec2(0.0f, static_cast<float>(height - lineHeight)),
                    Vec2(static_cast<float>(width), static_cast<float>(lineHeight))};
  label.text = Format(deltaTime);
  label.fontSize = lineHeight;
  label.color = Vec4(0.0f, 0.0f, 0.5f, 1.0f);
  label.alignment = TextAnchor::UpperLeft;
  engine().System<OverlayLabels>().Add(std::move(label));
}

}  // namespace qm

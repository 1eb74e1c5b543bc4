// Fuzz target: any bytes given as an animator controller file must be rejected with a
// message or, if accepted, play without crashing, whatever the speeds and parameters.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// Sets every parameter to a value picked from `seed`, so transitions of all kinds can fire.
void SetParameters(qm::Animator& animator, const qm::AnimatorController& controller, unsigned seed) {
  static constexpr float kSpeeds[] = {1.0f, -1.0f, 0.0f, 3.5f, -1e6f};
  for (const qm::AnimatorParameter& parameter : controller.parameters()) {
    switch (parameter.type) {
      case qm::ParameterType::Trigger: animator.SetTrigger(parameter.name); break;
      case qm::ParameterType::Bool: animator.SetBool(parameter.name, seed % 2 == 0); break;
      case qm::ParameterType::Int: animator.SetInteger(parameter.name, static_cast<int>(seed % 7) - 3); break;
      case qm::ParameterType::Float: animator.SetFloat(parameter.name, kSpeeds[seed % 5]); break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qm::Log::SetQuiet(true);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto controller = qm::AnimatorController::Parse(text, "fuzz input");
  if (!controller) return 0;

  qm::Engine engine;
  engine.RegisterScene("Fuzz", [](qm::Scene&) {});
  engine.LoadSceneNow("Fuzz");
  qm::GameObject& object = engine.activeScene().CreateObject("Animated");
  object.AddComponent<qm::SpriteRenderer>();
  object.CreateChild("Body").AddComponent<qm::SpriteRenderer>();
  qm::Animator& animator = object.AddComponent<qm::Animator>(controller);
  for (unsigned frame = 0; frame < 40; ++frame) {
    if (frame % 8 == 0) SetParameters(animator, *controller, frame / 8);
    engine.Step(frame % 5 == 0 ? 0.1f : 1.0f / 60.0f);
  }
  return 0;
}

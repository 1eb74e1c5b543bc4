// EngineSystem: a facility that takes part in the frame (physics, animators, drawing,
// audio). Each one is created on first use by Engine::System<T>() and lives as long
// as the engine.
#pragma once

namespace qm {

class Engine;
class Scene;

class EngineSystem {
 public:
  explicit EngineSystem(Engine& engine) : engine_(&engine) {}
  EngineSystem(const EngineSystem&) = delete;
  EngineSystem& operator=(const EngineSystem&) = delete;
  virtual ~EngineSystem() = default;

  // Phase 2: one fixed physics step; called zero or more times a frame.
  virtual void FixedStep(float /*dt*/) {}
  // Phase 2, after the steps: deliver what the steps collected.
  virtual void AfterFixedSteps() {}
  // Phase 5, before late updates; dt is scaled frame time.
  virtual void Animate(float /*dt*/) {}
  // Phase 7.
  virtual void Draw() {}

 protected:
  Engine& engine() const { return *engine_; }

 private:
  Engine* engine_;
};

}  // namespace qm

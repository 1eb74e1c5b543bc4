// Engine: the frame loop, the scenes and the clocks. One frame, in this order:
//   1. input is sampled (touches, pointer, keys, focus changes are delivered);
//   2. physics advances in fixed steps, then trigger and collision callbacks run;
//   3. Start for components that have not started, then Update, in creation order;
//   4. timed routines and scheduled calls that are due run;
//   5. animators advance and fire their events; then LateUpdate;
//   6. pending deactivations, due destroys, then a requested scene load;
//   7. the frame is drawn; then routines waiting for the end of the frame resume.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Random.h"
#include "platform/engine/calls/InvokeScheduler.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"

namespace qm {

class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  explicit Engine(uint64_t seed = 1);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  Time time;
  Input input;
  Random random;

  // Scenes by name. A load happens at the end of the frame; an unknown name is
  // reported and the current scene stays.
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  void LoadScene(std::string_view name);
  // Loads at once, outside the frame loop (start-up, tests). False for an unknown name.
  // Once built, the scene's calls by name are checked (NamedCallCheck); misses are logged.
  bool LoadSceneNow(std::string_view name);
  Scene& activeScene() { return *activeScene_; }
  const Scene& activeScene() const { return *activeScene_; }
  const std::string& activeSceneName() const { return activeScene_->name(); }
  // Moves a root object into the scene that survives loads.
  void DontDestroyOnLoad(GameObject& object);
  Scene& persistentScene() { return *persistentScene_; }
  const Scene& persistentScene() const { return *persistentScene_; }

  // At the end of the frame, or once `delay` scaled seconds have passed.
  void Destroy(GameObject& object, float delay = 0.0f);

  // One frame. `realDeltaSeconds` is capped at time.maximumDeltaTime.
  void Step(float realDeltaSeconds);

  template <typename T>
  T& System() {
    if (T* found = FindSystem<T>()) return *found;
    systems_.push_back(std::make_unique<T>(*this));
    return static_cast<T&>(*systems_.back());
  }
  template <typename T>
  T* FindSystem() const {
    // Systems live as long as the engine, so a system once found stays the answer.
    static const size_t slot = NextSystemSlot();
    if (slot < foundSystems_.size() && foundSystems_[slot]) return static_cast<T*>(foundSystems_[slot]);
    for (const auto& s : systems_)
      if (auto* typed = dynamic_cast<T*>(s.get())) {
        if (slot >= foundSystems_.size()) foundSystems_.resize(slot + 1, nullptr);
        foundSystems_[slot] = typed;
        return typed;
      }
    return nullptr;
  }

  RoutineScheduler& routines() { return routines_; }
  InvokeScheduler& invokes() { return invokes_; }
  // Live components of every scene, in creation order (active or not).
  size_t componentCount() const;

 private:
  friend class GameObject;
  friend class Scene;
  friend class Component;

  struct PendingDestroy {
    Ref<GameObject> object;
    double dueAt = 0.0;
  };

  void AdvanceClocks(float realDeltaSeconds);
  void SampleInput();
  void RunPhysics();
  void RunStartsAndUpdates();
  void RunLateUpdates();
  void EndFrame();
  void ApplyDeactivations();
  void ApplyDueDestroys();
  void LoadRequestedScene();

  // Object model hooks.
  void ComponentAttached(Component& component);
  void HierarchyAttached(GameObject& root);
  void RegisterHierarchy(GameObject& object);
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  void RequestDeactivate(GameObject& object);
  void TearDown(GameObject& object);
  void DestroyNow(GameObject& object);
  void UnloadScene(Scene& scene);
  void Awaken(Component& component);
  // Templates, not std::function: they run for every component three times a frame.
  template <typename Call>
  void ForEachActiveComponent(const Call& call);
  template <typename Call>
  void ForEachSystem(const Call& call);

  std::map<std::string, SceneBuilder, std::less<>> sceneBuilders_;
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;
  std::string requestedScene_;
  bool sceneRequested_ = false;

  std::vector<std::unique_ptr<EngineSystem>> systems_;
  static size_t NextSystemSlot();
  mutable std::vector<void*> foundSystems_;  // by FindSystem's slot of the type asked for
  RoutineScheduler routines_;
  InvokeScheduler invokes_;
  std::vector<Component*> components_;  // creation order; null where destroyed
  std::vector<Ref<GameObject>> pendingDeactivations_;
  std::vector<PendingDestroy> pendingDestroys_;
  std::vector<Ref<GameObject>> heldActivations_;
  int activationHold_ = 0;  // while a scene is built, Awake waits for the whole scene
  double physicsTimeOwed_ = 0.0;
};

}  // namespace qm

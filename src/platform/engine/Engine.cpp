/*
 * Runs the frame loop and carries objects through waking, starting, disabling and teardown. Step
 * calls the phases in a fixed order; SetActive(false), Destroy and LoadScene only leave requests,
 * which EndFrame applies after the update passes. The passes walk components_, a flat list of raw
 * pointers: teardown nulls an entry, and EndFrame closes the gaps. The enableNotified_ flag
 * decides which components get per-frame calls and keeps OnEnable and OnDisable paired.
 */
#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/engine/calls/NamedCallCheck.h"

namespace qm {
namespace {
// Absorbs rounding in summed times: with a step of 0.02, an owed 0.0199999 still counts as a full
// step.
constexpr double kTimeSlack = 1e-6;
constexpr int kMaxPhysicsStepsPerFrame = 8;
constexpr int kMaxDestroyRounds = 8;  // OnDestroy may destroy more; don't chase forever
}  // namespace

Engine::Engine(uint64_t seed)
    : random(seed), activeScene_(std::make_unique<Scene>(*this, "")),
      persistentScene_(std::make_unique<Scene>(*this, "DontDestroyOnLoad")) {}

// Scenes go first because TearDown calls OnDisable and OnDestroy and uses both schedulers.
// foundSystems_ holds raw pointers into systems_, so it is emptied before they are freed.
Engine::~Engine() {
  UnloadScene(*activeScene_);
  UnloadScene(*persistentScene_);
  activeScene_.reset();
  persistentScene_.reset();
  foundSystems_.clear();
  systems_.clear();
}

// One counter serves the whole program. FindSystem keeps its slot in a static per type, so a type
// has the same slot in every Engine, while the pointers found are kept per engine.
size_t Engine::NextSystemSlot() {
  static size_t next = 0;
  return next++;
}

// ---- scenes ----

void Engine::RegisterScene(std::string name, SceneBuilder builder) { sceneBuilders_[std::move(name)] = std::move(builder); }

bool Engine::HasScene(std::string_view name) const { return sceneBuilders_.find(name) != sceneBuilders_.end(); }

void Engine::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    Log::Error("scene \"", name, "\" cannot be loaded: it is not part of this build; staying in \"",
               activeSceneName(), "\"");
    return;
  }
  // A later call in the same frame replaces the name, so the last known scene asked for wins.
  requestedScene_ = std::string(name);
  sceneRequested_ = true;
}

bool Engine::LoadSceneNow(std::string_view name) {
  const auto found = sceneBuilders_.find(name);
  if (found == sceneBuilders_.end()) {
    Log::Error("scene \"", name, "\" cannot be loaded: it is not part of this build");
    return false;
  }
  UnloadScene(*activeScene_);
  activeScene_ = std::make_unique<Scene>(*this, std::string(name));
  time.timeSinceLevelLoad = 0.0;
  // While the hold is up, Activate queues objects instead of waking them, so an Awake can find
  // objects that the builder adds after its own.
  ++activationHold_;
  found->second(*activeScene_);
  --activationHold_;
  std::vector<Ref<GameObject>> held;
  held.swap(heldActivations_);
  // An object can be held several times, for instance once per component attached. Repeats do no
  // harm: awoken_ and enableNotified_ stop a second Awake or OnEnable.
  for (const Ref<GameObject>& object : held)
    if (object && object->activeInHierarchy()) Activate(*object);
  CheckNamedCalls(*activeScene_);  // logs each call that would reach nothing
  Log::Info("scene \"", name, "\" loaded");
  return true;
}

void Engine::UnloadScene(Scene& scene) {
  // Teardown may spawn objects (an explosion on destroy); they go too.
  while (!scene.roots_.empty()) {
    std::vector<std::unique_ptr<GameObject>> batch;
    batch.swap(scene.roots_);
    // The whole batch is torn down before any of it is freed, so an OnDestroy can still reach the
    // other roots.
    for (auto& root : batch) TearDown(*root);
    routines_.Collect();
    batch.clear();
  }
  scene.templates_.clear();
}

// Ownership hangs on the root, so the whole tree moves: calling this for a child also keeps its
// ancestors and siblings.
void Engine::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  if (root->scene_ == persistentScene_.get()) return;
  auto& roots = root->scene_->roots_;
  auto found = std::find_if(roots.begin(), roots.end(), [root](const auto& p) { return p.get() == root; });
  if (found == roots.end()) return;
  persistentScene_->roots_.push_back(std::move(*found));
  roots.erase(found);
  root->SetSceneRecursive(persistentScene_.get());
}

// ---- the frame ----

template <typename Call>
void Engine::ForEachSystem(const Call& call) {
  // By index: a system may be created on first use in the middle of this loop.
  for (size_t i = 0; i < systems_.size(); ++i) call(*systems_[i]);
}

// Goes by index because a call may append to components_ and move its storage. The flag is read
// just before each call, so a component disabled earlier in the same pass is skipped.
template <typename Call>
void Engine::ForEachActiveComponent(const Call& call) {
  const size_t count = components_.size();  // components added now join next frame
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && c->enableNotified_) call(*c);
  }
}


void Engine::Step(float realDeltaSeconds) {
  AdvanceClocks(realDeltaSeconds);
  SampleInput();
  RunPhysics();
  RunStartsAndUpdates();
  routines_.RunDue(time);
  invokes_.RunDue(time);
  ForEachSystem([&](EngineSystem& s) { s.Animate(time.deltaTime); });
  RunLateUpdates();
  EndFrame();
  ForEachSystem([](EngineSystem& s) { s.Draw(); });
  routines_.RunEndOfFrame(time);
}

void Engine::AdvanceClocks(float realDeltaSeconds) {
  // A negative delta becomes 0. With a maximum of 0.1 and a timeScale of 0.5, a stall of 2 s adds
  // 0.1 to unscaledTime and 0.05 to time.
  const float real = std::clamp(realDeltaSeconds, 0.0f, time.maximumDeltaTime);
  ++time.frameCount;
  time.unscaledDeltaTime = real;
  time.deltaTime = real * time.timeScale;
  time.unscaledTime += real;
  time.time += time.deltaTime;
  time.timeSinceLevelLoad += time.deltaTime;
}

void Engine::SampleInput() {
  input.BeginFrame(time.unscaledTime);
  if (const auto focus = input.focusChange())
    ForEachActiveComponent([&](Component& c) { c.OnApplicationFocus(*focus); });
}

void Engine::RunPhysics() {
  const double step = time.fixedDeltaTime;
  // A step of zero would never pay off the time owed, so no steps run; systems still get their
  // AfterFixedSteps call.
  if (step <= 0.0) {
    ForEachSystem([](EngineSystem& s) { s.AfterFixedSteps(); });
    return;
  }
  // Time short of a full step carries over. With a step of 0.02 and frames of 0.03, the first
  // frame runs one step and keeps 0.01; the second owes 0.04 and runs two.
  physicsTimeOwed_ += time.deltaTime;
  int steps = 0;
  while (physicsTimeOwed_ + kTimeSlack >= step && steps < kMaxPhysicsStepsPerFrame) {
    ForEachSystem([&](EngineSystem& s) { s.FixedStep(static_cast<float>(step)); });
    physicsTimeOwed_ -= step;
    ++steps;
  }
  // A frame of 0.33 with a step of 0.02 runs 8 steps, worth 0.16; the 0.17 left is cut to 0.02,
  // one step for the next frame.
  physicsTimeOwed_ = std::min(physicsTimeOwed_, step);  // a long stall is forgiven, not replayed
  ForEachSystem([](EngineSystem& s) { s.AfterFixedSteps(); });
}

void Engine::RunStartsAndUpdates() {
  ForEachActiveComponent([](Component& c) {
    if (c.started_) return;
    // Nothing here clears this flag again, so disabling and re-enabling a component does not
    // repeat Start.
    c.started_ = true;
    c.Start();
  });
  // A component added during the Start pass falls within this pass's count but has not started.
  // The check holds it back, so its Start comes before its first Update, next frame.
  ForEachActiveComponent([](Component& c) {
    if (c.started_) c.Update();
  });
}

void Engine::RunLateUpdates() {
  ForEachActiveComponent([](Component& c) {
    if (c.started_) c.LateUpdate();
  });
}

void Engine::EndFrame() {
  ApplyDeactivations();
  ApplyDueDestroys();
  LoadRequestedScene();
  // Renumbering must follow the erase, because TearDown finds a component's entry through
  // registryIndex_.
  if (std::find(components_.begin(), components_.end(), nullptr) != components_.end()) {
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
  }
}

void Engine::ApplyDeactivations() {
  std::vector<Ref<GameObject>> pending;
  // Requests made by an OnDisable below go into the emptied list and wait for the end of the next
  // frame.
  pending.swap(pendingDeactivations_);
  for (const Ref<GameObject>& ref : pending) {
    GameObject* object = ref.get();
    // SetActive(true) cancels a request by clearing the flag; the queued entry stays and is
    // dropped here.
    if (!object || !object->deactivateRequested_) continue;
    // Read before activeSelf_ changes. Under an inactive parent the object was not running, so
    // there is nothing to disable.
    const bool wasActive = object->activeInHierarchy();
    object->deactivateRequested_ = false;
    object->activeSelf_ = false;
    if (wasActive) Deactivate(*object);
  }
}

void Engine::ApplyDueDestroys() {
  // Destroys without delay that OnDestroy asks for are picked up by the next round. After the last
  // round the rest wait for the next frame.
  for (int round = 0; round < kMaxDestroyRounds; ++round) {
    std::vector<Ref<GameObject>> due;
    auto keep = std::stable_partition(pendingDestroys_.begin(), pendingDestroys_.end(), [&](const PendingDestroy& p) {
      // Entries whose object is already gone count as due too, which clears them from the list;
      // the loop below skips them.
      return time.time + kTimeSlack < p.dueAt && p.object;
    });
    for (auto it = keep; it != pendingDestroys_.end(); ++it) due.push_back(it->object);
    pendingDestroys_.erase(keep, pendingDestroys_.end());
    if (due.empty()) return;
    for (const Ref<GameObject>& ref : due)
      if (GameObject* object = ref.get()) DestroyNow(*object);
  }
}

void Engine::LoadRequestedScene() {
  if (!sceneRequested_) return;
  sceneRequested_ = false;
  LoadSceneNow(requestedScene_);
}

// ---- objects ----

void Engine::Destroy(GameObject& object, float delay) {
  if (object.isTemplate()) {
    Log::Warning("a template (", object.name, ") cannot be destroyed; only its copies can");
    return;
  }
  object.destroyRequested_ = true;
  // A negative delay counts as zero. An object may be queued more than once: the earliest due
  // entry destroys it.
  pendingDestroys_.push_back({Ref<GameObject>(object), time.time + std::max(0.0f, delay)});
}

void Engine::RequestDeactivate(GameObject& object) { pendingDeactivations_.emplace_back(object); }

void Engine::ComponentAttached(Component& component) {
  component.registryIndex_ = components_.size();
  components_.push_back(&component);
  component.OnHierarchyChanged();
  GameObject& object = component.gameObject();
  // Activate goes over the whole object, but the flags on components already awake and enabled
  // leave only the new one to be called.
  if (object.activeInHierarchy()) Activate(object);
}

void Engine::HierarchyAttached(GameObject& root) {
  // The whole tree is registered before any of it wakes, parents ahead of their children.
  RegisterHierarchy(root);
  if (root.activeInHierarchy()) Activate(root);
}

void Engine::RegisterHierarchy(GameObject& object) {
  for (auto& c : object.components_) {
    c->registryIndex_ = components_.size();
    components_.push_back(c.get());
    c->OnHierarchyChanged();
  }
  for (auto& child : object.children_) RegisterHierarchy(*child);
}

void Engine::Awaken(Component& component) {
  if (component.awoken_) return;
  // Set before the call: if Awake adds a component, ComponentAttached activates this object again,
  // and without the flag Awake would call itself.
  component.awoken_ = true;
  component.Awake();
}

void Engine::Activate(GameObject& object) {
  if (activationHold_ > 0) {
    heldActivations_.emplace_back(object);
    return;
  }
  // Index loops: Awake and OnEnable may add components or children.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    Awaken(c);
    // Awake also runs on a disabled component; OnEnable does not. Activity is asked again each
    // time because an Awake may have moved the object under an inactive parent.
    if (c.enabled_ && !c.enableNotified_ && object.activeInHierarchy()) {
      c.enableNotified_ = true;
      c.OnEnable();
    }
  }
  for (size_t i = 0; i < object.children_.size(); ++i) {
    GameObject& child = *object.children_[i];
    if (child.activeSelf_ && child.activeInHierarchy()) Activate(child);
  }
}

void Engine::Deactivate(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.enableNotified_) {
      c.enableNotified_ = false;
      c.OnDisable();
    }
    // Comes after OnDisable, so routines started there are stopped as well. Scheduled invokes are
    // left alone here; only TearDown cancels them.
    routines_.StopAll(&c);
  }
  for (size_t i = 0; i < object.children_.size(); ++i)
    if (object.children_[i]->activeSelf_) Deactivate(*object.children_[i]);
}

void Engine::TearDown(GameObject& object) {
  object.destroyRequested_ = true;
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.enableNotified_) {
      c.enableNotified_ = false;
      c.OnDisable();
    }
    // A component that never woke gets no OnDestroy, for example one on an object that was never
    // active.
    if (c.awoken_) c.OnDestroy();
    routines_.StopAll(&c);
    invokes_.CancelAll(c);
    // The pointer is compared as well, so an index that does not belong to this component cannot
    // null another's entry. Nulling instead of erasing keeps the other indices right until
    // EndFrame.
    if (c.registryIndex_ < components_.size() && components_[c.registryIndex_] == &c)
      components_[c.registryIndex_] = nullptr;
  }
  for (size_t i = 0; i < object.children_.size(); ++i) TearDown(*object.children_[i]);
}

void Engine::DestroyNow(GameObject& object) {
  TearDown(object);
  routines_.Collect();
  // Looked up after TearDown, whose callbacks may have given the object another parent.
  auto& owner = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
  auto found = std::find_if(owner.begin(), owner.end(), [&](const auto& p) { return p.get() == &object; });
  if (found == owner.end()) return;
  // Taken out before the erase, so the destructor runs on return, when the list no longer holds
  // the entry.
  std::unique_ptr<GameObject> doomed = std::move(*found);
  owner.erase(found);
}

size_t Engine::componentCount() const {
  return static_cast<size_t>(std::count_if(components_.begin(), components_.end(), [](const Component* c) { return c; }));
}

}  // namespace qm

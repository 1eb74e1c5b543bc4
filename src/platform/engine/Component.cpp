/*
 * Forwards a component's requests to its object, scene and engine, and keeps the enable hooks
 * paired. Routines and scheduled calls live in the engine's lists, keyed by this component. The
 * accessors dereference the object and scene directly, so both must be set first.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene.h"

namespace qm {

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return *gameObject_->scene(); }
Engine& Component::engine() const { return scene().engine(); }
Time& Component::time() const { return engine().time; }
Input& Component::input() const { return engine().input; }
Random& Component::random() const { return engine().random; }

bool Component::isActiveAndEnabled() const { return enableNotified_; }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Before Awake, or while the object is inactive, only the flag changes and no hook runs.
  if (!gameObject_ || !gameObject_->scene() || !awoken_ || !gameObject_->activeInHierarchy()) return;
  if (enabled && !enableNotified_) {
    // Set before the hook, so that an OnEnable that disables its own component still gets its
    // OnDisable.
    enableNotified_ = true;
    OnEnable();
  } else if (!enabled && enableNotified_) {
    enableNotified_ = false;
    OnDisable();
  }
}

RoutineId Component::StartCoroutine(Routine routine) {
  // The returned empty id stands for no routine.
  if (!gameObject_->activeInHierarchy()) {
    Log::Warning("a routine of ", gameObject_->name, " was not started: the object is inactive");
    return {};
  }
  return engine().routines_.Start(this, std::move(routine), engine().time);
}

void Component::StopCoroutine(RoutineId id) { engine().routines_.Stop(id); }
void Component::StopAllCoroutines() { engine().routines_.StopAll(this); }

void Component::Schedule(const std::string* method, float delay, float repeatEvery) {
  // A null name schedules nothing.
  if (method) engine().invokes_.Schedule(*this, *method, delay, repeatEvery, engine().time);
}

void Component::CancelScheduled(std::string_view method) { engine().invokes_.Cancel(*this, method); }
void Component::CancelInvoke() { engine().invokes_.CancelAll(*this); }
bool Component::IsScheduled(std::string_view method) const { return engine().invokes_.IsInvoking(*this, method); }

}  // namespace qm

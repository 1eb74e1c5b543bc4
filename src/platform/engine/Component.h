// Component: a behaviour attached to a game object. The engine calls its hooks:
// Awake (once, when its object is first active), OnEnable/OnDisable, Start (before its
// first Update), Update, LateUpdate, the contact hooks, OnApplicationFocus, OnDestroy.
// Derive from ComponentOf<YourClass> so templates can copy it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "platform/engine/calls/MethodTable.h"
#include "platform/engine/calls/NamedMember.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace qm {

class CloneMap;
class Collider2D;
class Engine;
class GameObject;
class Input;
class NamedCallList;
class Random;
class Scene;
class Transform;
struct Collision2D;
struct Time;

// The dense number of a component class (see ComponentCast); 0 is never used.
uint32_t ComponentClassIndex(const std::type_info& type);

class Component : public Object {
 public:
  Component() = default;
  // A copy keeps the tunables and the enabled flag, never the runtime state.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  bool hasGameObject() const { return gameObject_ != nullptr; }
  Transform& transform() const;
  Scene& scene() const;
  Engine& engine() const;
  Time& time() const;
  Input& input() const;
  Random& random() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  // The component joined a scene object, or its object (or one above it) moved to
  // another parent. Widgets use it to have their canvas laid out again.
  virtual void OnHierarchyChanged() {}

  // Timed routines: end when stopped, when they finish, or when the object is
  // deactivated or destroyed.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // Scheduled calls of this component's own operations, named by member:
  // Invoke<&Tree::WakeUp>(1.0f). They run, are cancelled and are asked about by the name
  // Methods() lists the member under; they survive deactivation, not destruction.
  template <auto Member>
  void Invoke(float delay) {
    static_assert(NamedMember<Member>::kTakesNothing, "a scheduled call passes no argument");
    Schedule(NamedMember<Member>::NameIn(*this), delay, 0.0f);
  }
  template <auto Member>
  void InvokeRepeating(float delay, float repeatEvery) {
    static_assert(NamedMember<Member>::kTakesNothing, "a scheduled call passes no argument");
    Schedule(NamedMember<Member>::NameIn(*this), delay, repeatEvery);
  }
  template <auto Member>
  void CancelInvoke() {
    if (const std::string* name = NamedMember<Member>::NameIn(*this)) CancelScheduled(*name);
  }
  void CancelInvoke();
  template <auto Member>
  bool IsInvoking() const {
    const std::string* name = NamedMember<Member>::NameIn(*this);
    return name && IsScheduled(*name);
  }

  // The operations callable by name (scheduled calls, widgets' calls, animation events).
  virtual const MethodTable* Methods() const { return nullptr; }
  // The calls by name this component will make from data it holds (an animator's events,
  // a button's calls), for the check run when its scene is built.
  virtual void ListNamedCalls(NamedCallList& /*calls*/) const {}

  virtual std::unique_ptr<Component> Clone() const = 0;

  // The dense number of this component's class (ComponentCast), found on first use.
  uint32_t classIndex() const;
  // After a template is copied: point references into the template at the copy.
  virtual void RemapReferences(const CloneMap& /*map*/) {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scene;

  // A null name (the member is not in the table) was already reported: nothing is scheduled.
  void Schedule(const std::string* method, float delay, float repeatEvery);
  void CancelScheduled(std::string_view method);
  bool IsScheduled(std::string_view method) const;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable was called and OnDisable not yet
  size_t registryIndex_ = 0;     // place in the engine's update order

 protected:
  mutable uint32_t classIndex_ = 0;  // 0 until first asked
};

template <typename Derived, typename Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
    static const uint32_t index = ComponentClassIndex(typeid(Derived));
    copy->classIndex_ = index;  // the copy is exactly a Derived: no look-up on its first cast
    return copy;
  }
};

}  // namespace qm

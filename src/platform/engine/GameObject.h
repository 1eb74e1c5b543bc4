// GameObject: a named, tagged thing in a scene with a transform, components and
// children. It owns its components and its children. Deactivation and destruction
// requested during a frame take effect at the end of that frame; activation is at once.
// An object without a scene is a template: it never runs, it is only copied.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/calls/MessageName.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace qm {

class Engine;
class Scene;

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  // A detached object to build templates from.
  static std::unique_ptr<GameObject> CreateTemplate(std::string name);

  std::string name;
  std::string tag = "Untagged";

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  bool isTemplate() const { return scene_ == nullptr; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  // Deactivated during this frame: still active until the frame ends.
  bool deactivationPending() const { return deactivateRequested_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject& CreateChild(std::string childName);
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  // A child by name, or a path of names separated by '/'.
  GameObject* FindChild(std::string_view path) const;

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* found = ComponentAs<T>(c.get())) return found;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* typed = ComponentAs<T>(c.get())) found.push_back(typed);
    return found;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy() && !isTemplate()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* at = this; at; at = at->parent_)
      if (T* found = at->GetComponent<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named operation on every component that has one; false if none did.
  bool SendMessage(MessageName method, const MethodArg& arg = {});

  // A deep copy of this object, its components and its children, as a new template.
  std::unique_ptr<GameObject> Clone() const;

 private:
  friend class Engine;
  friend class Scene;
  friend class CloneMap;

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<GameObject> CloneInto(CloneMap& map) const;
  void SetSceneRecursive(Scene* scene);
  void NotifyHierarchyChanged();
  Engine* engine() const;

  Transform transform_;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool deactivateRequested_ = false;
  bool destroyRequested_ = false;
};

// Originals to copies, for remapping references after a template is copied.
class CloneMap {
 public:
  void Add(const GameObject* original, GameObject* copy) { pairs_.emplace_back(original, copy); }
  GameObject* CopyOf(const GameObject* original) const;
  Component* CopyOf(const Component* original) const;

  // Points a reference into the original tree at the copy; others stay as they are.
  template <typename T>
  void Remap(Ref<T>& ref) const {
    T* target = ref.get();
    if (!target) return;
    if constexpr (std::is_base_of_v<GameObject, T>) {
      if (GameObject* copy = CopyOf(target)) ref = Ref<T>(static_cast<T*>(copy));
    } else {
      if (Component* copy = CopyOf(target)) ref = Ref<T>(static_cast<T*>(copy));
    }
  }
  template <typename... Refs>
  void RemapAll(Refs&... refs) const {
    (Remap(refs), ...);
  }

 private:
  std::vector<std::pair<const GameObject*, GameObject*>> pairs_;
};

}  // namespace qm

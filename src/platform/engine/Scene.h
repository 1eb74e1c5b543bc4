// Scene: one screen of the game ("Level", "Main Menu", ...). It owns its root objects
// and the templates its builder registered; loading another scene destroys them all,
// except objects kept alive across loads.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"

namespace qm {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  Engine& engine() const { return *engine_; }

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // A deep copy of a template (or of any object), awake and enabled if active.
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject& Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                          GameObject* parent = nullptr);

  // Keeps a template alive as long as the scene; returns it for wiring.
  GameObject& AddTemplate(std::unique_ptr<GameObject> original);
  GameObject* FindTemplate(std::string_view name) const;
  const std::vector<std::unique_ptr<GameObject>>& templates() const { return templates_; }

  // An active object by name, or by a path of names from a root ("Canvas/Score").
  GameObject* Find(std::string_view nameOrPath) const;
  template <typename T>
  T* FindObjectOfType() const {
    for (const auto& root : roots_)
      if (T* found = root->GetComponentInChildren<T>()) return found;
    return nullptr;
  }

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class Engine;
  friend class GameObject;

  GameObject& Adopt(std::unique_ptr<GameObject> object, GameObject* parent,
                    const std::optional<std::pair<Vec3, Quat>>& placement);

  Engine* engine_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<std::unique_ptr<GameObject>> templates_;
};

}  // namespace qm

/*
 * Builds and searches the object trees of a scene. Copies go through Adopt, which links a clone
 * into its parent or the roots, places it and then reports it to the engine. Templates sit in a
 * separate list, so Find does not see them.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Engine.h"

namespace qm {
namespace {

// Depth first, a parent before its children. An inactive object hides its whole subtree, even
// children that are active themselves.
GameObject* FindActiveByName(const GameObject& at, std::string_view name) {
  if (!at.activeInHierarchy()) return nullptr;
  if (at.name == name) return const_cast<GameObject*>(&at);
  for (const auto& child : at.children())
    if (GameObject* found = FindActiveByName(*child, name)) return found;
  return nullptr;
}

}  // namespace

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  if (parent) return parent->CreateChild(std::move(name));
  auto object = std::make_unique<GameObject>(std::move(name));
  object->scene_ = this;
  roots_.push_back(std::move(object));
  return *roots_.back();
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
  return Adopt(original.Clone(), parent, std::nullopt);
}

GameObject& Scene::Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                               GameObject* parent) {
  return Adopt(original.Clone(), parent, std::make_pair(position, rotation));
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object, GameObject* parent,
                         const std::optional<std::pair<Vec3, Quat>>& placement) {
  // Taken before the move below empties the pointer; the object itself stays where it is on the
  // heap.
  GameObject& adopted = *object;
  object->SetSceneRecursive(this);
  object->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(object));
  // The parent link must already be set, because a world position is converted to a local one
  // through the parents. The engine is told last, so it sees the final pose.
  if (placement) {
    adopted.transform().SetPosition(placement->first);
    adopted.transform().SetRotation(placement->second);
  }
  engine_->HierarchyAttached(adopted);
  return adopted;
}

GameObject& Scene::AddTemplate(std::unique_ptr<GameObject> original) {
  templates_.push_back(std::move(original));
  return *templates_.back();
}

GameObject* Scene::FindTemplate(std::string_view name) const {
  for (const auto& t : templates_)
    if (t->name == name) return t.get();
  return nullptr;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
  const size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    // "Canvas/Score" splits into root "Canvas" and the rest "Score". Several roots may share a
    // name, so a failed lookup under one moves on to the next.
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (const auto& root : roots_) {
      if (root->name != rootName || !root->activeInHierarchy()) continue;
      GameObject* found = root->FindChild(nameOrPath.substr(slash + 1));
      if (found && found->activeInHierarchy()) return found;
    }
    return nullptr;
  }
  for (const auto& root : roots_)
    if (GameObject* found = FindActiveByName(*root, nameOrPath)) return found;
  return nullptr;
}

}  // namespace qm

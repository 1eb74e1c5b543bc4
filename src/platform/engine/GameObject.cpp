/*
 * Keeps the object tree and copies it. Ownership runs down from a scene's roots_ through
 * children_, while parent_ and scene_ are plain back pointers that must change with every move.
 * The scene decides whether changes have effects: with one, they are passed to Engine, which
 * wakes, enables or disables components; without one, only the data changes. Cloning builds the
 * whole copy first, recording which object became which, and then redirects references inside it.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace qm {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)), transform_(*this) {}

GameObject::~GameObject() {
  // Children and components go first, so their references die before ours.
  children_.clear();
  components_.clear();
}

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string templateName) {
  return std::make_unique<GameObject>(std::move(templateName));
}

Engine* GameObject::engine() const { return scene_ ? &scene_->engine() : nullptr; }

bool GameObject::activeInHierarchy() const {
  for (const GameObject* at = this; at; at = at->parent_)
    if (!at->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  Engine* owner = engine();
  if (active) {
    // Withdraws a deactivation still waiting for the end of the frame. In that case activeSelf_ is
    // still true, so switching off and on again within a frame calls neither OnDisable nor
    // OnEnable.
    deactivateRequested_ = false;
    if (activeSelf_) return;
    activeSelf_ = true;
    if (owner && activeInHierarchy()) owner->Activate(*this);
    return;
  }
  if (!owner) {
    activeSelf_ = false;  // templates change at once: nothing runs on them
    return;
  }
  if (activeSelf_ && !deactivateRequested_) {
    deactivateRequested_ = true;
    owner->RequestDeactivate(*this);
  }
}

GameObject& GameObject::CreateChild(std::string childName) {
  auto child = std::make_unique<GameObject>(std::move(childName));
  GameObject& created = *child;
  child->parent_ = this;
  child->scene_ = scene_;
  // Engine is not told: the child has no components yet, and Attach reports each one as it is
  // added.
  children_.push_back(std::move(child));
  return created;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (const GameObject* at = newParent; at; at = at->parent_)
    if (at == this) return;  // an object cannot become its own descendant

  // World values are read before the parent changes, because afterwards they would be worked out
  // from the new one.
  const Vec3 worldPosition = transform_.position();
  const Quat worldRotation = transform_.rotation();
  const Vec3 worldScale = transform_.lossyScale();
  const bool wasActive = activeInHierarchy();

  std::vector<std::unique_ptr<GameObject>>& from = parent_ ? parent_->children_ : scene_->roots_;
  auto found = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  // Ownership is taken over before the erase; otherwise erasing the entry would delete this object
  // in the middle of its own method.
  std::unique_ptr<GameObject> self = std::move(*found);
  from.erase(found);

  parent_ = newParent;
  Scene* destination = newParent ? newParent->scene_ : scene_;
  (newParent ? newParent->children_ : destination->roots_).push_back(std::move(self));
  if (destination != scene_) SetSceneRecursive(destination);

  if (worldPositionStays) {
    transform_.SetPosition(worldPosition);
    transform_.SetRotation(worldRotation);
    const Vec3 parentScale = newParent ? newParent->transform_.lossyScale() : Vec3(1.0f);
    // A world scale of 6 under a parent scale of 2 gives a local scale of 3. Where the parent's
    // axis is 0 the world value is used as it is, to avoid dividing by zero.
    transform_.localScale = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                 parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                                 parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
  }

  Engine* owner = engine();
  // Runs before any activation below, so the hooks come ahead of Awake and OnEnable.
  if (owner) NotifyHierarchyChanged();
  const bool isActive = activeInHierarchy();
  // Only a change of activity has callbacks: a move between two active parents leaves components
  // enabled. Unlike SetActive(false), the switch to inactive happens at once.
  if (owner && isActive && !wasActive) owner->Activate(*this);
  if (owner && !isActive && wasActive) owner->Deactivate(*this);
}

void GameObject::NotifyHierarchyChanged() {
  // By index: a hook may add components (never expected, but stay safe).
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnHierarchyChanged();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyHierarchyChanged();
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

GameObject* GameObject::FindChild(std::string_view path) const {
  Transform* found = transform_.Find(path);
  return found ? &found->gameObject() : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // Must be set before ComponentAttached, which asks the component for its object.
  component->gameObject_ = this;
  Component& added = *component;
  components_.push_back(std::move(component));
  if (Engine* owner = engine()) owner->ComponentAttached(added);
}

bool GameObject::SendMessage(MessageName method, const MethodArg& arg) {
  bool handled = false;
  // Index loop: an operation may add components to this object.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    // Invoke stands left of the || so that it runs for each component with a method table; the
    // other way round, the first success would skip the rest. Inactive objects are called too.
    if (const MethodTable* methods = c.Methods()) handled = methods->Invoke(c, method.view(), arg) || handled;
  }
  return handled;
}

std::unique_ptr<GameObject> GameObject::Clone() const {
  CloneMap map;
  std::unique_ptr<GameObject> copy = CloneInto(map);
  std::vector<GameObject*> pending{copy.get()};
  while (!pending.empty()) {
    GameObject* at = pending.back();
    pending.pop_back();
    // Waits until the whole tree is copied, since a component may refer to an object that is
    // copied after it.
    for (auto& c : at->components_) c->RemapReferences(map);
    for (auto& child : at->children_) pending.push_back(child.get());
  }
  return copy;
}

std::unique_ptr<GameObject> GameObject::CloneInto(CloneMap& map) const {
  auto copy = std::make_unique<GameObject>(name);
  copy->tag = tag;
  // A deactivation still pending on the original counts as done in the copy.
  copy->activeSelf_ = activeSelf_ && !deactivateRequested_;
  copy->transform_.CopyLocalFrom(transform_);
  map.Add(this, copy.get());
  for (const auto& c : components_) {
    std::unique_ptr<Component> clone = c->Clone();
    // Set directly rather than through Attach. The copy has no scene, so no Awake or OnEnable runs
    // on it.
    clone->gameObject_ = copy.get();
    copy->components_.push_back(std::move(clone));
  }
  for (const auto& child : children_) {
    std::unique_ptr<GameObject> childCopy = child->CloneInto(map);
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

GameObject* CloneMap::CopyOf(const GameObject* original) const {
  for (const auto& [from, to] : pairs_)
    if (from == original) return to;
  // Null means the object lies outside the cloned tree; Remap then leaves the reference as it is.
  return nullptr;
}

Component* CloneMap::CopyOf(const Component* original) const {
  GameObject* copy = CopyOf(&original->gameObject());
  if (!copy) return nullptr;
  const auto& originals = original->gameObject().components();
  // Matched by position: the third component of the original is the third of its copy. This relies
  // on CloneInto keeping the order and on neither list changing before the remapping.
  for (size_t i = 0; i < originals.size(); ++i)
    if (originals[i].get() == original) return copy->components()[i].get();
  return nullptr;
}

}  // namespace qm

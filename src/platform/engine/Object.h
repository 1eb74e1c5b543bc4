// Object: what game objects and components have in common, a name and a handle.
// Handles carry a generation, so a reference to a destroyed object reads as null
// even if its slot has been reused.
#pragma once

#include <cstdint>
#include <string>

namespace qm {

struct ObjectHandle {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0 never names a live object
};

class Object {
 public:
  Object();
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectHandle handle() const { return handle_; }
  // True from creation until the object is really destroyed (end of frame).
  bool alive() const;
  static bool IsAlive(ObjectHandle handle);

 protected:
  // Called when the object is torn down; its references read as null from then on.
  void Invalidate();

 private:
  ObjectHandle handle_;
};

// A reference that knows when its target is gone.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target_(target), handle_(target ? target->handle() : ObjectHandle{}) {}  // NOLINT
  Ref(T& target) : Ref(&target) {}                                                           // NOLINT

  T* get() const { return target_ && Object::IsAlive(handle_) ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  void reset() { *this = Ref(); }

 private:
  T* target_ = nullptr;
  ObjectHandle handle_;
};

}  // namespace qm

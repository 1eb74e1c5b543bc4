#include "platform/engine/Object.h"

#include <vector>

namespace qm {
namespace {

// The slots of every live object of the process. Single-threaded, like the game.
struct Registry {
  std::vector<uint32_t> generations{0};  // slot 0 is never used
  std::vector<uint32_t> freeSlots;

  ObjectHandle Allocate() {
    uint32_t slot = 0;
    if (!freeSlots.empty()) {
      slot = freeSlots.back();
      freeSlots.pop_back();
    } else {
      slot = static_cast<uint32_t>(generations.size());
      generations.push_back(0);
    }
    uint32_t& generation = generations[slot];
    generation = generation + 1 == 0 ? 1 : generation + 1;
    return {slot, generation};
  }

  void Release(ObjectHandle handle) {
    if (!IsAlive(handle)) return;
    ++generations[handle.slot];  // every handle of the old generation now reads as dead
    freeSlots.push_back(handle.slot);
  }

  bool IsAlive(ObjectHandle handle) const {
    return handle.generation != 0 && handle.slot < generations.size() &&
           generations[handle.slot] == handle.generation;
  }
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

Object::Object() : handle_(TheRegistry().Allocate()) {}
Object::Object(const Object&) : Object() {}
Object::~Object() { Invalidate(); }

bool Object::alive() const { return TheRegistry().IsAlive(handle_); }
bool Object::IsAlive(ObjectHandle handle) { return TheRegistry().IsAlive(handle); }
void Object::Invalidate() { TheRegistry().Release(handle_); }

}  // namespace qm

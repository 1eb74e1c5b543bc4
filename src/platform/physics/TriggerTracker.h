// TriggerTracker (private to the physics): finds, after each step, every pair of
// overlapping colliders with a trigger among them, whatever their bodies, and turns
// the difference from the step before into enter and exit callbacks. Nearly everything
// moves every step (bullets), so the pairs are found afresh each time: the colliders'
// bounds sorted along x and swept.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace qm {

class ContactQueue;
struct ColliderRecord;

class TriggerTracker {
 public:
  // After a step, with every body where it now is.
  void Update(const std::vector<std::unique_ptr<ColliderRecord>>& colliders, ContactQueue& queue);
  // The collider leaves: its contacts end now (exits queued for both sides).
  void EndAllOf(const ColliderRecord& record, ContactQueue& queue);

 private:
  struct Pair {
    uint64_t firstId = 0;
    uint64_t secondId = 0;
    ColliderRecord* first = nullptr;
    ColliderRecord* second = nullptr;
    bool operator<(const Pair& other) const {
      return firstId != other.firstId ? firstId < other.firstId : secondId < other.secondId;
    }
    bool operator==(const Pair& other) const { return firstId == other.firstId && secondId == other.secondId; }
  };
  struct Extent {
    float minX, maxX, minY, maxY;
    ColliderRecord* record;
  };

  void FindOverlaps(const std::vector<std::unique_ptr<ColliderRecord>>& colliders);
  void Diff(ContactQueue& queue) const;

  std::vector<Pair> touching_;  // sorted
  std::vector<Pair> found_;     // reused between steps
  std::vector<Extent> extents_;  // reused between steps
};

}  // namespace qm

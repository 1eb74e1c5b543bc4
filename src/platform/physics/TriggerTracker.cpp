/*
 * Finds overlapping trigger pairs with a sweep along x and reports what changed since the last
 * step. Update runs the chain: FindOverlaps fills found_, the sort orders it by ids, Diff compares
 * it with touching_, and the swap makes it the next baseline. Pairs hold raw record pointers, so
 * EndAllOf must drop a record's pairs before that record goes.
 */
#include "platform/physics/TriggerTracker.h"

#include <algorithm>

#include "platform/physics/ContactQueue.h"
#include "platform/physics/PhysicsBodies.h"

namespace qm {
namespace {

// Most colliders are circles: those are compared directly instead of by the general test.
bool Overlap(const ColliderRecord& a, const ColliderRecord& b) {
  const b2Shape& shapeA = a.shape.get();
  const b2Shape& shapeB = b.shape.get();
  if (shapeA.GetType() == b2Shape::e_circle && shapeB.GetType() == b2Shape::e_circle) {
    const b2Vec2 centreA = b2Mul(a.place(), static_cast<const b2CircleShape&>(shapeA).m_p);
    const b2Vec2 centreB = b2Mul(b.place(), static_cast<const b2CircleShape&>(shapeB).m_p);
    const float reach = shapeA.m_radius + shapeB.m_radius;
    // Circles that just touch count: radii 1 and 2 at distance 3 give 9 <= 9.
    return b2DistanceSquared(centreA, centreB) <= reach * reach;
  }
  return b2TestOverlap(&shapeA, 0, &shapeB, 0, a.place(), b.place());
}

}  // namespace

void TriggerTracker::Update(const std::vector<std::unique_ptr<ColliderRecord>>& colliders, ContactQueue& queue) {
  FindOverlaps(colliders);
  std::sort(found_.begin(), found_.end());
  Diff(queue);
  touching_.swap(found_);
}

void TriggerTracker::FindOverlaps(const std::vector<std::unique_ptr<ColliderRecord>>& colliders) {
  extents_.clear();
  for (const auto& owned : colliders) {
    ColliderRecord& record = *owned;
    if (!record.isBuilt || !record.simulated()) continue;
    b2AABB box;
    record.shape.get().ComputeAABB(&box, record.place(), 0);
    extents_.push_back({box.lowerBound.x, box.upperBound.x, box.lowerBound.y, box.upperBound.y, &record});
  }
  std::sort(extents_.begin(), extents_.end(), [](const Extent& a, const Extent& b) { return a.minX < b.minX; });
  found_.clear();
  for (auto a = extents_.begin(); a != extents_.end(); ++a) {
    // Boxes are sorted by left edge, so the first one starting past a's right edge ends the scan:
    // everything later starts at least as far right.
    for (auto b = a + 1; b != extents_.end() && b->minX <= a->maxX; ++b) {
      if (b->minY > a->maxY || b->maxY < a->minY) continue;
      ColliderRecord& first = *a->record;
      ColliderRecord& second = *b->record;
      if (!first.builtTrigger && !second.builtTrigger) continue;  // solids meet through Box2D
      if (first.body == second.body || !Overlap(first, second)) continue;  // an object never meets itself
      // The lower id goes first whatever order the sweep met them in; otherwise 3-7 could return
      // as 7-3 and be reported as an exit and an enter.
      if (first.id < second.id)
        found_.push_back({first.id, second.id, &first, &second});
      else
        found_.push_back({second.id, first.id, &second, &first});
    }
  }
}

void TriggerTracker::Diff(ContactQueue& queue) const {
  using Kind = ContactEvent::Kind;
  auto now = found_.begin();
  auto before = touching_.begin();
  // With 1-2 and 1-5 before, and 1-5 and 2-3 now, this queues exit 1-2, passes over 1-5 and queues
  // enter 2-3.
  while (now != found_.end() || before != touching_.end()) {
    if (before == touching_.end() || (now != found_.end() && *now < *before)) {
      queue.AddTriggerPair(Kind::TriggerEnter, *now->first->collider, *now->second->collider);
      ++now;
    } else if (now == found_.end() || *before < *now) {
      queue.AddTriggerPair(Kind::TriggerExit, *before->first->collider, *before->second->collider);
      ++before;
    } else {
      ++now;
      ++before;
    }
  }
}

void TriggerTracker::EndAllOf(const ColliderRecord& record, ContactQueue& queue) {
  const auto ends = [&record](const Pair& pair) { return pair.first == &record || pair.second == &record; };
  for (const Pair& pair : touching_)
    if (ends(pair)) queue.AddTriggerPair(ContactEvent::Kind::TriggerExit, *pair.first->collider, *pair.second->collider);
  // Erasing keeps the next Diff from reporting these exits again; remove_if preserves the order,
  // so touching_ stays sorted.
  touching_.erase(std::remove_if(touching_.begin(), touching_.end(), ends), touching_.end());
}

}  // namespace qm

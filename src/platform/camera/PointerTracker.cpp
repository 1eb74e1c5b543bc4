/*
 * Rebuilds the list of pointers from either the touches or the mouse, then remembers which ids are
 * still down and where the mouse was. The next call compares against that memory, so calls must
 * follow the frames one to one. The returned list is the tracker's own and is overwritten by the
 * next call.
 */
#include "platform/camera/PointerTracker.h"

#include <algorithm>

namespace qm {
namespace {
bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

const std::vector<PointerSample>& PointerTracker::Sample(const Input& input) {
  samples_.clear();
  if (input.touchCount() > 0)
    SampleTouches(input);
  else
    SampleMouse(input);
  // Replaced only after sampling, because both samplers consult the ids held at the end of the
  // previous call.
  std::vector<int> held;
  for (const PointerSample& s : samples_)
    if (!s.wentUp) held.push_back(s.id);
  held_.swap(held);
  lastMouse_ = input.mousePosition();
  return samples_;
}

void PointerTracker::SampleTouches(const Input& input) {
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch& touch = input.GetTouch(i);
    PointerSample s;
    s.id = touch.fingerId;
    s.position = touch.position;
    s.delta = touch.deltaPosition;
    s.canceled = touch.phase == TouchPhase::Canceled;
    s.wentUp = s.canceled || touch.phase == TouchPhase::Ended;
    // A touch first seen as Ended, its id not in held_, gets wentDown and wentUp together.
    s.wentDown = touch.phase == TouchPhase::Began || (s.wentUp && !Contains(held_, s.id));
    samples_.push_back(s);
  }
}

void PointerTracker::SampleMouse(const Input& input) {
  const bool down = input.GetMouseButtonDown(0);
  const bool up = input.GetMouseButtonUp(0);
  if (!down && !up && !input.GetMouseButton(0)) return;
  const bool wasHeld = Contains(held_, kMouseId);
  if (up && !down && !wasHeld) return;  // a release whose press we never saw
  PointerSample s;
  s.id = kMouseId;
  s.position = input.mousePosition();
  // Movement before the press is no part of the drag, so the press frame reports none.
  s.delta = down ? Vec2(0.0f) : s.position - lastMouse_;
  s.wentDown = down;
  // Released and pressed again within one frame, the button is still down, so the pointer stays
  // held.
  s.wentUp = up && !input.GetMouseButton(0);
  samples_.push_back(s);
}

const PointerSample* FindPointer(const std::vector<PointerSample>& samples, int id) {
  for (const PointerSample& s : samples)
    if (s.id == id) return &s;
  return nullptr;
}

}  // namespace qm

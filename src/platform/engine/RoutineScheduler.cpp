/*
 * Drives coroutines from a flat list of entries, each holding a coroutine handle and the wait it
 * last asked for. Start runs a routine up to its first wait; later RunDue and RunEndOfFrame pass
 * due entries to Resume, which takes the next wait from the promise and lets Rearm set when it may
 * end. Stopping only sets a flag. Collect alone erases entries, so indexes stay valid during a
 * pass.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>

namespace qm {
namespace {
// Sums of 1/60 s steps drift by a few ulps; a wait of 1 s must end on frame 60, not 61.
constexpr double kTimeSlack = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (Entry& entry : entries_) entry.handle.destroy();
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine, const Time& time) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  const uint64_t id = nextId_++;
  entries_.push_back(Entry{id, owner, handle, {}, 0.0, 0, false});
  // A routine that ends here without waiting is already marked stopped when its id is returned.
  Resume(entries_.size() - 1, time);
  return RoutineId{id};
}

// A routine that stops itself still runs on to its next suspension, then is not resumed again. Id
// 0 matches nothing, as ids start at 1.
void RoutineScheduler::Stop(RoutineId id) {
  for (Entry& entry : entries_)
    if (entry.id == id.value) entry.stopped = true;
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (Entry& entry : entries_)
    if (entry.owner == owner) entry.stopped = true;
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.id == id.value && !e.stopped; });
}

size_t RoutineScheduler::runningCount() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

bool RoutineScheduler::IsDue(const Entry& entry, const Time& time) const {
  if (entry.stopped || time.frameCount < entry.notBeforeFrame) return false;
  switch (entry.wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::Frame: return true;
    case RoutineWait::Kind::Scaled: return time.time + kTimeSlack >= entry.resumeAt;
    case RoutineWait::Kind::Realtime: return time.unscaledTime + kTimeSlack >= entry.resumeAt;
    case RoutineWait::Kind::Until: return !entry.wait.condition || entry.wait.condition();
    // An id no longer in the list counts as ended, so waiting on a collected routine does not
    // hang.
    case RoutineWait::Kind::Routine: return !IsRunning(RoutineId{entry.wait.routine});
    case RoutineWait::Kind::EndOfFrame: return inEndOfFramePass_;
  }
  return false;
}

void RoutineScheduler::Resume(size_t index, const Time& time) {
  Routine::Handle handle = entries_[index].handle;
  ++running_;
  handle.resume();
  --running_;
  // Resuming may have started routines, so the vector may have moved.
  Entry& entry = entries_[index];
  if (handle.done()) {
    entry.stopped = true;
    return;
  }
  entry.wait = std::move(handle.promise().wait);
  Rearm(entry, time);
}

void RoutineScheduler::Rearm(Entry& entry, const Time& time) {
  // Even a zero-second wait skips a frame: Wait(0.5) issued at time 2.0 in frame 10 needs time 2.5
  // and frame 11.
  entry.notBeforeFrame = time.frameCount + 1;
  if (entry.wait.kind == RoutineWait::Kind::Scaled) entry.resumeAt = time.time + entry.wait.seconds;
  if (entry.wait.kind == RoutineWait::Kind::Realtime) entry.resumeAt = time.unscaledTime + entry.wait.seconds;
  // An end-of-frame wait issued during the frame ends with this very frame.
  if (entry.wait.kind == RoutineWait::Kind::EndOfFrame && !inEndOfFramePass_) entry.notBeforeFrame = time.frameCount;
}

void RoutineScheduler::RunDue(const Time& time) {
  const size_t count = entries_.size();  // routines started now wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].wait.kind == RoutineWait::Kind::EndOfFrame) continue;
    if (IsDue(entries_[i], time)) Resume(i, time);
  }
  Collect();
}

void RoutineScheduler::RunEndOfFrame(const Time& time) {
  // With this flag set, a new end-of-frame wait is armed for the next frame, so a routine looping
  // on EndOfFrame runs once per frame.
  inEndOfFramePass_ = true;
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].wait.kind == RoutineWait::Kind::EndOfFrame && IsDue(entries_[i], time)) Resume(i, time);
  }
  inEndOfFramePass_ = false;
  Collect();
}

void RoutineScheduler::Collect() {
  if (running_ > 0) return;
  // Keeps start order and leaves the stopped entries intact at the tail, so their handles can
  // still be destroyed; remove_if would not promise that.
  auto stopped = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; });
  for (auto it = stopped; it != entries_.end(); ++it) it->handle.destroy();
  entries_.erase(stopped, entries_.end());
}

}  // namespace qm

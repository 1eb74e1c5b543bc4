// RoutineScheduler: runs the timed routines of every component. A routine starts at
// once (up to its first wait) and resumes when its wait is over; routines are resumed
// in the order they were started. Stopped routines are freed outside any resume.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace qm {

class Component;

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineId Start(Component* owner, Routine routine, const Time& time);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineId id) const;
  size_t runningCount() const;

  // Frame phase: every routine whose wait is over, except end-of-frame waits.
  void RunDue(const Time& time);
  // After the frame is drawn: the routines waiting for the end of the frame.
  void RunEndOfFrame(const Time& time);
  // Frees the frames of stopped routines; never while a routine runs.
  void Collect();

 private:
  struct Entry {
    uint64_t id = 0;
    const Component* owner = nullptr;
    Routine::Handle handle;
    RoutineWait wait;
    double resumeAt = 0.0;
    int64_t notBeforeFrame = 0;
    bool stopped = false;
  };

  bool IsDue(const Entry& entry, const Time& time) const;
  void Resume(size_t index, const Time& time);
  void Rearm(Entry& entry, const Time& time);

  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  int running_ = 0;  // nesting depth of resumes in progress
  bool inEndOfFramePass_ = false;
};

}  // namespace qm

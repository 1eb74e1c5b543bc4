/*
 * Keeps named calls in a list and runs the due ones through the target's method table. Schedule
 * checks the name up front and adds an entry; cancelling only marks entries. RunDue gathers and
 * sorts the due indexes, makes the calls and erases marked entries last, which keeps those indexes
 * valid while called operations schedule or cancel.
 */
#include "platform/engine/calls/InvokeScheduler.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/base/Log.h"

namespace qm {
namespace {
// Summed frame steps can land just short of a due time: a call due at 3.0 still runs when the
// clock reads 2.9999999.
constexpr double kTimeSlack = 1e-6;
}  // namespace

bool InvokeScheduler::Schedule(Component& target, std::string_view name, double delay, double repeatEvery,
                               const Time& time) {
  const MethodTable* methods = target.Methods();
  if (!methods || !methods->Has(name)) {
    Log::Error("Invoke: ", target.gameObject().name, " has no operation named \"", name, "\"");
    return false;
  }
  // A negative delay counts as zero, and even then the call waits for the next frame.
  entries_.push_back(Entry{&target, std::string(name), time.time + std::max(0.0, delay), repeatEvery,
                           time.frameCount + 1, nextOrder_++, false});
  return true;
}

void InvokeScheduler::Cancel(const Component& target, std::string_view name) {
  for (Entry& entry : entries_)
    if (entry.target == &target && entry.name == name) entry.cancelled = true;
}

// Entries hold a plain pointer, so this must run before the component is destroyed.
void InvokeScheduler::CancelAll(const Component& target) {
  for (Entry& entry : entries_)
    if (entry.target == &target) entry.cancelled = true;
}

bool InvokeScheduler::IsInvoking(const Component& target, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.target == &target && e.name == name && !e.cancelled;
  });
}

bool InvokeScheduler::IsInvoking(const Component& target) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.target == &target && !e.cancelled; });
}

void InvokeScheduler::RunDue(const Time& time) {
  std::vector<size_t> due;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (!e.cancelled && time.frameCount >= e.notBeforeFrame && time.time + kTimeSlack >= e.dueAt) due.push_back(i);
  }
  std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    return entries_[a].dueAt != entries_[b].dueAt ? entries_[a].dueAt < entries_[b].dueAt
                                                  : entries_[a].order < entries_[b].order;
  });
  for (size_t index : due) {
    // Calls made now may schedule more (the vector grows) or cancel this one.
    if (entries_[index].cancelled) continue;
    Component* target = entries_[index].target;
    // Copied because the call may grow the vector and move the entry's own string.
    const std::string name = entries_[index].name;
    if (entries_[index].repeatEvery > 0.0) {
      // Steps from the due time, not from now, so repeats do not drift: every 0.5 s, due at 1.0
      // and run at 1.01, is next due at 1.5. After a long frame, missed repeats catch up one per
      // frame.
      entries_[index].dueAt += entries_[index].repeatEvery;
      entries_[index].notBeforeFrame = time.frameCount + 1;
    } else {
      // Marked before the call, so the operation can schedule itself again and IsInvoking does not
      // count the call in progress.
      entries_[index].cancelled = true;
    }
    target->Methods()->Invoke(*target, name);
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.cancelled; }),
                 entries_.end());
}

}  // namespace qm

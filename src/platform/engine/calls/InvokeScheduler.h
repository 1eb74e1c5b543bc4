// InvokeScheduler: calls scheduled by name ("MakeEnemy" in 3 s), through the target's
// method table. Due calls run in the order they fall due; scaled time, so a paused game
// holds them. A call keeps its place while its object is inactive; it ends with the object.
// Components name the call by member (Component::Invoke<&Tree::WakeUp>), which gives the name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Time.h"

namespace qm {

class Component;

class InvokeScheduler {
 public:
  // repeatEvery <= 0 means once. Returns false (and logs) when the target has no such operation.
  bool Schedule(Component& target, std::string_view name, double delay, double repeatEvery, const Time& time);
  void Cancel(const Component& target, std::string_view name);
  void CancelAll(const Component& target);
  bool IsInvoking(const Component& target, std::string_view name) const;
  bool IsInvoking(const Component& target) const;

  void RunDue(const Time& time);

 private:
  struct Entry {
    Component* target = nullptr;
    std::string name;
    double dueAt = 0.0;
    double repeatEvery = 0.0;
    int64_t notBeforeFrame = 0;
    uint64_t order = 0;
    bool cancelled = false;
  };
  std::vector<Entry> entries_;
  uint64_t nextOrder_ = 0;
};

}  // namespace qm

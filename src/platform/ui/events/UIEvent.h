// UIEvent: what a widget calls when something happens to it (a click, a new value).
// Listeners are functions added at run time, or calls by name on a component, which
// templates copy and point at the copy's own components. A copied event keeps only its
// calls by name: run-time functions belong to whoever added them to the original.
// Calls by name are checked when their scene is built (NamedCallCheck); one wired later
// names its member, AddCall<&Menu::Close>(menu), so a misspelling does not compile.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/calls/MethodTable.h"
#include "platform/engine/calls/NamedCallCheck.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

template <typename... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UIEvent() = default;
  UIEvent(const UIEvent& other) : calls_(other.calls_) {}
  UIEvent& operator=(const UIEvent& other) {
    calls_ = other.calls_;
    listeners_.clear();
    return *this;
  }

  // Returns a number to remove the listener with.
  int AddListener(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  // Removes the run-time listeners; calls by name stay.
  void RemoveAllListeners() { listeners_.clear(); }
  // Removes everything: run-time listeners and calls by name.
  void RemoveAll() {
    listeners_.clear();
    calls_.clear();
  }

  // Calls `method` of `target` (from its Methods() table) with a fixed argument.
  void AddCall(Component& target, std::string method, MethodArg arg = {}) {
    calls_.push_back({Ref<Component>(target), std::move(method), std::move(arg)});
  }

  // The same, named by member; nothing is added (and the miss is logged) when the target's
  // table does not list it.
  template <auto Member, typename Target>
  void AddCall(Target& target, MethodArg arg = {}) {
    static_assert(std::is_base_of_v<typename NamedMember<Member>::Class, Target>, "a member of another class");
    if (const std::string* name = NamedMember<Member>::NameIn(target)) AddCall(target, *name, std::move(arg));
  }

  // The calls by name, for the check of the scene; `which` names the event ("onClick"). A call
  // whose target is gone is left out: it is dropped when the event fires.
  void ListCalls(NamedCallList& list, std::string_view which) const {
    for (const Call& call : calls_)
      if (const Component* target = call.target.get())
        list.Add({NamedCall::Kind::WidgetCall, call.method, target, nullptr, which, {}});
  }

  bool HasListeners() const { return !calls_.empty() || !listeners_.empty(); }

  void Invoke(Args... args) {
    const std::vector<Call> calls = calls_;  // a listener may change the lists
    for (const Call& call : calls) Run(call);
    const std::vector<Entry> listeners = listeners_;
    for (const Entry& entry : listeners)
      if (entry.listener) entry.listener(args...);
  }

  void Remap(const CloneMap& map) {
    for (Call& call : calls_) map.Remap(call.target);
  }

 private:
  struct Entry {
    int id = 0;
    Listener listener;
  };
  struct Call {
    Ref<Component> target;
    std::string method;
    MethodArg arg;
  };

  static void Run(const Call& call) {
    Component* target = call.target.get();
    if (!target) return;  // its object is gone
    const MethodTable* methods = target->Methods();
    if (!methods || !methods->Invoke(*target, call.method, call.arg))
      Log::Warning("a widget calls \"", call.method, "\" on ", target->gameObject().name,
                   ", which has no operation of that name");
  }

  std::vector<Call> calls_;
  std::vector<Entry> listeners_;
  int lastId_ = 0;
};

}  // namespace qm

// NamedCallCheck: once a scene is built, every call it will make by name is looked up, so a
// misspelt name is an error at load time, not a warning when (if ever) the call comes due.
// It covers the members components name in code (NamedMember: scheduled calls, widgets'
// calls), checked once per class, and the names components hold in data (ListNamedCalls:
// an animator's events, a widget's calls), checked against the receivers the call will use.
// Templates of the scene are checked like its objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Component;
class GameObject;
class Scene;

// A call by name a component will make. Exactly one of `receiver` and `object` is set.
struct NamedCall {
  enum class Kind { AnimationEvent, WidgetCall };
  Kind kind = Kind::WidgetCall;
  std::string_view name;
  const Component* receiver = nullptr;  // the one component whose table is asked
  const GameObject* object = nullptr;   // every component of it is asked (SendMessage)
  std::string_view source;              // what holds the name: a controller file, "onClick"
  std::string_view part;                // where in it: the clip
};

class NamedCallList {
 public:
  void Add(const NamedCall& call) { calls_.push_back(call); }
  const std::vector<NamedCall>& calls() const { return calls_; }

 private:
  std::vector<NamedCall> calls_;
};

// True when some component of `object` lists `name`, as GameObject::SendMessage would find it.
bool ObjectAnswers(const GameObject& object, std::string_view name);

// Every call of the scene (its objects, active or not, and its templates) that reaches no
// operation, one line each naming the scene, the object and the call. Each line is also logged
// as an error.
std::vector<std::string> CheckNamedCalls(const Scene& scene);

}  // namespace qm

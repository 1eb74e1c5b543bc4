/*
 * Walks a built scene's roots and then its templates, depth first, and collects a line for each
 * named call that finds no operation. For a component it looks at two sources: the members named
 * in code, through the sites NamedMember registered, and the names the component lists from its
 * own data. One SceneCheck serves the whole walk, so its sets of seen classes and reported events
 * hold back repeats across objects.
 */
#include "platform/engine/calls/NamedCallCheck.h"

#include <set>
#include <typeindex>
#include <unordered_set>

#include "platform/base/Log.h"
#include "platform/engine/calls/NamedMember.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace qm {
namespace {

// Recurses up to the root, so a nested object comes out as "Root/Panel/Button".
std::string PathOf(const GameObject& object) {
  return object.parent() ? PathOf(*object.parent()) + "/" + object.name : object.name;
}

bool Answers(const Component& component, std::string_view name) {
  const MethodTable* table = component.Methods();
  return table && table->Has(name);
}

class SceneCheck {
 public:
  explicit SceneCheck(const Scene& scene) : scene_(scene) {}

  void Walk(const GameObject& object, std::string_view prefix) {
    for (const auto& component : object.components()) {
      CheckClass(*component, object, prefix);
      NamedCallList calls;
      component->ListNamedCalls(calls);
      for (const NamedCall& call : calls.calls()) CheckCall(call, object, prefix);
    }
    for (const auto& child : object.children()) Walk(*child, prefix);
  }

  std::vector<std::string> problems;

 private:
  // Once per class: the members its code names must be in its table.
  void CheckClass(const Component& component, const GameObject& object, std::string_view prefix) {
    // typeid gives the component's dynamic type, so a derived class is checked apart from its
    // base, against the table it really uses.
    if (!classesSeen_.insert(std::type_index(typeid(component))).second) return;
    for (const NamedMemberSite& site : NamedMemberSites())
      if (site.reach(component) == MemberReach::Missing)
        Report(object, prefix, std::string(site.member) +
                                   " is called by name in code, but the method table of this object's component of "
                                   "that class does not list it");
  }

  void CheckCall(const NamedCall& call, const GameObject& object, std::string_view prefix) {
    if (call.kind == NamedCall::Kind::AnimationEvent) {
      // The event goes to the whole object, so one answering component is enough.
      if (!call.object || ObjectAnswers(*call.object, call.name)) return;
      const std::string what = "animation event \"" + std::string(call.name) + "\" of clip \"" +
                               std::string(call.part) + "\" (controller " + std::string(call.source) + ")";
      if (!eventsReported_.insert(what).second) return;  // one line for all objects sharing the controller
      Report(object, prefix, what + " reaches no operation of the object's components");
      return;
    }
    // A call without a receiver has no table to ask and is passed over.
    if (!call.receiver || Answers(*call.receiver, call.name)) return;
    Report(object, prefix,
           "its " + std::string(call.source) + " calls \"" + std::string(call.name) + "\" on " +
               call.receiver->gameObject().name + ", whose component does not list that operation");
  }

  void Report(const GameObject& object, std::string_view prefix, const std::string& what) {
    std::string line = "scene \"" + scene_.name() + "\", " + std::string(prefix) + "object \"" + PathOf(object) + "\": " + what;
    Log::Error(line);
    problems.push_back(std::move(line));
  }

  const Scene& scene_;
  std::unordered_set<std::type_index> classesSeen_;
  std::set<std::string> eventsReported_;
};

}  // namespace

bool ObjectAnswers(const GameObject& object, std::string_view name) {
  for (const auto& component : object.components())
    if (Answers(*component, name)) return true;
  return false;
}

std::vector<std::string> CheckNamedCalls(const Scene& scene) {
  SceneCheck check(scene);
  for (const auto& root : scene.roots()) check.Walk(*root, "");
  for (const auto& original : scene.templates()) check.Walk(*original, "template ");
  // The move is spelt out because problems is a member of a local, which a plain return would
  // copy.
  return std::move(check.problems);
}

}  // namespace qm

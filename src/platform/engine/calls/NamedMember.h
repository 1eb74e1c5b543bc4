// NamedMember: an operation named in code by its member, NamedMember<&Tree::WakeUp>, instead
// of by its text, so a misspelling does not compile. The call still goes by the name the
// class's MethodTable lists the member under (scheduled calls are cancelled by name, copied
// widgets keep names). Every member named this way anywhere in the program is listed at
// start-up, so the check run when a scene is built (NamedCallCheck) reports a member that a
// class of the scene named but left out of its table.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/calls/MethodTable.h"

namespace qm {

class Component;

// What a listed member makes of one component: not of the member's class, or of it and
// its table has the member, or of it and its table lacks it.
enum class MemberReach { OtherClass, Listed, Missing };

struct NamedMemberSite {
  std::string_view member;  // "Tree::WakeUp", for messages
  MemberReach (*reach)(const Component& component);
};

// Every member named in code, in no particular order.
const std::vector<NamedMemberSite>& NamedMemberSites();
bool ListNamedMember(NamedMemberSite site);

const MethodTable* MethodsOf(const Component& component);
// Logs that `member` was called by name on `target`, whose table lacks it.
void ReportUnlistedMember(std::string_view member, const Component& target);
// "Tree::WakeUp" out of the compiler's name of a function that takes the member as a template argument.
std::string_view MemberTextFrom(std::string_view prettyFunction);

template <typename Member>
struct MemberOf;
template <typename R, typename C, typename... Args>
struct MemberOf<R (C::*)(Args...)> {
  using Class = C;
  static constexpr bool kTakesNothing = sizeof...(Args) == 0;
};

template <auto Member>
class NamedMember {
 public:
  using Class = typename MemberOf<decltype(Member)>::Class;
  static constexpr bool kTakesNothing = MemberOf<decltype(Member)>::kTakesNothing;
  static_assert(std::is_base_of_v<Component, Class>, "only a component's members are called by name");

  // The member's name in `target`'s table; null, after logging, when the table lacks it.
  static const std::string* NameIn(const Component& target) {
    static_cast<void>(listed_);
    const std::string* name = LookUp(target);
    if (!name) ReportUnlistedMember(Text(), target);
    return name;
  }

  static std::string_view Text() {
    static const std::string_view text = MemberTextFrom(__PRETTY_FUNCTION__);
    return text;
  }

 private:
  static const std::string* LookUp(const Component& target) {
    const MethodTable* table = MethodsOf(target);
    return table ? table->NameOf(Member) : nullptr;
  }

  static MemberReach Reach(const Component& component) {
    if (!dynamic_cast<const Class*>(&component)) return MemberReach::OtherClass;
    return LookUp(component) ? MemberReach::Listed : MemberReach::Missing;
  }

  static inline const bool listed_ = ListNamedMember({Text(), &Reach});
};

}  // namespace qm

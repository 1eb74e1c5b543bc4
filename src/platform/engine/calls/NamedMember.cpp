/*
 * Keeps the program's list of members named in code, and does for the NamedMember template what
 * needs the full Component and GameObject types.
 */
#include "platform/engine/calls/NamedMember.h"

#include "platform/base/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {
namespace {

// Members register during static initialisation, in no fixed order between source files; a local
// static is built on first use, so the list exists for whichever comes first.
std::vector<NamedMemberSite>& Sites() {
  static std::vector<NamedMemberSite> sites;
  return sites;
}

}  // namespace

const std::vector<NamedMemberSite>& NamedMemberSites() { return Sites(); }

bool ListNamedMember(NamedMemberSite site) {
  Sites().push_back(site);
  return true;
}

const MethodTable* MethodsOf(const Component& component) { return component.Methods(); }

void ReportUnlistedMember(std::string_view member, const Component& target) {
  const std::string owner = target.hasGameObject() ? target.gameObject().name : std::string("a detached component");
  Log::Error(member, " is called by name on ", owner, ", but its class's method table does not list it");
}

// GCC writes "... [with auto Member = &qm::Tree::WakeUp; ...]", Clang "... [Member = &qm::Tree::WakeUp]".
std::string_view MemberTextFrom(std::string_view prettyFunction) {
  constexpr std::string_view kMarker = "Member = &";
  const size_t marker = prettyFunction.find(kMarker);
  // Without the marker the whole text is returned, so a log line still names something.
  if (marker == std::string_view::npos) return prettyFunction;
  std::string_view text = prettyFunction.substr(marker + kMarker.size());
  // "qm::Tree::WakeUp; ..." is cut to "qm::Tree::WakeUp" here, and then loses its namespace.
  text = text.substr(0, text.find_first_of(";]"));
  constexpr std::string_view kNamespace = "qm::";
  if (text.starts_with(kNamespace)) text.remove_prefix(kNamespace.size());
  return text;
}

}  // namespace qm

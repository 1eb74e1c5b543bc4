/*
 * Records each name passed to ListSentMessage in one shared list of views, so the text must
 * outlive the list.
 */
#include "platform/engine/calls/MessageName.h"

namespace qm {
namespace {

// Built on first use, so calls made during static initialization find it ready.
std::vector<std::string_view>& Names() {
  static std::vector<std::string_view> names;
  return names;
}

}  // namespace

const std::vector<std::string_view>& SentMessageNames() { return Names(); }

MessageName ListSentMessage(std::string_view name) {
  Names().push_back(name);
  return MessageName(name);
}

}  // namespace qm

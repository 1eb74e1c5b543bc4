// MessageName: the name of an operation sent to whichever components of an object answer it
// (GameObject::SendMessage). Written in code as a literal, "Hit"_message: every such literal
// in the program is listed at start-up (SentMessageNames), so a test that builds the game's
// scenes can tell a name that no class answers. A name made at run time (an animation event
// read from a controller, the pointer's hooks, which objects may leave unanswered) is spelt
// out with the explicit constructor; the names read from data are checked where they are read.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace qm {

class MessageName {
 public:
  constexpr explicit MessageName(std::string_view name) : name_(name) {}
  constexpr std::string_view view() const { return name_; }

 private:
  std::string_view name_;
};

// Every "..."_message literal of the program, in no particular order.
const std::vector<std::string_view>& SentMessageNames();
MessageName ListSentMessage(std::string_view name);

template <size_t Size>
struct MessageLiteral {
  // Not explicit: the literal operator makes one from the literal's text.
  constexpr MessageLiteral(const char (&text)[Size]) {
    for (size_t i = 0; i < Size; ++i) chars[i] = text[i];
  }
  constexpr std::string_view view() const { return std::string_view(chars, Size - 1); }
  char chars[Size] = {};
};

template <MessageLiteral Text>
struct ListedMessage {
  // The template argument object lives as long as the program, so its text can be pointed at.
  static inline const MessageName name = ListSentMessage(Text.view());
};

template <MessageLiteral Text>
MessageName operator""_message() {
  return ListedMessage<Text>::name;
}

}  // namespace qm

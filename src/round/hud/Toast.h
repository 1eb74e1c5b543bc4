// Toast: a short message on a slip of paper that tells the player what a button did when
// nothing else on screen would show it (a shared picture saved, no leaderboard yet). It
// appears when shown and goes by itself after a few seconds of real time, so it also
// leaves while the round stands paused; a newer message replaces an older one.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace qm {

class Text;

class Toast : public ComponentOf<Toast> {
 public:
  static constexpr float kShownFor = 3.0f;

  Ref<Text> text;

  void Show(const std::string& message, float seconds = kShownFor);
  const std::string& message() const { return message_; }

  void RemapReferences(const CloneMap& map) override;

 private:
  Routine HideAfter(float seconds, int shown);

  std::string message_;
  int shown_ = 0;  // counts the messages, so only the latest one's timer hides the slip
};

}  // namespace qm

// Shared pieces of the animator tests: controllers from text or from tests/data/animators,
// a component that journals the animation events it receives, and a log catcher.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/EngineFixture.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"

namespace qm::testing {

inline std::string AnimatorData(const std::string& file) { return std::string(QM_TEST_DATA) + "/animators/" + file; }

// Collects log lines (and keeps them off stderr) while it lives.
class LogCatcher {
 public:
  LogCatcher() {
    previous_ = Log::SetListener([this](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
    Log::SetQuiet(true);
  }
  ~LogCatcher() {
    Log::SetQuiet(false);
    Log::SetListener(std::move(previous_));
  }
  std::vector<std::string> Of(LogLevel level) const {
    std::vector<std::string> found;
    for (const auto& [l, line] : lines)
      if (l == level) found.push_back(line);
    return found;
  }

  std::vector<std::pair<LogLevel, std::string>> lines;

 private:
  Log::Listener previous_;
};

// Receives animation events and writes each call, with its argument, to the journal.
class EventJournal : public ComponentOf<EventJournal> {
 public:
  explicit EventJournal(Journal* journalToWrite) : journal(journalToWrite) {}
  Journal* journal;

  void Mark(const std::string& what) { journal->Add(what); }
  void Count(int n) { journal->Add("Count " + std::to_string(n)); }
  void Scale(float f) { journal->Add("Scale " + std::to_string(f)); }
  void Ping() { journal->Add("Ping"); }
  const MethodTable* Methods() const override {
    static const MethodTable table = MethodTable()
                                         .Add("Mark", &EventJournal::Mark)
                                         .Add("Count", &EventJournal::Count)
                                         .Add("Scale", &EventJournal::Scale)
                                         .Add("Ping", &EventJournal::Ping);
    return &table;
  }
};

class AnimatorTest : public EngineTest {
 protected:
  static std::shared_ptr<const AnimatorController> Parse(std::string_view json, std::string source = "test") {
    auto controller = AnimatorController::Parse(json, std::move(source));
    EXPECT_TRUE(controller) << "the test controller does not load";
    return controller;
  }

  // An object with an event journal and an animator; `prepare` runs on the animator while
  // it is disabled, before it enters its first state (so a negative speed starts at the end).
  template <typename Prepare>
  Animator& AnimatedWith(std::shared_ptr<const AnimatorController> controller, Prepare&& prepare,
                         const std::string& name = "Animated") {
    GameObject& object = scene().CreateObject(name);
    object.AddComponent<EventJournal>(&journal);
    Animator& animator = object.AddComponent<Animator>(std::move(controller));
    animator.SetEnabled(false);
    prepare(animator);
    animator.SetEnabled(true);
    return animator;
  }
  Animator& Animated(std::shared_ptr<const AnimatorController> controller, const std::string& name = "Animated") {
    return AnimatedWith(
        std::move(controller), [](Animator&) {}, name);
  }
};

}  // namespace qm::testing

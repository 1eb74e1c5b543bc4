// A small engine for tests: one scene, fixed 1/60 s frames, and a journal that
// components write to, so a test can read what happened in which order.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/base/Log.h"

namespace qm::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

struct Journal {
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
  bool Has(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  int Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
};

// Writes every lifecycle hook it receives to the journal, prefixed with its label.
class Recorder : public ComponentOf<Recorder> {
 public:
  Recorder(Journal* journalToWrite, std::string name) : journal(journalToWrite), label(std::move(name)) {}

  Journal* journal = nullptr;
  std::string label;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "Blur"); }

  void Ping() { Note("Ping"); }
  void SetCount(int n) { Note("SetCount " + std::to_string(n)); }
  const MethodTable* Methods() const override {
    static const MethodTable table =
        MethodTable().Add("Ping", &Recorder::Ping).Add("SetCount", &Recorder::SetCount);
    return &table;
  }

  void Note(const std::string& what) {
    if (journal) journal->Add(label + " " + what);
  }
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    engine.RegisterScene("Test", [](Scene&) {});
    engine.LoadSceneNow("Test");
  }

  Scene& scene() { return engine.activeScene(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
  }
  Recorder& AddRecorder(GameObject& object, const std::string& label) {
    return object.AddComponent<Recorder>(&journal, label);
  }

  Journal journal;  // outlives the engine: teardown still writes to it
  Engine engine{42};
};

}  // namespace qm::testing

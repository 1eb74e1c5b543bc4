// AnimatorController: the state machine an animator runs, as read from a controller
// file: parameters, states with clips, and transitions between them. Immutable and
// shared by every animator that uses the same file; each animator keeps its own values.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace qm {

enum class ParameterType { Trigger, Bool, Int, Float };

const char* ParameterTypeName(ParameterType type);

// A parameter's value; which field counts depends on the parameter's type
// (triggers and bools use `flag`).
struct ParameterValue {
  bool flag = false;
  int integer = 0;
  float number = 0.0f;
};

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Trigger;
  ParameterValue initial;
};

enum class ConditionTest {
  IsSet,    // a trigger that is set, a bool that is true
  IsClear,  // a bool that is false
  Equals,
  NotEqual,
  Greater,
  Less,
};

struct TransitionCondition {
  int parameter = 0;  // index into the controller's parameters
  ConditionTest test = ConditionTest::IsSet;
  int integer = 0;      // int parameters
  float number = 0.0f;  // float parameters
};

struct AnimatorTransition {
  int target = 0;  // index into the controller's states
  std::vector<TransitionCondition> conditions;
  // Normalised time of the source state from which the transition may fire.
  std::optional<float> exitTime;
  float duration = 0.0f;             // read and kept; states switch at once
  bool canTransitionToSelf = false;  // from any state: may it restart the current one
};

struct AnimatorState {
  std::string name;
  int clip = -1;  // index into the controller's clips; -1: none
  float speed = 1.0f;
  int speedParameter = -1;  // a float parameter multiplying `speed`; -1: none
  std::vector<AnimatorTransition> transitions;
};

class AnimatorController {
 public:
  // Reads a controller from JSON text. `source` names it in messages (the file path).
  // Returns null after logging what is wrong when the text is not a valid controller.
  static std::shared_ptr<const AnimatorController> Parse(std::string_view text, std::string source);
  // Reads a controller file; null, with a logged error, when it is missing or invalid.
  static std::shared_ptr<const AnimatorController> LoadFile(const std::string& path);

  const std::string& source() const { return source_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimationClip>& clips() const { return clips_; }
  const std::vector<AnimatorTransition>& anyStateTransitions() const { return anyState_; }
  int defaultState() const { return defaultState_; }

  const AnimationClip& ClipOf(const AnimatorState& state) const {
    return state.clip >= 0 ? clips_[static_cast<size_t>(state.clip)] : AnimationClip::Empty();
  }
  // -1 when there is none of that name.
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;
  int FindClip(std::string_view name) const;

 private:
  friend class ControllerReader;

  std::string source_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimationClip> clips_;
  std::vector<AnimatorTransition> anyState_;
  int defaultState_ = 0;
};

}  // namespace qm

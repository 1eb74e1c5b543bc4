// Animator: plays a controller's state machine on its object. Game code sets parameters
// by name (triggers, bools, ints, floats); transitions whose conditions hold switch
// states at once; the state's clip moves, turns, tints and swaps sprites, and its events
// call named operations on the object's components (every clip's events are checked
// against them when the scene is built). Runs on scaled time in the engine's animate
// phase; a disabled animator stands still.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ClipPlayhead.h"
#include "platform/animation/TrackBindings.h"

namespace qm {

class Animator : public ComponentOf<Animator> {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  // Through the cache: each file is read once.
  explicit Animator(const std::filesystem::path& controllerFile);
  // A copy shares the controller and keeps the tunables; it starts afresh.
  Animator(const Animator& other);

  // Follows real time instead of scaled time, for screens that animate while paused.
  bool unscaledTime = false;
  // Off: disabling resets the parameters and re-enabling plays the default state again
  // (a panel shown anew replays its entrance). On: both are kept.
  bool keepStateOnDisable = false;

  // Starts the new controller's default state with its parameter defaults. Null: idle.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // A trigger stays set until a transition that tests it fires (which clears it) or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetTrigger(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // Empty while idle (no usable controller).
  const std::string& GetCurrentStateName() const;
  bool IsInState(std::string_view name) const;
  // Loops completed plus the fraction of the current loop (0 to 1 for a clip that does not loop).
  double normalizedTime() const;
  double clipTime() const { return playhead_.time(); }  // seconds into the state's clip

  // Advances by `deltaSeconds` of animator time: moves the clip (firing the events it
  // passes), writes the tracks, then takes at most one transition. 0 changes nothing.
  void Update(float deltaSeconds);
  using Component::Update;

  void OnEnable() override;
  void OnDisable() override;
  void ListNamedCalls(NamedCallList& calls) const override;

 private:
  void ResetParameters();
  void Enter(int state);
  double SpeedOf(const AnimatorState& state) const;
  bool FireCrossedEvents();
  const AnimatorTransition* ChooseTransition(const AnimationClip& clip) const;
  bool CanTake(const AnimatorTransition& transition, const AnimationClip& clip) const;
  bool Holds(const TransitionCondition& condition) const;
  void Take(const AnimatorTransition& transition);
  // Index of the named parameter if it has one of the wanted types, else -1 (reported once).
  int Lookup(std::string_view name, ParameterType wanted, ParameterType alsoAccepted) const;
  int Lookup(std::string_view name, ParameterType wanted) const { return Lookup(name, wanted, wanted); }
  void WarnOnce(const std::string& message) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<ParameterValue> values_;
  int state_ = -1;  // -1: no state entered yet
  bool restartOnEnable_ = true;
  uint64_t entries_ = 0;  // counts state entries, so an event can tell it switched the state
  bool updating_ = false;
  ClipPlayhead playhead_;
  TrackBindings bindings_;
  std::vector<const AnimationEvent*> crossed_;
  mutable std::vector<std::string> reported_;
};

}  // namespace qm

/*
 * Runs a state machine over animation clips and writes the current clip onto its object. Update
 * moves the playhead, sends the events passed, applies the tracks and then takes at most one
 * transition. SetController and OnEnable start the default state through Enter, the same path a
 * transition takes. Setters only change values_, which conditions and the speed parameter read
 * during Update, so setting a parameter does not itself switch states. Events run other code in
 * the middle of Update, and entries_, updating_ and a second reference to the controller exist for
 * that stretch.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/animation/AnimatorControllerCache.h"
#include "platform/animation/AnimatorSystem.h"
#include "platform/base/Log.h"
#include "platform/engine/calls/NamedCallCheck.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace qm {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

Animator::Animator(const std::filesystem::path& controllerFile) {
  SetController(AnimatorControllerCache::Get(controllerFile));
}

Animator::Animator(const Animator& other)
    : ComponentOf<Animator>(other), unscaledTime(other.unscaledTime), keepStateOnDisable(other.keepStateOnDisable) {
  SetController(other.controller_);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Must come before Enter, which may read a speed parameter from values_. Passing the controller
  // already in use is not a special case: it starts over with fresh parameters.
  ResetParameters();
  state_ = -1;
  // An animator that is not active yet leaves the start to OnEnable; otherwise the flag is taken
  // back at once and the default state begins here.
  restartOnEnable_ = true;
  if (controller_ && isActiveAndEnabled()) {
    restartOnEnable_ = false;
    Enter(controller_->defaultState());
  }
}

// Every clip's events, also of clips no state plays yet: each goes to the object's components.
void Animator::ListNamedCalls(NamedCallList& calls) const {
  if (!controller_) return;
  for (const AnimationClip& clip : controller_->clips())
    for (const AnimationEvent& event : clip.events)
      calls.Add({NamedCall::Kind::AnimationEvent, event.function, nullptr, &gameObject(), controller_->source(), clip.name});
}

void Animator::ResetParameters() {
  values_.clear();
  if (!controller_) return;
  // Same order and length as the controller's parameters, so one index serves both lists.
  for (const AnimatorParameter& parameter : controller_->parameters()) values_.push_back(parameter.initial);
}

void Animator::OnEnable() {
  engine().System<AnimatorSystem>().Add(*this);
  // With keepStateOnDisable the flag stays false after the first start, so a later enable carries
  // on from the old playhead, unless a new controller was set in between.
  if (controller_ && (restartOnEnable_ || state_ < 0)) {
    restartOnEnable_ = false;
    Enter(controller_->defaultState());
  }
}

void Animator::OnDisable() {
  if (auto* system = engine().FindSystem<AnimatorSystem>()) system->Remove(*this);
  // state_ is left alone, so a disabled animator still names its last state; the default state
  // replaces it on the next enable.
  if (!keepStateOnDisable) {
    ResetParameters();
    restartOnEnable_ = true;
  }
}

// ---- parameters ----

int Animator::Lookup(std::string_view name, ParameterType wanted, ParameterType alsoAccepted) const {
  if (!controller_) return -1;  // idle: the load error was reported already
  const int index = controller_->FindParameter(name);
  if (index < 0) {
    WarnOnce("no parameter \"" + std::string(name) + "\"");
    return -1;
  }
  const ParameterType type = controller_->parameters()[static_cast<size_t>(index)].type;
  // A parameter of the wrong type is treated like a missing one: setters then write nothing and
  // getters return false or zero.
  if (type != wanted && type != alsoAccepted) {
    WarnOnce("\"" + std::string(name) + "\" is a " + ParameterTypeName(type) + " parameter, not a " +
             ParameterTypeName(wanted));
    return -1;
  }
  return index;
}

void Animator::SetTrigger(std::string_view name) {
  if (const int i = Lookup(name, ParameterType::Trigger); i >= 0) values_[static_cast<size_t>(i)].flag = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (const int i = Lookup(name, ParameterType::Trigger); i >= 0) values_[static_cast<size_t>(i)].flag = false;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (const int i = Lookup(name, ParameterType::Bool); i >= 0) values_[static_cast<size_t>(i)].flag = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (const int i = Lookup(name, ParameterType::Int); i >= 0) values_[static_cast<size_t>(i)].integer = value;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (const int i = Lookup(name, ParameterType::Float); i >= 0) values_[static_cast<size_t>(i)].number = value;
}
bool Animator::GetTrigger(std::string_view name) const {
  const int i = Lookup(name, ParameterType::Trigger);
  return i >= 0 && values_[static_cast<size_t>(i)].flag;
}
bool Animator::GetBool(std::string_view name) const {
  // Triggers and bools share the flag field, so a trigger can be read as a bool. SetBool makes no
  // such allowance and refuses a trigger with a warning.
  const int i = Lookup(name, ParameterType::Bool, ParameterType::Trigger);
  return i >= 0 && values_[static_cast<size_t>(i)].flag;
}
int Animator::GetInteger(std::string_view name) const {
  const int i = Lookup(name, ParameterType::Int);
  return i >= 0 ? values_[static_cast<size_t>(i)].integer : 0;
}
float Animator::GetFloat(std::string_view name) const {
  const int i = Lookup(name, ParameterType::Float);
  return i >= 0 ? values_[static_cast<size_t>(i)].number : 0.0f;
}
bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

// ---- state ----

const std::string& Animator::GetCurrentStateName() const {
  static const std::string none;
  // The result is a reference, so the idle case needs a string that outlives the call.
  return controller_ && state_ >= 0 ? controller_->states()[static_cast<size_t>(state_)].name : none;
}

bool Animator::IsInState(std::string_view name) const { return state_ >= 0 && GetCurrentStateName() == name; }

double Animator::normalizedTime() const {
  if (!controller_ || state_ < 0) return 0.0;
  return playhead_.normalizedTime(controller_->ClipOf(controller_->states()[static_cast<size_t>(state_)]));
}

double Animator::SpeedOf(const AnimatorState& state) const {
  double speed = state.speed;
  // A speed of 2 with a parameter of -0.5 gives -1, which plays backwards. Update asks again each
  // time, so a changed parameter acts on the next move. A product of 0 holds the clip still, yet
  // transitions are still weighed.
  if (state.speedParameter >= 0) speed *= values_[static_cast<size_t>(state.speedParameter)].number;
  return speed;
}

void Animator::Enter(int index) {
  state_ = index;
  // Counted even when the state is entered again, which comparing state_ before and after would
  // miss.
  ++entries_;
  const AnimatorState& state = controller_->states()[static_cast<size_t>(index)];
  const AnimationClip& clip = controller_->ClipOf(state);
  // The direction at entry alone decides the starting end; a speed that changes sign later just
  // turns the playhead round where it is.
  playhead_.Start(clip, SpeedOf(state) < 0.0);
  bindings_.Bind(gameObject(), clip, [this](const std::string& message) { WarnOnce(message); });
  // Shows the new clip's first pose at once. Without this the object would keep the previous
  // state's pose until the next Update.
  bindings_.Apply(clip, playhead_.time());
}

// ---- the frame ----

void Animator::Update(float deltaSeconds) {
  // updating_ turns away an Update called from one of this animator's own events, which would
  // clear crossed_ while FireCrossedEvents is walking it.
  if (!controller_ || state_ < 0 || updating_ || !isActiveAndEnabled()) return;
  // Written as a negation so that NaN is turned away together with zero and negative steps.
  if (!(deltaSeconds > 0.0f)) return;                                  // frozen: nothing moves and nothing switches
  const std::shared_ptr<const AnimatorController> keep = controller_;  // events may swap it
  updating_ = true;
  // state, clip and the pointers in crossed_ all refer into the controller that keep holds, so
  // they stay valid for the whole call.
  const AnimatorState& state = keep->states()[static_cast<size_t>(state_)];
  const AnimationClip& clip = keep->ClipOf(state);
  crossed_.clear();
  playhead_.Move(clip, static_cast<double>(deltaSeconds) * SpeedOf(state), crossed_);
  // Entering another state binds bindings_ to another clip, so the old clip must not be applied
  // after that.
  if (FireCrossedEvents()) {
    bindings_.Apply(clip, playhead_.time());
    if (const AnimatorTransition* transition = ChooseTransition(clip)) Take(*transition);
  }
  updating_ = false;
}

// False when an event disabled the animator or switched its state: the rest of this
// update belongs to a state that is no longer playing.
bool Animator::FireCrossedEvents() {
  // An event that only sets a trigger leaves this count unchanged: the remaining events still run,
  // and the transition is weighed afterwards in the same Update. An event that switches the state
  // drops the events left in the list.
  const uint64_t entered = entries_;
  for (const AnimationEvent* event : crossed_) {
    if (!gameObject().SendMessage(MessageName(event->function), event->argument))
      WarnOnce("animation event \"" + event->function + "\": no component of \"" + gameObject().name +
               "\" has that operation");
    if (entries_ != entered || !isActiveAndEnabled()) return false;
  }
  return true;
}

const AnimatorTransition* Animator::ChooseTransition(const AnimationClip& clip) const {
  // List order is priority: the first transition that can be taken wins, and those from any state
  // come before the state's own. Without the target test, a bool that stays true would restart the
  // same state on every Update.
  for (const AnimatorTransition& transition : controller_->anyStateTransitions())
    if ((transition.canTransitionToSelf || transition.target != state_) && CanTake(transition, clip))
      return &transition;
  for (const AnimatorTransition& transition : controller_->states()[static_cast<size_t>(state_)].transitions)
    if (CanTake(transition, clip)) return &transition;
  return nullptr;
}

bool Animator::CanTake(const AnimatorTransition& transition, const AnimationClip& clip) const {
  // An exit time is an extra demand on top of the conditions. With no conditions all_of is true,
  // so such a transition fires on its exit time alone, or on the first Update that gets here if it
  // has none.
  if (transition.exitTime && !playhead_.ReachedExitTime(clip, *transition.exitTime)) return false;
  return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [this](const TransitionCondition& c) { return Holds(c); });
}

bool Animator::Holds(const TransitionCondition& condition) const {
  const ParameterValue& value = values_[static_cast<size_t>(condition.parameter)];
  const bool isFloat = controller_->parameters()[static_cast<size_t>(condition.parameter)].type == ParameterType::Float;
  switch (condition.test) {
    case ConditionTest::IsSet: return value.flag;
    case ConditionTest::IsClear: return !value.flag;
    case ConditionTest::Equals: return value.integer == condition.integer;
    case ConditionTest::NotEqual: return value.integer != condition.integer;
    // Both comparisons are strict: an int of 3 passes Greater 2 but not Greater 3.
    case ConditionTest::Greater: return isFloat ? value.number > condition.number : value.integer > condition.integer;
    case ConditionTest::Less: return isFloat ? value.number < condition.number : value.integer < condition.integer;
  }
  return false;
}

void Animator::Take(const AnimatorTransition& transition) {
  // The triggers that let it fire are used up: one SetTrigger, one transition.
  for (const TransitionCondition& condition : transition.conditions)
    if (controller_->parameters()[static_cast<size_t>(condition.parameter)].type == ParameterType::Trigger)
      values_[static_cast<size_t>(condition.parameter)].flag = false;
  // Only the triggers this transition tests were cleared; another one that is set stays pending
  // and may fire from the new state on a later Update.
  Enter(transition.target);
}

void Animator::WarnOnce(const std::string& message) const {
  // Compares the whole text, per animator. The list is not emptied by SetController, so a message
  // already given is not repeated under a new controller.
  if (std::find(reported_.begin(), reported_.end(), message) != reported_.end()) return;
  reported_.push_back(message);
  Log::Warning("animator on \"", gameObject().name, "\" (", controller_ ? controller_->source() : "no controller",
               "): ", message);
}

}  // namespace qm

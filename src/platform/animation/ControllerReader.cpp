// Reads a controller file: parameters, clips, states, transitions and their conditions,
// checking every name a transition or state refers to. A file with any error is
// rejected whole, so an animator never runs half a state machine.
#include <array>

#include "platform/base/Log.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ControllerJson.h"

namespace qm {

using namespace controller_json;

// Fills one AnimatorController from parsed JSON, replacing names by indices into its parameters,
// clips and states. Errors leave through Fail as a ReadError, with the controller partly filled;
// Parse then drops it.
class ControllerReader {
 public:
  // Keeps references to both arguments, so they must outlive the reader. Parse uses it as a
  // temporary within one statement.
  ControllerReader(AnimatorController& out, const std::string& source) : out_(out), source_(source) {}

  // The order of steps follows the lookups, not the order of keys in the file. Parameters and
  // clips come first because states refer to them by name; all state names come next because
  // transitions and the default state refer to those.
  void Read(const Json& root) {
    ObjectAt(root, "the file");
    WarnUnknownKeys(root, {"parameters", "defaultState", "states", "anyState", "clips"}, source_, "the file");
    if (const Json* parameters = OptionalMember(root, "parameters")) ReadParameters(*parameters);
    if (const Json* clips = OptionalMember(root, "clips")) ReadClips(*clips);
    const Json& states = ArrayAt(Member(root, "states", ""), "states");
    if (states.empty()) Fail("states", "a controller needs at least one state");
    // After this call the states vector no longer grows, so the reference handed to ReadState
    // stays valid while transitions are read.
    ReadStateNames(states);
    for (size_t i = 0; i < states.size(); ++i)
      ReadState(states[i], out_.states_[i], Item("", "states", i, out_.states_[i].name));
    // These transitions belong to no single state, and the true allows "canTransitionToSelf" in
    // them.
    if (const Json* any = OptionalMember(root, "anyState")) out_.anyState_ = ReadTransitions(*any, "anyState", true);
    if (const Json* initial = OptionalMember(root, "defaultState"))
      out_.defaultState_ = StateIndex(StringAt(*initial, "defaultState"), "defaultState");
  }

 private:
  // Each parameter is added only once it is complete, so the duplicate check compares it with the
  // earlier ones and never with itself.
  void ReadParameters(const Json& list) {
    ArrayAt(list, "parameters");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = Item("", "parameters", i);
      const Json& json = ObjectAt(list[i], where);
      WarnUnknownKeys(json, {"name", "type", "default"}, source_, where);
      AnimatorParameter parameter;
      parameter.name = StringAt(Member(json, "name", where), where + " name");
      if (out_.FindParameter(parameter.name) >= 0) Fail(where, "a second parameter named \"" + parameter.name + "\"");
      // Has to come before the default, because ReadDefault uses the type to decide what kind of
      // value to accept.
      parameter.type = TypeAt(Member(json, "type", where), where + " type");
      if (const Json* initial = OptionalMember(json, "default")) ReadDefault(parameter, *initial, where + " default");
      out_.parameters_.push_back(std::move(parameter));
    }
  }

  // Matching against ParameterTypeName keeps the spelling accepted here the same as the one shown
  // in messages. A new type has to be added to kTypes to be readable at all, and to the text of
  // the error.
  static ParameterType TypeAt(const Json& value, const std::string& where) {
    static constexpr std::array<ParameterType, 4> kTypes{ParameterType::Trigger, ParameterType::Bool,
                                                         ParameterType::Int, ParameterType::Float};
    const std::string name = StringAt(value, where);
    for (ParameterType type : kTypes)
      if (name == ParameterTypeName(type)) return type;
    Fail(where, "unknown parameter type \"" + name + "\" (trigger, bool, int or float)");
  }

  // The value must match the type exactly as the JSON readers see it: an int parameter refuses
  // 1.5, a bool refuses 1, and a float accepts 1. The trigger case needs no break because Fail
  // does not return.
  static void ReadDefault(AnimatorParameter& parameter, const Json& value, const std::string& where) {
    switch (parameter.type) {
      case ParameterType::Trigger: Fail(where, "a trigger has no default: it starts unset");
      case ParameterType::Bool: parameter.initial.flag = BoolAt(value, where); break;
      case ParameterType::Int: parameter.initial.integer = IntAt(value, where); break;
      case ParameterType::Float: parameter.initial.number = FloatAt(value, where); break;
    }
  }

  void ReadClips(const Json& list) {
    ArrayAt(list, "clips");
    for (size_t i = 0; i < list.size(); ++i) {
      // The name is looked up early so that even errors inside ReadClip can show it, as in
      // `clips[0] "Run" length`.
      const std::string where = Item("", "clips", i, NameIn(list[i]));
      AnimationClip clip = ReadClip(list[i], source_, where);
      // States find clips by name, so a second clip of the same name would make the reference
      // ambiguous.
      if (out_.FindClip(clip.name) >= 0) Fail(where, "a second clip named \"" + clip.name + "\"");
      out_.clips_.push_back(std::move(clip));
    }
  }

  // For messages, before the item is known to be well formed.
  static std::string NameIn(const Json& item) {
    // A missing or wrongly typed name gives "", which Item leaves out of the message; ReadClip
    // reports the actual mistake afterwards.
    const Json* name = item.is_object() ? OptionalMember(item, "name") : nullptr;
    return name && name->is_string() ? name->get<std::string>() : "";
  }

  // All names first, so transitions may point at states listed after them.
  void ReadStateNames(const Json& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = Item("", "states", i);
      // This is also the object check for ReadState, which goes through the same list without
      // repeating it.
      const Json& json = ObjectAt(list[i], where);
      AnimatorState state;
      state.name = StringAt(Member(json, "name", where), where + " name");
      if (out_.FindState(state.name) >= 0) Fail(where, "a second state named \"" + state.name + "\"");
      // One state is added per list item, in order, so states_[i] belongs to item i. Read relies
      // on this when it pairs them up.
      out_.states_.push_back(std::move(state));
    }
  }

  // Completes a state whose name is already set. The clip, speed, parameter and transitions are
  // all optional, and a key left out keeps the state's initial value.
  void ReadState(const Json& json, AnimatorState& state, const std::string& where) {
    WarnUnknownKeys(json, {"name", "clip", "speed", "speedParameter", "transitions"}, source_, where);
    if (const Json* clip = OptionalMember(json, "clip")) {
      const std::string name = StringAt(*clip, where + " clip");
      // The index is a position in clips_, and a negative result means no such clip. An empty name
      // is looked up like any other, so leaving the key out is the way to have no clip.
      state.clip = out_.FindClip(name);
      if (state.clip < 0) Fail(where, "unknown clip \"" + name + "\"");
    }
    if (const Json* speed = OptionalMember(json, "speed")) state.speed = FloatAt(*speed, where + " speed");
    if (const Json* parameter = OptionalMember(json, "speedParameter")) {
      // ParameterIndex throws on an unknown name, so the index is not negative and the cast below
      // is sound.
      state.speedParameter = ParameterIndex(StringAt(*parameter, where + " speedParameter"), where);
      if (out_.parameters_[static_cast<size_t>(state.speedParameter)].type != ParameterType::Float)
        Fail(where, "the speed parameter must be a float parameter");
    }
    if (const Json* transitions = OptionalMember(json, "transitions"))
      state.transitions = ReadTransitions(*transitions, where + " transitions", false);
  }

  // Shared by the states and "anyState". The empty list name passed to Item puts the index
  // directly after where, giving `states[0] "Walk" transitions[1]`.
  std::vector<AnimatorTransition> ReadTransitions(const Json& list, const std::string& where, bool fromAnyState) {
    ArrayAt(list, where);
    std::vector<AnimatorTransition> transitions;
    for (size_t i = 0; i < list.size(); ++i)
      transitions.push_back(ReadTransition(list[i], Item(where, "", i), fromAnyState));
    return transitions;
  }

  AnimatorTransition ReadTransition(const Json& json, const std::string& where, bool fromAnyState) {
    ObjectAt(json, where);
    WarnUnknownKeys(json, {"to", "conditions", "exitTime", "duration", "canTransitionToSelf"}, source_, where);
    AnimatorTransition transition;
    const std::string target = StringAt(Member(json, "to", where), where + " to");
    // Works for states listed later and for the state itself, since every name was registered by
    // ReadStateNames before any transition is read.
    transition.target = StateIndex(target, where);
    if (const Json* exit = OptionalMember(json, "exitTime")) {
      transition.exitTime = FloatAt(*exit, where + " exitTime");
      // Zero is allowed here, as it is for the duration.
      if (*transition.exitTime < 0.0f) Fail(where, "the exit time cannot be negative");
    }
    if (const Json* duration = OptionalMember(json, "duration")) {
      transition.duration = FloatAt(*duration, where + " duration");
      if (transition.duration < 0.0f) Fail(where, "the duration cannot be negative");
    }
    if (const Json* self = OptionalMember(json, "canTransitionToSelf")) {
      // Presence alone is refused: even "canTransitionToSelf": false in a state's own list is an
      // error.
      if (!fromAnyState) Fail(where, "\"canTransitionToSelf\" belongs to transitions from any state");
      transition.canTransitionToSelf = BoolAt(*self, where + " canTransitionToSelf");
    }
    if (const Json* conditions = OptionalMember(json, "conditions")) {
      ArrayAt(*conditions, where + " conditions");
      for (size_t i = 0; i < conditions->size(); ++i)
        transition.conditions.push_back(ReadCondition((*conditions)[i], Item(where, "conditions", i)));
    }
    // The exit time is tested for being given, not for its value, so an exitTime of 0 is enough.
    // An empty "conditions" array counts as having none.
    if (transition.conditions.empty() && !transition.exitTime)
      Fail(where, "a transition needs conditions or an exit time, or it would fire every frame");
    return transition;
  }

  // Resolves the parameter first, since its type decides which test is allowed and how the value
  // is read.
  TransitionCondition ReadCondition(const Json& json, const std::string& where) {
    ObjectAt(json, where);
    WarnUnknownKeys(json, {"parameter", "is", "equals", "notEqual", "greater", "less"}, source_, where);
    TransitionCondition condition;
    condition.parameter = ParameterIndex(StringAt(Member(json, "parameter", where), where + " parameter"), where);
    // The reference holds because no parameters are added once states are being read.
    const AnimatorParameter& parameter = out_.parameters_[static_cast<size_t>(condition.parameter)];
    const std::string test = TestIn(json, where);
    // Past this check an int or float condition has a named test that exists in the JSON, so the
    // json.at(test) calls below find their key.
    if (!TestFits(parameter.type, test))
      Fail(where, (test.empty() ? "a test is needed for" : "\"" + test + "\" does not apply to") +
                      std::string(" the ") + ParameterTypeName(parameter.type) + " parameter \"" + parameter.name +
                      "\"");
    const std::string valueWhere = where + " " + test;
    switch (parameter.type) {
      case ParameterType::Trigger: condition.test = ConditionTest::IsSet; break;
      case ParameterType::Bool:
        // No test means "is true". The empty case must be asked first, or json.at would look for a
        // key named "". So {"parameter": "Grounded"} gives IsSet, and adding "is": false gives
        // IsClear.
        condition.test =
            test.empty() || BoolAt(json.at(test), valueWhere) ? ConditionTest::IsSet : ConditionTest::IsClear;
        break;
      case ParameterType::Int:
        condition.test = CompareTest(test);
        // Only whole numbers fit an int parameter, so "greater": 2.5 fails here although the test
        // itself applies.
        condition.integer = IntAt(json.at(test), valueWhere);
        break;
      case ParameterType::Float:
        condition.test = CompareTest(test);
        condition.number = FloatAt(json.at(test), valueWhere);
        break;
    }
    return condition;
  }

  // The one test a condition names ("is", "equals", ...), or "" for none.
  static std::string TestIn(const Json& json, const std::string& where) {
    // A new test has to be added here, to the known keys in ReadCondition, and to TestFits and
    // CompareTest. Missing from the known keys alone, it would work but be reported as ignored.
    static constexpr std::array<const char*, 5> kTests{"is", "equals", "notEqual", "greater", "less"};
    std::string found;
    for (const char* name : kTests) {
      if (!OptionalMember(json, name)) continue;
      // Two tests are refused even when they could hold together, such as "greater": 1 with
      // "less": 5. A range takes two conditions on the same parameter.
      if (!found.empty()) Fail(where, "a condition has one test, found \"" + found + "\" and \"" + name + "\"");
      found = name;
    }
    return found;
  }

  // Triggers take no test, bools "is" or none, ints any comparison, floats only the strict
  // ones (equality of fractions is a trap).
  static bool TestFits(ParameterType type, const std::string& test) {
    switch (type) {
      case ParameterType::Trigger: return test.empty();
      case ParameterType::Bool: return test.empty() || test == "is";
      case ParameterType::Int: return !test.empty() && test != "is";
      case ParameterType::Float: return test == "greater" || test == "less";
    }
    // Reached only if type holds none of the listed values; such a parameter would accept no test.
    return false;
  }

  // Anything unrecognised becomes Less, so the name must have passed TestFits for an int or float
  // first.
  static ConditionTest CompareTest(const std::string& name) {
    if (name == "equals") return ConditionTest::Equals;
    if (name == "notEqual") return ConditionTest::NotEqual;
    return name == "greater" ? ConditionTest::Greater : ConditionTest::Less;
  }

  // Gives a position in states_ that is never negative, because an unknown name throws.
  // ParameterIndex does the same for parameters.
  int StateIndex(const std::string& name, const std::string& where) const {
    const int index = out_.FindState(name);
    if (index < 0) Fail(where, "unknown state \"" + name + "\"");
    return index;
  }

  int ParameterIndex(const std::string& name, const std::string& where) const {
    const int index = out_.FindParameter(name);
    if (index < 0) Fail(where, "unknown parameter \"" + name + "\"");
    return index;
  }

  AnimatorController& out_;
  const std::string& source_;
};

namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] "; people need the rest.
std::string Readable(const char* what) {
  const std::string text = what;
  const size_t close = text.find("] ");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  // Text without the prefix or without a "] " is returned whole; otherwise the 2 skips the bracket
  // and the space.
  return text.rfind("[json.exception", 0) == 0 && close != std::string::npos ? text.substr(close + 2) : text;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text, std::string source) {
  auto controller = std::make_shared<AnimatorController>();
  // Stored before anything can fail, since the reader refers to this string and both error
  // messages print it.
  controller->source_ = std::move(source);
  try {
    // No callback is given and exceptions are on, so malformed text throws into the handler below.
    // Comments in the file are skipped.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    ControllerReader(*controller, controller->source_).Read(root);
  } catch (const ReadError& error) {
    Log::Error("animator controller \"", controller->source_, "\": ", error.what(), "; its animators stay idle");
    // The half-filled controller is released here with its shared pointer, so callers get either a
    // complete one or null.
    return nullptr;
  } catch (const Json::exception& error) {
    Log::Error("animator controller \"", controller->source_, "\": not valid JSON: ", Readable(error.what()),
               "; its animators stay idle");
    return nullptr;
  }
  return controller;
}

}  // namespace qm

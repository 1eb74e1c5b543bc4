// Reads the clips of a controller file: length, looping, tracks with their keys, events.
#include <algorithm>
#include <array>

#include "platform/animation/ControllerJson.h"

namespace qm::controller_json {
namespace {

struct PropertyName {
  const char* name;
  TrackProperty property;
};
// PropertyAt compares these spellings exactly, so "Position" with a capital is refused. The 6 has
// to equal the number of entries: with fewer, the remaining names would be null pointers, which
// cannot be compared with a std::string. A new entry also belongs in PropertyAt's error text,
// which lists the names by hand.
constexpr std::array<PropertyName, 6> kProperties{{{"position", TrackProperty::Position},
                                                   {"scale", TrackProperty::Scale},
                                                   {"rotation", TrackProperty::Rotation},
                                                   {"color", TrackProperty::Color},
                                                   {"sprite", TrackProperty::Sprite},
                                                   {"active", TrackProperty::Active}}};

TrackProperty PropertyAt(const Json& value, const std::string& where) {
  const std::string name = StringAt(value, where);
  for (const PropertyName& p : kProperties)
    if (name == p.name) return p.property;
  Fail(where, "unknown property \"" + name + "\" (position, scale, rotation, color, sprite or active)");
}

// How many numbers a key of this property may hold.
bool ComponentCountFits(TrackProperty property, size_t count) {
  // The default covers sprite and active, whose keys hold no numbers; ReadKeyValue returns before
  // asking about them. A new numeric property would land there too and have its keys refused until
  // it gets a case here.
  switch (property) {
    case TrackProperty::Position:
    case TrackProperty::Scale: return count == 2 || count == 3;
    case TrackProperty::Rotation: return count == 1 || count == 3;
    case TrackProperty::Color: return count == 3 || count == 4;
    default: return false;
  }
}

// A number is a one-value key (a z rotation); an array holds one value per axis or channel.
std::vector<float> NumbersAt(const Json& value, const std::string& where) {
  // The braces build a vector with this number as its one element, not a vector of that many
  // elements.
  if (value.is_number()) return {FloatAt(value, where)};
  std::vector<float> numbers;
  const Json& list = ArrayAt(value, where);
  // Four is what the Vec4 in ReadKeyValue can hold. An empty array passes here and yields no
  // numbers, a count that ComponentCountFits accepts for no property.
  if (list.size() > 4) Fail(where, "too many values");
  for (size_t i = 0; i < list.size(); ++i) numbers.push_back(FloatAt(list[i], Item(where, "value", i)));
  return numbers;
}

// Appends one entry to sprites, actives or numbers, or throws, which keeps that list parallel to
// track.times. The property must be set beforehand, since it selects both the list and the form of
// the value.
void ReadKeyValue(AnimationTrack& track, const Json& value, const std::string& where) {
  switch (track.property) {
    case TrackProperty::Sprite: track.sprites.push_back(StringAt(value, where)); return;
    case TrackProperty::Active: track.actives.push_back(BoolAt(value, where)); return;
    default: break;
  }
  const std::vector<float> numbers = NumbersAt(value, where);
  if (!ComponentCountFits(track.property, numbers.size()))
    Fail(where, std::to_string(numbers.size()) + " values do not fit a " + TrackPropertyName(track.property) + " key");
  // The first numeric key fixes the count for the whole track. With position keys [1, 2] and then
  // [1, 2, 3], components becomes 2 and the second key fails, because ApplyTrack uses one count
  // for the track.
  if (track.components == 0) track.components = static_cast<int>(numbers.size());
  if (track.components != static_cast<int>(numbers.size()))
    Fail(where, "every key of a track needs the same number of values");
  // Unused slots stay 0. A bare rotation of 90 is stored as (90, 0, 0, 0), so its z angle sits in
  // x, where ApplyTrack looks for it.
  Vec4 packed(0.0f);
  for (size_t i = 0; i < numbers.size(); ++i) packed[static_cast<int>(i)] = numbers[i];
  track.numbers.push_back(packed);
}

// Both ends count as inside. Time and length both pass through FloatAt, so a key at 0.3 in a clip
// of length 0.3 compares equal and is accepted.
float TimeWithin(const Json& object, float length, const std::string& where) {
  const float time = FloatAt(Member(object, "time", where), where + " time");
  if (time < 0.0f || time > length)
    Fail(where, "time " + Number(time) + " s lies outside the clip (0 to " + Number(length) + " s)");
  return time;
}

AnimationTrack ReadTrack(const Json& json, float length, const std::string& source, const std::string& where) {
  ObjectAt(json, where);
  WarnUnknownKeys(json, {"path", "property", "keys"}, source, where);
  AnimationTrack track;
  // Has to come before the keys, because ReadKeyValue switches on it.
  track.property = PropertyAt(Member(json, "property", where), where + " property");
  // Without a path the string stays empty, which TrackBindings::Bind takes as the owner itself.
  if (const Json* path = OptionalMember(json, "path")) track.path = StringAt(*path, where + " path");
  const Json& keys = ArrayAt(Member(json, "keys", where), where + " keys");
  // ApplyTrack indexes the sprites and actives with a key number, so an empty track would leave it
  // no valid index.
  if (keys.empty()) Fail(where, "a track needs at least one key");
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::string keyWhere = Item(where, "keys", i);
    ObjectAt(keys[i], keyWhere);
    WarnUnknownKeys(keys[i], {"time", "value"}, source, keyWhere);
    const float time = TimeWithin(keys[i], length, keyWhere);
    // Equal times pass; only a step back is refused. Unlike events, keys are not sorted here,
    // since their times and values live in separate lists.
    if (!track.times.empty() && time < track.times.back())
      Fail(keyWhere,
           "keys are not sorted by time (" + Number(time) + " s comes after " + Number(track.times.back()) + " s)");
    track.times.push_back(time);
    ReadKeyValue(track, Member(keys[i], "value", keyWhere), keyWhere + " value");
  }
  return track;
}

AnimationEvent ReadEvent(const Json& json, float length, const std::string& source, const std::string& where) {
  ObjectAt(json, where);
  WarnUnknownKeys(json, {"time", "function", "int", "float", "string"}, source, where);
  AnimationEvent event;
  event.time = TimeWithin(json, length, where);
  event.function = StringAt(Member(json, "function", where), where + " function");
  if (event.function.empty()) Fail(where, "the function name is empty");
  const Json* asInt = OptionalMember(json, "int");
  const Json* asFloat = OptionalMember(json, "float");
  const Json* asString = OptionalMember(json, "string");
  // Presence is counted, not content: "int": null is an argument too and then fails in IntAt. With
  // at most one left, the assignments below cannot overwrite each other.
  if ((asInt != nullptr) + (asFloat != nullptr) + (asString != nullptr) > 1)
    Fail(where, "an event takes at most one argument (int, float or string)");
  if (asInt) event.argument = IntAt(*asInt, where + " int");
  if (asFloat) event.argument = FloatAt(*asFloat, where + " float");
  if (asString) event.argument = StringAt(*asString, where + " string");
  return event;
}

}  // namespace

AnimationClip ReadClip(const Json& json, const std::string& source, const std::string& where) {
  ObjectAt(json, where);
  WarnUnknownKeys(json, {"name", "length", "loop", "tracks", "events"}, source, where);
  AnimationClip clip;
  clip.name = StringAt(Member(json, "name", where), where + " name");
  // Needed before tracks and events, whose times are checked against it.
  clip.length = FloatAt(Member(json, "length", where), where + " length");
  // Catches more than a written 0 or a negative number: 1e-50 passes FloatAt but becomes 0 as a
  // float.
  if (!(clip.length > 0.0f)) Fail(where, "the length must be above 0 seconds");
  if (const Json* loop = OptionalMember(json, "loop")) clip.loop = BoolAt(*loop, where + " loop");
  if (const Json* tracks = OptionalMember(json, "tracks")) {
    ArrayAt(*tracks, where + " tracks");
    for (size_t i = 0; i < tracks->size(); ++i)
      clip.tracks.push_back(ReadTrack((*tracks)[i], clip.length, source, Item(where, "tracks", i)));
  }
  // The sort is stable, so events that share a time keep their order in the file.
  if (const Json* events = OptionalMember(json, "events")) {
    ArrayAt(*events, where + " events");
    for (size_t i = 0; i < events->size(); ++i)
      clip.events.push_back(ReadEvent((*events)[i], clip.length, source, Item(where, "events", i)));
    // Events may be listed in any order; playback needs them by time.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  return clip;
}

}  // namespace qm::controller_json

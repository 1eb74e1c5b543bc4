// AnimationClip: a timeline of one animation. Tracks move, turn, scale, tint or swap
// the sprite of the animator's object or of a child, and events call named operations
// on the animator's object at chosen times. Immutable once loaded.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/engine/calls/MethodTable.h"

namespace qm {

enum class TrackProperty {
  Position,  // local position; keys of 2 (x, y) or 3 values
  Scale,     // local scale; 2 or 3 values
  Rotation,  // local rotation in degrees: 1 value (about z) or 3 (Euler x, y, z)
  Color,     // the SpriteRenderer's colour: 3 (RGB) or 4 (RGBA) values
  Sprite,    // the SpriteRenderer's sprite name; stepped
  Active,    // whether the target object is active; stepped
};

const char* TrackPropertyName(TrackProperty property);

// Keys sorted by time. Numeric tracks interpolate linearly between keys; sprite and
// active tracks hold each key's value until the next. Before the first key the first
// value holds, after the last key the last.
struct AnimationTrack {
  std::string path;  // target relative to the animator's object ("Body/Arm"); empty: itself
  TrackProperty property = TrackProperty::Position;
  int components = 0;  // values per numeric key
  std::vector<float> times;
  std::vector<Vec4> numbers;         // numeric tracks
  std::vector<std::string> sprites;  // sprite tracks
  std::vector<bool> actives;         // active tracks

  Vec4 SampleNumbers(double time) const;
  // Index of the key whose value holds at `time`, for stepped tracks.
  size_t SteppedKey(double time) const;
};

struct AnimationEvent {
  float time = 0.0f;
  std::string function;  // operation name, called through GameObject::SendMessage
  MethodArg argument;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds, above 0
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // sorted by time

  // What a state without a clip plays: one silent second.
  static const AnimationClip& Empty();
};

}  // namespace qm

/*
 * Connects the tracks of a clip to objects in the scene and writes sampled values into them. Bind
 * resolves each track to an object and, for colour and sprite, a renderer; Apply then samples
 * every track at a time and writes the result. The two share a list matched to the clip's tracks
 * by index, so Apply must get the clip that was last bound.
 */
#include "platform/animation/TrackBindings.h"

#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace qm {
namespace {

bool NeedsRenderer(TrackProperty property) {
  return property == TrackProperty::Color || property == TrackProperty::Sprite;
}

// Writes the first `count` values, leaving the other axes as they are.
void WriteAxes(Vec3& target, const Vec4& value, int count) {
  // The limit of 3 protects the Vec3 whatever the count. A position key [5, 2] sets x and y and
  // keeps z.
  for (int axis = 0; axis < count && axis < 3; ++axis) target[axis] = value[axis];
}

}  // namespace

void TrackBindings::Bind(GameObject& owner, const AnimationClip& clip, const Warn& warn) {
  bindings_.clear();
  for (const AnimationTrack& track : clip.tracks) {
    Binding binding;
    GameObject* object = track.path.empty() ? &owner : owner.FindChild(track.path);
    if (!object) {
      warn("clip \"" + clip.name + "\" animates \"" + track.path + "\", which \"" + owner.name + "\" does not have");
    } else if (NeedsRenderer(track.property)) {
      binding.renderer = object->GetComponent<SpriteRenderer>();
      if (!binding.renderer)
        warn("clip \"" + clip.name + "\" animates the " + TrackPropertyName(track.property) + " of \"" + object->name +
             "\", which has no SpriteRenderer");
    }
    if (object) binding.object = *object;
    // Added even when the target is missing, with empty references, so that binding i keeps
    // belonging to track i.
    bindings_.push_back(binding);
  }
}

void TrackBindings::Apply(const AnimationClip& clip, double time) const {
  // Before the first Bind the list is empty and nothing is written.
  const size_t count = std::min(bindings_.size(), clip.tracks.size());
  for (size_t i = 0; i < count; ++i) ApplyTrack(clip.tracks[i], bindings_[i], time);
}

void TrackBindings::ApplyTrack(const AnimationTrack& track, const Binding& binding, double time) const {
  GameObject* object = binding.object.get();
  if (!object) return;
  Transform& transform = object->transform();
  switch (track.property) {
    case TrackProperty::Position:
      WriteAxes(transform.localPosition, track.SampleNumbers(time), track.components);
      break;
    case TrackProperty::Scale: WriteAxes(transform.localScale, track.SampleNumbers(time), track.components); break;
    case TrackProperty::Rotation: {
      const Vec4 value = track.SampleNumbers(time);
      if (track.components == 3) {
        // Three components replace the whole rotation; a single one, handled below, sets only the
        // turn about z.
        transform.SetLocalEulerAngles(Vec3(value));
      } else if (transform.localRotation.x == 0.0f && transform.localRotation.y == 0.0f) {
        // A quaternion with zero x and y turns about z alone, so replacing it loses no tilt.
        transform.localRotation = RotationZ(value.x);  // the usual flat case, without reading angles back
      } else {
        Vec3 euler = transform.localEulerAngles();  // keep any tilt; turn about z only
        euler.z = value.x;
        transform.SetLocalEulerAngles(euler);
      }
      break;
    }
    case TrackProperty::Color:
      if (SpriteRenderer* renderer = binding.renderer.get()) {
        const Vec4 value = track.SampleNumbers(time);
        // With three components channel 3 is not touched, so the renderer keeps its own alpha.
        for (int channel = 0; channel < track.components; ++channel) renderer->color[channel] = value[channel];
      }
      break;
    case TrackProperty::Sprite:
      // The key number is a valid index because the reader stores one sprite per key.
      if (SpriteRenderer* renderer = binding.renderer.get()) renderer->sprite = track.sprites[track.SteppedKey(time)];
      break;
    case TrackProperty::Active: object->SetActive(track.actives[track.SteppedKey(time)]); break;
  }
}

}  // namespace qm

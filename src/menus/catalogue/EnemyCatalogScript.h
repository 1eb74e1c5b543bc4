// EnemyCatalogScript: an enemy model on a page of the catalogue. Its own animations call
// these to dance with a sound, play its other sound, or leave the page.
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

class Animator;
class AudioSource;

class EnemyCatalogScript : public ComponentOf<EnemyCatalogScript> {
 public:
  Ref<Animator> myAnimator;
  Ref<AudioSource> myAudioSource;
  ClipPtr danceSound;
  ClipPtr otherSound;
  std::string interactionTriggerName;
  std::string defaultTriggerName;
  bool isBooleanInteraction = false;

  void PlayDanceAnimation();
  void PlayOtherSound();
  void Remove();

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace qm

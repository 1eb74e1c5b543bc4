// ParticleSystem: small effects made of many short-lived sprites: blood on a hit, sparks,
// steam, a projectile's trail. It emits at a steady rate while playing, plus a burst when
// each cycle starts; every particle flies off in a cone around the emitter's up axis,
// falls by gravity, slows by drag, and changes colour and size over its life. It runs on
// scaled game time, so pausing the game freezes the effect. The renderer draws each
// particle as the sprite facing the camera.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/DrawLayer.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "platform/ui/NotCopied.h"

namespace qm {

class ParticleSystem : public ComponentOf<ParticleSystem> {
 public:
  struct Particle {
    Vec3 position{0.0f};  // world space, or the emitter's space when !worldSpace
    Vec3 velocity{0.0f};  // units per second, in the same space
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.2f;      // at birth, world units tall (as wide as the sprite's proportions make it)
    float rotation = 0.0f;  // degrees about the view axis
    float spin = 0.0f;      // degrees per second
  };

  // Emission.
  bool playOnAwake = true;      // plays whenever the object becomes active
  bool looping = true;          // cycles again after `duration`; otherwise stops emitting
  float duration = 1.0f;        // seconds of one cycle
  float emissionRate = 10.0f;   // particles per second while emitting
  int burstCount = 0;           // particles emitted at once at the start of each cycle
  int maxParticles = 256;       // alive at once; emission beyond it is dropped
  float emitterRadius = 0.0f;   // particles start anywhere within this distance of the emitter
  bool worldSpace = true;       // particles stay where they were born; false: they move with the emitter

  // Each particle, drawn between the two values at its birth.
  Vec2 lifetime{0.5f, 1.0f};   // seconds
  Vec2 speed{1.0f, 2.0f};      // world units per second
  float spreadAngle = 180.0f;  // degrees off the emitter's up axis, either side (180: all round)
  Vec2 startSize{0.1f, 0.2f};  // world units tall
  Vec2 startRotation{0.0f, 360.0f};
  Vec2 spinSpeed{0.0f, 0.0f};
  float gravity = 0.0f;        // world units per second squared, towards -y
  float drag = 0.0f;           // fraction of the speed lost per second

  // Over each particle's life.
  Vec4 startColor{1.0f, 1.0f, 1.0f, 1.0f};
  Vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float endSizeScale = 1.0f;   // its size at death, as a multiple of its size at birth

  // Drawing.
  std::string sprite = "particle_dot";
  DrawLayer drawLayer = DrawLayer::World;
  int sortingOrder = 0;
  bool additive = false;       // light adds up (sparks) instead of covering

  // Starts (or restarts) a cycle: the burst goes out now, then the steady rate.
  void Play();
  // Stops emitting; particles already out live their lives.
  void Stop();
  // Stops emitting and removes every particle.
  void Clear();
  // Emits `count` particles now, playing or not.
  void Emit(int count);

  bool isPlaying() const { return state_.value.playing; }
  bool IsAlive() const { return isPlaying() || !particles().empty(); }
  int particleCount() const { return static_cast<int>(particles().size()); }
  const std::vector<Particle>& particles() const { return state_.value.particles; }

  Vec3 WorldPosition(const Particle& particle) const;
  Vec4 ColorOf(const Particle& particle) const;
  float SizeOf(const Particle& particle) const;

  // Advances the effect by `seconds` of game time; the frame calls it with scaled time.
  void Simulate(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void EmitOne();
  void MoveParticles(float seconds);
  Vec3 EmissionDirection();

  static uint64_t NextSeed();

  // A copy (a template's instance) keeps the tunables and starts empty.
  struct State {
    std::vector<Particle> particles;
    bool playing = false;
    float cycleTime = 0.0f;
    float emissionOwed = 0.0f;  // fractions of a particle carried between frames
    // Its own generator: effects must not shift the game's seeded sequence, or a replay
    // would depend on which effects were on screen.
    Random random{NextSeed()};
  };
  NotCopied<State> state_;
};

}  // namespace qm

/*
 * Runs a sprite emitter from one per-component state: the live particles, the playing flag, the
 * cycle clock, a fractional emission debt and a random generator. LateUpdate feeds the frame's
 * time to Simulate, which moves and retires old particles before it emits new ones, so a newborn
 * is first moved in the following step. Enabling may start a cycle, and disabling empties the
 * effect.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace qm {
namespace {

float Between(Random& random, Vec2 range) { return random.Range(range.x, range.y); }

}  // namespace

// Each system gets a different sequence; the order of creation fixes which.
uint64_t ParticleSystem::NextSeed() {
  // Counting from 1 keeps the first seed from being zero, and an odd multiplier maps different
  // counts to different 64-bit seeds.
  static std::atomic<uint64_t> created{0};
  return 0x9E3779B97F4A7C15ull * (++created);
}

void ParticleSystem::Play() {
  State& s = state_.value;
  s.playing = true;
  s.cycleTime = 0.0f;
  s.emissionOwed = 0.0f;
  Emit(burstCount);
}

void ParticleSystem::Stop() { state_.value.playing = false; }

void ParticleSystem::Clear() {
  state_.value.playing = false;
  state_.value.particles.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) EmitOne();
}

Vec3 ParticleSystem::EmissionDirection() {
  const float spread = std::clamp(spreadAngle, 0.0f, 180.0f);
  const float angle = state_.value.random.Range(-spread, spread) * kDegToRad;
  const Vec3 local(-std::sin(angle), std::cos(angle), 0.0f);
  return worldSpace ? gameObject().transform().rotation() * local : local;
}

void ParticleSystem::EmitOne() {
  Random& random = state_.value.random;
  Particle p;
  const Vec3 direction = EmissionDirection();
  const float reach = emitterRadius > 0.0f ? random.Range(0.0f, emitterRadius) : 0.0f;
  const float around = random.Range(0.0f, 2.0f * kPi);
  const Vec3 offset(std::cos(around) * reach, std::sin(around) * reach, 0.0f);
  p.position = worldSpace ? gameObject().transform().position() + offset : offset;
  p.velocity = direction * Between(random, speed);
  // The floor keeps ColorOf and SizeOf from dividing by a zero lifetime.
  p.lifetime = std::max(Between(random, lifetime), 1e-3f);
  p.size = Between(random, startSize);
  p.rotation = Between(random, startRotation);
  p.spin = Between(random, spinSpeed);
  state_.value.particles.push_back(p);
}

void ParticleSystem::MoveParticles(float seconds) {
  // With drag 2 a 0.1 s step keeps 0.8 of the velocity; the floor at zero stops a long step from
  // reversing it.
  const float keep = std::max(0.0f, 1.0f - drag * seconds);
  std::vector<Particle>& all = state_.value.particles;
  for (Particle& p : all) {
    p.age += seconds;
    p.velocity.y -= gravity * seconds;
    p.velocity *= keep;
    p.position += p.velocity * seconds;
    p.rotation += p.spin * seconds;
  }
  std::erase_if(all, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0.0f) return;
  MoveParticles(seconds);
  State& s = state_.value;
  if (!s.playing) return;
  s.cycleTime += seconds;
  s.emissionOwed += emissionRate * seconds;
  // At 10 per second a 0.25 s step owes 2.5: two go out and 0.5 waits. Whole particles leave the
  // debt even when maxParticles drops them, so they are not made up later.
  const int due = static_cast<int>(s.emissionOwed);
  s.emissionOwed -= static_cast<float>(due);
  Emit(due);
  if (s.cycleTime < duration) return;
  if (!looping) {
    s.playing = false;
    return;
  }
  // A step spanning several cycles keeps the remainder but bursts once: 2.3 s of a 1 s cycle
  // restarts at 0.3.
  s.cycleTime = std::fmod(s.cycleTime, std::max(duration, 1e-3f));
  Emit(burstCount);
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
  return worldSpace ? particle.position : gameObject().transform().TransformPoint(particle.position);
}

Vec4 ParticleSystem::ColorOf(const Particle& particle) const {
  const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
  return startColor + (endColor - startColor) * t;
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
  return particle.size * (1.0f + (endSizeScale - 1.0f) * t);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Clear(); }

void ParticleSystem::LateUpdate() { Simulate(engine().time.deltaTime); }

}  // namespace qm

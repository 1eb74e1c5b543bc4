/*
 * Turns impact and notification requests into timed rumble steps. Both kinds of request end in
 * Pulse, which records the request, plays the steps due at time zero and queues the rest; Animate
 * then drives Advance with unscaled frame time to play what remains. Pulses are recorded with or
 * without a device, but patterns are queued only while one is attached.
 */
#include "platform/app/Haptics.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace qm {
// Impacts are one tap of rising weight; notifications are little rhythms: success rises,
// a warning repeats, an error stutters three times.
std::vector<RumbleStep> HapticPattern(HapticPulseKind kind) {
  switch (kind) {
    case HapticPulseKind::LightImpact: return {{0.0, 0.15f, 0.35f, 15}};
    case HapticPulseKind::MediumImpact: return {{0.0, 0.45f, 0.55f, 25}};
    case HapticPulseKind::HeavyImpact: return {{0.0, 1.0f, 0.7f, 45}};
    case HapticPulseKind::Success: return {{0.0, 0.25f, 0.45f, 20}, {0.09, 0.5f, 0.8f, 30}};
    case HapticPulseKind::Warning: return {{0.0, 0.6f, 0.4f, 40}, {0.14, 0.6f, 0.4f, 40}};
    case HapticPulseKind::Error: return {{0.0, 0.8f, 0.6f, 35}, {0.09, 0.8f, 0.6f, 35}, {0.18, 1.0f, 0.6f, 50}};
  }
  // Reached only by a value outside the enum; Pulse then records it but finds no step to play.
  return {};
}

std::string_view HapticPulseName(HapticPulseKind kind) {
  switch (kind) {
    case HapticPulseKind::LightImpact: return "light impact";
    case HapticPulseKind::MediumImpact: return "medium impact";
    case HapticPulseKind::HeavyImpact: return "heavy impact";
    case HapticPulseKind::Success: return "success";
    case HapticPulseKind::Warning: return "warning";
    case HapticPulseKind::Error: return "error";
  }
  return "?";
}

Haptics::Haptics(Engine& engine) : EngineSystem(engine) {}
Haptics::~Haptics() = default;

void Haptics::Impact(HapticImpact strength) {
  switch (strength) {
    case HapticImpact::Light: Pulse(HapticPulseKind::LightImpact); break;
    case HapticImpact::Medium: Pulse(HapticPulseKind::MediumImpact); break;
    case HapticImpact::Heavy: Pulse(HapticPulseKind::HeavyImpact); break;
  }
}

void Haptics::Notify(HapticNotification kind) {
  switch (kind) {
    case HapticNotification::Success: Pulse(HapticPulseKind::Success); break;
    case HapticNotification::Warning: Pulse(HapticPulseKind::Warning); break;
    case HapticNotification::Error: Pulse(HapticPulseKind::Error); break;
  }
}

void Haptics::Pulse(HapticPulseKind kind) {
  recent_.push_back({kind, engine().time.unscaledTime, engine().time.frameCount});
  // Pushing first and then dropping one keeps at most 32 entries: the 33rd pulse removes the
  // oldest, while total_ goes on counting.
  if (recent_.size() > kRecordLength) recent_.pop_front();
  ++total_;
  if (!device_) return;
  Playing playing;
  playing.steps = HapticPattern(kind);
  PlayDue(playing);  // the first tap answers at once, not a frame later
  if (playing.next < playing.steps.size()) playing_.push_back(std::move(playing));
}

// Uses device_ without a check, so callers must have made sure that one is attached.
void Haptics::PlayDue(Playing& playing) {
  // The tiny tolerance keeps rounding in the summed frame times from holding a step back by a
  // frame. One long frame can play several steps: an Error pattern that reaches 0.2 s has passed
  // both 0.09 and 0.18.
  while (playing.next < playing.steps.size() && playing.steps[playing.next].at <= playing.elapsed + 1e-9) {
    const RumbleStep& step = playing.steps[playing.next++];
    device_->Rumble(step.low, step.high, step.milliseconds);
  }
}

void Haptics::SetDevice(std::unique_ptr<RumbleDevice> device) {
  device_ = std::move(device);
  // Half-played patterns are dropped, so a new device does not start in the middle of a rhythm.
  playing_.clear();
}

void Haptics::ClearRecord() {
  recent_.clear();
  total_ = 0;
}

void Haptics::Advance(double realSeconds) {
  if (!device_) return;
  for (Playing& playing : playing_) {
    playing.elapsed += realSeconds;
    PlayDue(playing);
  }
  std::erase_if(playing_, [](const Playing& p) { return p.next >= p.steps.size(); });
}

void Haptics::Animate(float) { Advance(engine().time.unscaledDeltaTime); }

}  // namespace qm

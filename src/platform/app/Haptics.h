// Haptics: short pulses of haptic feedback, either an impact (light, medium, heavy: a tap,
// a hit, a death) or a notification (success, warning, error: patterns of two or three taps).
// Every pulse is recorded, for tests and for the debug overlay; it reaches a rumble device
// only when one is attached. Patterns play out on real time, so they also run while the game
// is paused.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/app/RumbleDevice.h"

namespace qm {

enum class HapticImpact { Light, Medium, Heavy };
enum class HapticNotification { Success, Warning, Error };

enum class HapticPulseKind { LightImpact, MediumImpact, HeavyImpact, Success, Warning, Error };
std::string_view HapticPulseName(HapticPulseKind kind);

// One tap of a pulse's pattern.
struct RumbleStep {
  double at = 0.0;  // seconds after the pulse began
  float low = 0.0f, high = 0.0f;
  int milliseconds = 0;
};
std::vector<RumbleStep> HapticPattern(HapticPulseKind kind);

struct HapticPulse {
  HapticPulseKind kind;
  double realTime = 0.0;  // unscaled seconds since start-up
  int64_t frame = 0;
};

class Haptics : public EngineSystem {
 public:
  static constexpr size_t kRecordLength = 32;

  explicit Haptics(Engine& engine);
  ~Haptics() override;

  void Impact(HapticImpact strength);
  void Notify(HapticNotification kind);

  // Takes over the device; null detaches it.
  void SetDevice(std::unique_ptr<RumbleDevice> device);
  bool hasDevice() const { return device_ != nullptr; }

  // The latest pulses, oldest first, and how many there have been in all.
  const std::deque<HapticPulse>& recentPulses() const { return recent_; }
  int64_t pulseCount() const { return total_; }
  void ClearRecord();

  // Plays due steps of running patterns; the frame loop calls it with real time.
  void Advance(double realSeconds);
  void Animate(float scaledDeltaTime) override;

 private:
  struct Playing {
    std::vector<RumbleStep> steps;
    size_t next = 0;
    double elapsed = 0.0;
  };

  void Pulse(HapticPulseKind kind);
  void PlayDue(Playing& playing);

  std::unique_ptr<RumbleDevice> device_;
  std::deque<HapticPulse> recent_;
  int64_t total_ = 0;
  std::vector<Playing> playing_;
};

}  // namespace qm

// RumbleDevice: something that can shake in the player's hands (a phone's vibration motor,
// a game controller). The window layer provides one when the hardware exists; headless runs
// have none.
#pragma once

namespace qm {

class RumbleDevice {
 public:
  virtual ~RumbleDevice() = default;
  // Strengths in 0..1 for the low (heavy) and high (buzzy) motors, for `milliseconds`.
  virtual void Rumble(float lowStrength, float highStrength, int milliseconds) = 0;
};

}  // namespace qm

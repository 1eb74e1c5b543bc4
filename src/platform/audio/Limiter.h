// Limiter: the master bus's last stage. Loud moments (music under a burst of shots and an
// explosion) would otherwise sum past full scale and clip, which the ear hears as clicks.
// The limiter follows the peak level with an instant attack and a smooth release and turns
// the whole mix down by just enough, so no sample leaves above the ceiling and quiet
// passages go through untouched.
#pragma once

namespace qm {

class Limiter {
 public:
  static constexpr float kDefaultCeiling = 0.89125f;  // -1 dB below full scale
  static constexpr float kDefaultReleaseSeconds = 0.08f;

  Limiter(int sampleRate, float ceiling = kDefaultCeiling, float releaseSeconds = kDefaultReleaseSeconds);

  float Process(float sample);
  // The gain applied to the last sample (1 when nothing was limited).
  float gain() const { return gain_; }
  void Reset();

 private:
  float ceiling_;
  float release_;  // per-sample decay factor of the followed peak
  float envelope_ = 0.0f;
  float gain_ = 1.0f;
};

}  // namespace qm

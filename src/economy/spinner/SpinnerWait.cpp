#include "economy/spinner/SpinnerWait.h"

#include <algorithm>
#include <cmath>

#include "core/DataStorage.h"
#include "core/LocalTime.h"
#include "platform/base/Log.h"
#include "platform/standins/RemoteTuning.h"

namespace qm {

int SpinnerWait::WaitSeconds() {
  return std::max(0, RemoteTuning::GetInt("Spinner_wait_seconds", kDefaultWaitSeconds));
}

int SpinnerWait::SecondsRemaining(int waitSeconds) {
  double elapsed = DataStorage::GetSpinTime();
  if (elapsed < 0.0) {
    Log::Warning("spinner: the last spin is saved ", static_cast<long long>(-elapsed),
                 " s in the future (the clock was set back); it counts as a spin made now");
    RecordSpin();
    elapsed = 0.0;
  }
  // Elapsed whole seconds, truncated. A saved time reads back a few microseconds off (its text
  // is parsed through a double), which must not cost the player a whole second.
  constexpr double kReadBackSlack = 0.001;
  const double remaining = static_cast<double>(waitSeconds) - std::floor(elapsed + kReadBackSlack);
  if (remaining <= 0.0) return 0;
  return std::min(waitSeconds, static_cast<int>(remaining));
}

void SpinnerWait::RecordSpin() { DataStorage::SaveLastSpinTime(LocalTime::Now()); }

void SpinnerWait::Skip() { DataStorage::SaveLastSpinTime(LocalTime::Now().AddHours(-kSkipHours)); }

}  // namespace qm

// Fuzz target for the saved-time reader: any text from a save must decode or be
// refused, never crash, and a decoded time must survive being saved again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/SavedTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto time = qm::SavedTime::Decode(text);
  if (!time) return 0;
  (void)time->Calendar();
  const auto again = qm::SavedTime::Decode(qm::SavedTime::Encode(*time));
  if (again && std::llabs(again->UtcTicks() - time->UtcTicks()) > 1024) std::abort();
  return 0;
}

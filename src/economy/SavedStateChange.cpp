#include "economy/SavedStateChange.h"

namespace qm {

// The store writes each key in its own transaction today; the writes of one change are
// kept together here so that they become one transaction where the store offers it.
void SavedStateChange(const std::function<void()>& writes) { writes(); }

}  // namespace qm

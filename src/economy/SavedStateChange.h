// SavedStateChange: runs a group of saved-state writes that belong together (a price and
// what it bought, an unlock and its cost) in one transaction of the save: a crash between
// them leaves neither.
#pragma once

#include <functional>

namespace qm {

void SavedStateChange(const std::function<void()>& writes);

}  // namespace qm

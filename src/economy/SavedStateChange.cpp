/*
 * Holds a save transaction open while the caller's writes run.
 */
#include "economy/SavedStateChange.h"

#include "core/DataStorage.h"

namespace qm {

void SavedStateChange(const std::function<void()>& writes) {
  const DataStorage::Transaction together;
  writes();
}

}  // namespace qm

/*
 * Reads one currency's saved balance and writes it as text into a label, at start and on each
 * later UpdateBalance call.
 */
#include "economy/CurrencyBalance.h"

#include <cstdlib>

#include "core/DataStorage.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Text.h"

namespace qm {

std::string CurrencyBalance::Format(int balance, const std::string& format) {
  // Widened before the sign is dropped, since the lowest int has no positive counterpart in int.
  std::string digits = std::to_string(std::llabs(static_cast<long long>(balance)));
  if (format == "N0") {
    // Works from the right so earlier positions stay valid: "1234567" gets commas at 4, then 1,
    // giving "1,234,567".
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  }
  return balance < 0 ? "-" + digits : digits;
}

void CurrencyBalance::UpdateBalance() {
  if (!balanceText) return;
  balanceText->text = Format(DataStorage::GetCurrencyBalance(currencyName), defaultStringFormat);
}

void CurrencyBalance::Start() { UpdateBalance(); }

// Points a cloned component at its own copy's label through the clone map.
void CurrencyBalance::RemapReferences(const CloneMap& map) { map.Remap(balanceText); }

}  // namespace qm

// CurrencyBalance: a label that shows one balance. It writes the saved balance when it
// starts and again whenever the screen's store says that currency changed.
#pragma once

#include <string>

#include "core/Enumerations.h"
#include "platform/engine/Component.h"

namespace qm {

class Text;

class CurrencyBalance : public ComponentOf<CurrencyBalance> {
 public:
  CurrencyName currencyName = CurrencyName::BrindleCoin;
  Ref<Text> balanceText;
  // "" plain digits; "N0" digits grouped by thousands ("12,500").
  std::string defaultStringFormat;

  void UpdateBalance();
  static std::string Format(int balance, const std::string& format);

  void Start() override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace qm

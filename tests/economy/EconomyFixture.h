// Economy tests start on an empty in-memory save.
#pragma once

#include <gtest/gtest.h>

#include "core/DataStorage.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"

namespace qm::test {

// Installs a fresh store before each test body, so nothing saved by one test reaches the next;
// calling SetUp again inside a test empties the save once more.
class EconomyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    Prefs::Install(KeyValueStore::OpenInMemory());
  }
  static int Coins() { return DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin); }
  static int Erasers() { return DataStorage::GetCurrencyBalance(CurrencyName::Eraser); }
  KeyValueStore& store() { return Prefs::Store(); }
};

}  // namespace qm::test

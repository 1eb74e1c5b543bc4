// A DaridEzer advert service over a local advert network of the test's own, stepped by
// hand at 1/60 s, with the log lines and the callbacks the service answered, in one
// sequence so their order shows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PluginManager.h"
#include "platform/base/Log.h"
#include "platform/standins/AdNetwork.h"
#include "services/ads/DaridEzerAdsPlugin.h"

namespace qm::testing {

inline AdNetworkSettings QuickAds() {
  AdNetworkSettings s;
  s.loadSeconds = 0.5;
  s.videoSeconds = 3.0;
  s.interstitialSeconds = 4.0;
  return s;
}

inline AdNetworkSettings Mode(const char* mode) { return *AdNetworkSettings::WithMode(QuickAds(), mode); }

class AdsTest : public ::testing::Test {
 protected:
  AdsTest() {
    Log::SetQuiet(true);
    previous_ = Log::SetListener([this](LogLevel, std::string_view line) { seen.emplace_back(line); });
    PluginManager::targetAppStore = TargetAppstore::GooglePlay;
  }
  ~AdsTest() override {
    plugin.reset();
    Log::SetListener(previous_);
    Log::SetQuiet(false);
    PluginManager::targetAppStore = TargetAppstore::Appstore;
  }

  void Open(const AdNetworkSettings& settings, uint64_t seed = 7) {
    network.Configure(settings, seed);
    plugin = std::make_unique<DaridEzerAdsPlugin>(network);
  }
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
      network.Advance(1.0 / 60.0);
      network.DeliverEvents();
    }
  }
  IAdsPlugin::Callback Note(const std::string& what) {
    return [this, what](bool value) { seen.push_back(what + "(" + (value ? "true" : "false") + ")"); };
  }
  // The entries of `seen` that are callbacks, in order.
  std::vector<std::string> Answers() const {
    std::vector<std::string> out;
    for (const std::string& s : seen)
      if (s.find('(') != std::string::npos && s.back() == ')') out.push_back(s);
    return out;
  }
  bool Saw(const std::string& line) const {
    for (const std::string& s : seen)
      if (s == line) return true;
    return false;
  }
  int IndexOf(const std::string& line) const {
    for (size_t i = 0; i < seen.size(); ++i)
      if (seen[i] == line) return static_cast<int>(i);
    return -1;
  }

  AdNetwork network;
  std::unique_ptr<DaridEzerAdsPlugin> plugin;
  std::vector<std::string> seen;

 private:
  Log::Listener previous_;
};

}  // namespace qm::testing

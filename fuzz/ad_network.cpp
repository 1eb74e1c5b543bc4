// Fuzz target: any bytes as ad_network.json. Loading must never crash or throw; what cannot
// be used keeps the settings it had, and a network run on the result stays sound.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "FuzzFolder.h"
#include "platform/standins/AdNetwork.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const qm::fuzz::FuzzFolder folder("adnetwork");
  const fs::path file = folder.path / "ad_network.json";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const qm::AdNetworkSettings settings = qm::AdNetworkSettings::Load(file, {});
  qm::AdNetwork network;
  network.Configure(settings, size);
  network.Initialize("app", "channel");
  network.LoadInterstitial("slot");
  for (int frame = 0; frame < 120; ++frame) {
    network.Advance(0.25);
    network.DeliverEvents();
    if (network.IsInterstitialReady("slot")) network.ShowInterstitial("slot");
    if (network.IsRewardedVideoReady()) network.ShowRewardedVideo();
    network.Close();
    network.Skip();
  }
  return 0;
}

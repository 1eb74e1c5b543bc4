// UpdateManager: at start-up, compares the game's own version with the latest one its
// store offers and, when the store has a newer one, puts up the update notice instead of
// going on to the game. The player updates (the store page opens), skips this version
// (silenced until a newer one is announced) or continues.
#pragma once

#include <memory>
#include <string>

#include "core/Enumerations.h"
#include "platform/engine/Component.h"

namespace qm {

class LinkLauncher;

class UpdateManager : public ComponentOf<UpdateManager> {
 public:
  // Stores without a version of their own (Amazon, Charkhoone) compare with this.
  static constexpr const char* kFixedLatestVersion = "0.1";

  std::string latest_iOSVersion = kFixedLatestVersion;
  std::string latest_AndroidVersion = kFixedLatestVersion;
  std::string latest_iOSChinaVersion = kFixedLatestVersion;
  std::string latest_AndroidChinaVersion = kFixedLatestVersion;
  std::string latest_AndroidCafebazaarVersion = kFixedLatestVersion;
  Ref<GameObject> updateNoticePanel;

  std::string currentVersion;  // the build's own version; scenes set it from the application
  // The store pages updating opens (Appstore, GooglePlay, DaridEzer_iOS); empty: none.
  std::string appStorePage;
  std::string googlePlayPage;
  std::string iOSChinaPage;
  std::shared_ptr<LinkLauncher> launcher;  // unset: the desktop's opener where there is one

  // True when the notice was put up (the caller waits for the player).
  bool CheckVersion();
  std::string GetLastVersion() const;
  void SkipThisVersion();
  void UpdateToNewVersion();

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  std::string PageForTarget() const;
};

}  // namespace qm

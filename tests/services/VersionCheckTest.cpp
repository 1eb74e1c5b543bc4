// The version check: the order of version texts, the update notice and its answers, and
// the latest-version feed with its data-folder copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "platform/app/LinkLauncher.h"
#include "platform/base/Log.h"
#include "platform/engine/EngineFixture.h"
#include "platform/standins/VersionFeed.h"
#include "platform/store/KeyValueStore.h"
#include "services/version/UpdateManager.h"
#include "services/version/VersionNumber.h"
#include "support/TempFolder.h"

namespace qm::testing {
namespace {

// An empty newer means that no order can be given because one of the two texts is not a version.
struct Comparison {
  const char* latest;
  const char* current;
  std::optional<bool> newer;
};

TEST(VersionNumberTest, LatestIsNewerOnlyWhenItComesLater) {
  // Components are compared as numbers from the left: in "1.10" against "1.9" the first ones tie
  // and 10 beats 9, where a text comparison would put "1.9" ahead. A text needs two to four
  // components made of digits alone. One bad side is enough for no answer, as "1.5" against
  // "banana" shows.
  const Comparison cases[] = {
      {"1.4.2", "1.4.2", false},
      {"1.4.0", "1.4", true},  // the missing component is lower than any present one
      {"1.4", "1.4.0", false},
      {"1.5", "1.4.9", true},
      {"1.10", "1.9", true},  // numbers, not text
      {"2.0", "10.0", false},
      {"1.4.2.1", "1.4.2", true},
      {"1.4.2.0", "1.4.2.0", false},
      {"0.1", "0.1.0", false},
      {"01.4", "1.4", false},  // leading zeros are the same number
      {"1.4.3", "1.5", false},
      {"1", "1.4", std::nullopt},        // one component is too few
      {"1.2.3.4.5", "1.4", std::nullopt},  // five too many
      {"1..2", "1.4", std::nullopt},
      {"1.-2", "1.4", std::nullopt},
      {"v1.2", "1.4", std::nullopt},
      {" 1.2", "1.4", std::nullopt},
      {"1.2 ", "1.4", std::nullopt},
      {"", "1.4", std::nullopt},
      {"1.2.", "1.4", std::nullopt},
      {"1.99999999999999999999", "1.4", std::nullopt},  // beyond any integer
      {"1.5", "banana", std::nullopt},
  };
  for (const Comparison& c : cases)
    EXPECT_EQ(IsNewerVersion(c.latest, c.current), c.newer) << c.latest << " against " << c.current;
}

// The rating tests have a class of the same name. The unnamed namespaces keep the two apart if
// both are linked into one program.
class LinkSpy : public LinkLauncher {
 public:
  std::vector<std::string> opened;
  bool Launch(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

// Sets up an update manager with a different page for each store that has one, so a test can tell
// from the opened link which page was chosen.
class UpdateManagerTest : public EngineTest {
 protected:
  UpdateManagerTest() {
    Log::SetQuiet(true);
    Prefs::Install(KeyValueStore::OpenInMemory());
    PluginManager::targetAppStore = TargetAppstore::GooglePlay;
    notice.SetActive(false);
    updates.updateNoticePanel = notice;
    updates.currentVersion = "1.4.2";
    updates.googlePlayPage = "https://play.google.com/store/apps/details?id=game";
    updates.appStorePage = "https://apps.apple.com/app/id1";
    updates.iOSChinaPage = "https://apps.apple.com/app/id2";
    updates.launcher = links;
    // Without this frame the notice could still count as up when a test starts.
    Frames(1);  // the notice is put away at the end of a frame
  }
  ~UpdateManagerTest() override { Log::SetQuiet(false); }

  // The scene owns both objects and these are only references. Their initializers run before the
  // constructor's body, which already uses them, and after the base class that provides the scene.
  GameObject& notice = scene().CreateObject("Update Notice");
  UpdateManager& updates = scene().CreateObject("Initialize").AddComponent<UpdateManager>();
  std::shared_ptr<LinkSpy> links = std::make_shared<LinkSpy>();
};

TEST_F(UpdateManagerTest, ANewerVersionPutsUpTheNoticeAndTheSameOneDoesNot) {
  updates.latest_AndroidVersion = "1.4.2";
  // The return value and the notice go together: false leaves the panel down, true puts it up.
  EXPECT_FALSE(updates.CheckVersion());
  EXPECT_FALSE(notice.activeSelf());
  updates.latest_AndroidVersion = "1.5";
  EXPECT_TRUE(updates.CheckVersion());
  EXPECT_TRUE(notice.activeSelf());
}

TEST_F(UpdateManagerTest, ASkippedVersionStaysSilentUntilANewerOneIsAnnounced) {
  updates.latest_AndroidVersion = "1.5";
  // Skipping holds for the announced version only, here 1.5, so 1.6 is reported again.
  updates.SkipThisVersion();
  EXPECT_FALSE(updates.CheckVersion());
  updates.latest_AndroidVersion = "1.6";
  EXPECT_TRUE(updates.CheckVersion());
}

TEST_F(UpdateManagerTest, StoresWithoutAFeedCompareWithZeroPointOne) {
  // A high Android version that must be ignored: if it were used for these stores, the check
  // against "0.1" below would report an update.
  updates.latest_AndroidVersion = "9.9";
  for (TargetAppstore store : {TargetAppstore::Charkhoone, TargetAppstore::Amazon}) {
    PluginManager::targetAppStore = store;
    EXPECT_EQ(updates.GetLastVersion(), "0.1");
    updates.currentVersion = "0.1";
    EXPECT_FALSE(updates.CheckVersion());
    updates.currentVersion = "0.0.9";
    EXPECT_TRUE(updates.CheckVersion()) << "0.1 is newer than 0.0.9";
  }
}

TEST_F(UpdateManagerTest, AVersionTextThatCannotBeReadShowsNoNoticeAndStartUpGoesOn) {
  // Either side can be unreadable, first the announced version and then the installed one. Both
  // must end in a plain false instead of an error that would stop the start-up.
  updates.latest_AndroidVersion = "1.5-beta";
  EXPECT_FALSE(updates.CheckVersion());
  updates.latest_AndroidVersion = "1.5";
  updates.currentVersion = "";
  EXPECT_FALSE(updates.CheckVersion());
  EXPECT_FALSE(notice.activeSelf());
}

TEST_F(UpdateManagerTest, UpdatingOpensTheStorePageOfTheTargetOnly) {
  // A null page marks a target for which updating must open nothing, not even another store's
  // page.
  const std::pair<TargetAppstore, const char*> pages[] = {
      {TargetAppstore::GooglePlay, "https://play.google.com/store/apps/details?id=game"},
      {TargetAppstore::Appstore, "https://apps.apple.com/app/id1"},
      {TargetAppstore::DaridEzer_iOS, "https://apps.apple.com/app/id2"},
      {TargetAppstore::CafeBazaar, nullptr},
      {TargetAppstore::DaridEzer_Android, nullptr}};
  for (const auto& [store, page] : pages) {
    // The spy is shared by all cases, so the link of the case before has to go first.
    links->opened.clear();
    PluginManager::targetAppStore = store;
    updates.UpdateToNewVersion();
    if (page)
      EXPECT_EQ(links->opened, std::vector<std::string>{page});
    else
      EXPECT_TRUE(links->opened.empty());
  }
}

TEST(VersionFeedTest, TheDataFolderCopyOverridesVersionsButNotPages) {
  // The local copy wins key by key: GooglePlay becomes 2.0 while Appstore keeps the shipped 1.1.
  // Its page entry is ignored, so a copy in the data folder cannot redirect the update button.
  TempFolder folder("version-feed");
  const auto shipped = folder.path() / "shipped.json";
  const auto local = folder.path() / "local.json";
  std::ofstream(shipped) << R"({"latest": {"GooglePlay": "1.0", "Appstore": "1.1"},
                               "pages": {"GooglePlay": "https://store/a"}})";
  std::ofstream(local) << R"({"latest": {"GooglePlay": "2.0"}, "pages": {"GooglePlay": "https://elsewhere"}})";
  VersionFeed::Load(shipped, local);
  EXPECT_EQ(VersionFeed::Latest("GooglePlay"), "2.0");
  EXPECT_EQ(VersionFeed::Latest("Appstore"), "1.1");
  EXPECT_EQ(VersionFeed::Latest("Amazon"), std::nullopt);
  EXPECT_EQ(VersionFeed::Page("GooglePlay"), "https://store/a");

  Log::SetQuiet(true);
  std::ofstream(local) << "{ not json";
  // Loading starts over: the 2.0 of the earlier good copy must not linger, and the shipped 1.0
  // shows again.
  VersionFeed::Load(shipped, local);
  Log::SetQuiet(false);
  EXPECT_EQ(VersionFeed::Latest("GooglePlay"), "1.0") << "a broken copy is ignored";
  VersionFeed::Load(shipped, folder.path() / "absent.json");
  EXPECT_EQ(VersionFeed::Latest("GooglePlay"), "1.0");
  // The feed is static, so these versions would otherwise still be there for later tests.
  VersionFeed::Clear();
}

}  // namespace
}  // namespace qm::testing

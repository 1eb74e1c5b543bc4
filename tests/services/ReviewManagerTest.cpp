// The rating panel's answers, its done button, the store rating service of each target
// and the store links file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "core/PrefsNames.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/app/Application.h"
#include "platform/engine/EngineFixture.h"
#include "platform/store/KeyValueStore.h"
#include "services/rating/ReviewManager.h"
#include "services/rating/StoreLinks.h"
#include "services/rating/StoreRatingPlugins.h"

namespace qm::testing {
namespace {

// Remembers the links it was given instead of opening them.
class LinkSpy : public LinkLauncher {
 public:
  std::vector<std::string> opened;
  // Reports success, so the caller takes the link as opened.
  bool Launch(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

class StoreRatingSpy : public IStoreRating {
 public:
  int requests = 0;
  void RequestStoreReview() override { ++requests; }
};

// Collects log lines for as long as it lives, then puts the earlier listener back. Nested
// collectors must therefore end in reverse order of their creation, which scopes ensure.
class LogLines {
 public:
  LogLines() {
    Log::SetQuiet(true);
    // The listener captures this object's address, so the object must stay where it is until its
    // destructor has run. Each line is copied into a string because the view need not outlive the
    // call.
    previous_ = Log::SetListener([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogLines() {
    Log::SetListener(previous_);
    Log::SetQuiet(false);
  }
  // Looks for a part of a line, so tests need not know the full wording. An empty part would match
  // the first line there is, which is why callers with nothing to look for skip the call.
  bool Has(const std::string& part) const {
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  Log::Listener previous_;
};

// Builds a rating panel from bare objects: the manager, a real animator for the leaving animation,
// and the three children that the manager switches.
class ReviewPanelTest : public EngineTest {
 protected:
  ReviewPanelTest() {
    Prefs::Install(KeyValueStore::OpenInMemory());
    PluginManager::targetAppStore = TargetAppstore::GooglePlay;
    auto spy = std::make_unique<StoreRatingSpy>();
    // The plugin slot takes ownership of the spy, and this pointer only looks into it. It must not
    // be used once the slot has been reset or refilled.
    rating = spy.get();
    PluginManager::storeRatingPlugin = std::move(spy);

    GameObject& panel = scene().CreateObject("Rate Panel");
    review = &panel.AddComponent<ReviewManager>();
    animator = &panel.AddComponent<Animator>(AnimatorAsset("popup_panel.json"));
    // Lets the leaving animation run on real time, so the panel can close while the game's time
    // scale is 0.
    animator->unscaledTime = true;
    review->myAnimator = *animator;
    review->buttonsGroup = scene().CreateObject("Buttons", &panel);
    review->pleaseWait = scene().CreateObject("Please Wait", &panel);
    review->doneButton = scene().CreateObject("Done", &panel);
    Reopen();
  }
  ~ReviewPanelTest() override { PluginManager::storeRatingPlugin.reset(); }

  // The panel comes up afresh, as the round shows it.
  void Reopen() {
    // An object switched off goes at the end of the frame, so one frame has to pass before it is
    // switched on again. The second frame lets the opening take effect.
    review->gameObject().SetActive(false);
    Frames(1);
    review->gameObject().SetActive(true);
    Frames(1);
  }
  bool Shown(const Ref<GameObject>& object) const { return object->activeSelf(); }
  // Tells a key that was never written from a stored 0: "Later" stores 0, while an unknown answer
  // must store nothing.
  std::optional<int> Displayed() {
    if (!Prefs::Store().HasKey(PrefsNames::STORE_REVIEW_DISPLAYED)) return std::nullopt;
    return Prefs::Store().GetInt(PrefsNames::STORE_REVIEW_DISPLAYED);
  }

  LogLines log;
  StoreRatingSpy* rating = nullptr;
  ReviewManager* review = nullptr;
  Animator* animator = nullptr;
};

// One answer with what it must leave in the save and on the panel. An empty storeReviewDisplayed
// means that the key must be absent.
struct AnswerCase {
  int status;
  int storeRequests;
  std::optional<int> storeReviewDisplayed;
  bool rated;
  bool hides;           // the panel's "hide" trigger fires
  bool buttonsShown;    // right after the answer
  bool pleaseWaitShown;
};

TEST_F(ReviewPanelTest, EachAnswerSavesAndShowsWhatItShould) {
  // RateNow and Never both store 1, and only the rated flag tells them apart. RateNow keeps the
  // panel up with the wait text, while Later and Never send it away. The values 3 and -1 are no
  // known answers and must change neither the save nor the panel.
  const AnswerCase cases[] = {
      {ReviewManager::RateNow, 1, 1, true, false, false, true},
      {ReviewManager::Later, 0, 0, false, true, true, false},
      {ReviewManager::Never, 0, 1, false, true, true, false},
      {3, 0, std::nullopt, false, false, true, false},
      {-1, 0, std::nullopt, false, false, true, false},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE("answer " + std::to_string(c.status));
    // Clears what the case before left: its saved answer, its request count, and a panel that may
    // be hidden or without its buttons.
    Prefs::Install(KeyValueStore::OpenInMemory());
    rating->requests = 0;
    Reopen();
    ASSERT_TRUE(Shown(review->buttonsGroup));

    review->HandleRateReview(c.status);
    Frames(1);  // objects switched off go at the end of the frame
    EXPECT_EQ(rating->requests, c.storeRequests);
    EXPECT_EQ(Displayed(), c.storeReviewDisplayed);
    EXPECT_EQ(DataStorage::LoadRateRequestStatus(), c.rated);
    EXPECT_EQ(Shown(review->buttonsGroup), c.buttonsShown);
    EXPECT_EQ(Shown(review->pleaseWait), c.pleaseWaitShown);
    // 30 frames are 0.5 s, well past the 0.2 s of the animation, so a panel still active by then
    // is not leaving.
    Frames(30);  // the leaving animation takes 0.2 s and then switches the panel off
    EXPECT_EQ(!review->gameObject().activeSelf(), c.hides);
  }
}

TEST_F(ReviewPanelTest, OpeningThePanelShowsTheAnswersOnly) {
  // Puts the three children in the opposite of the expected state, so only the opening itself can
  // make the checks pass.
  review->buttonsGroup->SetActive(false);
  review->pleaseWait->SetActive(true);
  review->doneButton->SetActive(true);
  Reopen();
  EXPECT_TRUE(Shown(review->buttonsGroup));
  EXPECT_FALSE(Shown(review->pleaseWait));
  EXPECT_FALSE(Shown(review->doneButton));
}

// The round stands paused behind the panel; the done button still comes after 7 s.
TEST_F(ReviewPanelTest, DoneButtonComesSevenRealSecondsAfterRatingEvenWhilePaused) {
  engine.time.timeScale = 0.0f;
  review->HandleRateReview(ReviewManager::RateNow);
  // Seven seconds are 420 frames. The checks stand at 418 and 422, two frames to either side, so
  // they don't hang on the exact frame in which the wait ends.
  Frames(60 * 7 - 2);
  EXPECT_FALSE(Shown(review->doneButton));
  EXPECT_TRUE(Shown(review->pleaseWait));
  Frames(4);
  EXPECT_TRUE(Shown(review->doneButton));
  EXPECT_FALSE(Shown(review->pleaseWait));
  EXPECT_TRUE(review->gameObject().activeSelf()) << "only the done button closes it";
  // Time still stands here, so the panel can only leave because its animator runs unscaled.
  review->Close();
  Frames(30);
  EXPECT_FALSE(review->gameObject().activeSelf());
}

TEST_F(ReviewPanelTest, RatingWithoutARatingServiceStillSavesTheAnswer) {
  // Destroys the spy, so the fixture's rating pointer must not be used from here on. The answer
  // has to be saved although there is nobody to pass the request to.
  PluginManager::storeRatingPlugin.reset();
  review->HandleRateReview(ReviewManager::RateNow);
  EXPECT_TRUE(DataStorage::LoadRateRequestStatus());
  EXPECT_TRUE(log.Has("no store rating service"));
}

struct TargetCase {
  TargetAppstore target;
  bool hasService;
  std::vector<std::string> opened;  // links handed to the system
  std::string logged;               // a line part the request logs, if any
};

TEST(StoreRatingTest, EachTargetOpensItsOwnStorePage) {
  const StoreLinks links;  // the built-in ones
  // CafeBazaar and Charkhoone log the link for the store's app and open the web page. Amazon and
  // DaridEzer_iOS have a service that only logs a refusal, whereas DaridEzer_Android gets no
  // service at all, so its request is skipped.
  const TargetCase cases[] = {
      {TargetAppstore::Appstore, true, {}, ""},
      {TargetAppstore::GooglePlay, true, {links.googlePlay}, ""},
      {TargetAppstore::CafeBazaar, true, {links.cafeBazaarWeb}, "android.intent.action.EDIT " + links.cafeBazaar},
      {TargetAppstore::Charkhoone, true, {links.charkhooneWeb}, links.charkhoone},
      {TargetAppstore::Amazon, true, {}, "This store doesn't support in app rating..."},
      {TargetAppstore::DaridEzer_iOS, true, {}, "This store doesn't support in app rating..."},
      {TargetAppstore::DaridEzer_Android, false, {}, ""},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.target));
    // A new collector for each target, so that a line logged for one cannot satisfy the check of
    // the next.
    LogLines log;
    // Shared, because the plugin keeps using the launcher while the test reads the links from it.
    auto spy = std::make_shared<LinkSpy>();
    std::unique_ptr<IStoreRating> rating = MakeStoreRating(c.target, links, spy);
    ASSERT_EQ(rating != nullptr, c.hasService);
    if (!rating) continue;
    rating->RequestStoreReview();
    EXPECT_EQ(spy->opened, c.opened);
    // An empty text means that the case makes no claim about the log.
    if (!c.logged.empty()) {
      EXPECT_TRUE(log.Has(c.logged)) << c.logged;
    }
  }
}

TEST(StoreRatingTest, CafeBazaarAsksTheStoreAppToEditTheDetailsLink) {
  // Building the intent opens nothing, so no launcher is needed here. The first link becomes the
  // intent's data and the web link plays no part in it.
  const CafeBazaarRatingPlugin plugin("bazaar://details?id=game.pkg", "https://cafebazaar.ir/app/game.pkg", nullptr);
  const AndroidIntent intent = plugin.ReviewIntent();
  // The package name ties the intent to the store's own app, so Android offers it to no other.
  EXPECT_EQ(intent.action, "android.intent.action.EDIT");
  EXPECT_EQ(intent.data, "bazaar://details?id=game.pkg");
  EXPECT_EQ(intent.package, "com.farsitel.bazaar");
}

TEST(StoreRatingTest, OnlyWebLinksAreHandedToTheSystem) {
  // The https link with spaces shows that the scheme alone is not enough. A refused link, the
  // empty one included, must leave a log line and reach no launcher.
  const std::pair<std::string, bool> cases[] = {
      {"https://play.google.com/store/apps/details?id=x", true},
      {"market://details?id=x", false},
      {"bazaar://details?id=x", false},
      {"https://bad link with spaces", false},
      {"", false},
  };
  for (const auto& [url, opens] : cases) {
    LogLines log;
    auto spy = std::make_shared<LinkSpy>();
    GooglePlayRatingPlugin(url, spy).RequestStoreReview();
    EXPECT_EQ(spy->opened.size(), opens ? 1u : 0u) << url;
    EXPECT_EQ(log.Has("is not a web link"), !opens) << url;
  }
}

TEST(StoreRatingTest, TheRegistryFillsTheRatingSlotForEveryTargetThatCanAsk) {
  LogLines log;
  Prefs::Install(KeyValueStore::OpenInMemory());
  // Walks the enum by number, so it relies on values without gaps and on DaridEzer_Android being
  // the last. A target added behind that one would not be visited.
  for (int i = 0; i <= static_cast<int>(TargetAppstore::DaridEzer_Android); ++i) {
    const auto target = static_cast<TargetAppstore>(i);
    PluginManager registry(target);
    EXPECT_EQ(PluginManager::storeRatingPlugin != nullptr, target != TargetAppstore::DaridEzer_Android) << i;
  }
  // The slots are static and outlive the registry, so they are emptied by hand and the target is
  // set back for the tests that follow.
  PluginManager::storeRatingPlugin.reset();
  PluginManager::adsPlugin.reset();
  PluginManager::socialPlugin.reset();
  PluginManager::targetAppStore = TargetAppstore::Appstore;
}

class StoreLinksFileTest : public ::testing::Test {
 protected:
  StoreLinksFileTest() {
    // Named after the running test, so that tests of this fixture running in parallel don't share
    // a folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("qm_store_links_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder_);
  }
  ~StoreLinksFileTest() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path Write(const std::string& text) {
    const auto file = folder_ / "store_links.json";
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the caller loads it.
    std::ofstream(file) << text;
    return file;
  }
  LogLines log;
  std::filesystem::path folder_;
};

TEST_F(StoreLinksFileTest, TheShippedFileNamesEveryStore) {
  const StoreLinks links = StoreLinks::Load(StoreLinks::DefaultFile());
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  for (const std::string* web : {&links.googlePlay, &links.cafeBazaarWeb, &links.charkhooneWeb})
    EXPECT_TRUE(Application::IsWebLink(*web)) << *web;
  // rfind with position 0 can match only at the start, which makes this a test for the prefix.
  EXPECT_EQ(links.cafeBazaar.rfind("bazaar:", 0), 0u);
  EXPECT_EQ(links.charkhoone.rfind("jhoobin:", 0), 0u);
}

TEST_F(StoreLinksFileTest, AFileKeysItsGoodLinksAndReportsTheRest) {
  const StoreLinks defaults;
  // One good key, one of the wrong type and the others missing. Each key is judged by itself: the
  // good link is taken although its neighbours fall back to the built-in ones, and the log names
  // each problem and the file.
  const StoreLinks links = StoreLinks::Load(Write(R"({"googlePlay": "https://example.org/game", "cafeBazaar": 7})"));
  EXPECT_EQ(links.googlePlay, "https://example.org/game");
  EXPECT_EQ(links.cafeBazaar, defaults.cafeBazaar);
  EXPECT_TRUE(log.Has("\"cafeBazaar\" is not a string"));
  EXPECT_TRUE(log.Has("\"charkhoone\" is missing"));
  EXPECT_TRUE(log.Has(folder_.string()));
}

TEST_F(StoreLinksFileTest, AnUnreadableFileKeepsTheBuiltInLinks) {
  const StoreLinks defaults;
  // The second text is valid JSON but an array, and it must get the same complaint as broken
  // syntax.
  const std::pair<std::string, std::string> cases[] = {{"{ not json", "is not a JSON object"},
                                                       {"[1, 2]", "is not a JSON object"}};
  for (const auto& [text, complaint] : cases) {
    log.lines.clear();
    const StoreLinks links = StoreLinks::Load(Write(text));
    EXPECT_EQ(links.googlePlay, defaults.googlePlay);
    EXPECT_TRUE(log.Has(complaint)) << text;
  }
  // A missing file gets a complaint of its own with the full path, and the built-in links stay
  // here too.
  log.lines.clear();
  EXPECT_EQ(StoreLinks::Load(folder_ / "missing.json").googlePlay, defaults.googlePlay);
  EXPECT_TRUE(log.Has("cannot read " + (folder_ / "missing.json").string()));
}

}  // namespace
}  // namespace qm::testing

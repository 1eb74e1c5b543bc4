// The main menu tells the player what opening the save found: a session that is not being
// saved (the save in use by another game, a full disk, a save that cannot be read) and an
// earlier save moved aside as damaged that is sound, with the command that restores it.
// The notice never changes the saved data.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menus/mainmenu/MainMenuManager.h"
#include "menus/popups/WarningPopup.h"
#include "platform/base/Log.h"
#include "platform/engine/EngineFixture.h"
#include "platform/localisation/Localization.h"
#include "platform/store/FaultyDisk.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/KeyValueStoreAside.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "scenes/MainMenuScene.h"
#include "support/TempFolder.h"

namespace qm::testing {
namespace {

namespace fs = std::filesystem;
using Type = InputEvent::Type;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A save holding `coins`, closed, so all of it is in the file.
void WriteSave(const fs::path& file, int coins) {
  auto store = KeyValueStore::Open(file);
  store->SetInt("currency_BrindleCoin_balance", coins);
  store->SetInt("rounds_played", 4);
}

class SaveNoticeTest : public ::testing::Test {
 protected:
  SaveNoticeTest() {
    Log::SetQuiet(true);
    WriteSave(save, 5000);
    engine.RegisterScene("Main Menu", [](Scene& scene) { BuildMainMenuScene(scene, LaunchSettings{}); });
    engine.RegisterScene("Level", [](Scene&) {});
  }
  ~SaveNoticeTest() override {
    Prefs::Install(nullptr);
    Log::SetQuiet(false);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
  }
  void OpenMenu() {
    engine.LoadSceneNow("Main Menu");
    Frames(180);  // the curtain has lifted
  }
  void Key(Key key) {
    engine.input.Inject({Type::KeyDown, 0, Vec2(0.0f), key, true});
    Frames(1);
    engine.input.Inject({Type::KeyUp, 0, Vec2(0.0f), key, true});
    Frames(1);
  }
  MainMenuManager& menu() { return *engine.activeScene().FindObjectOfType<MainMenuManager>(); }
  WarningPopup& popup() { return *menu().warningPopup; }
  bool Showing() { return popup().gameObject().activeSelf(); }
  std::string Say(const std::string& phrase) { return engine.System<Localization>().Translate(phrase); }

  TempFolder folder;
  fs::path save = folder / "prefs.sqlite";
  std::optional<FaultyDisk> disk;  // outlives the store that was opened through it
  Engine engine{5};
};

struct Failure {
  const char* name;
  const char* message;  // the phrase the notice says
  bool inUse;           // another game holds the save
  bool failWrites;      // a full disk
  bool failReads;       // an I/O error
  bool firstStart;      // no save yet
};

class UnsavedSessionTest : public SaveNoticeTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(UnsavedSessionTest, TheMenuSaysNothingIsSavedOnceAndTheSaveIsUntouched) {
  const Failure& failure = GetParam();
  if (failure.firstStart) fs::remove(save);
  const std::string before = Bytes(save);
  std::unique_ptr<KeyValueStore> otherGame;
  if (failure.inUse) otherGame = KeyValueStore::Open(save);
  if (failure.failWrites || failure.failReads) {
    disk.emplace();
    disk->failWrites = failure.failWrites;
    disk->failReads = failure.failReads;
  }
  Prefs::Install(KeyValueStore::Open(save));

  OpenMenu();
  ASSERT_TRUE(Showing());
  EXPECT_EQ(popup().titleText->text, Say("Save Notice/Not Saved"));
  EXPECT_EQ(popup().messageText->text, Say(failure.message));
  EXPECT_NE(popup().messageText->text, failure.message) << "shown translated";
  EXPECT_EQ(popup().button1Text->text, Say("General/OK"));
  EXPECT_FALSE(popup().button2->gameObject().activeSelf()) << "one button";
  ASSERT_EQ(menu().PanelTransformList().size(), 1u);

  Key(Key::Enter);  // the keyboard's (and the pad's) press on OK
  Frames(60);
  EXPECT_FALSE(Showing());
  EXPECT_FALSE(menu().AnyPanelOpen());
  EXPECT_EQ(popup().titleText->fontSize, 60) << "the popup's own sizes again for its other callers";
  EXPECT_EQ(popup().messageText->fontSize, 42);

  OpenMenu();  // back from a round: told already
  EXPECT_FALSE(Showing());

  Prefs::Install(nullptr);
  disk.reset();
  otherGame.reset();
  EXPECT_TRUE(Bytes(save) == before) << "the save file changed";
  EXPECT_TRUE(KeyValueStoreAside::List(save).empty()) << "nothing moved aside";
  if (!failure.firstStart) {
    EXPECT_EQ(KeyValueStore::Open(save)->GetInt("currency_BrindleCoin_balance"), 5000);
  }
}

INSTANTIATE_TEST_SUITE_P(Saves, UnsavedSessionTest,
                         ::testing::Values(
                             Failure{"InUseByAnotherGame", "Save Notice/In Use", true, false, false, false},
                             // A full disk lets a save open; a first start finds no room for one.
                             Failure{"FullDiskAtTheFirstStart", "Save Notice/Cannot Write", false, true, false, true},
                             Failure{"ReadError", "Save Notice/Cannot Read", false, false, true, false}),
                         [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

TEST_F(SaveNoticeTest, ASoundSaveMovedAsideIsToldWithTheCommandThatRestoresIt) {
  const fs::path older = folder / "prefs.sqlite.corrupt-20261101-000000";
  const fs::path newer = folder / "prefs.sqlite.corrupt-20261201-000000";
  const fs::path damaged = folder / "prefs.sqlite.corrupt-20261215-000000";
  WriteSave(older, 70);
  WriteSave(newer, 77);
  std::ofstream(damaged, std::ios::binary) << "not a database at all, and long enough to be looked at";
  const std::string olderBefore = Bytes(older), newerBefore = Bytes(newer);

  // As the game starts: the save, then what lies beside it.
  Prefs::Install(KeyValueStore::Open(save));
  Prefs::Store().status().soundSavesAside = KeyValueStoreAside::SoundOnesMovedAsDamaged(save);
  ASSERT_EQ(Prefs::Store().status().soundSavesAside, (std::vector<fs::path>{older, newer}));

  OpenMenu();
  ASSERT_TRUE(Showing());
  EXPECT_EQ(popup().titleText->text, Say("Save Notice/Earlier Save"));
  const std::string& message = popup().messageText->text;
  // The folder and the file's name on lines of their own: a path does not wrap by itself.
  const std::string command = "quillmere save restore \"" + folder.path().string() + "/\n" + newer.filename().string() + "\"";
  EXPECT_NE(message.find(command), std::string::npos) << message;

  // A touch on OK (a mouse click goes the same way), through the focus ring drawn over it.
  const auto ok = RectTransform::Of(popup().button1->gameObject()).screenRect();
  ASSERT_TRUE(ok);
  engine.input.Inject({Type::TouchDown, 0, ok->center(), Key::Escape, true});
  Frames(1);
  engine.input.Inject({Type::TouchUp, 0, ok->center(), Key::Escape, true});
  Frames(60);
  EXPECT_FALSE(Showing());
  EXPECT_FALSE(menu().AnyPanelOpen());

  // The player's current save plays on; the ones aside are only read.
  Prefs::Install(nullptr);
  EXPECT_TRUE(Bytes(older) == olderBefore && Bytes(newer) == newerBefore) << "a save aside changed";
  EXPECT_EQ(KeyValueStore::Open(save)->GetInt("currency_BrindleCoin_balance"), 5000);
}

// Both at once: one after the other, each closed by the back key; and a panel already open
// (here the quit panel) is answered first, so one press never answers two panels.
TEST_F(SaveNoticeTest, TwoNoticesComeOneAfterTheOtherOnceOtherPanelsAreClosed) {
  WriteSave(folder / "prefs.sqlite.corrupt-20261201-000000", 77);
  std::unique_ptr<KeyValueStore> otherGame = KeyValueStore::Open(save);
  Prefs::Install(KeyValueStore::Open(save));
  Prefs::Store().status().soundSavesAside = KeyValueStoreAside::SoundOnesMovedAsDamaged(save);

  engine.LoadSceneNow("Main Menu");
  menu().ShowQuitPanel();
  Frames(180);
  EXPECT_FALSE(Showing()) << "waits for the quit panel";
  Key(Key::Escape);
  Frames(2);
  ASSERT_TRUE(Showing());
  EXPECT_EQ(popup().messageText->text, Say("Save Notice/In Use"));
  Key(Key::Escape);
  Frames(60);
  ASSERT_TRUE(Showing()) << "the second notice follows";
  EXPECT_EQ(popup().titleText->text, Say("Save Notice/Earlier Save"));
  Key(Key::Escape);
  Frames(60);
  EXPECT_FALSE(Showing());
  EXPECT_FALSE(menu().AnyPanelOpen());
}

}  // namespace
}  // namespace qm::testing

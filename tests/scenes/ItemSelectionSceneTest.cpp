// The "Item Selection" scene played through its own cards, icons and offers: buying heads
// with too few coins, exactly enough and the unlimited switch; free coins for a video that
// fails or is pressed twice; unlocking items by erasers and by video; the results panel's
// jump to a head; the back key and the panel stack; the head wearing its items in a round;
// flipping the card lists by drag and wheel; the menu music's states; the main menu's head.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "core/DataStorage.h"
#include "economy/GameOverHandOff.h"
#include "economy/items/ItemCatalogue.h"
#include "economy/StoreProducts.h"
#include "menus/music/MusicManager.h"
#include "menus/popups/WarningPopup.h"
#include "menus/shop/ItemIconScript.h"
#include "menus/shop/ItemSelectionManager.h"
#include "menus/shop/SelectionCards.h"
#include "menus/shop/StoreManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "round/head/CharacterItemManagerBase.h"
#include "round/RoundFixture.h"
#include "scenes/ItemSelectionScene.h"
#include "scenes/MainMenuScene.h"
#include "startup/Initialize.h"
#include "support/TempFolder.h"

namespace qm::testing {
namespace {

// Tests write their saved state first, then call OpenScreen, then act through the screen's own
// cards, icons and store. The engine, the scripted ads, the recorded events and the stepping
// helpers come from the base fixture.
class ItemSelectionSceneTest : public RoundTest {
 protected:
  ItemSelectionSceneTest() {
    engine.RegisterScene(kItemSelectionSceneName, [](Scene& scene) { BuildItemSelectionScene(scene, LaunchSettings{}); });
    // The switch is static and outlives a test, so it is cleared both before and after each one.
    Initialize::IS_UNLIMITED = false;
    // Robot is owned and selected in the save, which gives the tests a known head to start from.
    DataStorage::PurchasedCharacter(CharacterNames::Robot);
    DataStorage::SaveSelectedCharacter(CharacterNames::Robot);
  }
  ~ItemSelectionSceneTest() override { Initialize::IS_UNLIMITED = false; }

  void OpenScreen() {
    ASSERT_TRUE(engine.LoadSceneNow(kItemSelectionSceneName));
    Frames(2);
    ASSERT_NE(screen(), nullptr);
  }
  // Looked up anew on each call, because loading a scene replaces the objects. Pointers taken from
  // it must not be kept across a scene load, and the helpers below that dereference it need the
  // screen to be open.
  ItemSelectionManager* screen() { return engine.activeScene().FindObjectOfType<ItemSelectionManager>(); }
  StoreManager& store() { return *screen()->storeManager; }
  // The enum's value is the index, so the cards have to stand in the order of CharacterNames.
  CharacterCardScript& HeadCard(CharacterNames head) { return *screen()->characterCards[static_cast<size_t>(head)]; }
  static int Coins() { return DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin); }
  static int Erasers() { return DataStorage::GetCurrencyBalance(CurrencyName::Eraser); }
  // Being on the stack and being visible are separate facts: a list can be closed and still be on
  // the stack, or shown without being on it.
  bool OnStack(const Ref<GameObject>& panel) { return screen()->IsOnStack(panel.get()); }
  // Returns null when no icon carries the item, so callers that go on to use the icon should check
  // it first.
  ItemIconScript* Icon(const std::string& item) {
    for (ItemIconScript* icon : screen()->ItemIcons())
      if (icon->itemClass && icon->itemClass->itemName == item) return icon;
    return nullptr;
  }
  // Takes the first icon offered for a video. Which item that is isn't fixed, so the tests read
  // its name and slot from the icon.
  ItemIconScript* VideoIcon() {
    for (ItemIconScript* icon : screen()->ItemIcons())
      if (icon->scratchByVideo) return icon;
    return nullptr;
  }
  float HeadListAt() { return screen()->scrollView->horizontalNormalizedPosition(); }
  void Wheel(float notches) {
    // The notches travel in the y of the event's vector; a negative number moves on to later
    // cards, a positive one back.
    engine.input.Inject({InputEvent::Type::Wheel, 0, Vec2(0.0f, notches), Key::Escape, true});
    Frames(1);
  }
  // A finger drags across the middle of the open card list, `pixels` to the right (left
  // when negative), in a few moves, lets go, and the list is given `settle` seconds.
  void DragList(float pixels, double settle = 1.0) {
    const Vec2 from(540.0f, 1000.0f);
    engine.input.Inject({InputEvent::Type::TouchDown, 0, from, Key::Escape, true});
    Frames(1);
    // Each move adds a quarter of the way and gets its own frame: for -130 pixels the finger is at
    // -32.5, -65, -97.5 and -130.
    for (int i = 1; i <= 4; ++i) {
      engine.input.Inject({InputEvent::Type::TouchMove, 0, from + Vec2(pixels * static_cast<float>(i) / 4.0f, 0.0f),
                           Key::Escape, true});
      Frames(1);
    }
    // The release is at the same point as the last move, so letting go adds no distance of its
    // own.
    engine.input.Inject({InputEvent::Type::TouchUp, 0, from + Vec2(pixels, 0.0f), Key::Escape, true});
    Seconds(settle);
  }
  // The menu music player, as the main menu leaves it for the next screen.
  void StartMenuMusic() {
    // This makes "Music" the active scene, so it has to be called before OpenScreen, or screen()
    // would find nothing.
    engine.RegisterScene("Music", [](Scene& scene) { BuildMenuMusicPlayer(scene); });
    ASSERT_TRUE(engine.LoadSceneNow("Music"));
    Frames(1);
    ASSERT_NE(MusicManager::Find(engine), nullptr);
  }
  // Reads the mixer's current snapshot rather than the music manager, so the tests see what the
  // manager's calls really led to.
  std::string MenuMusic() { return engine.System<AudioMixer>().currentSnapshot("Menu Music"); }
  // The drawing worn on the shown head for a slot; null for a bare slot.
  std::string Worn(ItemTypes slot) {
    GameObject* visual = screen()->characterItemManager->WornVisual(slot);
    // A bare slot comes back as an empty string, so comparing it with an item's name fails the
    // check instead of dereferencing null.
    return visual ? visual->name : "";
  }
};

// One purchase attempt: the coins held and the unlimited switch before it, then whether the head
// is bought and how many coins are left.
struct HeadBuy {
  const char* name;
  int coins;
  bool unlimited;
  bool bought;
  int coinsAfter;
};

TEST_F(ItemSelectionSceneTest, BuyingAHeadTakesItsPriceOrShowsTheCoinWarning) {
  // The cases are built around the listed price, so they still test one coin short and exactly
  // enough if the price changes.
  const int price = StoreProducts::GetCharacterPrice(CharacterNames::Cezar);
  const HeadBuy cases[] = {
      {"one coin short", price - 1, false, false, price - 1},
      {"exactly enough", price, false, true, 0},
      {"unlimited", 3, true, true, 3},
  };
  for (const HeadBuy& c : cases) {
    SCOPED_TRACE(c.name);
    // The save is wiped for each case, or the head bought in "exactly enough" would already be
    // owned in "unlimited". The events are cleared for the same reason: the count of one purchase
    // below would otherwise be two in the last case.
    DataStorage::DeleteAll();
    events.clear();
    DataStorage::PurchasedCharacter(CharacterNames::Robot);
    DataStorage::SaveSelectedCharacter(CharacterNames::Robot);
    DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, c.coins);
    // Set before the screen opens, so the screen is built and used under the same setting.
    Initialize::IS_UNLIMITED = c.unlimited;
    OpenScreen();
    screen()->ShowCharacterSelectionList();
    Frames(1);
    HeadCard(CharacterNames::Cezar).Purchase();
    HeadCard(CharacterNames::Cezar).Purchase();  // a second press buys nothing more
    Frames(1);
    EXPECT_EQ(Coins(), c.coinsAfter);
    EXPECT_EQ(DataStorage::IsCharacterPurchased(CharacterNames::Cezar), c.bought);
    // The warning has to show in exactly the cases where nothing was bought, so a wrongly shown
    // panel fails as well as a missing one.
    EXPECT_EQ(Active(screen()->coinWarningPanel), !c.bought);
    EXPECT_EQ(DataStorage::LoadSelectedCharacter(), static_cast<int>(c.bought ? CharacterNames::Cezar : CharacterNames::Robot));
    EXPECT_EQ(screen()->characterItemManager->myName, c.bought ? CharacterNames::Cezar : CharacterNames::Robot);
    if (c.bought) {
      EXPECT_FALSE(Active(screen()->characterSelectionList));
      EXPECT_TRUE(OnStack(screen()->characterSelectionList)) << "closed without leaving the stack";
      EXPECT_EQ(EventCount("Purchase Character", "Character Name"), 1);
    }
  }
}

// The save refuses the ownership key (as a full disk would) while the price is being taken:
// the purchase is one change, so the coins stay and the head stays unowned.
TEST_F(ItemSelectionSceneTest, APurchaseTheSaveRefusesTakesNoCoins) {
  TempFolder folder;
  const std::filesystem::path file = folder / "prefs.sqlite";
  // This first opening creates the file and its prefs table. The plain SQLite connection below
  // opens without the create flag, and a trigger can only be attached to a table that exists.
  Prefs::Install(KeyValueStore::Open(file));
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  // The text has to match the stored key letter for letter, not the spelling of the enum;
  // otherwise the trigger wouldn't fire and the purchase would go through. ABORT undoes only the
  // refused insert, so putting the coins back depends on the purchase being handled as one change.
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN new.key = 'character_Caezar_purchased' "
                         "BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close_v2(db);
  // The store is opened again on the same file, now with the trigger in it, and the rest of the
  // test writes through this one.
  Prefs::Install(KeyValueStore::Open(file));
  // The fixture's constructor saved Robot in the store that was installed before this one, so the
  // starting state is written again here.
  DataStorage::PurchasedCharacter(CharacterNames::Robot);
  DataStorage::SaveSelectedCharacter(CharacterNames::Robot);
  // The amount has to cover the price of Cezar. With too few coins the purchase would be turned
  // down for that reason, and the refused save would never be reached.
  DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, 30000);
  OpenScreen();
  screen()->ShowCharacterSelectionList();
  HeadCard(CharacterNames::Cezar).Purchase();
  EXPECT_EQ(Coins(), 30000);
  EXPECT_FALSE(DataStorage::IsCharacterPurchased(CharacterNames::Cezar));
  // The card and the shown head are checked along with the save, since either could run ahead of a
  // purchase that was not kept.
  EXPECT_FALSE(HeadCard(CharacterNames::Cezar).isPurchased);
  EXPECT_EQ(DataStorage::LoadSelectedCharacter(), static_cast<int>(CharacterNames::Robot));
  EXPECT_EQ(screen()->characterItemManager->myName, CharacterNames::Robot);
}

TEST_F(ItemSelectionSceneTest, EscapeUnwindsThePanelsOneByOneThenLeaves) {
  DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, 100);
  OpenScreen();
  screen()->ShowCharacterSelectionList();
  // This leaves two panels open, the list below and the warning above, so it takes two presses of
  // Escape to empty the stack and a third to leave.
  HeadCard(CharacterNames::Alien).Purchase();  // short: the coin warning opens over the list
  ASSERT_TRUE(Active(screen()->coinWarningPanel));
  Press(Key::Escape);
  // The frames give the closing panel time to go inactive before its state is read and the next
  // key is pressed.
  Frames(30);
  EXPECT_FALSE(Active(screen()->coinWarningPanel));
  EXPECT_TRUE(Active(screen()->characterSelectionList));
  Press(Key::Escape);
  Frames(30);
  EXPECT_FALSE(Active(screen()->characterSelectionList));
  EXPECT_TRUE(screen()->panelStack().empty());
  EXPECT_FALSE(screen()->leaving());
  Press(Key::Escape);
  EXPECT_TRUE(screen()->leaving());
}

// A service shows the please-wait overlay over the screen and hides it when done: while it
// shows, Escape is ignored; folded away, it is off again and Escape leaves.
TEST_F(ItemSelectionSceneTest, ThePleaseWaitOverlayHoldsEscapeUntilItHasFoldedItselfAway) {
  OpenScreen();
  Animator& wait = *store().pleaseWait;
  // The test switches the overlay on directly, in place of a service.
  wait.gameObject().SetActive(true);
  Frames(30);
  Press(Key::Escape);
  EXPECT_FALSE(screen()->leaving());
  // Nothing here switches the object off. The "hide" trigger alone has to end with it inactive,
  // which is what lets the second Escape through.
  wait.SetTrigger("hide");
  Frames(30);
  EXPECT_FALSE(wait.gameObject().activeSelf());
  Press(Key::Escape);
  EXPECT_TRUE(screen()->leaving());
}

TEST_F(ItemSelectionSceneTest, KeysFlipThroughTheCardsAndEnterPicksTheOneInTheMiddle) {
  // Vampire's card comes right after Robot's, and the head is owned beforehand, so Enter on it can
  // select without a purchase.
  DataStorage::PurchasedCharacter(CharacterNames::Vampire);
  OpenScreen();
  screen()->ShowCharacterSelectionList();
  Frames(1);
  EXPECT_FLOAT_EQ(screen()->scrollView->horizontalNormalizedPosition(), HeadCard(CharacterNames::Robot).horizontalPosition);
  Press(Key::Right);
  Frames(1);
  EXPECT_FLOAT_EQ(screen()->scrollView->horizontalNormalizedPosition(), HeadCard(CharacterNames::Vampire).horizontalPosition);
  Press(Key::Enter);
  Frames(1);
  EXPECT_EQ(DataStorage::LoadSelectedCharacter(), static_cast<int>(CharacterNames::Vampire));
  EXPECT_EQ(screen()->characterItemManager->myName, CharacterNames::Vampire);
}

// Cards are 520 pixels apart; a drag of more than a fifth of that flips to the next card.
TEST_F(ItemSelectionSceneTest, ADragLetGoPastAFifthOfACardFlipsToTheNextOneAShorterOneSpringsBack) {
  struct Case {
    const char* name;
    CharacterNames from;
    float pixels;
    CharacterNames restsOn;
  };
  // A fifth of 520 is 104 pixels, so 90 springs back and 130 flips. The cards run Cowboy, Mozart,
  // Robot, Vampire: 1100 pixels to the left is a little over two cards and rests on Vampire. Alien
  // is the first card and Yokozu the last, so dragging beyond them comes back to the same card.
  const Case cases[] = {
      {"a short drag", CharacterNames::Mozart, -90.0f, CharacterNames::Mozart},
      {"past a fifth, to the left", CharacterNames::Mozart, -130.0f, CharacterNames::Robot},
      {"past a fifth, to the right", CharacterNames::Mozart, 130.0f, CharacterNames::Cowboy},
      {"over two cards", CharacterNames::Mozart, -1100.0f, CharacterNames::Vampire},
      {"right off the first card", CharacterNames::Alien, 400.0f, CharacterNames::Alien},
      {"left off the last card", CharacterNames::Yokozu, -300.0f, CharacterNames::Yokozu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataStorage::SaveSelectedCharacter(c.from);
    OpenScreen();
    screen()->ShowCharacterSelectionList();
    // The list is put on the starting card explicitly, so the result of the drag doesn't depend on
    // where the list opens.
    screen()->SetScrollViewPosition(HeadCard(c.from).horizontalPosition);
    Frames(1);
    DragList(c.pixels);
    EXPECT_NEAR(HeadListAt(), HeadCard(c.restsOn).horizontalPosition, 1e-3f);
  }

  // Closed before its glide is over, the list opens again on the selected head.
  DataStorage::SaveSelectedCharacter(CharacterNames::Robot);
  OpenScreen();
  screen()->ShowCharacterSelectionList();
  Frames(1);
  // 300 pixels are well past the flip distance, and 0.05 seconds is too short for the glide to
  // end, so the list is closed while still moving towards Vampire. Neither the glide nor its
  // target may survive the closing.
  DragList(-300.0f, 0.05);
  screen()->HideCharacterSelectionList();
  Seconds(1.0);
  ASSERT_FALSE(Active(screen()->characterSelectionList));
  screen()->ShowCharacterSelectionList();
  Seconds(1.0);
  EXPECT_FLOAT_EQ(HeadListAt(), HeadCard(CharacterNames::Robot).horizontalPosition);
}

TEST_F(ItemSelectionSceneTest, TheWheelFlipsTheOpenListACardANotchButNotUnderAWarning) {
  OpenScreen();
  screen()->ShowCharacterSelectionList();
  Frames(1);
  ASSERT_FLOAT_EQ(HeadListAt(), HeadCard(CharacterNames::Robot).horizontalPosition);
  Wheel(-1.0f);
  EXPECT_FLOAT_EQ(HeadListAt(), HeadCard(CharacterNames::Vampire).horizontalPosition) << "towards the player: on";
  // Two notches go back two cards in one event, from Vampire over Robot to Mozart.
  Wheel(2.0f);
  EXPECT_FLOAT_EQ(HeadListAt(), HeadCard(CharacterNames::Mozart).horizontalPosition) << "away: back, a card a notch";
  // Part notches are kept and added up: 0.5 moves nothing, and the next 0.5 makes a whole notch
  // and flips one card back, to Cowboy.
  Wheel(0.5f);
  EXPECT_FLOAT_EQ(HeadListAt(), HeadCard(CharacterNames::Mozart).horizontalPosition) << "half a notch waits";
  Wheel(0.5f);
  EXPECT_FLOAT_EQ(HeadListAt(), HeadCard(CharacterNames::Cowboy).horizontalPosition) << "the second half flips";
  HeadCard(CharacterNames::Alien).Purchase();  // too few coins: the warning covers the list
  ASSERT_TRUE(Active(screen()->coinWarningPanel));
  // Without the warning on top, three notches would move the list from Cowboy on to Vampire.
  Wheel(-3.0f);
  EXPECT_FLOAT_EQ(HeadListAt(), HeadCard(CharacterNames::Cowboy).horizontalPosition);

  // The warning goes first and then the list beneath it, so that the follower list is the only one
  // open when the wheel turns again.
  screen()->HideCoinWarning();
  screen()->HideCharacterSelectionList();
  screen()->ShowFollowerSelectionList();
  Frames(1);
  ASSERT_FLOAT_EQ(screen()->followerScrollView->horizontalNormalizedPosition(),
                  screen()->followerCards[0]->horizontalPosition);
  Wheel(-1.0f);
  EXPECT_FLOAT_EQ(screen()->followerScrollView->horizontalNormalizedPosition(),
                  screen()->followerCards[1]->horizontalPosition);
  EXPECT_FLOAT_EQ(HeadListAt(), HeadCard(CharacterNames::Cowboy).horizontalPosition) << "the closed list stays";
}

// The menu music is muffled behind this screen, muted while a video plays and into the
// round, and muffled again when a video ends, watched or not.
TEST_F(ItemSelectionSceneTest, TheMenuMusicIsMuffledHereAndMutedWhileAVideoPlays) {
  // The player has to exist before the screen opens, because the first check is on what opening
  // does to the music.
  StartMenuMusic();
  // Set before opening, so a video is ready from the start. If it became ready later, the store's
  // offers would come on only with a later poll.
  ads->rewardedReady = true;
  OpenScreen();
  EXPECT_EQ(MenuMusic(), MusicManager::kLowPassSnapshot) << "on opening";
  ItemIconScript* icon = VideoIcon();
  ASSERT_NE(icon, nullptr);
  struct Step {
    const char* name;
    std::function<void()> act;
    const char* music;
  };
  // The steps run in order and each starts from what the one before left. The item's video is
  // skipped before it is watched, because watching it unlocks the item and ends the offer. Start
  // and Close are separate calls so that the music can be read while the video is still running.
  const Step steps[] = {
      {"an item's video starts", [&] { icon->SelectItem(), ads->Start(); }, MusicManager::kMuteSnapshot},
      {"it is skipped", [&] { ads->Close(false); }, MusicManager::kLowPassSnapshot},
      {"it starts again", [&] { icon->SelectItem(), ads->Start(); }, MusicManager::kMuteSnapshot},
      {"it is watched", [&] { ads->Close(true); }, MusicManager::kLowPassSnapshot},
      {"a free coins video starts", [&] { store().GetBrindleCoinsByVideo(), ads->Start(); }, MusicManager::kMuteSnapshot},
      {"it is watched", [&] { ads->Close(true); }, MusicManager::kLowPassSnapshot},
      {"a free erasers video starts", [&] { store().GetErasersByVideo(), ads->Start(); }, MusicManager::kMuteSnapshot},
      {"it fails", [&] { ads->Close(false); }, MusicManager::kLowPassSnapshot},
      {"Go", [&] { screen()->Go(); }, MusicManager::kMuteSnapshot},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(MenuMusic(), step.music) << step.name;
  }
}

// The main menu builds its head afresh, so what was chosen here is what it shows.
TEST_F(ItemSelectionSceneTest, BackInTheMainMenuTheHeadIsTheOneChosenHereWearingWhatItWasGiven) {
  engine.RegisterScene("Main Menu", [](Scene& scene) { BuildMainMenuScene(scene, LaunchSettings{}); });
  DataStorage::PurchasedCharacter(CharacterNames::Vampire);
  // With two videos used the head offers no more of them, so the hat has to be paid for with
  // erasers.
  DataStorage::SetCharacterUsedVideos(CharacterNames::Vampire, 2);
  DataStorage::AddCurrencyItem(CurrencyName::Eraser, 20);
  // Both screens have an ItemSelectionManager, so the mainMenu flag tells them apart; on the
  // selection screen this returns null. It is called again after the return because the first
  // menu's head went with its scene.
  auto menuHead = [&]() -> CharacterItemManagerBase* {
    ItemSelectionManager* manager = engine.activeScene().FindObjectOfType<ItemSelectionManager>();
    return manager && manager->mainMenu ? manager->characterItemManager.get() : nullptr;
  };
  ASSERT_TRUE(engine.LoadSceneNow("Main Menu"));
  Frames(2);
  ASSERT_NE(menuHead(), nullptr);
  EXPECT_EQ(menuHead()->myName, CharacterNames::Robot);

  OpenScreen();
  screen()->ShowCharacterSelectionList();
  Frames(1);
  HeadCard(CharacterNames::Vampire).Select(true);
  ItemIconScript* hat = Icon("Bat Hat");
  ASSERT_NE(hat, nullptr);
  // Selecting starts the scratching and ClearScratch finishes it, so the order matters. The wait
  // that follows gives the unlocked hat time to be put on and saved before the screen is left.
  hat->SelectItem();
  hat->ClearScratch();
  Seconds(0.4);
  screen()->GoMainMenu();
  // The change of scene isn't immediate, so the active scene is checked only after this wait.
  Seconds(0.6);
  ASSERT_EQ(engine.activeScene().name(), "Main Menu");
  Frames(2);
  CharacterItemManagerBase* head = menuHead();
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->myName, CharacterNames::Vampire);
  ASSERT_NE(head->WornVisual(ItemTypes::Hat), nullptr);
  EXPECT_EQ(head->WornVisual(ItemTypes::Hat)->name, "Bat Hat");
  EXPECT_FALSE(head->followerController);
}

TEST_F(ItemSelectionSceneTest, FreeCoinsPayOnceForAWatchedVideoAndNothingForAFailedOne) {
  ads->rewardedReady = true;
  OpenScreen();
  const int before = Coins();
  // Two requests before the video ends must show a single ad. The failed video then has to free
  // the offer again, or the third request below could never pay.
  store().GetBrindleCoinsByVideo();
  store().GetBrindleCoinsByVideo();  // pressed again while the video plays
  EXPECT_EQ(ads->Count("ShowRewardedAds"), 1);
  ads->Play(false);
  EXPECT_EQ(Coins(), before);
  store().GetBrindleCoinsByVideo();
  ads->Play(true);
  EXPECT_EQ(Coins(), before + StoreProducts::FREE_COIN_PACK_AMOUNT);
  EXPECT_EQ(StoreProducts::FREE_COIN_PACK_AMOUNT, 1000) << "GooglePlay without a remote value";
  EXPECT_EQ(EventCount("Watch Video Ad", "Free Coins Reward"), 1);
  // The second report comes after the reward was paid and without a new request, so it must find
  // nothing left to pay.
  ads->Close(true);  // a late second report pays nothing
  EXPECT_EQ(Coins(), before + 1000);
}

TEST_F(ItemSelectionSceneTest, WithNoVideoTheOffersAreOffAndTheWarningSaysSo) {
  ads->rewardedReady = false;
  OpenScreen();
  EXPECT_FALSE(store().freeCoinButton->interactable);
  EXPECT_FALSE(store().freeEraserButton->interactable);
  // Called directly although the button is off, to check that the store itself turns the request
  // down and no ad is shown.
  store().GetErasersByVideo();
  EXPECT_EQ(ads->Count("ShowRewardedAds"), 0);
  EXPECT_TRUE(screen()->IsOnStack(&screen()->warningPopup->gameObject()));
  // The video becomes ready while the screen is open; nothing tells the store, so the button can
  // only change when the store asks again.
  ads->rewardedReady = true;
  Seconds(3.1);
  EXPECT_TRUE(store().freeCoinButton->interactable) << "the next poll finds the video";
}

TEST_F(ItemSelectionSceneTest, ErasersUnlockAndWearAnItemInPlaceOfTheOtherOfItsSlot) {
  // Propler and Dish share the hat slot, so wearing one has to take the other off, in the save, on
  // the head and in the icon's check mark.
  DataStorage::SaveAssignedItem(CharacterNames::Robot, "Propler", true);
  // This is exactly the price of Dish. It leaves none for Lamp, which is what brings up the eraser
  // warning at the end.
  DataStorage::AddCurrencyItem(CurrencyName::Eraser, 20);
  DataStorage::SetCharacterUsedVideos(CharacterNames::Robot, 2);  // no video offers: erasers only
  OpenScreen();
  EXPECT_EQ(Worn(ItemTypes::Hat), "Propler");
  ItemIconScript* dish = Icon("Dish");
  ASSERT_NE(dish, nullptr);
  dish->SelectItem();
  EXPECT_TRUE(dish->eraserButton->activeSelf());
  dish->ClearScratch();
  dish->ClearScratch();  // rubbed again: one unlock, one price
  // The price is taken at once, while the saved and worn item are checked only after the wait.
  EXPECT_EQ(Erasers(), 0);
  Seconds(0.4);
  EXPECT_TRUE(DataStorage::LoadAssignedItem(CharacterNames::Robot, "Dish"));
  EXPECT_FALSE(DataStorage::LoadAssignedItem(CharacterNames::Robot, "Propler"));
  EXPECT_EQ(Worn(ItemTypes::Hat), "Dish");
  EXPECT_FALSE(Icon("Propler")->selectedCheckMark->activeSelf());

  ItemIconScript* lamp = Icon("Lamp");
  // Selecting alone is enough to raise the warning: no scratching starts, and the item stays
  // locked.
  lamp->SelectItem();  // no erasers left
  EXPECT_TRUE(Active(screen()->eraserWarningPanel));
  EXPECT_FALSE(DataStorage::LoadUnLockedItem(CharacterNames::Robot, "Lamp"));
}

TEST_F(ItemSelectionSceneTest, AVideoUnlockPaysOnlyWhenWatchedAndCountsTheHeadsVideos) {
  ads->rewardedReady = true;
  OpenScreen();
  ItemIconScript* icon = VideoIcon();
  ASSERT_NE(icon, nullptr);
  const std::string item = icon->itemClass->itemName;
  icon->SelectItem();
  // The second press comes while the first video is still pending and must not ask for another.
  icon->SelectItem();
  EXPECT_EQ(ads->Count("ShowRewardedAds"), 1);
  ads->Play(false);
  EXPECT_FALSE(DataStorage::LoadUnLockedItem(CharacterNames::Robot, item));
  // A failed video isn't counted. This matters because the count limits how many videos a head can
  // offer, so a failure must not use one up.
  EXPECT_EQ(DataStorage::GetCharacterUsedVideos(CharacterNames::Robot), 0);
  icon->SelectItem();
  ads->Play(true);
  Seconds(0.4);
  EXPECT_TRUE(DataStorage::LoadAssignedItem(CharacterNames::Robot, item));
  EXPECT_EQ(DataStorage::GetCharacterUsedVideos(CharacterNames::Robot), 1);
  EXPECT_EQ(Worn(icon->itemClass->itemType), item);
}

TEST_F(ItemSelectionSceneTest, TheResultsOfferOpensTheHeadListOffTheStack) {
  // The hand-off is held in statics that the screen reads, so both are set before it opens.
  ItemSelectionHandOff::lastAvailableCharacter = CharacterNames::Angel;
  ItemSelectionHandOff::showLastAvailableCharacter = true;
  OpenScreen();
  EXPECT_FALSE(Active(screen()->characterSelectionList));
  // The list is not open right after loading; the jump happens within this wait. The flag is then
  // found cleared, so opening the screen another time doesn't jump again.
  Seconds(0.6);
  EXPECT_TRUE(Active(screen()->characterSelectionList));
  EXPECT_FALSE(ItemSelectionHandOff::showLastAvailableCharacter);
  EXPECT_FLOAT_EQ(screen()->scrollView->horizontalNormalizedPosition(), HeadCard(CharacterNames::Angel).horizontalPosition);
  Press(Key::Escape);
  EXPECT_TRUE(screen()->leaving()) << "the jump's list is not on the stack";
}

TEST_F(ItemSelectionSceneTest, TheHeadWearsItsSavedItemsInTheRoundAndItsFollowerComesAlong) {
  // The items and the follower are saved before the round starts, since the head is dressed from
  // the save when the round is built.
  DataStorage::SaveAssignedItem(CharacterNames::Robot, "Glasses02", true);
  DataStorage::SaveAssignedItem(CharacterNames::Robot, "Springs", true);
  DataStorage::PurchaseFollower(FollowerNames::Ghost);
  DataStorage::SaveSelectedFollower(FollowerNames::Ghost);
  StartRound();
  Frames(1);
  auto* items = head().gameObject().GetComponent<CharacterItemManagerBase>();
  ASSERT_NE(items, nullptr);
  ASSERT_NE(items->WornVisual(ItemTypes::Glass), nullptr);
  EXPECT_EQ(items->WornVisual(ItemTypes::Glass)->name, "Glasses02");
  EXPECT_EQ(items->WornVisual(ItemTypes::OutFit)->name, "Springs");
  EXPECT_EQ(items->WornVisual(ItemTypes::Hat), nullptr);
  ASSERT_TRUE(items->followerController);
  // The follower has to be tied to this round's own head, not just be present.
  EXPECT_EQ(items->followerController->playerCharacter.get(), &head());

  // The glasses sit on the drawn head, which is larger than one unit, and mirror with it.
  const CharacterItems& robot = ItemCatalogue::Game().Of(CharacterNames::Robot);
  const WornPlacement glasses = robot.PlacementOf(*robot.Find("Glasses02")).value();
  Transform& art = head().gameObject().FindChild("Body")->transform();
  Transform& worn = items->WornVisual(ItemTypes::Glass)->transform();
  // The placement is given in the drawn head's own space, so the expected point goes through that
  // transform. The size is multiplied the same way: with a head scale of 2, for example, glasses
  // of size 0.5 would have a world scale of 1, and -1 once the head is mirrored.
  const Vec3 expected = art.TransformPoint(Vec3(glasses.at, 0.0f));
  EXPECT_NEAR(glm::distance(worn.position(), expected), 0.0f, 1e-4f);
  EXPECT_NEAR(worn.lossyScale().x, art.lossyScale().x * glasses.size, 1e-4f);
  // At a scale of exactly one, a placement that ignored the head's scale would pass the checks
  // above unnoticed.
  EXPECT_GT(art.lossyScale().x, 1.0f);
  head().animator->SetTrigger("flip_right");  // the drawing turns over
  Seconds(0.3);
  // The turn shows as a negative x scale. Since the glasses' scale is compared with its sign, they
  // have to be mirrored too and not just keep their size.
  EXPECT_LT(art.lossyScale().x, 0.0f);
  EXPECT_NEAR(worn.lossyScale().x, art.lossyScale().x * glasses.size, 1e-4f) << "the glasses turned with the head";
}

TEST_F(ItemSelectionSceneTest, TheMainMenuShowsTheHeadWithItsItemsButNoFollower) {
  // Only the menu's head is built here, not the whole menu, so the test needs none of the menu's
  // panels or launch settings.
  engine.RegisterScene("Main Menu", [](Scene& scene) { BuildMainMenuHead(scene); });
  DataStorage::SaveAssignedItem(CharacterNames::Robot, "Propler", true);
  // The follower is owned and selected, so its absence below comes from the menu and not from
  // there being none to show.
  DataStorage::PurchaseFollower(FollowerNames::Ghost);
  DataStorage::SaveSelectedFollower(FollowerNames::Ghost);
  ASSERT_TRUE(engine.LoadSceneNow("Main Menu"));
  Frames(2);
  ItemSelectionManager* menu = engine.activeScene().FindObjectOfType<ItemSelectionManager>();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->characterItemManager);
  CharacterItemManagerBase& head = *menu->characterItemManager;
  EXPECT_EQ(head.myName, CharacterNames::Robot);
  ASSERT_NE(head.WornVisual(ItemTypes::Hat), nullptr);
  EXPECT_EQ(head.WornVisual(ItemTypes::Hat)->name, "Propler");
  EXPECT_FALSE(head.followerController);
  EXPECT_EQ(head.transform().position(), menu->mainMenuHeadPosition);
}

}  // namespace
}  // namespace qm::testing

// The cosmetic items: the shipped catalogue, one worn item per slot, necessary items,
// unlocking by erasers and by video, and the plan of the icon grid.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "economy/items/ItemCatalogue.h"
#include "economy/items/Wardrobe.h"
#include "EconomyFixture.h"
#include "platform/base/Random.h"
#include "support/TempFolder.h"

namespace qm {
namespace {

using test::EconomyTest;

// Tests the item catalogue and the wardrobe that works on it. The catalogue tests load the shipped
// JSON file, edited copies of it, a small file of their own or a missing path, and collect the
// reported errors through a Log listener. The wardrobe tests take items from the shipped catalogue
// by name, wear, unlock and lay them out, and read the outcome back from the saved flags, balances
// and video counts. Renaming a shipped item or moving it to another slot therefore touches both
// groups.
std::vector<std::string> Names(const CharacterItems& items) {
  std::vector<std::string> names;
  for (const ItemClass& item : items.itemList) names.push_back(item.itemName);
  return names;
}

TEST(ItemCatalogueTest, ShippedCatalogueNamesEveryItemOfEveryHeadExactly) {
  const ItemCatalogue& catalogue = ItemCatalogue::Game();
  // The outer index is the head's enumeration value and the names stand in file order, so a moved
  // item fails as well as a renamed one. A name has to be unique only within its head: Hair01
  // appears under several.
  const std::vector<std::vector<std::string>> expected = {
      {"AlienShip", "OutFit01", "OutFit02", "OutFit03", "Jet", "Hair01", "Anten01", "Anten02", "Anten03", "Anten04"},
      {"Glasses01", "Glasses02", "Glasses03", "Hair01", "Hair02", "Hair03", "Halo01", "Halo02", "Halo03", "Halo04"},
      {"OutFit01", "OutFit02", "Cape01", "Cape02", "Glasses01", "HeadBand01", "HeadBand02", "HeadBand03",
       "HeadBand04", "HeadBand05"},
      {"Costume01", "Costume02", "Costume03", "Sticker01", "Sticker02", "Sticker03", "Hat01", "Hat02", "Hat03"},
      {"Costume01", "Costume02", "Costume03", "Glasses01", "Hair01", "Hair02", "Hair03", "Hat01", "Hat02", "Hat03"},
      {"Anten", "Dish", "FanGlove", "Lamp", "Glasses01", "Glasses02", "Electricity", "Jet", "Springs", "Propler"},
      {"Bat Hat", "Bat Ear", "Regular Ear", "Long Ear", "Glass", "Leather Cape", "White Silk Cape", "Black Silk Cape",
       "Bow Tie"},
      {"Beard_01", "Beard_02", "Beard_03", "Hair", "Mustash01", "Mustash02", "Helmet01", "Helmet02", "Helmet03"},
      {"Glasses01", "Mustache01", "Mustache02", "Hair01", "Hair02", "Hair03", "Hair04", "Hair05", "Hair06", "Hat01",
       "Hat02"},
  };
  ASSERT_EQ(catalogue.characterItems().size(), 9u);
  for (int head = 0; head < 9; ++head) {
    const CharacterItems& items = catalogue.Of(static_cast<CharacterNames>(head));
    EXPECT_EQ(items.ownerName, static_cast<CharacterNames>(head));
    EXPECT_EQ(Names(items), expected[static_cast<size_t>(head)]) << "head " << head;
    for (const ItemClass& item : items.itemList) {
      EXPECT_TRUE(items.slots.count(item.itemType)) << item.itemName << " of head " << head << " has no anchor";
      EXPECT_FALSE(item.visualSprite.empty()) << item.itemName;
    }
  }
  EXPECT_EQ(catalogue.currentUnlockPrice(), 20);
}

// Both hats carry the Hair type, so a hat and a hairstyle compete for one slot; the wearing test
// for this head further down depends on it.
TEST(ItemCatalogueTest, YokozuHatsShareTheHairSlotAndItHasNoHatSlot) {
  const CharacterItems& yokozu = ItemCatalogue::Game().Of(CharacterNames::Yokozu);
  EXPECT_FALSE(yokozu.slots.count(ItemTypes::Hat));
  EXPECT_EQ(yokozu.Find("Hat01")->itemType, ItemTypes::Hair);
  EXPECT_EQ(yokozu.Find("Hat02")->itemType, ItemTypes::Hair);
  EXPECT_EQ(yokozu.Find("Hair06")->itemType, ItemTypes::Hair);
}

TEST(ItemCatalogueTest, EntriesTheFileGetsWrongAreReportedAndLeftOut) {
  testing::TempFolder folder;
  const auto file = folder.path() / "items.json";
  std::ofstream(file) << R"({"currentUnlockPrice": 25, "heads": [
    {"head": "Angel", "anchors": {"Halo": {"at": [0, 0.5]}, "Hair": {"at": [0, 0.3]}},
     "items": [{"name": "Halo01", "type": "Halo", "sprite": "a"},
               {"name": "Hat01", "type": "Hat", "sprite": "b"},
               {"name": "Halo01", "type": "Halo", "sprite": "c"},
               {"name": "Wig", "type": "Wigs", "sprite": "d"},
               {"name": "Hair01", "type": "Hair", "sprite": "e", "necessary": true}]},
    {"head": "Napoleon", "anchors": {}, "items": []}]})";
  std::vector<std::string> errors;
  const auto previous = Log::SetListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  const ItemCatalogue catalogue = ItemCatalogue::Load(file);
  // The listener holds a reference to the local errors list, so the previous listener goes back as
  // soon as Load is done, before that list can go out of scope.
  Log::SetListener(previous);
  // Two of the angel's five entries survive, in file order; a bad entry is dropped by itself and
  // does not stop the reading of those after it.
  EXPECT_EQ(Names(catalogue.Of(CharacterNames::Angel)), (std::vector<std::string>{"Halo01", "Hair01"}));
  EXPECT_TRUE(catalogue.Of(CharacterNames::Angel).Find("Hair01")->isNecessary);
  EXPECT_EQ(catalogue.currentUnlockPrice(), 25);
  // The hat without a slot, the repeated name, the unknown slot, the unknown head, and the
  // eight heads the file leaves out.
  ASSERT_EQ(errors.size(), 12u);
  size_t unlisted = 0;
  for (const std::string& error : errors) {
    EXPECT_NE(error.find("items.json"), std::string::npos) << error;
    unlisted += error.find("is not listed; it wears no items") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(unlisted, 8u);
}

TEST(ItemCatalogueTest, AMissingFileLeavesEveryHeadBareAndSaysSo) {
  std::vector<std::string> errors;
  const auto previous = Log::SetListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  const ItemCatalogue catalogue = ItemCatalogue::Load("/no/such/items.json");
  Log::SetListener(previous);
  EXPECT_EQ(catalogue.itemCount(), 0u);
  // The nine heads still have their entries, only without items, so code that goes through the
  // heads needs no special case for a failed load.
  EXPECT_EQ(catalogue.characterItems().size(), 9u);
  // A file that cannot be opened is reported once, not once more for each of the nine heads as
  // when a readable file leaves heads out.
  EXPECT_EQ(errors.size(), 1u);
}

// The shipped file with one piece of text replaced.
std::string ShippedCatalogueWith(const std::string& from, const std::string& to) {
  std::ifstream in(ItemCatalogue::DefaultFile());
  std::string text(std::istreambuf_iterator<char>(in), {});
  // Only the first match is replaced, so the searched text has to be specific enough to be met
  // first at the intended place.
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // Replacing at npos would throw, so a phrase that is not found fails the check above and the
  // text goes back unchanged.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Keeps only the keys of the slot map, so two heads can be compared by which slots they have,
// whatever their anchors hold.
std::set<ItemTypes> SlotsOf(const CharacterItems& items) {
  std::set<ItemTypes> slots;
  for (const auto& [type, anchor] : items.slots) slots.insert(type);
  return slots;
}

TEST(ItemCatalogueTest, AHeadWhoseAnchorsAreWrongIsNamedAndWearsNothingThere) {
  struct Case {
    const char* name;
    std::string text;
    CharacterNames head;
    std::set<ItemTypes> bare;  // empty: the head keeps no slot at all
    const char* message;
    size_t lines;  // a bare slot is reported once, not again for each of its items
  };
  // Ties the replaced anchors key to the Cowboy's entry. The line break and the five spaces must
  // match the shipped file's layout, or the search finds nothing.
  const std::string cowboy = "{\"head\": \"Cowboy\",\n     ";
  // Each text is the shipped file with one edit. A row without a head's name in its search text
  // counts on its anchor numbers being met first in the head listed beside it.
  const Case cases[] = {
      {"no anchors", ShippedCatalogueWith(cowboy + R"("anchors")", cowboy + R"("anchor")"), CharacterNames::Cowboy, {},
       "Cowboy wears no items", 2},
      // The list stands where the anchors were; they are kept as a note.
      {"anchors as a list", ShippedCatalogueWith(cowboy + R"("anchors": {)", cowboy + R"("anchors": [], "comment": {)"),
       CharacterNames::Cowboy, {}, "Cowboy wears no items", 1},
      {"a place that is one number", ShippedCatalogueWith(R"("Hat": {"at": [0, 0.3])", R"("Hat": {"at": [0])"),
       CharacterNames::Cowboy, {ItemTypes::Hat}, "Cowboy wears nothing in its Hat slot", 2},
      {"behind as text",
       ShippedCatalogueWith(R"("Cape": {"at": [0, -0.2], "behind": true})",
                            R"("Cape": {"at": [0, -0.2], "behind": "yes"})"),
       CharacterNames::Cezar, {ItemTypes::Cape}, "Cezar wears nothing in its Cape slot", 2},
      // The misspelt slot, then its two moustaches that find no slot.
      {"misspelt slot", ShippedCatalogueWith(R"("mustache": {"at": [0, -0.14])", R"("moustache": {"at": [0, -0.14])"),
       CharacterNames::Yokozu, {ItemTypes::mustache}, "Yokozu wears nothing there", 3},
      {"head left out", ShippedCatalogueWith(R"({"head": "Yokozu")", R"({"head": "Viking")"),
       CharacterNames::Yokozu, {}, "Yokozu is not listed", 2},
  };
  const ItemCatalogue& shipped = ItemCatalogue::Game();
  testing::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = folder.path() / "items.json";
    std::ofstream(file) << c.text;
    std::vector<std::string> errors;
    const auto previous = Log::SetListener([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
    const ItemCatalogue catalogue = ItemCatalogue::Load(file);
    Log::SetListener(previous);

    // One and the same line must hold both the file's path and the message; halves spread over two
    // lines do not count.
    bool named = false;
    for (const std::string& error : errors)
      named |= error.find(file.string()) != std::string::npos && error.find(c.message) != std::string::npos;
    EXPECT_TRUE(named) << (errors.empty() ? "no error" : errors.front());
    EXPECT_EQ(errors.size(), c.lines);
    const CharacterItems& broken = catalogue.Of(c.head);
    const CharacterItems& intact = shipped.Of(c.head);
    // With an empty bare set the head is expected to lose its slots altogether, so kept stays
    // empty. Otherwise it is the intact head's slots less the bare ones.
    std::set<ItemTypes> kept;
    if (!c.bare.empty())
      for (ItemTypes type : SlotsOf(intact))
        if (!c.bare.count(type)) kept.insert(type);
    EXPECT_EQ(SlotsOf(broken), kept);
    size_t wearable = 0;
    for (const ItemClass& item : intact.itemList) {
      // An empty bare set again stands for the whole head. In the misspelt slot case only the two
      // moustaches of Yokozu's 11 items are on a bare slot, so 9 stay wearable.
      const bool onBareSlot = c.bare.empty() || c.bare.count(item.itemType);
      EXPECT_EQ(broken.Find(item.itemName) != nullptr, !onBareSlot) << item.itemName;
      wearable += onBareSlot ? 0 : 1;
    }
    // The loop above looks up only the intact head's names, so this count is what catches an added
    // or repeated item.
    EXPECT_EQ(broken.itemList.size(), wearable);
    // None of the cases edits the angel, so its items stand for the heads the damage must not
    // reach.
    EXPECT_EQ(Names(catalogue.Of(CharacterNames::Angel)), Names(shipped.Of(CharacterNames::Angel)))
        << "the other heads keep theirs";
  }
}

class WardrobeTest : public EconomyTest {
 protected:
  const CharacterItems& angel = ItemCatalogue::Game().Of(CharacterNames::Angel);
  // Find gives null for a name the head does not have, and the result is dereferenced here, so the
  // name must be one of the angel's items.
  const ItemClass& Item(const char* name) { return *angel.Find(name); }
  bool Worn(const char* name) { return DataStorage::LoadAssignedItem(CharacterNames::Angel, name); }
  bool Unlocked(const char* name) { return DataStorage::LoadUnLockedItem(CharacterNames::Angel, name); }
};

TEST_F(WardrobeTest, WearingASecondItemOfASlotTakesOffTheFirstAndOnlyThatOne) {
  Wardrobe::Wear(CharacterNames::Angel, angel, Item("Hair01"));
  Wardrobe::Wear(CharacterNames::Angel, angel, Item("Glasses02"));
  const std::vector<const ItemClass*> takenOff = Wardrobe::Wear(CharacterNames::Angel, angel, Item("Hair02"));
  // This has to stop the test on a mismatch, because takenOff[0] is read next.
  ASSERT_EQ(takenOff.size(), 1u);
  EXPECT_EQ(takenOff[0]->itemName, "Hair01");
  EXPECT_FALSE(Worn("Hair01"));
  EXPECT_TRUE(Unlocked("Hair01"));  // once worn, an item stays unlocked
  EXPECT_TRUE(Worn("Hair02"));
  EXPECT_TRUE(Worn("Glasses02"));
  std::vector<std::string> worn;
  for (const ItemClass* item : Wardrobe::GetAssignedItems(CharacterNames::Angel, angel)) worn.push_back(item->itemName);
  EXPECT_EQ(worn, (std::vector<std::string>{"Glasses02", "Hair02"}));
}

// TakeOff refuses a necessary item and leaves it worn, while Wear may displace it because another
// item of the slot takes its place. Once filled, such a slot is therefore not emptied by these
// calls.
TEST_F(WardrobeTest, NecessaryItemIsReplacedButNeverSimplyTakenOff) {
  // The rest of the test means nothing if the shipped file stops marking this item necessary, so
  // that is checked first.
  ASSERT_TRUE(Item("Halo01").isNecessary);
  Wardrobe::Wear(CharacterNames::Angel, angel, Item("Halo01"));
  EXPECT_FALSE(Wardrobe::TakeOff(CharacterNames::Angel, Item("Halo01"), false));
  EXPECT_TRUE(Worn("Halo01"));
  Wardrobe::Wear(CharacterNames::Angel, angel, Item("Halo03"));
  EXPECT_FALSE(Worn("Halo01"));
  EXPECT_TRUE(Worn("Halo03"));
  Wardrobe::Wear(CharacterNames::Angel, angel, Item("Glasses01"));
  // The same call succeeds for the glasses, so the refusal above comes from the item and not from
  // the way of calling.
  EXPECT_TRUE(Wardrobe::TakeOff(CharacterNames::Angel, Item("Glasses01"), false));
  EXPECT_FALSE(Worn("Glasses01"));
}

// The hat displaces Hair01 through their common Hair slot, while the moustache, in a slot of its
// own, stays on.
TEST_F(WardrobeTest, YokozuHatReplacesItsHair) {
  const CharacterItems& yokozu = ItemCatalogue::Game().Of(CharacterNames::Yokozu);
  Wardrobe::Wear(CharacterNames::Yokozu, yokozu, *yokozu.Find("Hair01"));
  Wardrobe::Wear(CharacterNames::Yokozu, yokozu, *yokozu.Find("Mustache02"));
  Wardrobe::Wear(CharacterNames::Yokozu, yokozu, *yokozu.Find("Hat02"));
  EXPECT_FALSE(DataStorage::LoadAssignedItem(CharacterNames::Yokozu, "Hair01"));
  EXPECT_TRUE(DataStorage::LoadAssignedItem(CharacterNames::Yokozu, "Hat02"));
  EXPECT_TRUE(DataStorage::LoadAssignedItem(CharacterNames::Yokozu, "Mustache02"));
}

// One attempt at a price of 20: the balance and the unlimited flag it starts with, then the
// expected answer and what is left of the balance.
struct UnlockCase {
  int erasers;
  bool unlimited;
  UnlockResult result;
  int erasersAfter;
};

TEST_F(WardrobeTest, UnlockWithErasersTakesThePriceOnlyWhenItUnlocks) {
  // 19 erasers are one short and are kept, 20 are spent to the last, 45 leave 25, and unlimited
  // unlocks with 0 without going below it.
  const UnlockCase cases[] = {
      {19, false, UnlockResult::TooFewErasers, 19},
      {20, false, UnlockResult::Unlocked, 0},
      {45, false, UnlockResult::Unlocked, 25},
      {0, true, UnlockResult::Unlocked, 0},
  };
  for (const UnlockCase& c : cases) {
    // Run by hand so that each case starts on an empty save. Without it the second case would hold
    // 19 + 20 = 39 erasers, and the third would find Glasses03 already unlocked.
    SetUp();
    // Something must already be worn in the slot, so that a refusal can be seen to leave it on and
    // an unlock to take it off.
    Wardrobe::Wear(CharacterNames::Angel, angel, Item("Glasses01"));
    DataStorage::AddCurrencyItem(CurrencyName::Eraser, c.erasers);
    EXPECT_EQ(Wardrobe::UnlockWithErasers(CharacterNames::Angel, angel, Item("Glasses03"), 20, c.unlimited), c.result);
    EXPECT_EQ(Erasers(), c.erasersAfter) << c.erasers;
    const bool unlocked = c.result == UnlockResult::Unlocked;
    EXPECT_EQ(Unlocked("Glasses03"), unlocked);
    EXPECT_EQ(Worn("Glasses03"), unlocked);  // an unlock wears it
    EXPECT_EQ(Worn("Glasses01"), !unlocked);  // ... and takes off the other of its slot
  }
}

TEST_F(WardrobeTest, AnUnlockedItemIsNeverPaidForTwice) {
  DataStorage::AddCurrencyItem(CurrencyName::Eraser, 40);
  EXPECT_EQ(Wardrobe::UnlockWithErasers(CharacterNames::Angel, angel, Item("Hair03"), 20, false),
            UnlockResult::Unlocked);
  // The 20 erasers left would cover the price again, so only the check for an item already
  // unlocked keeps the balance from falling to 0.
  EXPECT_EQ(Wardrobe::UnlockWithErasers(CharacterNames::Angel, angel, Item("Hair03"), 20, false),
            UnlockResult::AlreadyUnlocked);
  EXPECT_EQ(Erasers(), 20);
}

TEST_F(WardrobeTest, VideoUnlockWearsTheItemCountsTheVideoAndCostsNoErasers) {
  DataStorage::AddCurrencyItem(CurrencyName::Eraser, 5);
  Wardrobe::Wear(CharacterNames::Angel, angel, Item("Halo01"));
  Wardrobe::UnlockByVideo(CharacterNames::Angel, angel, Item("Halo04"));
  EXPECT_TRUE(Worn("Halo04"));
  EXPECT_FALSE(Worn("Halo01"));
  EXPECT_EQ(DataStorage::GetCharacterUsedVideos(CharacterNames::Angel), 1);
  // A head gets two video unlocks, so one used leaves 2 - 1 = 1.
  EXPECT_EQ(Wardrobe::VideoUnlocksLeft(CharacterNames::Angel), 1);
  EXPECT_EQ(Erasers(), 5);
  EXPECT_EQ(Wardrobe::VideoUnlocksLeft(CharacterNames::Cezar), 2);  // counted per head
}

// Counts the icons that offer a video and checks on the way that their items are still locked. It
// reads the angel's saved flags, so it fits only grids planned for the angel.
int VideoOffers(const std::vector<Wardrobe::GridIcon>& icons) {
  int offers = 0;
  for (const Wardrobe::GridIcon& icon : icons) {
    offers += icon.offersVideo ? 1 : 0;
    if (icon.offersVideo) {
      // An EXPECT is needed here, since the ASSERT macros return without a value and do not
      // compile in a function that returns int.
      EXPECT_FALSE(DataStorage::LoadUnLockedItem(CharacterNames::Angel, icon.item->itemName));
    }
  }
  return offers;
}

TEST_F(WardrobeTest, GridOffersAtMostTheVideoUnlocksLeftAndOnlyOnLockedItems) {
  Random random(7);
  // On a fresh save ten items are locked and two videos are left, so the smaller number, 2, sets
  // the offers.
  EXPECT_EQ(VideoOffers(Wardrobe::PlanGrid(CharacterNames::Angel, angel, random)), 2);
  DataStorage::SetCharacterUsedVideos(CharacterNames::Angel, 1);
  EXPECT_EQ(VideoOffers(Wardrobe::PlanGrid(CharacterNames::Angel, angel, random)), 1);
  // A saved count above the limit, 3 against 2, must give no offers and not a negative number of
  // them.
  DataStorage::SetCharacterUsedVideos(CharacterNames::Angel, 3);
  EXPECT_EQ(VideoOffers(Wardrobe::PlanGrid(CharacterNames::Angel, angel, random)), 0);
  DataStorage::SetCharacterUsedVideos(CharacterNames::Angel, 0);
  // Saving an item as not worn still marks it unlocked, so this loop unlocks the angel's items
  // except Halo02 without dressing the head. Two videos remain but one locked item, hence one
  // offer.
  for (const ItemClass& item : angel.itemList)
    if (item.itemName != "Halo02") DataStorage::SaveAssignedItem(CharacterNames::Angel, item.itemName, false);
  EXPECT_EQ(VideoOffers(Wardrobe::PlanGrid(CharacterNames::Angel, angel, random)), 1);  // one locked item left
  DataStorage::SaveAssignedItem(CharacterNames::Angel, "Halo02", false);
  // With no locked item left there is nothing to offer, although both videos are unused.
  EXPECT_EQ(VideoOffers(Wardrobe::PlanGrid(CharacterNames::Angel, angel, random)), 0);
  EXPECT_EQ(Wardrobe::VideoUnlocksLeft(CharacterNames::Angel), 2);  // offers use none up
}

TEST_F(WardrobeTest, GridShowsEveryItemOnceInRowsOfThreeAndShufflesByTheSeed) {
  Random first(3);
  // A second generator with the same seed makes the same draws and so the same order; reusing the
  // first would carry on from where its plan ended.
  Random again(3);
  const auto icons = Wardrobe::PlanGrid(CharacterNames::Angel, angel, first);
  const auto replay = Wardrobe::PlanGrid(CharacterNames::Angel, angel, again);
  ASSERT_EQ(icons.size(), 10u);
  std::set<std::string> seen;
  for (size_t k = 0; k < icons.size(); ++k) {
    seen.insert(icons[k].item->itemName);
    // Compares pointers, so both plans must refer to the same catalogue items and not to copies
    // with equal names.
    EXPECT_EQ(icons[k].item, replay[k].item);
  }
  // Ten icons and ten different names together mean that no item is missing or shown twice.
  EXPECT_EQ(seen.size(), 10u);
  // Icon k stands at x = 25 + 160 * (k % 3) and y = -25 - 160 * (k / 3). Icon 9 is in column 0 of
  // row 3, so y is -25 - 480 = -505. Positions depend on the place in the grid alone, not on the
  // item shuffled into it.
  EXPECT_EQ(icons[0].position, Vec2(25.0f, -25.0f));
  EXPECT_EQ(icons[1].position, Vec2(185.0f, -25.0f));
  EXPECT_EQ(icons[2].position, Vec2(345.0f, -25.0f));
  EXPECT_EQ(icons[3].position, Vec2(25.0f, -185.0f));
  EXPECT_EQ(icons[9].position, Vec2(25.0f, -505.0f));
  bool anyOrderDiffers = false;
  // Another seed can by chance give the same order, so up to five are tried and a single
  // difference is enough.
  for (int seed = 1; seed < 6 && !anyOrderDiffers; ++seed) {
    Random other(static_cast<uint64_t>(seed) * 1000);
    const auto shuffled = Wardrobe::PlanGrid(CharacterNames::Angel, angel, other);
    for (size_t k = 0; k < icons.size(); ++k) anyOrderDiffers |= shuffled[k].item != icons[k].item;
  }
  EXPECT_TRUE(anyOrderDiffers);
}

}  // namespace
}  // namespace qm

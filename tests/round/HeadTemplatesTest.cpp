// The head templates (found by name, each with its own tunables from heads.json), the
// reader of that file, the top accessory worn from the saved state, the head names, and the
// anchors the worn items hang on (from items.json; every copy of a head has its own).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "core/PrefsNames.h"
#include "economy/items/HeadTable.h"
#include "economy/items/ItemCatalogue.h"
#include "economy/items/PlayerItems.h"
#include "HeadFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "round/head/CharacterItemManagers.h"
#include "round/head/FollowerController.h"
#include "support/TempFolder.h"

namespace qm::test {
namespace {

// Tests how heads and followers are built and dressed. Templates made in the scene are compared
// with the shared tables, and broken copies of heads.json and items.json are written to a
// temporary folder to see what a mistake costs. Worn items are followed from the saved choice,
// through the item manager on the head, to the object hung on a slot's anchor. HeadTest supplies a
// new store and scene for each test, and a head made from a template gets a frame before its items
// are looked at.
class HeadTemplatesTest : public HeadTest {};

TEST_F(HeadTemplatesTest, EveryHeadHasATemplateWithItsOwnTunables) {
  BuildHeadTemplates(scene());
  // A set drops duplicates, so its size equals the head count only if no two heads agree in all
  // four tunables. The speeds set asks for more: speed alone has to differ.
  std::set<std::tuple<float, float, int, float>> seen;
  std::set<float> speeds;
  for (int i = 0; i < HeadTable::kHeadCount; ++i) {
    const auto character = static_cast<CharacterNames>(i);
    SCOPED_TRACE(HeadTemplateName(character));
    const GameObject* original = scene().FindTemplate(HeadTemplateName(character));
    ASSERT_NE(original, nullptr);
    const HeadTunables& tunables = HeadTable::Game().Of(character);
    // The template itself is read, with no copy made and no frame run, so these values must have
    // been set while it was built.
    const auto* head = original->GetComponent<PlayerControllerBase>();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->characterName, character);
    EXPECT_EQ(head->speed, tunables.speed);
    EXPECT_EQ(head->riseMultiplier, tunables.riseMultiplier);
    EXPECT_EQ(head->acceleration, tunables.acceleration);
    EXPECT_EQ(head->maxHealth, tunables.maxHealth);
    EXPECT_EQ(head->healthRegenerationTime, tunables.healthRegenerationTime);
    EXPECT_EQ(original->tag, "Player");
    ASSERT_NE(original->FindChild("Body"), nullptr);
    EXPECT_EQ(original->FindChild("Body")->GetComponent<SpriteRenderer>()->sprite, tunables.sprite);
    // The sprite follows from the head's name in lower case, so Cezar gives head_cezar. The lambda
    // lowers a copy because the table's entry is const.
    EXPECT_EQ(tunables.sprite, "head_" + [&] {
      std::string name = tunables.name;
      for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      return name;
    }());
    ASSERT_NE(head->hitSound, nullptr);
    EXPECT_EQ(head->hitSound->name, "hit");
    seen.insert({tunables.speed, tunables.riseMultiplier, tunables.maxHealth, tunables.healthRegenerationTime});
    speeds.insert(tunables.speed);
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(HeadTable::kHeadCount)) << "no two heads fly alike";
  EXPECT_EQ(speeds.size(), static_cast<size_t>(HeadTable::kHeadCount)) << "each head has its own speed";
}

TEST_F(HeadTemplatesTest, TheShippedHeadTableReadsWithoutComplaint) {
  // Has to be listening before the load, since the reader's complaints are seen only as log lines.
  LogLines log;
  const HeadTable table = HeadTable::Load(std::filesystem::path(QM_SOURCE_ASSETS) / "round" / "heads.json");
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  EXPECT_EQ(table.Of(CharacterNames::Robot).maxHealth, HeadTable::Game().Of(CharacterNames::Robot).maxHealth);
  // A table left at its defaults could be silent too; the Robot's speed differing from the default
  // shows that the file was really read.
  EXPECT_NE(table.Of(CharacterNames::Robot).speed, HeadTunables().speed);
}

TEST_F(HeadTemplatesTest, AMistakeCostsOnlyThatHeadItsTunables) {
  const std::string good = [] {
    std::ifstream in(std::filesystem::path(QM_SOURCE_ASSETS) / "round" / "heads.json");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  // Changes the first match only, so a pattern must first occur in the row of the head its case
  // names. The search is checked with EXPECT because ASSERT cannot be used in a function that
  // returns a value, and the if keeps replace from throwing on npos.
  auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  struct Case {
    const char* name;
    std::string text;
    CharacterNames broken;
    const char* message;
  };
  // The log names the row by its position and the field as it is written in the file. A heart
  // count must be whole, so 4.5 is refused, and row 3 must carry the Cowboy's name because rows
  // belong to heads by position.
  const Case cases[] = {
      {"speed is text", replaced("\"speed\": 10.5", "\"speed\": \"fast\""), CharacterNames::Robot, "heads[5].speed"},
      {"half a heart", replaced("\"maxHealth\": 5, \"healthRegenerationTime\": 15.0", "\"maxHealth\": 4.5, \"healthRegenerationTime\": 15.0"),
       CharacterNames::Robot, "heads[5].maxHealth"},
      {"misspelt field", replaced("\"riseMultiplier\": 1.2", "\"riseMultiplyer\": 1.2"), CharacterNames::Angel,
       "heads[1].riseMultiplyer"},
      {"heads swapped", replaced("\"name\": \"Cowboy\"", "\"name\": \"Mozart\""), CharacterNames::Cowboy, "heads[3].name"},
  };
  qm::testing::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = folder.path() / "heads.json";
    // The stream is a temporary that closes at the end of this statement, so the text is written
    // out before Load reads it. Each case overwrites the file of the one before.
    std::ofstream(file) << c.text;
    // A new listener for each case, or a message from an earlier one could satisfy these checks.
    LogLines log;
    const HeadTable table = HeadTable::Load(file);
    EXPECT_TRUE(log.Contains(file.string()));
    EXPECT_TRUE(log.Contains(c.message));
    // Both fields are checked because one mistake resets the whole head: with maxHealth at 4.5,
    // the correct speed is dropped as well.
    EXPECT_EQ(table.Of(c.broken).speed, HeadTunables().speed);
    EXPECT_EQ(table.Of(c.broken).maxHealth, HeadTunables().maxHealth);
    EXPECT_EQ(table.Of(CharacterNames::Yokozu).speed, HeadTable::Game().Of(CharacterNames::Yokozu).speed)
        << "the other heads keep theirs";
  }
  LogLines log;
  // With no file at all the Viking falls back to three hearts, yet still has the sprite of its own
  // name and not a shared one.
  const HeadTable missing = HeadTable::Load(folder.path() / "none.json");
  EXPECT_TRUE(log.Contains("none.json"));
  EXPECT_EQ(missing.Of(CharacterNames::Viking).maxHealth, 3);
  EXPECT_EQ(missing.Of(CharacterNames::Viking).sprite, "head_viking");
}

TEST_F(HeadTemplatesTest, FollowerTemplatesDrawTheirFollower) {
  BuildFollowerTemplates(scene());
  struct Case {
    FollowerNames follower;
    const char* name;
    const char* sprite;
  };
  for (const Case c : {Case{FollowerNames::Alien, "Follower_Alien", "follower_alien"},
                       Case{FollowerNames::Poop, "Follower_Poop", "follower_poop"},
                       Case{FollowerNames::Dumb, "Follower_Dumb", "follower_dumb"}}) {
    const GameObject* original = scene().FindTemplate(c.name);
    ASSERT_NE(original, nullptr) << c.name;
    EXPECT_EQ(FollowerTemplateName(c.follower), c.name);
    EXPECT_NE(original->GetComponent<FollowerController>(), nullptr);
    EXPECT_EQ(original->FindChild("Body")->GetComponent<SpriteRenderer>()->sprite, c.sprite);
  }
  // Three followers are checked in detail above; here each of the ten only has to have a template.
  for (int i = 0; i < 10; ++i)
    EXPECT_NE(scene().FindTemplate(FollowerTemplateName(static_cast<FollowerNames>(i))), nullptr) << i;
}

TEST_F(HeadTemplatesTest, TheSavedTopAccessoryIsWorn) {
  struct Case {
    bool saved;
    int index;
    bool wearsStar;
  };
  // Only index 1 is the star: 0, 7 and -2 wear nothing, and with nothing saved the index reads as
  // 0.
  for (const Case c : {Case{false, 0, false}, Case{true, 0, false}, Case{true, 1, true}, Case{true, 7, false},
                       Case{true, -2, false}}) {
    SCOPED_TRACE(::testing::Message() << c.saved << " " << c.index);
    Prefs::Store().DeleteAll();
    if (c.saved) Prefs::Store().SetInt(PrefsNames::SELECTED_TOP_ACCESSORY_INDEX, c.index);
    PlayerControllerBase& head = LoneHead();
    Frames(1);
    const PlayerItems* items = head.gameObject().GetComponent<PlayerItems>();
    ASSERT_NE(items, nullptr);
    // An index without an accessory is kept as it was saved and not reset: 7 stays 7 while nothing
    // hangs on Top.
    EXPECT_EQ(items->selectedTopAccessoryIndex, c.saved ? c.index : 0);
    const GameObject* top = head.gameObject().FindChild("Top");
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->children().size(), c.wearsStar ? 1u : 0u);
    if (c.wearsStar) {
      const GameObject& star = *top->children().front();
      EXPECT_EQ(star.GetComponent<SpriteRenderer>()->sprite, "star");
      EXPECT_EQ(star.transform().localPosition, Vec3(0.0f));
    }
    // A new scene for the next case, without this one's head.
    engine.LoadSceneNow("Test");
  }
}

TEST_F(HeadTemplatesTest, SelectingATopAccessorySavesIt) {
  PlayerControllerBase& head = LoneHead();
  Frames(1);
  head.gameObject().GetComponent<PlayerItems>()->SelectTopAccessory(1);
  // The key is spelt out, so a change of the stored name fails here. The default of -5 cannot pass
  // for the saved 1.
  EXPECT_EQ(Prefs::Store().GetInt("selectedTopAccessory", -5), 1);
}

// True for the named class or one derived from it. Every instantiation has the same signature,
// which lets the case table below hold them as plain function pointers.
template <typename Manager>
bool IsA(const CharacterItemManagerBase& manager) {
  return dynamic_cast<const Manager*>(&manager) != nullptr;
}

// An entry with a null anchor is left out, so the set holds only the slots an item can really hang
// on.
std::set<ItemTypes> AnchoredSlots(const CharacterItemManagerBase& manager) {
  std::set<ItemTypes> slots;
  for (const auto& [type, anchor] : manager.anchors)
    if (anchor) slots.insert(type);
  return slots;
}

TEST_F(HeadTemplatesTest, EveryHeadHasItsOwnManagerAndAnAnchorForEachOfItsSlotsWhereTheCatalogueSays) {
  struct Case {
    CharacterNames head;
    bool (*isOwnManager)(const CharacterItemManagerBase&);
    std::set<ItemTypes> slots;
  };
  using T = ItemTypes;
  // The sets are compared whole, so a missing slot fails and so does an extra one. Yokozu has no
  // Hat slot, because its hats go on the Hair anchor, as the next test shows.
  const Case cases[] = {
      {CharacterNames::Alien, &IsA<AlienItemManager>,
       {T::Hair, T::SingleAnten, T::DoubleAnten, T::AlienShip, T::OutFit}},
      {CharacterNames::Angel, &IsA<AngelItemManager>, {T::Hair, T::Glass, T::Halo}},
      {CharacterNames::Cezar, &IsA<CezarItemManager>, {T::HeadBand, T::Glass, T::OutFit, T::Cape}},
      {CharacterNames::Cowboy, &IsA<CowboyItemManager>, {T::Hat, T::BowTie, T::OutFit}},
      {CharacterNames::Mozart, &IsA<MozartItemManager>, {T::OutFit, T::Hat, T::Glass, T::Hair}},
      {CharacterNames::Robot, &IsA<RobotItemManager>, {T::Hat, T::OutFit, T::Glass}},
      {CharacterNames::Vampire, &IsA<VampireItemManager>, {T::Hat, T::Ear, T::Glass, T::Cape, T::BowTie}},
      {CharacterNames::Viking, &IsA<VikingItemManager>, {T::HatAddOn, T::Hat, T::Beard, T::Hair, T::mustache}},
      {CharacterNames::Yokozu, &IsA<YokozuItemManager>, {T::Hair, T::Glass, T::mustache}},
  };
  BuildHeadTemplates(scene());
  BuildPreviewHeadTemplates(scene(), 5);
  for (const Case& c : cases) {
    const CharacterItems& items = ItemCatalogue::Game().Of(c.head);
    for (const bool preview : {false, true}) {
      const std::string name = preview ? PreviewHeadTemplateName(c.head) : HeadTemplateName(c.head);
      SCOPED_TRACE(name);
      const GameObject* original = scene().FindTemplate(name);
      ASSERT_NE(original, nullptr);
      // Asking for the base class finds whichever head's manager was added; isOwnManager then
      // checks its actual class.
      const auto* manager = original->GetComponent<CharacterItemManagerBase>();
      ASSERT_NE(manager, nullptr);
      EXPECT_TRUE(c.isOwnManager(*manager));
      EXPECT_EQ(manager->myName, c.head);
      EXPECT_EQ(AnchoredSlots(*manager), c.slots);
      // A round head's items ride on its drawing, so they grow and flip with it.
      const GameObject* holder = preview ? original : original->FindChild("Body");
      for (const auto& [type, anchor] : manager->anchors) {
        // Fatal on purpose: at() below throws if the catalogue lacks the slot, and a null anchor
        // would be dereferenced.
        ASSERT_TRUE(anchor && items.slots.count(type)) << EnumName(type);
        EXPECT_EQ(anchor->parent(), holder) << EnumName(type);
        EXPECT_EQ(anchor->transform().localPosition, Vec3(items.slots.at(type).at, 0.0f)) << EnumName(type);
      }
    }
  }
}

TEST_F(HeadTemplatesTest, YokozuWearsItsHatsOnItsHairAnchor) {
  BuildPreviewHeadTemplates(scene(), 5);
  GameObject& head = scene().Instantiate(*scene().FindTemplate(PreviewHeadTemplateName(CharacterNames::Yokozu)));
  Frames(1);
  auto& items = *head.GetComponent<CharacterItemManagerBase>();
  const CharacterItems& yokozu = ItemCatalogue::Game().Of(CharacterNames::Yokozu);
  EXPECT_EQ(items.Anchor(ItemTypes::Hat), nullptr);
  // The hair goes on first so that the hat has something to displace. Both belong on the Hair
  // anchor, where the single child left must be the hat, and asking what is worn on Hair must
  // return that same object.
  items.AssignItem(*yokozu.Find("Hair02"));
  items.AssignItem(*yokozu.Find("Hat01"));
  Frames(1);
  GameObject* hair = items.Anchor(ItemTypes::Hair);
  ASSERT_NE(hair, nullptr);
  ASSERT_EQ(hair->children().size(), 1u) << "the hat took the hair's place";
  EXPECT_EQ(hair->children().front()->name, "Hat01");
  EXPECT_EQ(items.WornVisual(ItemTypes::Hair), hair->children().front().get());
}

TEST_F(HeadTemplatesTest, EveryCopyOfAHeadWearsItsItemsOnItsOwnAnchors) {
  BuildHeadTemplates(scene());
  BuildPreviewHeadTemplates(scene(), 5);
  const CharacterItems& vampire = ItemCatalogue::Game().Of(CharacterNames::Vampire);
  for (const bool preview : {false, true}) {
    const std::string name =
        preview ? PreviewHeadTemplateName(CharacterNames::Vampire) : HeadTemplateName(CharacterNames::Vampire);
    SCOPED_TRACE(name);
    const GameObject& original = *scene().FindTemplate(name);
    const auto& templateItems = *original.GetComponent<CharacterItemManagerBase>();
    // The copies stand on either side of x = 0, so the sign of a worn hat's world x tells which
    // one it hangs on. The left copy is pushed first and is copies[0] below.
    GameObject& left = scene().Instantiate(original, Vec3(-3.0f, 5.0f, 0.0f), IdentityRotation());
    GameObject& right = scene().Instantiate(original, Vec3(3.0f, 5.0f, 0.0f), IdentityRotation());
    Frames(1);
    std::vector<CharacterItemManagerBase*> copies;
    for (GameObject* copy : {&left, &right}) {
      auto* items = copy->GetComponent<CharacterItemManagerBase>();
      ASSERT_NE(items, nullptr);
      EXPECT_EQ(AnchoredSlots(*items), AnchoredSlots(templateItems));
      // Climbs from the anchor to the manager above it. An anchor still pointing into the template
      // or the other copy would lead to a different manager.
      for (const auto& [type, anchor] : items->anchors)
        EXPECT_EQ(anchor->GetComponentInParent<CharacterItemManagerBase>(), items) << EnumName(type);
      items->AssignItem(*vampire.Find("Bat Hat"));
      items->AssignItem(*vampire.Find("Leather Cape"));
      copies.push_back(items);
    }
    for (CharacterItemManagerBase* items : copies) {
      for (const ItemTypes slot : {ItemTypes::Hat, ItemTypes::Cape}) {
        GameObject* worn = items->WornVisual(slot);
        ASSERT_NE(worn, nullptr) << EnumName(slot);
        EXPECT_EQ(worn->parent(), items->Anchor(slot));
        EXPECT_EQ(worn->GetComponentInParent<CharacterItemManagerBase>(), items);
      }
    }
    EXPECT_LT(copies[0]->WornVisual(ItemTypes::Hat)->transform().position().x, 0.0f);
    EXPECT_GT(copies[1]->WornVisual(ItemTypes::Hat)->transform().position().x, 0.0f);
    // An item hung on the template by mistake would come along with every copy made from it later.
    for (const auto& [type, anchor] : templateItems.anchors)
      EXPECT_TRUE(anchor->children().empty()) << "the template wears nothing: " << EnumName(type);

    copies[0]->UnAssignItem(*vampire.Find("Bat Hat"));
    Frames(1);
    EXPECT_EQ(copies[0]->WornVisual(ItemTypes::Hat), nullptr);
    ASSERT_NE(copies[1]->WornVisual(ItemTypes::Hat), nullptr) << "taking it off one copy leaves the other's on";
    EXPECT_EQ(copies[1]->WornVisual(ItemTypes::Hat)->name, "Bat Hat");
  }
}

TEST_F(HeadTemplatesTest, AHeadWhoseAnchorsTheFileGetsWrongWearsNothingThere) {
  struct Case {
    const char* name;
    const char* anchors;  // the Cowboy's "anchors" entry, or nothing at all
    bool wearsSticker;
  };
  // With no anchors, or text in their place, neither item is worn. A hat anchor lacking its "at"
  // costs only the hat slot, and the sticker still hangs on the bow tie's.
  const Case cases[] = {
      {"no anchors", "", false},
      {"anchors as text", R"("anchors": "top",)", false},
      {"a hat anchor without its place",
       R"("anchors": {"Hat": {"behind": false}, "BowTie": {"at": [0.2, 0.27]}},)", true},
  };
  qm::testing::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = folder.path() / "items.json";
    // The anchors entry brings its own trailing comma, so leaving it empty still gives valid JSON.
    std::ofstream(file) << R"({"heads": [{"head": "Cowboy", )" << c.anchors << R"(
        "items": [{"name": "Hat01", "type": "Hat", "sprite": "items/cowboy_hat01"},
                  {"name": "Sticker01", "type": "BowTie", "sprite": "items/cowboy_sticker01"}]}]})";
    // Both items are saved as worn, so a bare slot comes from its anchor and not from a lack of
    // items.
    DataStorage::SaveAssignedItem(CharacterNames::Cowboy, "Hat01", true);
    DataStorage::SaveAssignedItem(CharacterNames::Cowboy, "Sticker01", true);
    LogLines log;
    const ItemCatalogue catalogue = ItemCatalogue::Load(file);
    EXPECT_TRUE(log.Contains("Cowboy wears no")) << "the log names the head";

    // Put together by hand because BuildHeadTemplates takes no catalogue, and this head needs its
    // anchors from the broken file.
    auto made = GameObject::CreateTemplate("Cowboy from a broken file");
    AddCharacterItemManager(*made, CharacterNames::Cowboy, catalogue.Of(CharacterNames::Cowboy), 5);
    GameObject& head = scene().Instantiate(scene().AddTemplate(std::move(made)));
    ItemManager& manager = CreateItemManager(scene());
    // This is a pointer to a catalogue that lives for one pass of the loop, so the scene holding
    // the manager is replaced at the end of the pass, before the catalogue goes.
    manager.characterItems = &catalogue;
    auto& items = *head.GetComponent<CharacterItemManagerBase>();
    // Has to be set before the frame below, after which the saved items are expected to be on.
    items.SetItemManager(&manager);
    Frames(1);
    EXPECT_EQ(items.WornVisual(ItemTypes::Hat), nullptr);
    EXPECT_EQ(items.WornVisual(ItemTypes::BowTie) != nullptr, c.wearsSticker);
    // The shop's icons hand over items of the shipped catalogue: a slot the head lacks is skipped.
    items.AssignItem(*ItemCatalogue::Game().Of(CharacterNames::Cowboy).Find("Hat02"));
    EXPECT_EQ(items.WornVisual(ItemTypes::Hat), nullptr);
    EXPECT_TRUE(log.Contains("no anchor for the slot of \"Hat02\""));
    engine.LoadSceneNow("Test");
  }
}

TEST_F(HeadTemplatesTest, PurchaseNamesOfTheHeads) {
  // The purchase name is spelt Caezar while the template is Head_Cezar, so neither can be made
  // from the other. The value 9 is one past the last head and gives N/A.
  EXPECT_EQ(PlayerControllerBase::GetCharacterName(CharacterNames::Cezar), "Caezar");
  EXPECT_EQ(PlayerControllerBase::GetCharacterName(CharacterNames::Yokozu), "Yokozu");
  EXPECT_EQ(PlayerControllerBase::GetCharacterName(static_cast<CharacterNames>(9)), "N/A");
  EXPECT_EQ(HeadTemplateName(CharacterNames::Cezar), "Head_Cezar");
}

}  // namespace
}  // namespace qm::test

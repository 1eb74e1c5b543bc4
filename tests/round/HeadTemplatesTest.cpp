// The head templates (found by name, each with its own tunables from heads.json), the
// reader of that file, the top accessory worn from the saved state, and the head names.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "core/PrefsNames.h"
#include "economy/items/HeadTable.h"
#include "economy/items/PlayerItems.h"
#include "HeadFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "round/head/FollowerController.h"
#include "support/TempFolder.h"

namespace qm::test {
namespace {

class HeadTemplatesTest : public HeadTest {};

TEST_F(HeadTemplatesTest, EveryHeadHasATemplateWithItsOwnTunables) {
  BuildHeadTemplates(scene());
  std::set<std::tuple<float, float, int, float>> seen;
  std::set<float> speeds;
  for (int i = 0; i < HeadTable::kHeadCount; ++i) {
    const auto character = static_cast<CharacterNames>(i);
    SCOPED_TRACE(HeadTemplateName(character));
    const GameObject* original = scene().FindTemplate(HeadTemplateName(character));
    ASSERT_NE(original, nullptr);
    const HeadTunables& tunables = HeadTable::Game().Of(character);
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
  LogLines log;
  const HeadTable table = HeadTable::Load(std::filesystem::path(QM_SOURCE_ASSETS) / "round" / "heads.json");
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  EXPECT_EQ(table.Of(CharacterNames::Robot).maxHealth, HeadTable::Game().Of(CharacterNames::Robot).maxHealth);
  EXPECT_NE(table.Of(CharacterNames::Robot).speed, HeadTunables().speed);
}

TEST_F(HeadTemplatesTest, AMistakeCostsOnlyThatHeadItsTunables) {
  const std::string good = [] {
    std::ifstream in(std::filesystem::path(QM_SOURCE_ASSETS) / "round" / "heads.json");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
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
    std::ofstream(file) << c.text;
    LogLines log;
    const HeadTable table = HeadTable::Load(file);
    EXPECT_TRUE(log.Contains(file.string()));
    EXPECT_TRUE(log.Contains(c.message));
    EXPECT_EQ(table.Of(c.broken).speed, HeadTunables().speed);
    EXPECT_EQ(table.Of(c.broken).maxHealth, HeadTunables().maxHealth);
    EXPECT_EQ(table.Of(CharacterNames::Yokozu).speed, HeadTable::Game().Of(CharacterNames::Yokozu).speed)
        << "the other heads keep theirs";
  }
  LogLines log;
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
  for (int i = 0; i < 10; ++i)
    EXPECT_NE(scene().FindTemplate(FollowerTemplateName(static_cast<FollowerNames>(i))), nullptr) << i;
}

TEST_F(HeadTemplatesTest, TheSavedTopAccessoryIsWorn) {
  struct Case {
    bool saved;
    int index;
    bool wearsStar;
  };
  for (const Case c : {Case{false, 0, false}, Case{true, 0, false}, Case{true, 1, true}, Case{true, 7, false},
                       Case{true, -2, false}}) {
    SCOPED_TRACE(::testing::Message() << c.saved << " " << c.index);
    Prefs::Store().DeleteAll();
    if (c.saved) Prefs::Store().SetInt(PrefsNames::SELECTED_TOP_ACCESSORY_INDEX, c.index);
    PlayerControllerBase& head = LoneHead();
    Frames(1);
    const PlayerItems* items = head.gameObject().GetComponent<PlayerItems>();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->selectedTopAccessoryIndex, c.saved ? c.index : 0);
    const GameObject* top = head.gameObject().FindChild("Top");
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->children().size(), c.wearsStar ? 1u : 0u);
    if (c.wearsStar) {
      const GameObject& star = *top->children().front();
      EXPECT_EQ(star.GetComponent<SpriteRenderer>()->sprite, "star");
      EXPECT_EQ(star.transform().localPosition, Vec3(0.0f));
    }
    engine.LoadSceneNow("Test");
  }
}

TEST_F(HeadTemplatesTest, SelectingATopAccessorySavesIt) {
  PlayerControllerBase& head = LoneHead();
  Frames(1);
  head.gameObject().GetComponent<PlayerItems>()->SelectTopAccessory(1);
  EXPECT_EQ(Prefs::Store().GetInt("selectedTopAccessory", -5), 1);
}

TEST_F(HeadTemplatesTest, PurchaseNamesOfTheHeads) {
  EXPECT_EQ(PlayerControllerBase::GetCharacterName(CharacterNames::Cezar), "Caezar");
  EXPECT_EQ(PlayerControllerBase::GetCharacterName(CharacterNames::Yokozu), "Yokozu");
  EXPECT_EQ(PlayerControllerBase::GetCharacterName(static_cast<CharacterNames>(9)), "N/A");
  EXPECT_EQ(HeadTemplateName(CharacterNames::Cezar), "Head_Cezar");
}

}  // namespace
}  // namespace qm::test

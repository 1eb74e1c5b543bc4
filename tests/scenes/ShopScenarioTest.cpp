// The shop from end to end, headless: a round earns the coins for a head, the results panel
// offers it, "Item Selection" opens on it, the keys buy it and start a round with it, and the
// save holds the balances and ownership at every step.
#include <gtest/gtest.h>

#include "core/DataStorage.h"
#include "economy/GameOverHandOff.h"
#include "economy/StoreProducts.h"
#include "menus/shop/ItemSelectionManager.h"
#include "platform/ui/widgets/Button.h"
#include "round/head/CharacterItemManagerBase.h"
#include "round/results/GameOverScript.h"
#include "round/RoundFixture.h"
#include "scenes/ItemSelectionScene.h"
#include "startup/Initialize.h"

namespace qm::testing {
namespace {

class ShopScenarioTest : public RoundTest {
 protected:
  ShopScenarioTest() {
    engine.RegisterScene(kItemSelectionSceneName, [](Scene& scene) { BuildItemSelectionScene(scene, LaunchSettings{}); });
    Initialize::IS_UNLIMITED = false;
  }
  static int Coins() { return DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin); }
  const std::string& SceneName() { return engine.activeSceneName(); }
  GameOverScript* OpenResults() {
    const ResultsPanels& results = round().results;
    for (GameOverScript* panel : {results.gameoverPanelLeft().get(), results.gameoverPanelRight().get()})
      if (panel && panel->gameObject().activeInHierarchy()) return panel;
    return nullptr;
  }
};

TEST_F(ShopScenarioTest, ARoundEarnsAHeadTheShopSellsItAndTheNextRoundFliesIt) {
  // A player who has saved up nearly enough for the Alien in earlier rounds.
  DataStorage::PurchasedCharacter(CharacterNames::Robot);
  DataStorage::SaveSelectedCharacter(CharacterNames::Robot);
  DataStorage::SaveAssignedItem(CharacterNames::Alien, "Anten01", true);
  const int price = StoreProducts::GetCharacterPrice(CharacterNames::Alien);
  DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, price - 1000);

  StartRound();
  Score(10000);
  Die(DeathType::BulletHitDeath);
  Seconds(1.5);  // the results open half a second after the shot; the offer shows at once
  const int earned = GameOverScript::CoinsForScore(10000);
  ASSERT_GE(earned, 1000);
  EXPECT_EQ(Coins(), price - 1000 + earned);
  GameOverScript* results = OpenResults();
  ASSERT_NE(results, nullptr);
  ASSERT_TRUE(results->buyButton && results->buyButton->gameObject().activeInHierarchy()) << "the head offer";
  EXPECT_TRUE(ItemSelectionHandOff::showLastAvailableCharacter);
  EXPECT_EQ(ItemSelectionHandOff::lastAvailableCharacter, CharacterNames::Alien);

  results->buyButton->onClick.Invoke();
  Seconds(0.6);
  ASSERT_EQ(SceneName(), kItemSelectionSceneName);
  Seconds(0.6);
  ItemSelectionManager* shop = engine.activeScene().FindObjectOfType<ItemSelectionManager>();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(Active(shop->characterSelectionList)) << "opened on the head the coins can buy";
  EXPECT_FALSE(DataStorage::IsCharacterPurchased(CharacterNames::Alien));

  Press(Key::Enter);  // buys the card in the middle: the Alien
  Frames(1);
  EXPECT_TRUE(Prefs::Store().HasKey("character_Alien_purchased"));
  EXPECT_EQ(Coins(), earned - 1000);
  EXPECT_EQ(DataStorage::LoadSelectedCharacter(), static_cast<int>(CharacterNames::Alien));
  EXPECT_EQ(shop->characterItemManager->myName, CharacterNames::Alien);

  EXPECT_FALSE(Active(shop->characterSelectionList)) << "closed by the purchase";
  Press(Key::Enter);  // go
  Seconds(0.7);
  ASSERT_EQ(SceneName(), kLevelSceneName);
  Frames(2);
  EXPECT_EQ(head().characterName, CharacterNames::Alien);
  auto* worn = head().gameObject().GetComponent<CharacterItemManagerBase>();
  ASSERT_NE(worn, nullptr);
  ASSERT_NE(worn->WornVisual(ItemTypes::SingleAnten), nullptr);
  EXPECT_EQ(worn->WornVisual(ItemTypes::SingleAnten)->name, "Anten01");
  EXPECT_EQ(Coins(), earned - 1000) << "nothing spent or given on the way";
  EXPECT_EQ(DataStorage::GetCurrentPlayedRound(), 2);
}

}  // namespace
}  // namespace qm::testing

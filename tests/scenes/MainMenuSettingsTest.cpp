// The settings as a player reaches them: the gear of the main menu opens the panel, the
// language button rewrites the menu behind it, a volume step reaches the mixer, the back
// key closes the panel, and the menu music plays on into the next scene and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataStorage.h"
#include "menus/mainmenu/MainMenuButton.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "menus/music/MusicManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/EngineFixture.h"
#include "platform/localisation/Localization.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "scenes/MainMenuScene.h"

namespace qm::testing {
namespace {

// Every test starts in a main menu that has already run 180 frames, because the constructor builds
// the scene and steps the engine before the test body. menu() searches the active scene at each
// call, so it finds the current manager even after a test has loaded another scene.
class MainMenuSettingsTest : public ::testing::Test {
 protected:
  MainMenuSettingsTest() {
    Log::SetQuiet(true);
    // Installed before any scene is built, so what the menu stores goes to an empty store in
    // memory.
    Prefs::Install(KeyValueStore::OpenInMemory());
    DataStorage::SetCurrentPlayedRound(1);
    engine.RegisterScene("Credits", [](Scene& scene) { scene.CreateObject("Credits Stand-in"); });
    engine.RegisterScene("Main Menu", [](Scene& scene) { BuildMainMenuScene(scene, LaunchSettings{}); });
    engine.LoadSceneNow("Main Menu");
    Frames(180);
  }
  ~MainMenuSettingsTest() override { Log::SetQuiet(false); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
  }
  MainMenuManager& menu() { return *engine.activeScene().FindObjectOfType<MainMenuManager>(); }
  GameObject& Panel() { return *menu().settingPanel; }
  void Press(const std::string& path) {
    GameObject* object = Panel().FindChild(path);
    // A failed ASSERT returns from Press alone, and the calling test carries on to its own
    // expectations.
    ASSERT_NE(object, nullptr) << path;
    // Invokes the click handler directly, so no pointer position or hit test takes part.
    object->GetComponent<Button>()->onClick.Invoke();
  }
  std::string Caption(const char* button) {
    GameObject* set = nullptr;
    for (const auto& root : engine.activeScene().roots())
      if (root->name == "Set") set = root.get();
    GameObject* caption = set ? set->FindChild(std::string(button) + "/Caption Canvas/Caption") : nullptr;
    return caption ? caption->GetComponent<Text>()->text : "<none>";
  }

  Engine engine{5};
};

TEST_F(MainMenuSettingsTest, TheGearOpensThePanelWhoseLanguageButtonRewritesTheMenuAndTheBackKeyClosesIt) {
  ASSERT_FALSE(Panel().activeSelf());
  GameObject* gear = nullptr;
  for (const auto& root : engine.activeScene().roots())
    if (root->name == "Set") gear = root->FindChild("Setting Button");
  ASSERT_NE(gear, nullptr);
  gear->GetComponent<MainMenuButton>()->Press();
  Frames(30);
  ASSERT_TRUE(Panel().activeInHierarchy());
  // The English caption is the baseline: it proves that the lookup works before the language
  // changes.
  EXPECT_EQ(Caption("Go Button"), "Go!");

  Press("Sheet/General Items/Language/Next Language");
  Frames(1);
  EXPECT_EQ(engine.System<Localization>().currentLanguage(), "ChineseSimplified");
  EXPECT_NE(Caption("Go Button"), "Go!") << "the menu behind the panel follows at once";
  EXPECT_EQ(Panel().FindChild("Sheet/Title")->GetComponent<Text>()->text, "设置");

  Press("Sheet/General Items/Sound/Decrease");
  // A mixer without this parameter yields 0, which is not below -3, so a missing value fails too.
  EXPECT_LT(engine.System<AudioMixer>().GetFloat("SFX Master Volume").value_or(0.0f), -3.0f);

  // The key goes down and up in separate frames, so the engine steps once with it held.
  engine.input.Inject({InputEvent::Type::KeyDown, 0, Vec2(0.0f), Key::Escape, true});
  Frames(1);
  engine.input.Inject({InputEvent::Type::KeyUp, 0, Vec2(0.0f), Key::Escape, true});
  Frames(60);
  EXPECT_FALSE(Panel().activeInHierarchy());
  EXPECT_FALSE(menu().AnyPanelOpen());
}

TEST_F(MainMenuSettingsTest, TheMenuMusicPlaysOnIntoAnotherSceneAndBackWithoutASecondPlayer) {
  // The pointer is kept across both scene loads; comparing it later proves that the same object
  // lived on, not an equal one built anew.
  MusicManager* music = MusicManager::Find(engine);
  ASSERT_NE(music, nullptr);
  ASSERT_TRUE(music->audioSource->isPlaying());
  EXPECT_EQ(engine.System<AudioMixer>().currentSnapshot("Menu Music"), "Normal Snapshot");
  engine.LoadSceneNow("Credits");
  Frames(30);
  EXPECT_EQ(MusicManager::Find(engine), music);
  EXPECT_TRUE(music->audioSource->isPlaying());
  engine.LoadSceneNow("Main Menu");
  Frames(30);
  EXPECT_EQ(MusicManager::Find(engine), music);
  EXPECT_EQ(menu().mainMenuMusic.get(), music);
  int players = 0;
  // Both scenes are searched, since a player that outlived the load and one built with the new
  // menu could sit in different scenes.
  for (const Scene* scene : {&engine.persistentScene(), &engine.activeScene()})
    for (const auto& root : scene->roots()) players += root->GetComponentInChildren<MusicManager>(true) ? 1 : 0;
  EXPECT_EQ(players, 1);
}

}  // namespace
}  // namespace qm::testing

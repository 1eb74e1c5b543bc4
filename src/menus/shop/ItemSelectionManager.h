// ItemSelectionManager: the "Item Selection" screen. It shows the selected head (with its
// items and follower) and its icon grid, opens the head and follower card lists and the
// get-more and warning panels on a stack that the back key unwinds, buys heads and
// followers, and leaves for "Main Menu" or into a round. In the main menu the same
// component only shows the selected head. The results panel's head offer arrives through
// ItemSelectionHandOff (economy/GameOverHandOff.h).
#pragma once

#include <vector>

#include "core/Enumerations.h"
#include "menus/shop/CardFlip.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Math.h"
#include "platform/engine/Component.h"

namespace qm {

class Animator;
class AudioSource;
class Button;
class CharacterCardScript;
class CharacterItemManagerBase;
class FollowerCardScript;
class ItemIconScript;
class ItemManager;
class ScrollRect;
class StoreManager;
class WarningPopup;

class ItemSelectionManager : public ComponentOf<ItemSelectionManager> {
 public:
  static constexpr float kSceneChangeDelay = 0.5f;
  static constexpr float kLastAvailableDelay = 0.5f;
  static constexpr float kMainMenuHeadScale = 0.6f;

  bool mainMenu = false;
  Ref<ItemManager> itemManager;
  std::vector<Ref<GameObject>> headTemplates;  // by CharacterNames value
  Ref<CharacterItemManagerBase> characterItemManager;
  Ref<GameObject> characterSelectionList;
  Ref<GameObject> followerSelectionList;
  Ref<GameObject> getMoreCoinsPanel;
  Ref<GameObject> getMoreErasersPanel;
  Ref<GameObject> coinWarningPanel;
  Ref<GameObject> eraserWarningPanel;
  Ref<Animator> loadingImage;
  Ref<GameObject> addFollowerButton;
  Ref<GameObject> changeFollowerButton;
  Ref<AudioSource> audioSource;
  ClipPtr buttonSound;
  Ref<ScrollRect> scrollView;          // the head cards' list
  Ref<ScrollRect> followerScrollView;  // the follower cards' list
  Ref<StoreManager> storeManager;
  Ref<WarningPopup> warningPopup;
  Ref<GameObject> itemContainer;  // parent of the icon grid
  Ref<GameObject> iconTemplate;
  Vec3 headScale{1.0f};           // the preview head's size on this screen
  Vec3 mainMenuHeadPosition{-4.8f, -0.45f, 0.25f};
  std::vector<Ref<CharacterCardScript>> characterCards;
  std::vector<Ref<FollowerCardScript>> followerCards;

  void SpawnPlayer(bool playSound);
  bool PurchaseCharacter(CharacterNames characterName, int price);
  void SaveSelectedCharacter(CharacterNames characterName);
  bool PurchaseFollower(FollowerNames followerName, int price);
  void SaveSelectedFollower(FollowerNames followerName);
  void SetScrollViewPosition(float position);
  void SetFollowerScrollViewPosition(float position);

  void ShowCharacterSelectionList();
  void HideCharacterSelectionList();
  void ShowFollowerSelectionList();
  void HideFollowerSelectionList();
  void ShowGetMoreCoinsPanel();
  void HideGetMoreCoinsPanel();
  void ShowGetMoreErasersPanel();
  void HideGetMoreErasersPanel();
  void ShowCoinWarning();
  void HideCoinWarning();
  void ShowEraserWarning();
  void HideEraserWarining();
  void ShowWarningPopup();
  void HideWarningPanel();
  void PlayButtonSound();
  void GoMainMenu();
  void Go();
  // The menu music's state, when its player is about (a screen opened straight from a test
  // or a launch option has none).
  void SetMusicState(MainMenuMusicState state);

  const std::vector<Ref<GameObject>>& panelStack() const { return panelStack_; }
  bool IsOnStack(const GameObject* panel) const;
  bool leaving() const { return leaving_; }
  // The icons of the grid now shown.
  std::vector<ItemIconScript*> ItemIcons() const;
  // Whether a purchase or video of this screen is under way (second presses do nothing).
  bool busy() const;

  void Start() override;
  void Update() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void Show(Ref<GameObject>& panel);
  void Hide(Ref<GameObject>& panel);
  void Push(GameObject& panel);
  void Pop(const GameObject* panel);
  void BackKey();
  bool InFront(const Ref<GameObject>& list) const;
  void RestCards();
  int WheelSteps(float notches);
  void FlipThroughCards(int step);
  void ChooseCentredCard();
  void GetMore(bool coins);
  Routine OpenLastAvailable();
  Routine LoadAfter(std::string sceneName);

  std::vector<Ref<GameObject>> panelStack_;
  Ref<GameObject> follower_;  // the preview follower beside the head
  bool leaving_ = false;
  CardFlip headFlip_;
  CardFlip followerFlip_;
  float wheelCarry_ = 0.0f;
};

}  // namespace qm

/*
 * Runs the item selection screen, and in main menu mode just shows the selected head. SpawnPlayer
 * is the centre: it reads the saved head, replaces the preview and rebuilds the icon grid, so a
 * new choice of head must be saved before it is called. Panels opened through Show go on
 * panelStack_, which tells BackKey what to close and InFront which list takes the keys and the
 * wheel. Update drives the input and the two CardFlip objects. Once leaving_ is set, input stops
 * and purchases are refused until the scene changes or turns out not to exist.
 */
#include "menus/shop/ItemSelectionManager.h"

#include <algorithm>
#include <cmath>

#include "core/DataStorage.h"
#include "core/NameTables.h"
#include "core/PluginManager.h"
#include "economy/GameOverHandOff.h"
#include "economy/Purchases.h"
#include "economy/StoreProducts.h"
#include "menus/music/MusicManager.h"
#include "menus/popups/WarningPopup.h"
#include "menus/shop/CardFlip.h"
#include "menus/shop/ItemIconScript.h"
#include "menus/shop/SelectionCards.h"
#include "menus/shop/StoreManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/TextFormat.h"
#include "platform/standins/Analytics.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "round/head/CharacterItemManagerBase.h"
#include "round/head/FollowerController.h"
#include "round/head/ItemManager.h"
#include "round/head/PlayerControllerBase.h"
#include "startup/Initialize.h"

namespace qm {
namespace {

void Activate(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// A panel with an Animator is still active when this returns, since it only gets the trigger; one
// without is switched off at once.
void FireHide(GameObject& panel) {
  if (Animator* animator = panel.GetComponent<Animator>()) animator->SetTrigger("hide");
  else panel.SetActive(false);
}

}  // namespace

void ItemSelectionManager::Start() {
  if (!mainMenu) {
    // A missing item manager counts as having no follower, so the add button is shown.
    const bool noFollower = !itemManager || !itemManager->GetAssignedFollower();
    Activate(noFollower ? changeFollowerButton : addFollowerButton, false);
    Activate(noFollower ? addFollowerButton : changeFollowerButton, true);
    // The flag is a request left for this screen; OpenLastAvailable clears it after acting on it,
    // so a later visit does not open the list again.
    if (ItemSelectionHandOff::showLastAvailableCharacter) StartCoroutine(OpenLastAvailable());
    SetMusicState(MainMenuMusicState::LowPass);
    // Card prices follow remote tuning from the moment the screen opens.
    StoreProducts::SetProductsInfo(PluginManager::targetAppStore);
  }
  SpawnPlayer(true);
}

Routine ItemSelectionManager::OpenLastAvailable() {
  co_await Wait(kLastAvailableDelay);
  Activate(characterSelectionList, true);  // not on the panel stack: Escape leaves the screen
  ItemSelectionHandOff::showLastAvailableCharacter = false;
}

void ItemSelectionManager::SpawnPlayer(bool playSound) {
  if (CharacterItemManagerBase* shown = characterItemManager.get()) {
    // The follower is an object to be destroyed along with the head, and it can be reached only
    // through the head's item manager, so it goes first.
    if (FollowerController* follower = shown->followerController.get()) engine().Destroy(follower->gameObject());
    shown->gameObject().SetActive(false);
    engine().Destroy(shown->gameObject());
    // Cleared before the checks below, so a return on a bad selection does not leave a reference
    // to the destroyed head.
    characterItemManager = Ref<CharacterItemManagerBase>();
  }
  const int selected = DataStorage::LoadSelectedCharacter();
  // The saved number indexes headTemplates directly. The negative test has to come before the
  // cast, which would turn -1 into a huge index.
  if (selected < 0 || static_cast<size_t>(selected) >= headTemplates.size() || !headTemplates[static_cast<size_t>(selected)]) {
    Log::Error("Item Selection: no preview head for the selected head ", selected);
    return;
  }
  GameObject& head = scene().Instantiate(*headTemplates[static_cast<size_t>(selected)], Vec3(0.0f), IdentityRotation());
  CharacterItemManagerBase* items = head.GetComponent<CharacterItemManagerBase>();
  if (!items) return;
  characterItemManager = items;
  items->SetItemManager(itemManager.get());
  head.transform().localScale = headScale;
  if (mainMenu) {
    // Computed from headScale again, so the main menu factor replaces the scale set above instead
    // of multiplying it.
    head.transform().localScale = headScale * kMainMenuHeadScale;
    head.transform().SetPosition(mainMenuHeadPosition);
    // The main menu preview needs neither a grid nor a sound, so the rest is skipped.
    return;
  }
  if (itemManager && itemContainer && iconTemplate)
    PlaceAllItems(scene(), *itemManager, *items, *itemContainer, *iconTemplate, random());
  // The icons were just made by PlaceAllItems and know their item manager and head, but not this
  // screen or the store; without these a tap could show no warning and a video could not change
  // the music.
  for (ItemIconScript* icon : ItemIcons()) {
    icon->storeManager = storeManager;
    icon->itemSelectionManager = this;
    icon->unlimited = Initialize::IS_UNLIMITED;
  }
  // playSound is false after a change of follower, where the head itself stays the same and should
  // not sound again.
  if (playSound && audioSource && items->characterSound) audioSource->PlayOneShot(items->characterSound);
}

// Collects the icons afresh on each call. The pointers are good until SpawnPlayer next rebuilds
// the grid, so they should not be stored.
std::vector<ItemIconScript*> ItemSelectionManager::ItemIcons() const {
  std::vector<ItemIconScript*> icons;
  if (!itemContainer) return icons;
  for (const auto& child : itemContainer->children())
    if (child->activeSelf())
      if (ItemIconScript* icon = child->GetComponent<ItemIconScript>()) icons.push_back(icon);
  return icons;
}

// Looks at the store and at the icons in the grid, so one running video blocks purchases and item
// taps across the whole screen.
bool ItemSelectionManager::busy() const {
  if (leaving_) return true;
  if (storeManager && storeManager->videoUnderWay()) return true;
  for (const ItemIconScript* icon : ItemIcons())
    if (icon->videoUnderWay()) return true;
  return false;
}

// Returns true only when the head was bought, in which case it has also been selected and the
// preview replaced. Too few coins opens the warning, a save that refuses is logged, and either way
// the selection stays as it was.
bool ItemSelectionManager::PurchaseCharacter(CharacterNames characterName, int price) {
  if (busy()) return false;
  const PurchaseResult result = Purchases::BuyCharacter(characterName, price, Initialize::IS_UNLIMITED);
  if (result == PurchaseResult::TooFewCoins) ShowCoinWarning();
  if (result == PurchaseResult::NotSaved)
    Log::Error("Item Selection: the save refused the purchase of ", EnumName(characterName), "; nothing was spent");
  if (result != PurchaseResult::Bought) return false;
  SaveSelectedCharacter(characterName);
  Analytics::CustomEvent("Purchase Character", {{"Character Name", EnumName(characterName)}});
  return true;
}

void ItemSelectionManager::SaveSelectedCharacter(CharacterNames characterName) {
  // Saved first because SpawnPlayer takes the head to show from DataStorage, not from an argument.
  DataStorage::SaveSelectedCharacter(characterName);
  Activate(characterSelectionList, false);  // stays on the stack: the next Escape only takes it off
  SpawnPlayer(true);
  PlayButtonSound();
}

// Follows the same steps as PurchaseCharacter: refuse while busy, buy, report a failure, and
// update the screen only after a successful purchase.
bool ItemSelectionManager::PurchaseFollower(FollowerNames followerName, int price) {
  if (busy()) return false;
  const PurchaseResult result = Purchases::BuyFollower(followerName, price, Initialize::IS_UNLIMITED);
  if (result == PurchaseResult::TooFewCoins) ShowCoinWarning();
  if (result == PurchaseResult::NotSaved)
    Log::Error("Item Selection: the save refused the purchase of follower ", GetFollowerName(followerName),
               "; nothing was spent");
  if (result != PurchaseResult::Bought) return false;
  SaveSelectedFollower(followerName);
  Analytics::CustomEvent("Purchase Follower", {{"Follower Name", GetFollowerName(followerName)}});
  return true;
}

void ItemSelectionManager::SaveSelectedFollower(FollowerNames /*followerName*/) {
  Activate(followerSelectionList, false);
  // Read before SpawnPlayer, which destroys the current head and its follower and so would lose
  // the answer.
  const bool hadFollower = characterItemManager && characterItemManager->followerController;
  // With a follower already there the change button is showing and needs no swap.
  if (!hadFollower) {
    Activate(addFollowerButton, false);
    Activate(changeFollowerButton, true);
  }
  // Spawns the same head again so that the preview is built anew after the choice, without
  // repeating the head's sound.
  SpawnPlayer(false);
  PlayButtonSound();
}

void ItemSelectionManager::SetScrollViewPosition(float position) {
  // A glide still under way would pull the list back towards its old card on the next frame, so it
  // is dropped before the new position is set.
  headFlip_.Reset();
  if (scrollView) scrollView->SetHorizontalNormalizedPosition(position);
}

void ItemSelectionManager::SetFollowerScrollViewPosition(float position) {
  // Ends a glide of the follower list for the same reason.
  followerFlip_.Reset();
  if (followerScrollView) followerScrollView->SetHorizontalNormalizedPosition(position);
}

bool ItemSelectionManager::IsOnStack(const GameObject* panel) const {
  return std::any_of(panelStack_.begin(), panelStack_.end(), [panel](const Ref<GameObject>& p) { return p.get() == panel; });
}

void ItemSelectionManager::Push(GameObject& panel) { panelStack_.emplace_back(&panel); }

void ItemSelectionManager::Pop(const GameObject* panel) {
  // Removes the panel wherever it is in the stack, along with repeated entries: Show adds one per
  // call, so a warning raised twice is on it twice and a single Hide clears both. Entries whose
  // object is gone are dropped on the way.
  std::erase_if(panelStack_, [panel](const Ref<GameObject>& p) { return !p || p.get() == panel; });
}

void ItemSelectionManager::Show(Ref<GameObject>& panel) {
  if (!panel) return;
  panel->SetActive(true);
  Push(*panel);
}

void ItemSelectionManager::Hide(Ref<GameObject>& panel) {
  if (!panel) return;
  // The panel leaves the stack right after the trigger, without waiting for the hide animation, so
  // the next Escape already goes to the panel below.
  FireHide(*panel);
  Pop(panel.get());
}

// These pairs go through Show and Hide so that the stack follows what is open. They take no
// arguments and can therefore be registered by name in Methods.
void ItemSelectionManager::ShowCharacterSelectionList() { Show(characterSelectionList); }
void ItemSelectionManager::HideCharacterSelectionList() { Hide(characterSelectionList); }
void ItemSelectionManager::ShowFollowerSelectionList() { Show(followerSelectionList); }
void ItemSelectionManager::HideFollowerSelectionList() { Hide(followerSelectionList); }
void ItemSelectionManager::ShowGetMoreCoinsPanel() { GetMore(true); }
void ItemSelectionManager::HideGetMoreCoinsPanel() { Hide(getMoreCoinsPanel); }
void ItemSelectionManager::ShowGetMoreErasersPanel() { GetMore(false); }
void ItemSelectionManager::HideGetMoreErasersPanel() { Hide(getMoreErasersPanel); }
void ItemSelectionManager::ShowCoinWarning() { Show(coinWarningPanel); }
void ItemSelectionManager::HideCoinWarning() { Hide(coinWarningPanel); }
void ItemSelectionManager::ShowEraserWarning() { Show(eraserWarningPanel); }
void ItemSelectionManager::HideEraserWarining() { Hide(eraserWarningPanel); }

// Opens the panel of offers, or on the DaridEzer Android build a yes/no popup that offers the same
// currency for watching a video.
void ItemSelectionManager::GetMore(bool coins) {
  if (PluginManager::targetAppStore != TargetAppstore::DaridEzer_Android) {
    Show(coins ? getMoreCoinsPanel : getMoreErasersPanel);
    // Asked for after the panel is shown, at every opening.
    if (storeManager) storeManager->GetProductPrices();
    return;
  }
  ShowWarningPopup();
  // ShowWarningPopup does nothing without a popup, so the check is needed again before the text is
  // filled in.
  if (!warningPopup) return;
  Localization& words = engine().System<Localization>();
  // The number replaces NNNN in the translated phrase first; the finished phrase is then handed to
  // Format as the argument of the question.
  const std::string amount = ReplaceAll(
      words.Translate(coins ? "Spinner/Rewards/N Coins" : "Spinner/Rewards/N Erasers"), "NNNN",
      std::to_string(coins ? StoreProducts::FREE_COIN_PACK_AMOUNT : StoreProducts::FREE_ERASER_PACK_AMOUNT));
  // The popup's callback gets its own reference to the store and no pointer to this screen, and
  // tests it when the player answers.
  Ref<StoreManager> store = storeManager;
  warningPopup->Init(words.Translate(coins ? "Item Selection/Get more brindle coins" : "Item Selection/Get more erasers"),
                     Format(words.Translate("Popup Messages/Ads Messages/Watch ads for NNNN XXXX"), amount),
                     words.Translate("General/Yes"), words.Translate("General/No"), [store, coins] {
                       if (!store) return;
                       if (coins) store->GetBrindleCoinsByVideo();
                       else store->GetErasersByVideo();
                     });
}

void ItemSelectionManager::ShowWarningPopup() {
  if (!warningPopup) return;
  GameObject& popup = warningPopup->gameObject();
  // Taken off before it is pushed again, so a popup that is already open moves to the top instead
  // of being listed twice.
  Pop(&popup);
  popup.SetActive(true);
  Push(popup);
}

void ItemSelectionManager::HideWarningPanel() {
  if (!warningPopup) return;
  // The popup closes itself through ClosePopup rather than through the hide trigger, so the stack
  // entry has to be removed separately.
  warningPopup->ClosePopup();
  Pop(&warningPopup->gameObject());
}

void ItemSelectionManager::PlayButtonSound() {
  if (audioSource && buttonSound) audioSource->PlayOneShot(buttonSound);
}

void ItemSelectionManager::GoMainMenu() {
  if (leaving_) return;
  // Set before the coroutine starts, so a second press during the delay cannot start another scene
  // change.
  leaving_ = true;
  StartCoroutine(LoadAfter("Main Menu"));
}

void ItemSelectionManager::Go() {
  if (leaving_) return;
  leaving_ = true;
  // Muted as soon as the player sets off, before the curtain and the delay; GoMainMenu leaves the
  // music alone.
  SetMusicState(MainMenuMusicState::MuteMusic);
  StartCoroutine(LoadAfter("Level"));
}

void ItemSelectionManager::SetMusicState(MainMenuMusicState state) {
  MusicManager::Set(engine(), state);
}

// The name is taken by value because the coroutine resumes after the caller has returned, when a
// reference to the temporary string would be dangling.
Routine ItemSelectionManager::LoadAfter(std::string sceneName) {
  if (loadingImage) {
    loadingImage->gameObject().SetActive(true);
    loadingImage->SetTrigger("show");
  }
  PlayButtonSound();
  co_await Wait(kSceneChangeDelay);
  if (!engine().HasScene(sceneName)) {
    // The engine reports the missing scene; the player keeps the screen rather than a closed curtain.
    engine().LoadScene(sceneName);
    // Gives input and purchases back to the player. After a successful load the flag is left set.
    leaving_ = false;
    if (loadingImage) loadingImage->gameObject().SetActive(false);
    co_return;
  }
  engine().LoadScene(sceneName);
}

void ItemSelectionManager::Update() {
  // The main menu uses this class for its preview alone and handles its own input.
  if (mainMenu || leaving_) return;
  const Input& keys = input();
  if (keys.backKeyDown()) {
    const bool pleaseWaitShowing =
        PluginManager::pleaseWaitAnimator && PluginManager::pleaseWaitAnimator->gameObject().activeInHierarchy();
    if (!pleaseWaitShowing) BackKey();
    // The back key uses up the frame even while the please-wait notice is showing, so that nothing
    // behind the notice closes or moves.
    return;
  }
  RestCards();
  // Right and D together count once, and left and right in the same frame cancel out. WheelSteps
  // is called even when the wheel is still, because it also clears its carry once no list is in
  // front.
  const int step = (keys.GetKeyDown(Key::Right) || keys.GetKeyDown(Key::D) ? 1 : 0) -
                   (keys.GetKeyDown(Key::Left) || keys.GetKeyDown(Key::A) ? 1 : 0) + WheelSteps(keys.wheelNotches());
  if (step != 0) FlipThroughCards(step);
  // Comes after the flip, which jumps at once, so an arrow and Enter in the same frame choose the
  // card just moved to.
  if (keys.GetKeyDown(Key::Enter) || keys.GetKeyDown(Key::Space)) ChooseCentredCard();
}

void ItemSelectionManager::BackKey() {
  // With nothing left to close, the back key leaves the screen.
  if (panelStack_.empty()) return GoMainMenu();
  // The top entry is matched to its own Hide method, which also takes it off the stack; one press
  // closes one panel.
  const GameObject* top = panelStack_.back().get();
  if (top == characterSelectionList.get()) HideCharacterSelectionList();
  else if (top == followerSelectionList.get()) HideFollowerSelectionList();
  else if (top == getMoreCoinsPanel.get()) HideGetMoreCoinsPanel();
  else if (top == getMoreErasersPanel.get()) HideGetMoreErasersPanel();
  else if (top == eraserWarningPanel.get()) HideEraserWarining();
  else if (top == coinWarningPanel.get()) HideCoinWarning();
  else if (warningPopup && top == &warningPopup->gameObject()) HideWarningPanel();
}

namespace {

// A card list as it stands: its scroll view, and its cards with their scroll positions.
template <typename Card>
struct ShownList {
  // Null when the list is not open; callers test this before using the rest.
  ScrollRect* scroll = nullptr;
  // Cards and stops share their indices, so an index from CardFlip::Nearest picks the right card.
  // The cards must be listed in ascending scroll position, as CardFlip expects.
  std::vector<Card*> cards;
  std::vector<float> stops;
};

template <typename Card>
ShownList<Card> Shown(const Ref<GameObject>& panel, const Ref<ScrollRect>& scroll, const std::vector<Ref<Card>>& cards) {
  ShownList<Card> list;
  if (!panel || !panel->activeInHierarchy() || !scroll) return list;
  list.scroll = scroll.get();
  // An unset card is left out of both vectors, which keeps the indices in step.
  for (const Ref<Card>& card : cards)
    if (card) {
      list.cards.push_back(card.get());
      list.stops.push_back(card->horizontalPosition);
    }
  return list;
}

}  // namespace

// A list with a panel over it (a warning, say) keeps still under it.
bool ItemSelectionManager::InFront(const Ref<GameObject>& list) const {
  if (!list || !list->activeInHierarchy()) return false;
  // An empty stack also counts as in front, because OpenLastAvailable shows the head list without
  // pushing it.
  return panelStack_.empty() || panelStack_.back().get() == list.get();
}

// A closed list forgets how it was moving, so it opens where its cards put it.
void ItemSelectionManager::RestCards() {
  // Unscaled time keeps the glide at the same speed whatever the game's time scale is.
  const float dt = time().unscaledDeltaTime;
  // Being open is enough here, while keys and wheel ask InFront: the release of a drag and its
  // glide are still carried through with a warning on top.
  if (auto heads = Shown(characterSelectionList, scrollView, characterCards); heads.scroll)
    headFlip_.Update(*heads.scroll, heads.stops, dt);
  else
    headFlip_.Reset();
  if (auto followers = Shown(followerSelectionList, followerScrollView, followerCards); followers.scroll)
    followerFlip_.Update(*followers.scroll, followers.stops, dt);
  else
    followerFlip_.Reset();
}

// Turning the wheel towards the player moves on through the cards, away from them back;
// a touchpad's small turns add up to whole cards.
int ItemSelectionManager::WheelSteps(float notches) {
  const bool listShown = InFront(characterSelectionList) || InFront(followerSelectionList);
  if (!listShown) {
    // Dropped so that part of a turn made earlier does not count when a list is opened next.
    wheelCarry_ = 0.0f;
    return 0;
  }
  wheelCarry_ += notches;
  // Three turns of 0.4 add up to 1.2: the whole part 1 gives one step back and 0.2 is carried
  // over. Truncating towards zero treats the other direction alike: -1.5 gives one step on and
  // carries -0.5.
  const float whole = std::trunc(wheelCarry_);
  wheelCarry_ -= whole;
  return -static_cast<int>(whole);
}

// Left and right (and the wheel) flip the open list one card on; Enter or Space buys or
// picks the card in the middle, so the screen is played from a keyboard or a controller's
// pad too.
void ItemSelectionManager::FlipThroughCards(int step) {
  // At most one list moves; the head list is asked first. With another panel on top neither does,
  // and the step is lost.
  if (InFront(characterSelectionList)) {
    if (auto heads = Shown(characterSelectionList, scrollView, characterCards); heads.scroll)
      headFlip_.Step(*heads.scroll, heads.stops, step);
  } else if (InFront(followerSelectionList)) {
    if (auto followers = Shown(followerSelectionList, followerScrollView, followerCards); followers.scroll)
      followerFlip_.Step(*followers.scroll, followers.stops, step);
  }
}

void ItemSelectionManager::ChooseCentredCard() {
  if (InFront(characterSelectionList)) {
    const auto heads = Shown(characterSelectionList, scrollView, characterCards);
    // Uses where the list really is, not the target of a glide, so during a glide the card nearest
    // the middle at that moment is taken.
    const int at = heads.scroll ? CardFlip::Nearest(heads.stops, heads.scroll->horizontalNormalizedPosition()) : -1;
    if (at < 0) return;
    CharacterCardScript& card = *heads.cards[static_cast<size_t>(at)];
    // An owned card is selected; one not yet owned goes to its purchase instead.
    if (card.isPurchased) card.Select(true);
    else card.Purchase();
  } else if (InFront(followerSelectionList)) {
    const auto followers = Shown(followerSelectionList, followerScrollView, followerCards);
    const int at =
        followers.scroll ? CardFlip::Nearest(followers.stops, followers.scroll->horizontalNormalizedPosition()) : -1;
    if (at < 0) return;
    FollowerCardScript& card = *followers.cards[static_cast<size_t>(at)];
    if (card.isPurchased) card.Select(true);
    else card.Purchase();
  } else if (panelStack_.empty()) {
    Go();
  }
}

const MethodTable* ItemSelectionManager::Methods() const {
  // Built on the first call and shared by later ones. The strings stand apart from the method
  // names, so renaming a method leaves its registered name as it was.
  static const MethodTable table = MethodTable()
                                       .Add("ShowCharacterSelectionList", &ItemSelectionManager::ShowCharacterSelectionList)
                                       .Add("HideCharacterSelectionList", &ItemSelectionManager::HideCharacterSelectionList)
                                       .Add("ShowFollowerSelectionList", &ItemSelectionManager::ShowFollowerSelectionList)
                                       .Add("HideFollowerSelectionList", &ItemSelectionManager::HideFollowerSelectionList)
                                       .Add("ShowGetMoreCoinsPanel", &ItemSelectionManager::ShowGetMoreCoinsPanel)
                                       .Add("HideGetMoreCoinsPanel", &ItemSelectionManager::HideGetMoreCoinsPanel)
                                       .Add("ShowGetMoreErasersPanel", &ItemSelectionManager::ShowGetMoreErasersPanel)
                                       .Add("HideGetMoreErasersPanel", &ItemSelectionManager::HideGetMoreErasersPanel)
                                       .Add("ShowCoinWarning", &ItemSelectionManager::ShowCoinWarning)
                                       .Add("HideCoinWarning", &ItemSelectionManager::HideCoinWarning)
                                       .Add("ShowEraserWarning", &ItemSelectionManager::ShowEraserWarning)
                                       .Add("HideEraserWarining", &ItemSelectionManager::HideEraserWarining)
                                       .Add("ShowWarningPopup", &ItemSelectionManager::ShowWarningPopup)
                                       .Add("HideWarningPanel", &ItemSelectionManager::HideWarningPanel)
                                       .Add("PlayButtonSound", &ItemSelectionManager::PlayButtonSound)
                                       .Add("GoMainMenu", &ItemSelectionManager::GoMainMenu)
                                       .Add("Go", &ItemSelectionManager::Go);
  return &table;
}

void ItemSelectionManager::RemapReferences(const CloneMap& map) {
  // Lists the references a cloned screen has to point at its own copies. headTemplates and
  // iconTemplate are not among them, so they are left untouched here.
  map.RemapAll(itemManager, characterItemManager, characterSelectionList, followerSelectionList, getMoreCoinsPanel,
               getMoreErasersPanel, coinWarningPanel, eraserWarningPanel, loadingImage, addFollowerButton,
               changeFollowerButton, audioSource, scrollView, followerScrollView, storeManager, warningPopup,
               itemContainer);
  // The cards sit in vectors and are remapped one by one, by reference so that the stored entries
  // themselves change.
  for (Ref<CharacterCardScript>& card : characterCards) map.Remap(card);
  for (Ref<FollowerCardScript>& card : followerCards) map.Remap(card);
}

}  // namespace qm

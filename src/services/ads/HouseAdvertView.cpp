// HouseAdvertView: choosing, filling and driving the advert card.
#include "services/ads/HouseAdvertView.h"

#include <cctype>
#include <cmath>
#include <iterator>
#include <vector>

#include "core/DataStorage.h"
#include "core/Enumerations.h"
#include "core/NameTables.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Layout.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/input/Input.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/TextFormat.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace qm {
namespace {

constexpr int kHeadCount = 9;
// In FollowerNames order: the names their sprites and phrases use.
constexpr const char* kFollowers[] = {"Alien", "Happy", "Pirate", "Ghost", "Cool",
                                      "Devil", "Cute", "Poop", "Kiss", "Dumb"};

std::string Lower(std::string text) {
  // std::tolower is defined only for EOF and values that fit unsigned char, so a negative char
  // must be converted first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// The view sits on the canvas and not on the card, so hiding the card leaves the object that has
// to show it again active. The control hangs on the card beside the sheet, not inside it, which
// keeps it apart from the sheet's own click button.
HouseAdvertView& HouseAdvertView::Build(Scene& scene, GameObject& canvas) {
  HouseAdvertView& view = canvas.AddComponent<HouseAdvertView>();
  const LayoutNode layout = Layout::Of("house_advert")["House Advert"];
  GameObject& card = Widget(scene, canvas, layout);
  Image& backdrop = card.AddComponent<Image>();  // takes every touch while the advert is up
  backdrop.color = Vec4(0.13f, 0.12f, 0.16f, 0.72f);
  view.card = card;

  const LayoutNode sheetPiece = layout["Sheet"];
  GameObject& sheet = Widget(scene, card, sheetPiece);
  sheet.AddComponent<Image>().sprite = "panel";
  sheet.AddComponent<Button>().onClick.AddCall<&HouseAdvertView::ClickCard>(view);
  Decoration(scene, sheet, sheetPiece["Ribbon"], "advert_ribbon");
  view.kindText = Label(scene, sheet, sheetPiece["Kind"], "");
  view.picture = Decoration(scene, sheet, sheetPiece["Picture"], "advert_spinner");
  view.titleText = Label(scene, sheet, sheetPiece["Title"], "");
  view.bodyText = Label(scene, sheet, sheetPiece["Body"], "");
  view.countdownText = Label(scene, sheet, sheetPiece["Countdown"], "");

  Text* caption = nullptr;
  Button& control = CaptionButton(scene, card, layout["Control"], caption);
  control.onClick.AddCall<&HouseAdvertView::UseControl>(view);
  view.controlButton = control.gameObject();
  view.controlText = *caption;
  card.SetActive(false);
  // Looked up once, so the canvas needs its AudioSource before Build is called; Play is silent
  // without one.
  view.sounds = canvas.GetComponent<AudioSource>();
  return view;
}

std::string HouseAdvertView::Translate(std::string_view phrase) { return engine().System<Localization>().Translate(phrase); }

// Lists the heads not yet bought, then the followers not yet bought, then the spinner and the
// daily reward, and picks by remainder. The last two are added unconditionally, so the list is not
// empty and the remainder is defined. With everything bought there are 2 cards, and creative 5
// gives 5 % 2 = 1, the daily reward; with nothing bought there are 9 + 10 + 2 = 21, and creative
// 25 gives 4, the fifth head.
HouseAdvertView::Card HouseAdvertView::CardFor(uint32_t creative) {
  std::vector<Card> cards;
  for (int i = 0; i < kHeadCount; ++i) {
    const auto head = static_cast<CharacterNames>(i);
    if (DataStorage::IsCharacterPurchased(head)) continue;
    const std::string name = Translate("Character Names/" + EnumName(head));
    cards.push_back({"head_" + Lower(EnumName(head)), ReplaceAll(Translate("House Ads/Head Title"), "NNNN", name),
                     Translate("House Ads/Head Body")});
  }
  for (int i = 0; i < static_cast<int>(std::size(kFollowers)); ++i) {
    if (DataStorage::IsFollowerPurchased(static_cast<FollowerNames>(i))) continue;
    const std::string name = Translate(std::string("Item Selection/Follower Names/") + kFollowers[i]);
    cards.push_back({"follower_" + Lower(kFollowers[i]),
                     ReplaceAll(Translate("House Ads/Follower Title"), "NNNN", name), Translate("House Ads/Follower Body")});
  }
  cards.push_back({"advert_spinner", Translate("House Ads/Spinner Title"), Translate("House Ads/Spinner Body")});
  cards.push_back({"advert_daily_reward", Translate("House Ads/Daily Title"), Translate("House Ads/Daily Body")});
  return cards[creative % cards.size()];
}

// Polls the network each frame and makes the card follow it: no showing hides the card, a new one
// fills it, and the countdown and control are refreshed while it lasts.
void HouseAdvertView::Update() {
  if (!network || !card) return;
  const std::optional<AdNetwork::Showing>& showing = network->showing();
  if (!showing) {
    if (card->activeSelf()) card->SetActive(false);
    // Forgetting the last advert makes the same creative count as new next time, so its card is
    // chosen again and the jingle plays.
    shownCreative_.reset();
    shownKind_.reset();
    return;
  }
  // An empty optional differs from any value, so the first frame of a showing gets here. Later
  // frames skip it, so the card's text stays put even if the player's purchases change meanwhile.
  if (shownCreative_ != showing->creative || shownKind_ != showing->kind) Show(*showing);
  Refresh(*showing);
  // Back, Enter or Space use the card's control once it is shown; nothing behind the card hears them.
  bool pressed = false;
  // The loop does not stop at the first hit: two of these keys pressed in one frame are both
  // consumed but use the control once. They are consumed even before the control is shown.
  for (const Key key : {Key::Escape, Key::Enter, Key::Space}) {
    if (!input().GetKeyDown(key)) continue;
    input().ConsumeKeyDown(key);
    pressed = true;
  }
  // Kept last because UseControl may end the showing that `showing` refers to.
  if (pressed && showing->controlShown()) UseControl();
}

void HouseAdvertView::Show(const AdNetwork::Showing& showing) {
  shownCreative_ = showing.creative;
  shownKind_ = showing.kind;
  const Card chosen = CardFor(showing.creative);
  if (picture) picture->sprite = chosen.sprite;
  if (titleText) titleText->text = chosen.title;
  if (bodyText) bodyText->text = chosen.body;
  if (kindText) kindText->text = Translate("House Ads/Sponsored");
  if (controlText)
    controlText->text = Translate(showing.kind == AdKind::RewardedVideo ? "House Ads/Skip" : "House Ads/Close");
  card->SetActive(true);
  Play("advert_jingle");
}

void HouseAdvertView::Play(const char* sound) {
  if (AudioSource* source = sounds.get()) source->PlayOneShot(engine().System<AudioMixer>().sounds().Get(sound));
}

void HouseAdvertView::Refresh(const AdNetwork::Showing& showing) {
  if (controlButton && controlButton->activeSelf() != showing.controlShown()) controlButton->SetActive(showing.controlShown());
  if (!countdownText) return;
  if (showing.kind == AdKind::RewardedVideo) {
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once no time remains.
    const int seconds = static_cast<int>(std::ceil(showing.remaining()));
    countdownText->text = ReplaceAll(Translate("House Ads/Reward In"), "NNNN", std::to_string(seconds));
  } else {
    countdownText->text.clear();
  }
}

// Does not test controlShown itself: Update tests it for the keys, and for touches Refresh keeps
// the button inactive until then.
void HouseAdvertView::UseControl() {
  if (!network || !network->showing()) return;
  Play("button_click");
  if (network->showing()->kind == AdKind::RewardedVideo) {
    network->Skip();
  } else {
    network->Close();
  }
}

void HouseAdvertView::ClickCard() {
  if (network) network->Click();
}

const MethodTable* HouseAdvertView::Methods() const {
  static const MethodTable table =
      MethodTable().Add("UseControl", &HouseAdvertView::UseControl).Add("ClickCard", &HouseAdvertView::ClickCard);
  return &table;
}

// Every Ref member has to be listed here, or a cloned view would go on driving the original's
// objects. `network` is a plain pointer to something outside the clone and stays as it is.
void HouseAdvertView::RemapReferences(const CloneMap& map) {
  map.RemapAll(card, picture, kindText, titleText, bodyText, countdownText, controlButton, controlText, sounds);
}

}  // namespace qm

// The item selection screen's card lists and the template of an item icon.
#include <string>

#include "core/NameTables.h"
#include "economy/items/FollowerTable.h"
#include "economy/items/HeadTable.h"
#include "menus/panels/MenuWidgets.h"
#include "menus/shop/ItemIconScript.h"
#include "menus/shop/ItemSelectionManager.h"
#include "menus/shop/SelectionCards.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/base/Layout.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/localisation/Localization.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "scenes/ItemSelectionScene.h"

namespace qm::item_selection {
namespace {

// Bars fill to the head's speed and hearts against the best of the nine.
constexpr float kFastest = 16.0f;
// The heart count that fills the health bar completely; a head with more is capped at a full bar.
constexpr int kMostHearts = 5;

// The phrase is looked up at the moment of the call, so callers get plain text in the language set
// while the screen is being built.
std::string Words(Scene& scene, std::string_view phrase) { return scene.engine().System<Localization>().Translate(phrase); }

LayoutNode Placement() { return Layout::Of("shop"); }

// A bar with its caption, placed by the piece of its name and laid out as every bar is.
Image& Bar(Scene& scene, GameObject& parent, const LayoutNode& piece, const std::string& caption) {
  const LayoutNode bar = Placement()["Bar"];
  const std::string name = piece.name();
  const LayoutNode label = bar["Label"];
  // Each part's place is the piece's own place plus the shared bar's offset: a piece at (0, -40)
  // with a label offset of (-60, 0) puts the label at (-60, -40). Moving the piece in the layout
  // moves label and track together.
  Label(scene, parent, name + " Label", piece.at() + label.at(), label.size(), caption, label.Int("fontSize"));
  const LayoutNode trackPiece = bar["Track"];
  GameObject& track = Widget(scene, parent, name + " Track", piece.at() + trackPiece.at(), trackPiece.size());
  Image& back = track.AddComponent<Image>();
  back.color = Vec4(0.13f, 0.12f, 0.16f, 0.15f);
  back.raycastTarget = false;
  Image& fill = Widget(scene, track, trackPiece["Fill"]).AddComponent<Image>();
  // A horizontally filled image draws only a fraction of its width. That fraction is not set here:
  // the caller keeps the returned image in its card script.
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::Horizontal;
  fill.color = Vec4(0.85f, 0.35f, 0.25f, 1.0f);
  fill.raycastTarget = false;
  return fill;
}

// The card's face: its picture, price and the buy and select buttons.
template <typename Card>
void CardFace(Scene& scene, GameObject& card, const LayoutNode& layout, Card& script, const std::string& picture) {
  // The face is an object of its own, as large as the card, so everything on it can be treated as
  // one side of the card.
  GameObject& face = Widget(scene, card, "Face", Vec2(0.0f), RectTransform::Of(card).sizeDelta);
  Decoration(scene, face, layout["Picture"], picture);
  Decoration(scene, face, layout["Coin"], "coin");
  script.priceText = Label(scene, face, layout["Price"], "0");
  script.buyButton =
      CallButton<&Card::Purchase>(scene, face, layout["Buy Button"], Words(scene, "Item Selection/Buy"), script);
  script.selectButton =
      CallButton<&Card::SelectCard>(scene, face, layout["Select Button"], Words(scene, "Item Selection/Select"), script);
  // A new card shows the buy button, with the select button and the "selected" label hidden, until
  // its script says otherwise. All three are stored on the script, which can then switch between
  // them.
  script.selectButton->gameObject().SetActive(false);
  script.selectedText = Label(scene, face, layout["Selected"], Words(scene, "Item Selection/Selected")).gameObject();
  script.selectedText->SetActive(false);
}

// What both kinds of card share: the sheet, its face and back, price, buttons and flip.
template <typename Card>
Card& CardFrame(Scene& scene, GameObject& content, const std::string& name, int index, int count,
                ItemSelectionManager& manager, const std::string& picture) {
  // Works for any script type with the fields and methods used here and in CardFace, so renaming
  // one, such as FlipFront or priceText, must be done in both card scripts.
  const LayoutNode layout = Placement()["Card"];
  const float step = Placement()["Card List"]["Cards"].Number("step");
  const Vec2 size = layout.size();
  // With a step of 300 the card centres fall at 150, 450, 750 and so on, measured from the left
  // edge of the row. CentreCards later adds the inset and sets the matching anchors.
  GameObject& card = Widget(scene, content, name, Vec2(step * (static_cast<float>(index) + 0.5f), 0.0f), size);
  card.AddComponent<Image>().sprite = "panel";
  Card& script = card.AddComponent<Card>();
  script.itemSelectionManager = manager;
  // The scroll position, from 0 to 1, that brings this card to the middle: five cards get 0, 0.25,
  // 0.5, 0.75 and 1. A single card takes 0, which also avoids dividing by zero.
  script.horizontalPosition = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
  CardFace(scene, card, layout["Face"], script, picture);

  const LayoutNode backPiece = layout["Back"];
  // The back is as large as the card and created after the face, so it covers the face when shown.
  // Its whole area is a button that flips the card over.
  GameObject& back = Widget(scene, card, "Back", Vec2(0.0f), size);
  back.AddComponent<Image>().sprite = "shop/card_back";
  back.AddComponent<Button>().onClick.AddCall<&Card::FlipFront>(script);
  Image& shadow = Decoration(scene, back, backPiece["Silhouette"], picture);
  // The silhouette is the card's own picture under a dark tint, so it needs no sprite of its own.
  shadow.color = Vec4(0.13f, 0.12f, 0.16f, 0.85f);
  script.flipToText = Label(scene, back, backPiece["Flip To"], "");
  back.SetActive(false);

  Animator& animator = card.AddComponent<Animator>(AnimatorAsset("selection_card.json"));
  // The flip keeps its pace even when game time is slowed or stopped.
  animator.unscaledTime = true;
  script.animator = animator;
  return script;
}

// Plain pointers to objects that belong to the scene, handed back to the list builders for use
// during the build. The struct owns nothing.
struct List {
  GameObject* panel;
  ScrollRect* scroll;
  GameObject* content;
};

// Builds an empty list: a titled panel, a sideways scroll view and a content strip sized for
// `cards` cards. The caller fills the strip and then runs CentreCards. Hide is the manager's
// method behind the close button, a template argument since each list has its own.
template <auto Hide>
List ListPanel(Scene& scene, GameObject& screen, const std::string& name, const std::string& title, int cards,
               ItemSelectionManager& manager) {
  const LayoutNode layout = Placement()["Card List"];
  GameObject& panel = Widget(scene, screen, name, layout.at(), layout.size());
  panel.AddComponent<Image>().sprite = "paper_background";
  Label(scene, panel, layout["Title"], title);
  const LayoutNode cardsPiece = layout["Cards"];
  const float viewWidth = cardsPiece.Number("width");
  const float step = cardsPiece.Number("step");
  const float cardHeight = Placement()["Card"].size().y;
  GameObject& view =
      Widget(scene, panel, cardsPiece.name(), cardsPiece.at(), Vec2(viewWidth, cardHeight + cardsPiece.Number("margin")));
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  scroll.vertical = false;
  // The extra (viewWidth - step) leaves room at both ends. For 5 cards, a step of 300 and a view
  // of 900 the strip is 1500 + 600 = 2100 wide, so it can scroll 1200, exactly 4 steps. That is
  // why the even fractions in horizontalPosition land on the cards.
  const float width = step * static_cast<float>(cards) + (viewWidth - step);
  GameObject& content = Widget(scene, view, "Content", Vec2(0.0f), Vec2(width, cardHeight));
  RectTransform& contentRect = RectTransform::Of(content);
  // Pivot and anchors on the left edge pin the strip's start to the view's start, so the list
  // opens at its first card.
  contentRect.pivot = Vec2(0.0f, 0.5f);
  contentRect.anchorMin = contentRect.anchorMax = Vec2(0.0f, 0.5f);
  contentRect.SetAnchoredPosition(Vec2(0.0f));
  scroll.content = contentRect;
  Label(scene, panel, layout["Keys"], "< >");
  CallButton<Hide>(scene, panel, layout["Close Button"], Words(scene, "Item Selection/Close"), manager);
  panel.SetActive(false);
  return {&panel, &scroll, &content};
}

// The cards start half a viewport in, so the first and the last can come to the middle.
void CentreCards(GameObject& content) {
  const LayoutNode cards = Placement()["Card List"]["Cards"];
  // With a view of 900 and a step of 300 the inset is 300. The first card moves from 150 to 450,
  // the middle of the view, and the last of five ends 450 short of the strip's right edge.
  const float inset = (cards.Number("width") - cards.Number("step")) * 0.5f;
  for (const auto& child : content.children()) {
    RectTransform& rect = RectTransform::Of(*child);
    rect.anchorMin = rect.anchorMax = Vec2(0.0f, 0.5f);
    // The inset is added to the present position, so this must run exactly once, after all cards
    // are in place. A second run would shift them again.
    rect.SetAnchoredPosition(rect.anchoredPosition() + Vec2(inset, 0.0f));
  }
}

}  // namespace

GameObject& BuildHeadList(Scene& scene, GameObject& screen, ItemSelectionManager& manager) {
  const List list = ListPanel<&ItemSelectionManager::HideCharacterSelectionList>(
      scene, screen, "Head List", Words(scene, "Item Selection/Choose a Head"), HeadTable::kHeadCount, manager);
  const HeadTable& heads = HeadTable::Game();
  const LayoutNode layout = Placement()["Head Card"];
  for (int i = 0; i < HeadTable::kHeadCount; ++i) {
    // The loop index is also the enum value, so the CharacterNames of the heads must run from 0
    // without gaps up to kHeadCount - 1.
    const auto head = static_cast<CharacterNames>(i);
    const HeadTunables& tunables = heads.Of(head);
    CharacterCardScript& card = CardFrame<CharacterCardScript>(scene, *list.content, "Card " + EnumName(head), i,
                                                               HeadTable::kHeadCount, manager, tunables.sprite);
    card.characterName = head;
    card.characterSprite = tunables.sprite;
    // "Face" is the name given in CardFace, and "Picture" is the layout piece it places there. The
    // results are used directly, so these names must stay in step.
    GameObject& face = *card.gameObject().FindChild("Face");
    card.characterImage = face.FindChild("Picture")->GetComponent<Image>();
    card.characterNameText = Label(scene, face, layout["Name"], "");
    card.speedFillImage = Bar(scene, face, layout["Speed"], Words(scene, "Item Selection/Speed"));
    card.healthFillImage = Bar(scene, face, layout["Health"], Words(scene, "Item Selection/Health"));
    // A speed of 12 fills 12 / 16 = 0.75 of the bar, and anything above 16 is capped at full.
    card.speedParameter = std::min(tunables.speed / kFastest, 1.0f);
    // The cast keeps the division from dropping the fraction: 3 hearts give 0.6, where whole
    // numbers would give 0.
    card.healthParameter = std::min(static_cast<float>(tunables.maxHealth) / kMostHearts, 1.0f);
    // Cards are added in enum order, so a card's place in this list equals its head's value.
    manager.characterCards.emplace_back(&card);
  }
  CentreCards(*list.content);
  manager.scrollView = *list.scroll;
  manager.characterSelectionList = *list.panel;
  return *list.panel;
}

// Unlike the heads, the number of cards follows the table's size, so a new table entry brings its
// own card.
GameObject& BuildFollowerList(Scene& scene, GameObject& screen, ItemSelectionManager& manager) {
  const FollowerTable& followers = FollowerTable::Game();
  const int count = static_cast<int>(followers.entries().size());
  const List list = ListPanel<&ItemSelectionManager::HideFollowerSelectionList>(
      scene, screen, "Follower List", Words(scene, "Item Selection/Choose a Follower"), count, manager);
  const LayoutNode layout = Placement()["Follower Card"];
  for (int i = 0; i < count; ++i) {
    // The same index picks the table entry and the enum value, so the table must list followers in
    // the order of FollowerNames. Otherwise a card would show one follower and stand for another.
    const auto follower = static_cast<FollowerNames>(i);
    const FollowerEntry& entry = followers.entries()[static_cast<size_t>(i)];
    FollowerCardScript& card = CardFrame<FollowerCardScript>(scene, *list.content, "Card " + entry.name, i, count,
                                                             manager, entry.sprite);
    card.followerName = follower;
    GameObject& face = *card.gameObject().FindChild("Face");
    card.followerImage = face.FindChild("Picture")->GetComponent<Image>();
    card.followerNameText = Label(scene, face, layout["Name"], "");
    card.followerDescriptionText = Label(scene, face, layout["Description"], "");
    manager.followerCards.emplace_back(&card);
  }
  CentreCards(*list.content);
  manager.followerScrollView = *list.scroll;
  manager.followerSelectionList = *list.panel;
  return *list.panel;
}

// Builds the icon outside the scene's tree, as a template to be copied. The local `icon` owns it
// until the last line hands it to the scene, and the reference returned comes from there.
GameObject& BuildIconTemplate(Scene& scene) {
  const LayoutNode layout = Placement()["Item Icon"];
  auto icon = GameObject::CreateTemplate("Item Icon");
  RectTransform::Of(*icon).sizeDelta = layout.size();
  icon->AddComponent<Image>().sprite = "shop/icon_frame";
  ItemIconScript& script = icon->AddComponent<ItemIconScript>();
  icon->AddComponent<Button>().onClick.AddCall<&ItemIconScript::SelectItem>(script);
  // One name serves as both layout key and child name. Parts ignore raycasts by default, so a tap
  // on the picture or the scratch cover reaches the button on the icon itself.
  auto part = [&](const char* name, const char* sprite) -> Image& {
    const LayoutNode piece = layout[name];
    GameObject& child = icon->CreateChild(name);
    RectTransform& rect = RectTransform::Of(child);
    rect.sizeDelta = piece.size();
    rect.SetAnchoredPosition(piece.at());
    Image& image = child.AddComponent<Image>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
  };
  script.iconSprite = part("Item", "");
  Image& scratch = part("Scratch", "shop/scratch_cover");
  // The cover is stretched to its whole rectangle instead of keeping its proportions, and being a
  // horizontal fill it can be taken away bit by bit from one side.
  scratch.preserveAspect = false;
  scratch.type = ImageType::Filled;
  scratch.fillMethod = FillMethod::Horizontal;
  script.scratchImage = scratch;
  script.videoIcon = part("Video", "shop/video_icon").gameObject();
  script.selectedCheckMark = part("Check", "shop/check_mark").gameObject();
  Image& eraser = part("Eraser Button", "eraser");
  // The eraser has its own button, so it needs the raycasts that `part` switched off. Without this
  // line a tap on it would select the item instead of clearing the scratch.
  eraser.raycastTarget = true;
  eraser.gameObject().AddComponent<Button>().onClick.AddCall<&ItemIconScript::ClearScratch>(script);
  script.eraserButton = eraser.gameObject();
  script.eraserButton->SetActive(false);
  return scene.AddTemplate(std::move(icon));
}

}  // namespace qm::item_selection

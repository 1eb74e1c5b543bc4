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

constexpr float kCardWidth = 460.0f;
constexpr float kCardHeight = 820.0f;
constexpr float kCardSpacing = 520.0f;
constexpr float kListWidth = 1080.0f;
// Bars fill to the head's speed and hearts against the best of the nine.
constexpr float kFastest = 16.0f;
constexpr int kMostHearts = 5;

std::string Words(Scene& scene, std::string_view phrase) { return scene.engine().System<Localization>().Translate(phrase); }

Button& CallButton(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                   const std::string& caption, Component& target, const std::string& method) {
  Button& button = PaperButton(scene, parent, name, at, size, caption, 40);
  button.onClick.AddCall(target, method);
  return button;
}

Image& Bar(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, const std::string& caption) {
  Label(scene, parent, name + " Label", at + Vec2(-130.0f, 0.0f), Vec2(150.0f, 40.0f), caption, 30);
  GameObject& track = Widget(scene, parent, name + " Track", at + Vec2(70.0f, 0.0f), Vec2(240.0f, 26.0f));
  Image& back = track.AddComponent<Image>();
  back.color = Vec4(0.13f, 0.12f, 0.16f, 0.15f);
  back.raycastTarget = false;
  Image& fill = Widget(scene, track, "Fill", Vec2(0.0f), Vec2(240.0f, 26.0f)).AddComponent<Image>();
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::Horizontal;
  fill.color = Vec4(0.85f, 0.35f, 0.25f, 1.0f);
  fill.raycastTarget = false;
  return fill;
}

// What both kinds of card share: the sheet, its face and back, price, buttons and flip.
template <typename Card>
Card& CardFrame(Scene& scene, GameObject& content, const std::string& name, int index, int count,
                ItemSelectionManager& manager, const std::string& picture) {
  GameObject& card = Widget(scene, content, name, Vec2(kCardSpacing * (static_cast<float>(index) + 0.5f), 0.0f),
                            Vec2(kCardWidth, kCardHeight));
  card.AddComponent<Image>().sprite = "panel";
  Card& script = card.AddComponent<Card>();
  script.itemSelectionManager = manager;
  script.horizontalPosition = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;

  GameObject& face = Widget(scene, card, "Face", Vec2(0.0f), Vec2(kCardWidth, kCardHeight));
  Decoration(scene, face, "Picture", Vec2(0.0f, 150.0f), Vec2(300.0f, 300.0f), picture);
  Decoration(scene, face, "Coin", Vec2(-70.0f, -210.0f), Vec2(50.0f, 50.0f), "coin");
  script.priceText = Label(scene, face, "Price", Vec2(40.0f, -210.0f), Vec2(200.0f, 50.0f), "0", 40);
  script.buyButton = CallButton(scene, face, "Buy Button", Vec2(0.0f, -310.0f), Vec2(300.0f, 90.0f),
                                Words(scene, "Item Selection/Buy"), script, "Purchase");
  script.selectButton = CallButton(scene, face, "Select Button", Vec2(0.0f, -310.0f), Vec2(300.0f, 90.0f),
                                   Words(scene, "Item Selection/Select"), script, "SelectCard");
  script.selectButton->gameObject().SetActive(false);
  script.selectedText =
      Label(scene, face, "Selected", Vec2(0.0f, -310.0f), Vec2(300.0f, 90.0f), Words(scene, "Item Selection/Selected"), 44)
          .gameObject();
  script.selectedText->SetActive(false);

  GameObject& back = Widget(scene, card, "Back", Vec2(0.0f), Vec2(kCardWidth, kCardHeight));
  back.AddComponent<Image>().sprite = "shop/card_back";
  back.AddComponent<Button>().onClick.AddCall(script, "FlipFront");
  Image& shadow = Decoration(scene, back, "Silhouette", Vec2(0.0f, 120.0f), Vec2(300.0f, 300.0f), picture);
  shadow.color = Vec4(0.13f, 0.12f, 0.16f, 0.85f);
  script.flipToText = Label(scene, back, "Flip To", Vec2(0.0f, -200.0f), Vec2(400.0f, 70.0f), "", 44);
  back.SetActive(false);

  Animator& animator = card.AddComponent<Animator>(AnimatorAsset("selection_card.json"));
  animator.unscaledTime = true;
  script.animator = animator;
  return script;
}

struct List {
  GameObject* panel;
  ScrollRect* scroll;
  GameObject* content;
};

List ListPanel(Scene& scene, GameObject& screen, const std::string& name, const std::string& title, int cards,
               ItemSelectionManager& manager, const std::string& hideMethod) {
  GameObject& panel = Widget(scene, screen, name, Vec2(0.0f), Vec2(1080.0f, 1920.0f));
  panel.AddComponent<Image>().sprite = "paper_background";
  Label(scene, panel, "Title", Vec2(0.0f, 760.0f), Vec2(900.0f, 100.0f), title, 64);
  GameObject& view = Widget(scene, panel, "Cards", Vec2(0.0f, 40.0f), Vec2(kListWidth, kCardHeight + 120.0f));
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  scroll.vertical = false;
  const float width = kCardSpacing * static_cast<float>(cards) + (kListWidth - kCardSpacing);
  GameObject& content = Widget(scene, view, "Content", Vec2(0.0f), Vec2(width, kCardHeight));
  RectTransform& contentRect = RectTransform::Of(content);
  contentRect.pivot = Vec2(0.0f, 0.5f);
  contentRect.anchorMin = contentRect.anchorMax = Vec2(0.0f, 0.5f);
  contentRect.SetAnchoredPosition(Vec2(0.0f));
  scroll.content = contentRect;
  Label(scene, panel, "Keys", Vec2(0.0f, -540.0f), Vec2(900.0f, 50.0f), "< >", 40);
  CallButton(scene, panel, "Close Button", Vec2(0.0f, -700.0f), Vec2(360.0f, 110.0f), Words(scene, "Item Selection/Close"),
             manager, hideMethod);
  panel.SetActive(false);
  return {&panel, &scroll, &content};
}

// The cards start half a viewport in, so the first and the last can come to the middle.
void CentreCards(GameObject& content) {
  for (const auto& child : content.children()) {
    RectTransform& rect = RectTransform::Of(*child);
    rect.anchorMin = rect.anchorMax = Vec2(0.0f, 0.5f);
    rect.SetAnchoredPosition(rect.anchoredPosition() + Vec2((kListWidth - kCardSpacing) * 0.5f, 0.0f));
  }
}

}  // namespace

GameObject& BuildHeadList(Scene& scene, GameObject& screen, ItemSelectionManager& manager) {
  const List list = ListPanel(scene, screen, "Head List", Words(scene, "Item Selection/Choose a Head"),
                              HeadTable::kHeadCount, manager, "HideCharacterSelectionList");
  const HeadTable& heads = HeadTable::Game();
  for (int i = 0; i < HeadTable::kHeadCount; ++i) {
    const auto head = static_cast<CharacterNames>(i);
    const HeadTunables& tunables = heads.Of(head);
    CharacterCardScript& card = CardFrame<CharacterCardScript>(scene, *list.content, "Card " + EnumName(head), i,
                                                               HeadTable::kHeadCount, manager, tunables.sprite);
    card.characterName = head;
    card.characterSprite = tunables.sprite;
    GameObject& face = *card.gameObject().FindChild("Face");
    card.characterImage = face.FindChild("Picture")->GetComponent<Image>();
    card.characterNameText = Label(scene, face, "Name", Vec2(0.0f, 350.0f), Vec2(400.0f, 70.0f), "", 52);
    card.speedFillImage = Bar(scene, face, "Speed", Vec2(0.0f, -50.0f), Words(scene, "Item Selection/Speed"));
    card.healthFillImage = Bar(scene, face, "Health", Vec2(0.0f, -110.0f), Words(scene, "Item Selection/Health"));
    card.speedParameter = std::min(tunables.speed / kFastest, 1.0f);
    card.healthParameter = std::min(static_cast<float>(tunables.maxHealth) / kMostHearts, 1.0f);
    manager.characterCards.emplace_back(&card);
  }
  CentreCards(*list.content);
  manager.scrollView = *list.scroll;
  manager.characterSelectionList = *list.panel;
  return *list.panel;
}

GameObject& BuildFollowerList(Scene& scene, GameObject& screen, ItemSelectionManager& manager) {
  const FollowerTable& followers = FollowerTable::Game();
  const int count = static_cast<int>(followers.entries().size());
  const List list = ListPanel(scene, screen, "Follower List", Words(scene, "Item Selection/Choose a Follower"), count,
                              manager, "HideFollowerSelectionList");
  for (int i = 0; i < count; ++i) {
    const auto follower = static_cast<FollowerNames>(i);
    const FollowerEntry& entry = followers.entries()[static_cast<size_t>(i)];
    FollowerCardScript& card = CardFrame<FollowerCardScript>(scene, *list.content, "Card " + entry.name, i, count,
                                                             manager, entry.sprite);
    card.followerName = follower;
    GameObject& face = *card.gameObject().FindChild("Face");
    card.followerImage = face.FindChild("Picture")->GetComponent<Image>();
    card.followerNameText = Label(scene, face, "Name", Vec2(0.0f, 350.0f), Vec2(400.0f, 70.0f), "", 52);
    card.followerDescriptionText =
        Label(scene, face, "Description", Vec2(0.0f, -80.0f), Vec2(420.0f, 140.0f), "", 32);
    manager.followerCards.emplace_back(&card);
  }
  CentreCards(*list.content);
  manager.followerScrollView = *list.scroll;
  manager.followerSelectionList = *list.panel;
  return *list.panel;
}

GameObject& BuildIconTemplate(Scene& scene) {
  auto icon = GameObject::CreateTemplate("Item Icon");
  RectTransform::Of(*icon).sizeDelta = Vec2(140.0f, 140.0f);
  icon->AddComponent<Image>().sprite = "shop/icon_frame";
  ItemIconScript& script = icon->AddComponent<ItemIconScript>();
  icon->AddComponent<Button>().onClick.AddCall(script, "SelectItem");
  auto part = [&](const char* name, Vec2 at, Vec2 size, const char* sprite) -> Image& {
    GameObject& child = icon->CreateChild(name);
    RectTransform& rect = RectTransform::Of(child);
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(at);
    Image& image = child.AddComponent<Image>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
  };
  script.iconSprite = part("Item", Vec2(0.0f), Vec2(120.0f, 120.0f), "");
  Image& scratch = part("Scratch", Vec2(0.0f), Vec2(136.0f, 136.0f), "shop/scratch_cover");
  scratch.preserveAspect = false;
  scratch.type = ImageType::Filled;
  scratch.fillMethod = FillMethod::Horizontal;
  script.scratchImage = scratch;
  script.videoIcon = part("Video", Vec2(42.0f, -42.0f), Vec2(56.0f, 56.0f), "shop/video_icon").gameObject();
  script.selectedCheckMark = part("Check", Vec2(46.0f, 46.0f), Vec2(50.0f, 50.0f), "shop/check_mark").gameObject();
  Image& eraser = part("Eraser Button", Vec2(0.0f), Vec2(110.0f, 110.0f), "eraser");
  eraser.raycastTarget = true;
  eraser.gameObject().AddComponent<Button>().onClick.AddCall(script, "ClearScratch");
  script.eraserButton = eraser.gameObject();
  script.eraserButton->SetActive(false);
  return scene.AddTemplate(std::move(icon));
}

}  // namespace qm::item_selection

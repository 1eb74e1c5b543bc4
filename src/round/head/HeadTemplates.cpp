// HeadTemplates: building the head, follower and heart objects of a round.
#include "round/head/HeadTemplates.h"

#include <memory>

#include "core/NameTables.h"
#include "economy/items/FollowerTable.h"
#include "economy/items/HeadTable.h"
#include "economy/items/ItemCatalogue.h"
#include "economy/items/PlayerItems.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/audio/AudioMixer.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "round/head/CharacterItemManagers.h"
#include "round/head/EnergyBarController.h"
#include "round/head/FollowerController.h"
#include "round/head/ItemManager.h"
#include "round/head/PlayerControllerBase.h"
#include "round/hud/RoundLayers.h"

namespace qm {

namespace {

constexpr float kHeadRadius = 0.55f;
// The head is drawn larger than its sprite's unit square so that it still reads on a phone
// when the camera pulls back; head.json's flips keep this size.
constexpr float kHeadArtScale = 1.4f;
constexpr int kHeadSortingOrder = 5;
// One below the head, so a follower that overlaps it is drawn behind.
constexpr int kFollowerSortingOrder = 4;
constexpr float kFollowerScale = 0.6f;
// World units per canvas unit of the energy bar, and canvas units between two hearts.
constexpr float kBarCanvasScale = 0.01f;
// In the world that is 55 * 0.01 = 0.55 units from heart to heart.
constexpr float kHeartSpacing = 55.0f;
const Vec3 kBarOffset(0.0f, 1.2f, 0.0f);
const Vec3 kFollowerArrival(1.0f, 1.0f, 0.0f);

// Returns the child rather than its renderer, because callers go on to scale it or add components
// to it.
GameObject& AddSprite(GameObject& parent, const char* name, const std::string& sprite, int sortingOrder) {
  GameObject& child = parent.CreateChild(name);
  SpriteRenderer& renderer = child.AddComponent<SpriteRenderer>(sprite);
  renderer.sortingOrder = sortingOrder;
  return child;
}

// The accessories a head can wear on top, by saved index; index 0 is a bare head.
std::vector<Ref<GameObject>> TopAccessories(Scene& scene) {
  const char* kStarName = "TopAccessory_Star";
  // MakeHead asks for this once per head. The first call registers the star with the scene and the
  // later ones find it, so all heads share one template.
  GameObject* star = scene.FindTemplate(kStarName);
  if (!star) {
    auto made = GameObject::CreateTemplate(kStarName);
    made->transform().localScale = Vec3(0.35f, 0.35f, 1.0f);
    made->AddComponent<SpriteRenderer>("star").sortingOrder = kHeadSortingOrder + 1;
    star = &scene.AddTemplate(std::move(made));
  }
  return {Ref<GameObject>(), Ref<GameObject>(star)};
}

// Builds one head as a template that the caller owns until it hands it to the scene. The parts
// come first, then the controller that refers to them, then the item anchors, which need the drawn
// child to exist.
std::unique_ptr<GameObject> MakeHead(Scene& scene, CharacterNames character, const HeadTunables& tunables) {
  auto head = GameObject::CreateTemplate(HeadTemplateName(character));
  head->tag = "Player";
  Rigidbody2D& body = head->AddComponent<Rigidbody2D>();
  // Only the starting value: the controller's Fly sets the gravity scale anew each frame, from its
  // own acceleration, which is given the same number below.
  body.gravityScale = tunables.acceleration;
  body.freezeRotation = true;  // the flight code tilts the head itself
  head->AddComponent<CircleCollider2D>().radius = kHeadRadius;

  GameObject& art = AddSprite(*head, "Body", tunables.sprite, kHeadSortingOrder);
  // The scale goes on the drawn child and not on the root, so the art grows while the collider
  // keeps its radius of 0.55.
  art.transform().localScale = Vec3(kHeadArtScale, kHeadArtScale, 1.0f);
  GameObject& top = head->CreateChild("Top");
  top.transform().localPosition = Vec3(0.0f, 0.55f, 0.0f);
  GameObject& blood = AddSprite(*head, "Blood", "particle_dot", kHeadSortingOrder + 1);
  // Nothing shows at zero scale, so the dot stays unseen until its animator changes that; TakeHit
  // sends it the "play" trigger.
  blood.transform().localScale = Vec3(0.0f);
  Animator& bloodAnimator = blood.AddComponent<Animator>(AnimatorAsset("blood.json"));

  Animator& animator = head->AddComponent<Animator>(AnimatorAsset("head.json"));
  // The round's GameManager and the energy bar are not set here. The controller checks both before
  // each use and flies without them.
  PlayerControllerBase& controller = head->AddComponent<PlayerControllerBase>();
  controller.myRigidBody = body;
  controller.animator = animator;
  controller.characterName = character;
  controller.acceleration = tunables.acceleration;
  controller.speed = tunables.speed;
  controller.riseMultiplier = tunables.riseMultiplier;
  controller.maxHealth = tunables.maxHealth;
  controller.healthRegenerationTime = tunables.healthRegenerationTime;
  controller.bloodParticle = bloodAnimator;
  SoundLibrary& sounds = scene.engine().System<AudioMixer>().sounds();
  controller.hitSound = sounds.Get("hit");
  controller.dieSound = sounds.Get("death");
  controller.heartLostSound = sounds.Get("heart_lost");

  PlayerItems& items = head->AddComponent<PlayerItems>();
  items.topAccessoriesParent = top;
  items.topAccessories = TopAccessories(scene);
  // The items sit on the drawn head: they grow, flip and spin with it.
  CharacterItemManagerBase& worn =
      AddCharacterItemManager(*head, character, ItemCatalogue::Game().Of(character), kHeadSortingOrder, &art);
  worn.playerController = controller;
  return head;
}

// The follower stays put after being copied until SpawnFollower gives it a head, since its Update
// returns while it has none.
std::unique_ptr<GameObject> MakeFollower(FollowerNames follower, const FollowerEntry& entry) {
  auto made = GameObject::CreateTemplate(FollowerTemplateName(follower));
  made->transform().localScale = Vec3(kFollowerScale, kFollowerScale, 1.0f);
  AddSprite(*made, "Body", entry.sprite, kFollowerSortingOrder);
  made->AddComponent<Animator>(AnimatorAsset("follower.json"));
  made->AddComponent<FollowerController>();
  return made;
}

RectTransform& AddRect(GameObject& object, Vec2 size) {
  RectTransform& rect = RectTransform::Of(object);
  rect.sizeDelta = size;
  return rect;
}

// One heart: the empty outline with the full heart in front of it.
GameObject& HeartTemplate(Scene& scene) {
  const char* kName = "Energy Bar Heart";
  // Looked up first, so a second energy bar in the same scene reuses the heart already registered.
  if (GameObject* existing = scene.FindTemplate(kName)) return *existing;
  auto heart = GameObject::CreateTemplate(kName);
  // Sizes here are in heart steps, because the container that holds the hearts is scaled by
  // kHeartSpacing. A heart is 0.9 * 55 = 49.5 canvas units wide, which leaves 5.5 between
  // neighbours.
  RectTransform& rect = AddRect(*heart, Vec2(0.9f, 0.9f));
  // Both anchors sit at the middle of the container's left edge, the point from which BuildHearts
  // counts its positions.
  rect.anchorMin = rect.anchorMax = Vec2(0.0f, 0.5f);
  heart->AddComponent<Image>().sprite = "heart_empty";
  GameObject& full = heart->CreateChild("Full");
  // Anchors from corner to corner with no extra size stretch the full heart exactly over the
  // outline.
  RectTransform& fullRect = AddRect(full, Vec2(0.0f));
  fullRect.anchorMin = Vec2(0.0f);
  fullRect.anchorMax = Vec2(1.0f);
  full.AddComponent<Image>().sprite = "heart_full";
  heart->AddComponent<Animator>(AnimatorAsset("heart.json"));
  return scene.AddTemplate(std::move(heart));
}

}  // namespace

// These names are the keys by which templates are stored and found again, so building and lookup
// must both go through the same function.
std::string HeadTemplateName(CharacterNames head) { return "Head_" + EnumName(head); }

std::string FollowerTemplateName(FollowerNames follower) { return "Follower_" + GetFollowerName(follower); }

// The loop index is cast to the enumeration, so the heads must be numbered from 0 without gaps up
// to kHeadCount.
void BuildHeadTemplates(Scene& scene) {
  const HeadTable& table = HeadTable::Game();
  for (int i = 0; i < HeadTable::kHeadCount; ++i) {
    const auto character = static_cast<CharacterNames>(i);
    scene.AddTemplate(MakeHead(scene, character, table.Of(character)));
  }
}

std::string PreviewHeadTemplateName(CharacterNames head) { return "Preview_" + EnumName(head); }

// Previews get no body, collider or controller. No drawing object is passed, so the item anchors
// hang from the root, and the sprite keeps its plain size instead of kHeadArtScale.
void BuildPreviewHeadTemplates(Scene& scene, int sortingOrder) {
  const HeadTable& table = HeadTable::Game();
  SoundLibrary& sounds = scene.engine().System<AudioMixer>().sounds();
  for (int i = 0; i < HeadTable::kHeadCount; ++i) {
    const auto character = static_cast<CharacterNames>(i);
    auto head = GameObject::CreateTemplate(PreviewHeadTemplateName(character));
    AddSprite(*head, "Body", table.Of(character).sprite, sortingOrder);
    CharacterItemManagerBase& worn =
        AddCharacterItemManager(*head, character, ItemCatalogue::Game().Of(character), sortingOrder);
    worn.characterSound = sounds.Get("head_hello");
    scene.AddTemplate(std::move(head));
  }
}

// The position in the table serves as the FollowerNames value, so the table's order must match the
// enumeration; a reordered table would put the wrong sprite under a follower's name.
void BuildFollowerTemplates(Scene& scene) {
  const FollowerTable& table = FollowerTable::Game();
  for (size_t i = 0; i < table.entries().size(); ++i) {
    const auto follower = static_cast<FollowerNames>(i);
    scene.AddTemplate(MakeFollower(follower, table.entries()[i]));
  }
}

// Call it after BuildFollowerTemplates. Before that the lookups find nothing, and the manager
// would hold empty references.
ItemManager& CreateItemManager(Scene& scene) {
  ItemManager& manager = scene.CreateObject("Item Manager").AddComponent<ItemManager>();
  manager.currentUnlockPrice = manager.characterItems->currentUnlockPrice();
  // Filled in enumeration order and without skipping a missing template, so that the saved
  // follower number can index the list directly.
  for (size_t i = 0; i < FollowerTable::Game().entries().size(); ++i)
    manager.followerTemplates.emplace_back(scene.FindTemplate(FollowerTemplateName(static_cast<FollowerNames>(i))));
  return manager;
}

// The caller still has to set playerController, and within kBuildDelay of the bar's start, or
// BuildHearts logs a warning and shows no hearts.
EnergyBarController& CreateEnergyBar(Scene& scene) {
  // Built as a template and copied in, so the canvas is a world-space one from its first moment.
  auto root = GameObject::CreateTemplate("Energy Bar");
  // At this scale the 300 by 150 canvas covers 3 by 1.5 world units.
  root->transform().localScale = Vec3(kBarCanvasScale, kBarCanvasScale, 1.0f);
  Canvas& canvas = root->AddComponent<Canvas>();
  canvas.renderMode = CanvasRenderMode::WorldSpace;
  canvas.drawLayer = RoundLayer::RoundUI;
  canvas.sortingOrder = 1;
  AddRect(*root, Vec2(300.0f, 150.0f));

  GameObject& bar = root->CreateChild("Bar");
  AddRect(bar, Vec2(300.0f, 150.0f));
  GameObject& container = bar.CreateChild("Hearts");
  // The width starts at 0 and is set by BuildHearts once the number of hearts is known.
  RectTransform& containerRect = AddRect(container, Vec2(0.0f, 1.0f));
  container.transform().localScale = Vec3(kHeartSpacing, kHeartSpacing, 1.0f);
  GameObject& countdown = bar.CreateChild("Regeneration");
  AddRect(countdown, Vec2(200.0f, 50.0f));
  Text& text = countdown.AddComponent<Text>();
  text.fontSize = 36;
  text.alignment = TextAnchor::MiddleCenter;
  text.color = kInk;
  // Stays off until the last heart is lost; DeductHeart switches it on and CompleteRegeneration
  // off again.
  countdown.SetActive(false);

  Animator& animator = root->AddComponent<Animator>(AnimatorAsset("energy_bar.json"));
  EnergyBarController& controller = root->AddComponent<EnergyBarController>();
  controller.offset = kBarOffset;
  controller.myAnimator = animator;
  // The heart template belongs to the scene, so it outlives the local root and is there when the
  // hearts are cloned later.
  controller.heartImage = HeartTemplate(scene);
  controller.heartsContainer = containerRect;
  controller.regenerationText = text;
  // The returned controller is the copy's. The local template is destroyed on return, which is why
  // RemapReferences has to point the copy at its own animator, container and text.
  return *scene.Instantiate(*root).GetComponent<EnergyBarController>();
}

// Call it once per head and before the energy bar builds its hearts: the modifiers change the
// head's current values, so a second call would add the extra hearts again, and a late one would
// leave the row too short.
FollowerController* SpawnFollower(Scene& scene, PlayerControllerBase& head, int selectedFollower) {
  if (selectedFollower < 0) return nullptr;
  const GameObject* original = scene.FindTemplate(FollowerTemplateName(static_cast<FollowerNames>(selectedFollower)));
  if (!original) {
    Log::Warning("SpawnFollower: no template for follower ", selectedFollower, " in scene ", scene.name());
    return nullptr;
  }
  GameObject& follower =
      scene.Instantiate(*original, head.transform().position() + kFollowerArrival, IdentityRotation());
  FollowerController* controller = follower.GetComponent<FollowerController>();
  if (controller) controller->SetPlayerCharacter(&head);
  head.ApplyFollowerParameters(selectedFollower);
  return controller;
}

}  // namespace qm

// StarTemplate: the star's objects, components and sounds.
#include "round/stars/StarTemplate.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "round/hud/RoundLayers.h"
#include "round/stars/Star.h"
#include "round/stars/StarManager.h"

namespace qm {
namespace {

// The circle sits on the root while the picture is the scaled child, so the size of the picture
// does not change the contact area.
constexpr float kStarRadius = 0.6f;
constexpr float kStarSize = 1.3f;
constexpr int kStarSortingOrder = 3;
// At this scale the 120-unit square of the number is 1.2 world units wide, the same as the contact
// circle's diameter of 2 * 0.6.
constexpr float kIndexCanvasScale = 0.01f;  // world units per canvas unit

Text& AddIndexText(GameObject& star) {
  GameObject& index = star.CreateChild("Index");
  Canvas& canvas = index.AddComponent<Canvas>();
  canvas.renderMode = CanvasRenderMode::WorldSpace;
  canvas.drawLayer = RoundLayer::FieldEffects;
  // One above the body's order, so the number is not hidden behind the picture.
  canvas.sortingOrder = kStarSortingOrder + 1;
  index.transform().localScale = Vec3(kIndexCanvasScale, kIndexCanvasScale, 1.0f);
  RectTransform::Of(index).sizeDelta = Vec2(120.0f, 120.0f);
  Text& text = index.AddComponent<Text>();
  text.fontSize = 64;
  text.alignment = TextAnchor::MiddleCenter;
  text.color = kInk;
  return text;
}

}  // namespace

// The caller owns the returned template. The references stored in the manager point to components
// of the same tree, and StarManager::RemapReferences lists them so that they can be moved over to
// a copy.
std::unique_ptr<GameObject> MakeStarTemplate(Scene& scene) {
  SoundLibrary& sounds = scene.engine().System<AudioMixer>().sounds();
  auto star = GameObject::CreateTemplate(kStarTemplateName);
  star->tag = "Star";
  star->AddComponent<Star>();
  CircleCollider2D& contact = star->AddComponent<CircleCollider2D>();
  contact.isTrigger = true;
  contact.radius = kStarRadius;

  GameObject& body = star->CreateChild("Body");
  body.transform().localScale = Vec3(kStarSize, kStarSize, 1.0f);
  body.AddComponent<SpriteRenderer>("star").sortingOrder = kStarSortingOrder;

  AudioSource& blow = star->AddComponent<AudioSource>();
  blow.clip = sounds.Get("star_inflate");
  // The sound must wait for a landing: SetOnStar plays it, and a star that has just appeared
  // should be silent apart from its reveal sound.
  blow.playOnAwake = false;
  blow.outputGroup = "Game SFX";

  Animator& animator = star->AddComponent<Animator>(AnimatorAsset("star.json"));
  // Added after the animator and the sound source because it is given both. The round and the
  // arrow stay empty here, since a template belongs to no round; StarSequence::Spawn fills them
  // in. The progress bars stay empty as well, and RunTwoPlayerTimers skips a missing bar.
  StarManager& manager = star->AddComponent<StarManager>();
  manager.myAnimator = animator;
  manager.myAudioSource = blow;
  manager.indexText = AddIndexText(*star);
  manager.revealSounds = {sounds.Get("star_reveal")};
  manager.explosionSound = sounds.Get("star_pop");
  return star;
}

// The arrow is built apart from the star, so it outlives each one and can be handed on to the
// next.
GameObject& BuildOffScreenIndicator(Scene& scene) {
  GameObject& canvasObject = scene.CreateObject("Star Pointer Canvas");
  canvasObject.AddComponent<Canvas>().drawLayer = RoundLayer::RoundUI;
  GameObject& arrow = scene.CreateObject("Off Screen Indicator", &canvasObject);
  RectTransform& rect = RectTransform::Of(arrow);
  rect.sizeDelta = Vec2(90.0f, 90.0f);
  // The pivot is also the point the arrow turns about, so its tip stays on the edge at any angle
  // StarManager gives it.
  rect.pivot = Vec2(0.5f, 1.0f);  // placed by its tip on the top edge
  Image& image = arrow.AddComponent<Image>();
  image.sprite = "offscreen_arrow";
  image.preserveAspect = true;
  // StarManager compares activeSelf before switching, so starting hidden is a state it can pick up
  // from.
  arrow.SetActive(false);
  return arrow;
}

}  // namespace qm

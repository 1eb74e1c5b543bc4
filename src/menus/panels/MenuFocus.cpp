#include "menus/panels/MenuFocus.h"

#include "menus/mainmenu/MainMenuButton.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Toggle.h"

namespace qm {

GameObject* MenuFocus::FocusedItem() const {
  if (focused < 0 || focused >= static_cast<int>(items.size())) return nullptr;
  return items[static_cast<size_t>(focused)].get();
}

void MenuFocus::Move(int step) {
  const int count = static_cast<int>(items.size());
  if (count == 0) return;
  for (int tries = 0; tries < count; ++tries) {  // skip items that are hidden
    focused = ((focused + step) % count + count) % count;
    if (GameObject* item = FocusedItem(); item && item->activeInHierarchy()) break;
  }
  PlaceMarker();
}

void MenuFocus::PressFocused() {
  GameObject* item = FocusedItem();
  if (!item || !item->activeInHierarchy()) return;
  if (MainMenuButton* setButton = item->GetComponent<MainMenuButton>()) {
    setButton->Press();
  } else if (Button* button = item->GetComponent<Button>(); button && button->IsInteractable()) {
    button->onClick.Invoke();
  } else if (Toggle* toggle = item->GetComponent<Toggle>(); toggle && toggle->IsInteractable()) {
    toggle->SetIsOn(!toggle->isOn());
  }
}

void MenuFocus::OnEnable() {
  focused = startIndex;
  // The ring sits over the button it marks: a click or a touch must reach the button.
  if (GameObject* ring = marker.get())
    if (Image* art = ring->GetComponent<Image>()) art->raycastTarget = false;
  PlaceMarker();
}

void MenuFocus::Update() {
  const bool resting = inertWhilePanelsOpen.get() && inertWhilePanelsOpen->AnyPanelOpen();
  if (GameObject* ring = marker.get()) ring->SetActive(!resting && FocusedItem());
  const bool wasResting = restedLastFrame_;
  restedLastFrame_ = resting;
  if (resting || wasResting) return;
  const Input& keys = input();
  if (keys.GetKeyDown(Key::Down) || keys.GetKeyDown(Key::Right) || keys.GetKeyDown(Key::Tab)) Move(1);
  if (keys.GetKeyDown(Key::Up) || keys.GetKeyDown(Key::Left)) Move(-1);
  if (keys.GetKeyDown(Key::Enter)) PressFocused();
  PlaceMarker();  // the set's items move with nothing, but a panel's pop in
}

void MenuFocus::PlaceMarker() {
  GameObject* ring = marker.get();
  GameObject* item = FocusedItem();
  if (!ring || !item) return;
  // A little in front of the item, so a card of the set does not hide its ring.
  ring->transform().SetPosition(item->transform().position() + Vec3(0.0f, 0.0f, -0.05f));
  FitAround(*ring, *item);
}

// The ring is drawn a little larger than what it marks: a set button's collider, or a
// widget's rectangle.
void MenuFocus::FitAround(GameObject& ring, const GameObject& item) {
  constexpr float kMargin = 1.15f;
  if (const BoxCollider2D* box = item.GetComponent<BoxCollider2D>()) {
    const SpriteRenderer* art = ring.GetComponent<SpriteRenderer>();
    const Vec2 ringSize = art ? Vec2(256.0f, 96.0f) / SceneRenderer::kSvgUnitsPerWorldUnit : Vec2(1.0f);
    const Vec2 scale = box->size * kMargin / ringSize;
    ring.transform().localScale = Vec3(scale, 1.0f);
  } else if (const RectTransform* widget = item.GetComponent<RectTransform>()) {
    if (RectTransform* rect = ring.GetComponent<RectTransform>()) rect->sizeDelta = widget->size() * kMargin;
  }
}

void MenuFocus::RemapReferences(const CloneMap& map) {
  for (Ref<GameObject>& item : items) map.Remap(item);
  map.RemapAll(marker, inertWhilePanelsOpen);
}

}  // namespace qm

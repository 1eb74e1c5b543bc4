#include "menus/overlays/LoadingCurtain.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"

namespace qm {

Animator& BuildLoadingCurtain(Scene& scene, bool lifting) {
  GameObject& layer = scene.CreateObject("Curtain Canvas");
  layer.AddComponent<Canvas>().sortingOrder = kCurtainSortingOrder;
  GameObject& curtain = scene.CreateObject("Loading Curtain", &layer);
  RectTransform& rect = RectTransform::Of(curtain);
  rect.sizeDelta = Vec2(1080.0f, 1920.0f);
  rect.pivot = Vec2(0.5f, 1.0f);  // it rolls up to its rod at the top of the screen
  rect.SetAnchoredPosition(Vec2(0.0f, 960.0f));
  curtain.AddComponent<Image>().sprite = "loading_curtain";
  Animator& animator = curtain.AddComponent<Animator>(AnimatorAsset("loading_curtain.json"));
  animator.unscaledTime = true;  // it closes over a paused round too
  if (lifting)
    animator.SetTrigger("lift");
  else
    curtain.SetActive(false);
  return animator;
}

}  // namespace qm

/*
 * Builds the launcher scene around a single TGFInit component. The three toggles are stored in its
 * fields, and the start button calls its SetOptions and StartGame, so the choices travel from the
 * widgets through that component. MenuFocus lists the same toggles and the button for moving
 * between them. The build ends by making sure that a plugin registry exists.
 */
#include "scenes/startup/TGFInitScene.h"

#include "core/PluginManager.h"
#include "menus/overlays/LoadingCurtain.h"
#include "menus/panels/MenuFocus.h"
#include "menus/panels/MenuWidgets.h"
#include "platform/animation/Animator.h"
#include "platform/base/Layout.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Scene.h"
#include "platform/localisation/FixedText.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "scenes/startup/StartTitle.h"
#include "startup/Initialize.h"

namespace qm {
namespace {

// Where the launcher's pieces sit: assets/layouts/tgf_init.json.
LayoutNode LauncherLayout() { return Layout::Of("tgf_init")["Launcher Canvas"]; }

// A paper box with its tick and the switch's name beside it.
Toggle& Switch(Scene& scene, GameObject& canvas, const char* name, const char* caption) {
  const LayoutNode look = LauncherLayout()["Switch"];
  // The name is also a layout key: the position comes from the entry of that name, the size from
  // the shared "Switch" entry, so the rows differ in place but not in size. A new switch needs its
  // own entry in the layout.
  GameObject& row = Widget(scene, canvas, name, LauncherLayout()[name].at(), look.size());
  GameObject& box = Widget(scene, row, look["Box"]);
  Image& paper = box.AddComponent<Image>();
  paper.sprite = "panel";
  Toggle& toggle = box.AddComponent<Toggle>();
  Image& tick = Widget(scene, box, look["Box"]["Tick"]).AddComponent<Image>();
  tick.sprite = "focus_tick";
  // The tick is the toggle's graphic, not the box, so the paper stays in view when the switch is
  // off.
  toggle.graphic = tick;
  Text& label = Label(scene, row, look["Caption"], caption);
  label.alignment = TextAnchor::MiddleLeft;
  label.gameObject().AddComponent<FixedText>();
  return toggle;
}

}  // namespace

void BuildTGFInitScene(Scene& scene) {
  GameObject& lens = scene.CreateObject("Launcher Camera");
  lens.tag = Camera::kMainCameraTag;
  lens.AddComponent<Camera>().orthographic = true;
  GameObject& canvas = ScreenCanvas(scene, "Launcher Canvas", 0);
  BuildTitleCard(scene, canvas);

  TGFInit& launcher = scene.CreateObject("TGFInit").AddComponent<TGFInit>();
  // Developer switches are for developers: the labels stay in English.
  launcher.godModeToggle = Switch(scene, canvas, "God Mode", "God mode");
  launcher.unlimitedToggle = Switch(scene, canvas, "Unlimited", "Unlimited coins");
  launcher.freshGameToggle = Switch(scene, canvas, "Fresh Game", "Fresh game");
  Button& start = PaperButton(scene, canvas, LauncherLayout()["Start Button"], "Start");
  CaptionOf(start).gameObject().AddComponent<FixedText>();
  // SetOptions is added ahead of StartGame so that the switches are applied before the game opens.
  start.onClick.AddCall<&TGFInit::SetOptions>(launcher);
  start.onClick.AddCall<&TGFInit::StartGame>(launcher);
  MenuFocus& focus = launcher.gameObject().AddComponent<MenuFocus>();
  // Reads the toggles back from the launcher, so the three assignments above must come first. They
  // take positions 0 to 2 and the start button 3, the startIndex below; a fourth switch would move
  // the button to 4.
  for (Toggle* toggle : {launcher.godModeToggle.get(), launcher.unlimitedToggle.get(), launcher.freshGameToggle.get()})
    focus.items.emplace_back(toggle->gameObject());
  focus.items.emplace_back(start.gameObject());
  focus.startIndex = 3;
  GameObject& ring = Widget(scene, canvas, LauncherLayout()["Focus Ring"]);
  ring.AddComponent<Image>().sprite = "focus_ring";
  focus.marker = ring;
  launcher.loadinImage = BuildLoadingCurtain(scene, false);
  // The PluginManager constructor fills adsPlugin for every target, so an empty slot means that no
  // registry has been set up yet. The slots are static and outlive the local object, which is why
  // it can end with this block. Passing the current target leaves that setting as it was.
  if (!PluginManager::adsPlugin) {
    [[maybe_unused]] const PluginManager registry(PluginManager::targetAppStore);
  }
}

}  // namespace qm

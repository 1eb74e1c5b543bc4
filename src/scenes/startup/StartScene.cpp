/*
 * Builds the start-up scene in code and wires it together. One object carries both Initialize and
 * UpdateManager; the command-line switches and the version feed are copied into them while the
 * scene is being built. The notice's buttons call back into these two components, which in turn
 * receive the notice panel and the curtain to work with. PrepareProcessLikeStartUp sends the same
 * switches through an Initialize of its own and builds no scene.
 */
#include "scenes/startup/StartScene.h"

#include "menus/overlays/LoadingCurtain.h"
#include "menus/panels/MenuFocus.h"
#include "menus/panels/MenuWidgets.h"
#include "menus/panels/PanelAnimEvents.h"
#include "platform/animation/Animator.h"
#include "platform/app/Application.h"
#include "platform/base/Layout.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/standins/VersionFeed.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "scenes/startup/StartTitle.h"
#include "services/notifications/PushNotificationInitializer.h"
#include "services/version/UpdateManager.h"
#include "startup/Initialize.h"

namespace qm {
namespace {

// Both entry points go through here, so a switch added to this list reaches a normal start and a
// run that opens another scene alike. The autoplay settings, dodgerControl and startLevel are not
// handed on by this function.
void CopySwitches(Initialize& init, const LaunchSettings& settings) {
  init.targetAppStore = settings.target;
  init.isFreshGame = settings.freshGame;
  init.isGodMode = settings.godMode;
  init.isUnlimited = settings.unlimited;
  init.forceShowAds = settings.forceShowAds;
  init.debugBuild = settings.debugBuild;
}

void ReadVersionFeed(UpdateManager& updates) {
  // The feed may have no entry for a store; the fixed version number then takes its place, so each
  // latest version field is set either way.
  const auto latest = [](const char* store) { return VersionFeed::Latest(store).value_or(UpdateManager::kFixedLatestVersion); };
  updates.latest_iOSVersion = latest("Appstore");
  updates.latest_AndroidVersion = latest("GooglePlay");
  updates.latest_iOSChinaVersion = latest("DaridEzer_iOS");
  updates.latest_AndroidChinaVersion = latest("DaridEzer_Android");
  updates.latest_AndroidCafebazaarVersion = latest("CafeBazaar");
  updates.appStorePage = VersionFeed::Page("Appstore").value_or("");
  updates.googlePlayPage = VersionFeed::Page("GooglePlay").value_or("");
  updates.iOSChinaPage = VersionFeed::Page("DaridEzer_iOS").value_or("");
  updates.currentVersion = std::string(Application::version());
}

// The notice: update (the store page), skip this version, or go on with this one.
void BuildUpdateNotice(Scene& scene, GameObject& canvas, Initialize& init, UpdateManager& updates) {
  const LayoutNode place = Layout::Of("start")["Notice Canvas"]["Update Notice"];
  GameObject& panel = PaperPanel(scene, canvas, place);
  Label(scene, panel, place["Title"], Phrase(scene, "Update/Title"));
  Label(scene, panel, place["Message"], Phrase(scene, "Update/Message"));
  Button& update = PaperButton(scene, panel, place["Update Button"], Phrase(scene, "Update/Update"));
  update.onClick.AddCall<&UpdateManager::UpdateToNewVersion>(updates);
  Button& skip = PaperButton(scene, panel, place["Skip Button"], Phrase(scene, "Update/Skip"));
  skip.onClick.AddCall<&UpdateManager::SkipThisVersion>(updates);
  Button& later = PaperButton(scene, panel, place["Continue Button"], Phrase(scene, "Update/Later"));
  // Skip already has SkipThisVersion as its first call, so the choice is registered ahead of going
  // on to the game. Update gets neither of these calls: pressing it does not start the game or
  // hide the notice from here. Hide relies on PaperPanel having put a PanelAnimEvents on the
  // panel.
  for (Button* onward : {&skip, &later}) {
    onward->onClick.AddCall<&Initialize::GoToGame>(init);
    onward->onClick.AddCall<&PanelAnimEvents::Hide>(*panel.GetComponent<PanelAnimEvents>());
  }
  MenuFocus& focus = panel.AddComponent<MenuFocus>();
  // The order counts: startIndex below is a position in this list, with update at 0, skip at 1 and
  // later at 2. Moving or adding a button means checking that number again.
  focus.items = {Ref<GameObject>(update.gameObject()), Ref<GameObject>(skip.gameObject()),
                 Ref<GameObject>(later.gameObject())};
  focus.startIndex = 2;  // Enter goes on with this version; updating is a choice
  GameObject& ring = Widget(scene, panel, place["Focus Ring"]);
  ring.AddComponent<Image>().sprite = "focus_ring";
  focus.marker = ring;
  // The notice starts hidden; the reference stored next is how UpdateManager reaches it.
  panel.SetActive(false);
  updates.updateNoticePanel = panel;
}

}  // namespace

void BuildStartScene(Scene& scene, const LaunchSettings& settings) {
  GameObject& lens = scene.CreateObject("Title Camera");
  lens.tag = Camera::kMainCameraTag;
  Camera& camera = lens.AddComponent<Camera>();
  camera.orthographic = true;
  camera.backgroundColor = Vec4(0.97f, 0.95f, 0.89f, 1.0f);

  GameObject& canvas = ScreenCanvas(scene, "Title Canvas", 0);
  BuildTitleCard(scene, canvas);

  GameObject& object = scene.CreateObject("Initialize");
  Initialize& init = object.AddComponent<Initialize>();
  CopySwitches(init, settings);
  UpdateManager& updates = object.AddComponent<UpdateManager>();
  ReadVersionFeed(updates);

  // The registry starts the local reminders from here on the builds that use them.
  scene.CreateObject("PushNotificationInitializer").AddComponent<PushNotificationInitializer>();

  GameObject& notices = ScreenCanvas(scene, "Notice Canvas", 10);
  BuildUpdateNotice(scene, notices, init, updates);
  init.loadingImage = BuildLoadingCurtain(scene, false);
}

void PrepareProcessLikeStartUp(Engine& engine, const LaunchSettings& settings) {
  // This Initialize sits on no GameObject and is gone when the function returns; it only carries
  // the switches into PrepareProcess.
  Initialize init;
  CopySwitches(init, settings);
  init.PrepareProcess(engine.time);
}

}  // namespace qm

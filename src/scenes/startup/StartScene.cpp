#include "scenes/startup/StartScene.h"

#include "menus/overlays/LoadingCurtain.h"
#include "menus/panels/MenuFocus.h"
#include "menus/panels/MenuWidgets.h"
#include "menus/panels/PanelAnimEvents.h"
#include "platform/animation/Animator.h"
#include "platform/app/Application.h"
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

void CopySwitches(Initialize& init, const LaunchSettings& settings) {
  init.targetAppStore = settings.target;
  init.isFreshGame = settings.freshGame;
  init.isGodMode = settings.godMode;
  init.isUnlimited = settings.unlimited;
  init.forceShowAds = settings.forceShowAds;
  init.debugBuild = settings.debugBuild;
}

void ReadVersionFeed(UpdateManager& updates) {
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
  GameObject& panel = PaperPanel(scene, canvas, "Update Notice", Vec2(0.0f, 0.0f), Vec2(900.0f, 900.0f));
  Label(scene, panel, "Title", Vec2(0.0f, 300.0f), Vec2(800.0f, 120.0f), Phrase(scene, "Update/Title"), 64);
  Label(scene, panel, "Message", Vec2(0.0f, 120.0f), Vec2(780.0f, 220.0f), Phrase(scene, "Update/Message"), 44);
  Button& update = PaperButton(scene, panel, "Update Button", Vec2(0.0f, -80.0f), Vec2(520.0f, 120.0f),
                               Phrase(scene, "Update/Update"));
  update.onClick.AddCall(updates, "UpdateToNewVersion");
  Button& skip = PaperButton(scene, panel, "Skip Button", Vec2(-150.0f, -260.0f), Vec2(280.0f, 110.0f),
                             Phrase(scene, "Update/Skip"), 40);
  skip.onClick.AddCall(updates, "SkipThisVersion");
  Button& later = PaperButton(scene, panel, "Continue Button", Vec2(150.0f, -260.0f), Vec2(280.0f, 110.0f),
                              Phrase(scene, "Update/Later"), 40);
  for (Button* onward : {&skip, &later}) {
    onward->onClick.AddCall(init, "GoToGame");
    onward->onClick.AddCall(*panel.GetComponent<PanelAnimEvents>(), "Hide");
  }
  MenuFocus& focus = panel.AddComponent<MenuFocus>();
  focus.items = {Ref<GameObject>(update.gameObject()), Ref<GameObject>(skip.gameObject()),
                 Ref<GameObject>(later.gameObject())};
  focus.startIndex = 2;  // Enter goes on with this version; updating is a choice
  GameObject& ring = Widget(scene, panel, "Focus Ring", Vec2(0.0f), Vec2(300.0f, 130.0f));
  ring.AddComponent<Image>().sprite = "focus_ring";
  focus.marker = ring;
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
  Initialize init;
  CopySwitches(init, settings);
  init.PrepareProcess(engine.time);
}

}  // namespace qm

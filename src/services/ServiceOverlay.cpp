/*
 * Builds one canvas in the engine's persistent scene, hangs the game service's views and the house
 * advert card on it, and points both at the objects passed in. The network and the service are
 * kept by address, so they must outlive the overlay.
 */
#include "services/ServiceOverlay.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/standins/AdNetworkPump.h"
#include "platform/ui/Canvas.h"
#include "services/ads/HouseAdvertView.h"
#include "services/social/GameServiceViews.h"
#include "services/social/GooglePlaySocialPlugin.h"

namespace qm {
namespace {
constexpr int kOverlaySortingOrder = 1000;  // above every scene's canvases
}  // namespace

void InstallServiceOverlay(Engine& engine, AdNetwork& network, LocalGameService& service) {
  engine.System<AdNetworkPump>().network = &network;
  Scene& scene = engine.persistentScene();
  GameObject& canvasObject = scene.CreateObject("Service Overlay");
  canvasObject.AddComponent<Canvas>().sortingOrder = kOverlaySortingOrder;
  // Must come before HouseAdvertView::Build, which looks up the canvas's AudioSource once and
  // keeps it.
  canvasObject.AddComponent<AudioSource>().outputGroup = "SFX";
  GameServiceViews& views = GameServiceViews::Build(
      scene, canvasObject, AchievementSettings::Load(AchievementSettings::DefaultFile()).leaderboardId);
  views.service = &service;
  HouseAdvertView::Build(scene, canvasObject).network = &network;
}

}  // namespace qm

// Helpers for the head's tests: an engine with one scene on a fresh in-memory store, the
// real head templates, touches on either half of a 1080-pixel-wide screen, and a small
// round (controller, level manager, energy bar, follow camera) whose camera and pause
// button keep every trigger they get, so a test can read what the head asked for.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/app/Haptics.h"
#include "platform/base/Log.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/KeyValueStore.h"
#include "round/CameraController.h"
#include "round/GameManager.h"
#include "round/head/EnergyBarController.h"
#include "round/head/HeadTemplates.h"
#include "round/head/ItemManager.h"
#include "round/head/PlayerControllerBase.h"
#include "round/LevelManager.h"
#include "services/ads/EmptyAdsPlugin.h"

namespace qm::test {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr float kScreenWidth = 1080.0f;
inline constexpr float kRightHalf = 800.0f;
inline constexpr float kLeftHalf = 200.0f;

// Keeps every log line written while it lives.
class LogLines {
 public:
  LogLines() {
    previous_ = Log::SetListener([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogLines() { Log::SetListener(previous_); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  bool Contains(std::string_view text) const {
    for (const auto& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  Log::Listener previous_;
};

// An animator whose controller has the given parameters and one still state: triggers
// stay set until the test reads and resets them.
inline Animator& AddRecordingAnimator(GameObject& object, const std::vector<std::string>& triggers,
                                      const std::vector<std::string>& bools = {}) {
  std::string json = R"({"parameters":[)";
  bool first = true;
  auto add = [&](const std::string& name, const char* type) {
    json += std::string(first ? "" : ",") + R"({"name":")" + name + R"(","type":")" + type + R"("})";
    first = false;
  };
  for (const auto& name : triggers) add(name, "trigger");
  for (const auto& name : bools) add(name, "bool");
  json += R"(],"states":[{"name":"Still"}]})";
  return object.AddComponent<Animator>(AnimatorController::Parse(json, "recording controller"));
}

// Something the head touches: a trigger at a place, with a tag and a component that
// counts the calls a head may make on it.
class TouchedThing : public ComponentOf<TouchedThing> {
 public:
  int hits = 0, loots = 0;
  std::vector<int> onStar;
  void Hit() { ++hits; }
  void MakeLoot() { ++loots; }
  void SetOnStar(int isOnStar) { onStar.push_back(isOnStar); }
  const MethodTable* Methods() const override {
    static const MethodTable table = MethodTable()
                                         .Add("Hit", &TouchedThing::Hit)
                                         .Add("MakeLoot", &TouchedThing::MakeLoot)
                                         .Add("SetOnStar", &TouchedThing::SetOnStar);
    return &table;
  }
};

class HeadTest : public ::testing::Test {
 protected:
  HeadTest() {
    Log::SetQuiet(true);
    Prefs::Install(KeyValueStore::OpenInMemory());
    PluginManager::adsPlugin = std::make_unique<EmptyAdsPlugin>();
    engine.RegisterScene("Test", [](Scene&) {});
    engine.LoadSceneNow("Test");
  }
  ~HeadTest() override { PluginManager::adsPlugin.reset(); }

  Scene& scene() { return engine.activeScene(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }

  // A head from its real template, not yet in a round (no round controller).
  PlayerControllerBase& LoneHead(CharacterNames character = CharacterNames::Alien, Vec3 at = Vec3(0, 5, 0)) {
    if (!scene().FindTemplate(HeadTemplateName(character))) BuildHeadTemplates(scene());
    GameObject& head = scene().Instantiate(*scene().FindTemplate(HeadTemplateName(character)), at, IdentityRotation());
    return *head.GetComponent<PlayerControllerBase>();
  }

  void TouchDown(int finger, float x) { Inject(InputEvent::Type::TouchDown, finger, x); }
  void TouchUp(int finger, float x) { Inject(InputEvent::Type::TouchUp, finger, x); }
  void TouchCancel(int finger, float x) { Inject(InputEvent::Type::TouchCancel, finger, x); }
  void Focus(bool focused) {
    InputEvent event;
    event.type = InputEvent::Type::Focus;
    event.focused = focused;
    engine.input.Inject(event);
  }

  // A trigger with `tag` right on the head: the contact begins on the next frame's step.
  TouchedThing& Touching(const PlayerControllerBase& head, const std::string& tag) {
    GameObject& thing = scene().CreateObject(tag + " thing");
    thing.tag = tag;
    thing.transform().SetPosition(head.transform().position());
    thing.AddComponent<CircleCollider2D>().isTrigger = true;
    return thing.AddComponent<TouchedThing>();
  }
  // One hit by a thing with `tag`, gone again after the frame it touched.
  TouchedThing& Shoot(const PlayerControllerBase& head, const std::string& tag) {
    TouchedThing& bullet = Touching(head, tag);
    Frames(1);
    bullet.gameObject().transform().SetPosition(Vec3(100.0f, 100.0f, 0.0f));
    Frames(1);
    return bullet;
  }

  const std::deque<HapticPulse>& Pulses() { return engine.System<Haptics>().recentPulses(); }

  Engine engine{11};

 private:
  void Inject(InputEvent::Type type, int finger, float x) {
    InputEvent event;
    event.type = type;
    event.id = finger;
    event.position = Vec2(x, 900.0f);
    engine.input.Inject(event);
  }
};

// A round around the head: the real round controller spawns the selected head with its
// energy bar and follow camera; its camera and pause button only record.
class RoundHeadTest : public HeadTest {
 protected:
  PlayerControllerBase& StartRound(CharacterNames character = CharacterNames::Alien, int follower = -1) {
    DataStorage::SaveSelectedCharacter(character);
    if (follower >= 0) DataStorage::SaveSelectedFollower(follower);
    BuildHeadTemplates(scene());
    BuildFollowerTemplates(scene());

    GameObject& controllerObject = scene().CreateObject("Game Manager");
    round = &controllerObject.AddComponent<GameManager>();
    GameManager::Wiring wiring;
    for (int i = 0; i < 9; ++i)
      wiring.head.playerPrefabs.emplace_back(scene().FindTemplate(HeadTemplateName(static_cast<CharacterNames>(i))));
    levels = &scene().CreateObject("Level Manager").AddComponent<LevelManager>();
    wiring.levelManager = levels;
    wiring.itemManager = CreateItemManager(scene());  // the head's follower comes through it

    GameObject& rig = scene().CreateObject("Camera Rig");
    cameraController = &rig.AddComponent<CameraController>();
    wiring.head.cameraController = *cameraController;
    GameObject& cameraObject = scene().CreateObject("Camera", &rig);
    wiring.gameCamera = cameraObject.AddComponent<Camera>();
    cameraAnimator = &AddRecordingAnimator(cameraObject, {"HitShake"}, {"DangerShake", "IsInvert"});
    pauseButton = &AddRecordingAnimator(scene().CreateObject("Pause Button"), {"out", "in"});
    wiring.pause.pauseButton = *pauseButton;

    bar = &CreateEnergyBar(scene());
    wiring.head.energyBarController = *bar;
    round->Wire(std::move(wiring));
    Frames(1);
    return *round->playerController;
  }

  // Reads and clears the camera's "HitShake".
  bool TookHitShake() {
    const bool shook = cameraAnimator->GetTrigger("HitShake");
    cameraAnimator->ResetTrigger("HitShake");
    return shook;
  }
  bool InDangerShake() const { return cameraAnimator->GetBool("DangerShake"); }

  GameManager* round = nullptr;
  LevelManager* levels = nullptr;
  CameraController* cameraController = nullptr;
  Animator* cameraAnimator = nullptr;
  Animator* pauseButton = nullptr;
  EnergyBarController* bar = nullptr;
};

}  // namespace qm::test

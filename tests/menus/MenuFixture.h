// The settings panel for tests: a scene with a screen canvas and the main menu's object,
// an in-memory save, the process-wide switches reset, and the log lines of the run.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PluginManager.h"
#include "menus/settings/LocalizeTexts.h"
#include "menus/settings/SettingsManager.h"
#include "menus/settings/SettingsPanel.h"
#include "platform/app/Haptics.h"
#include "platform/audio/AudioMixer.h"
#include "platform/camera/Vignette.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "startup/Initialize.h"

namespace qm::testing {

// These switches are static, so a value left by one test would reach the next. MenuTest calls this
// both before and after each test, and a test that changes the store must do so after the call.
inline void ResetSwitches() {
  PluginManager::targetAppStore = TargetAppstore::GooglePlay;
  Initialize::IS_FIRST_SESSION = false;
  Initialize::IS_UNLIMITED = false;
  Initialize::FORCE_SHOW_ADS_ON = false;
  Initialize::DEBUG_BUILD = false;
  TGFInit::IS_GOD_MODE = false;
  LocalizationSetting::ENGLISH_FONT.reset();
  LocalizationSetting::PERSIAN_FONT.reset();
}

class MenuTest : public EngineTest {
 protected:
  MenuTest() {
    Log::SetQuiet(true);
    // The listener is handed a view of the line, so it stores a copy. It also captures this
    // fixture, which is why the destructor must put the previous listener back before logLines is
    // gone.
    previousLog_ = Log::SetListener([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
    // An in-memory store starts empty, so no test sees the settings saved by another or touches a
    // real save.
    Prefs::Install(KeyValueStore::OpenInMemory());
    ResetSwitches();
  }
  ~MenuTest() override {
    Log::SetListener(previousLog_);
    Log::SetQuiet(false);
    ResetSwitches();
  }

  // Builds the panel (the menu's object and canvas first), lets it start and opens it.
  SettingsPanel& BuildPanel() {
    // The canvas and the owner are created first because the builder takes them by reference.
    canvas = &scene().CreateObject("Screen Canvas");
    canvas->AddComponent<Canvas>();
    owner = &scene().CreateObject("Main Menu Manager");
    panel = BuildSettingsPanelParts(scene(), *canvas, *owner);
    vignette = &scene().CreateObject("Menu Camera").AddComponent<Vignette>();
    // Set before the first frame, so the manager has its effect when it starts.
    panel.manager->vignetteEffect = *vignette;
    // The first frame lets the parts start while the menu is not yet opened, and the second lets
    // the opened panel react. Tests can then look at it without running a frame themselves.
    Frames(1);
    panel.panel->SetActive(true);
    Frames(1);
    return panel;
  }
  // Needs BuildPanel first, since that fills panel.manager.
  SettingsManager& settings() { return *panel.manager; }
  // An unknown parameter gives 999, so a comparison with the expected level fails instead of the
  // test stopping on an empty value.
  float Level(const char* parameter) { return engine.System<AudioMixer>().GetFloat(parameter).value_or(999.0f); }
  int64_t Haptics() { return engine.System<qm::Haptics>().pulseCount(); }
  // Invokes the button's click event directly, without going through pointer input. A wrong path
  // fails the test and returns from here, but the calling test carries on.
  void Press(const std::string& path) {
    GameObject* object = panel.panel->FindChild(path);
    ASSERT_NE(object, nullptr) << path;
    object->GetComponent<Button>()->onClick.Invoke();
  }
  std::string TextAt(const std::string& path) {
    GameObject* object = panel.panel->FindChild(path);
    return object && object->GetComponent<Text>() ? object->GetComponent<Text>()->text : "<none>";
  }
  // Searches all lines since the fixture was built, so it tells that a message came at some point,
  // not that it came last.
  bool Logged(const std::string& part) const {
    for (const std::string& line : logLines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  // These pointers stay null until BuildPanel has run.
  GameObject* canvas = nullptr;
  GameObject* owner = nullptr;
  Vignette* vignette = nullptr;
  SettingsPanel panel;
  std::vector<std::string> logLines;

 private:
  Log::Listener previousLog_;
};

}  // namespace qm::testing

// Application: what the game knows about itself and asks of the system: its display name
// and version, the system language, opening a web link, and quitting (a request the app loop
// reads at the end of the frame).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/EngineSystem.h"
#include "platform/app/LinkLauncher.h"
#include "platform/app/SystemLanguage.h"

namespace qm {

class Application : public EngineSystem {
 public:
  // Links go to the desktop when there is one (DISPLAY or WAYLAND_DISPLAY), else to the log.
  explicit Application(Engine& engine);
  ~Application() override;

  static std::string_view productName();
  // The version the build was made from ("0.1.0").
  static std::string_view version();
  SystemLanguage systemLanguage() const { return DetectSystemLanguage(); }

  // Only http and https addresses are opened; anything else is refused and logged.
  bool OpenURL(std::string_view url);
  static bool IsWebLink(std::string_view url);
  void SetLinkLauncher(std::unique_ptr<LinkLauncher> launcher);

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  std::unique_ptr<LinkLauncher> launcher_;
  bool quitRequested_ = false;
};

}  // namespace qm

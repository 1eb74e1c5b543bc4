// DesktopNotificationDisplay: shows notifications through the desktop's notification
// daemon, over the session bus (org.freedesktop.Notifications.Notify, libdbus). The title
// is the notification's own, the body its text, the icons files in `iconFolder` named
// after the notification's icon names (.svg). The notification's own id travels in a hint
// the caller names, so a daemon (or a test) can tell which one it got. Showing a
// notification whose id was shown before replaces it on screen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/notifications/NotificationBackends.h"

struct DBusConnection;

namespace qm {

class DesktopNotificationDisplay : public NotificationDisplay {
 public:
  struct Identity {
    std::string appName;      // what the daemon groups notifications under
    std::string desktopEntry; // the application's desktop file name, without ".desktop"
    std::string idHint;       // the hint that carries the notification's own id
  };

  // `busAddress` empty: the session bus of this session (SessionBusAddress()).
  DesktopNotificationDisplay(Identity identity, std::filesystem::path iconFolder, std::string busAddress = "");
  ~DesktopNotificationDisplay() override;
  DesktopNotificationDisplay(const DesktopNotificationDisplay&) = delete;
  DesktopNotificationDisplay& operator=(const DesktopNotificationDisplay&) = delete;

  bool Show(const LocalNotification& notification, const NotificationChannel& channel, std::string& why) override;

  // DBUS_SESSION_BUS_ADDRESS, else the bus socket in XDG_RUNTIME_DIR when there is one.
  // Never starts a bus.
  static std::optional<std::string> SessionBusAddress();

 private:
  bool Connect(std::string& why);
  std::filesystem::path IconFile(const std::string& name) const;

  Identity identity_;
  std::filesystem::path iconFolder_;
  std::string busAddress_;
  DBusConnection* connection_ = nullptr;
  std::map<std::int32_t, std::uint32_t> shownAs_;  // our id -> the daemon's id
};

// Copies the icon files (*.svg) of `from` into `to` where they are missing or differ, so
// the daemon, which may not see the game's own folders, can read them. False when it cannot.
bool InstallNotificationIcons(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace qm

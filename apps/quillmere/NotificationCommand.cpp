/*
 * Lists the scheduled reminders, shows a single one on request, and connects the shared
 * notification service for a game run. All three work on the schedule in the save's database, with
 * the icons in a folder beside it. A game run gives the service manager's timers a command built
 * from this executable, the words "notifications fire" and the data folder, so a reminder armed by
 * one process is shown by another through RunNotificationsCommand. The subcommand names and the
 * --data-dir option must therefore stay in step with the words passed to the timers.
 */
#include "quillmere/NotificationCommand.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <system_error>

#include "core/LocalTime.h"
#include "platform/app/Application.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/notifications/DesktopNotificationDisplay.h"
#include "platform/notifications/LocalNotificationService.h"
#include "platform/notifications/UserManagerTimers.h"
#include "services/notifications/PushNotificationInitializer.h"

namespace qm {
namespace fs = std::filesystem;

namespace {

constexpr const char* kUnitPrefix = "quillmere-notification-";

std::string LocalText(std::int64_t seconds) {
  return LocalTime::FromUtcTicks(seconds * LocalTime::kTicksPerSecond + LocalTime::kUnixEpochTicks).Text();
}

// Picks the largest unit that divides the interval exactly: 172800 gives "every 2 days", 90000
// "every 25 hours" and 5400 "every 5400 seconds". Zero or less means no repeat.
std::string RepeatText(std::int64_t seconds) {
  if (seconds <= 0) return "once";
  if (seconds % kSecondsPerDay == 0) return "every " + std::to_string(seconds / kSecondsPerDay) + " days";
  if (seconds % 3600 == 0) return "every " + std::to_string(seconds / 3600) + " hours";
  return "every " + std::to_string(seconds) + " seconds";
}

fs::path IconFolder(const fs::path& saveFile) { return saveFile.parent_path() / "icons"; }

// Null means there is no session bus to show anything on, and callers pass it on as it is. Icons
// that cannot be installed only cause a warning; the display is still made.
std::unique_ptr<NotificationDisplay> DesktopDisplay(const fs::path& saveFile) {
  if (!DesktopNotificationDisplay::SessionBusAddress()) {
    Log::Warning("notifications: no session bus, so reminders are not shown on this desktop; the schedule is kept");
    return nullptr;
  }
  if (!InstallNotificationIcons(fs::path(QM_SOURCE_ASSETS) / "notifications", IconFolder(saveFile)))
    Log::Warning("notifications: the icons cannot be put in ", IconFolder(saveFile).string());
  return std::make_unique<DesktopNotificationDisplay>(
      DesktopNotificationDisplay::Identity{std::string(Application::productName()), "quillmere", "x-quillmere-id"},
      IconFolder(saveFile));
}

int List(const fs::path& saveFile) {
  if (!fs::exists(saveFile)) {
    std::cout << "No reminders are scheduled: there is no save in " << saveFile.parent_path().string() << " yet.\n";
    return 0;
  }
  auto schedule = NotificationSchedule::Open(saveFile);
  if (!schedule) {
    std::cerr << "quillmere: the reminders in " << saveFile.string() << " cannot be read\n";
    return 1;
  }
  std::vector<std::string> problems;
  const std::vector<LocalNotification> all = schedule->All(&problems);
  const std::int64_t now = PushNotificationInitializer::NowSeconds();
  if (all.empty()) std::cout << "No reminders are scheduled in " << saveFile.string() << ".\n";
  else std::cout << "Reminders scheduled in " << saveFile.string() << " (times on this computer's clock):\n";
  for (const LocalNotification& n : all) {
    char id[16];
    std::snprintf(id, sizeof id, "%6d", n.id);
    std::string repeat = RepeatText(n.repeatSeconds);
    // Only pads, because resize would cut a longer text: "every 5400 seconds" has 18 characters,
    // stays whole and pushes its reminder text to the right.
    if (repeat.size() < 13) repeat.resize(13, ' ');
    std::cout << "  " << id << "  " << LocalText(n.fireAt) << (n.fireAt <= now ? " (due)" : "      ") << "  " << repeat
              << "  " << n.text << "\n";
  }
  for (const std::string& problem : problems) std::cerr << "quillmere: " << problem << " (the row is left as it is)\n";
  // One unreadable row is enough for status 1, even though the readable ones have been listed.
  return problems.empty() ? 0 : 1;
}

int Fire(const fs::path& saveFile, std::int32_t id) {
  if (!fs::exists(saveFile)) return 1;
  LocalNotificationService service(NotificationSchedule::Open(saveFile));
  service.SetClock(&PushNotificationInitializer::NowSeconds);
  service.SetDisplay(DesktopDisplay(saveFile));
  return service.Fire(id) ? 0 : 1;
}

}  // namespace

void AddNotificationsCommand(CLI::App& app, Options& o) {
  CLI::App* list = app.add_subcommand("notifications", "List the scheduled reminders: id, next time (local), repeat, text");
  list->fallthrough();
  CLI::App* fire = list->add_subcommand("fire", "Show reminder ID now if it is due (the desktop's timers run this)");
  fire->fallthrough();
  // The parser keeps a reference to this number until parse runs, after this function has
  // returned, so a plain local would be gone by then. The callback's copy of the pointer keeps it
  // alive.
  auto id = std::make_shared<std::int32_t>(0);
  fire->add_option("ID", *id, "The reminder's id")->required();
  // Runs for the plain listing and for fire alike, since fire sits below list; parsed() tells them
  // apart, and the id stays 0 for a listing.
  list->callback([&o, fire, id] { o.notifications = Options::NotificationsCommand{fire->parsed(), *id}; });
}

int RunNotificationsCommand(const Options& options) {
  std::string error;
  const std::optional<fs::path> folder = DataFolder::Resolve(options.dataDir, error);
  if (!folder) {
    std::cerr << "quillmere: " << error << "\n";
    return 2;
  }
  Log::SetQuiet(!options.notifications->fire);
  const fs::path save = *folder / "prefs.sqlite";
  if (options.notifications->fire) {
    Log::OpenFile(*folder / "quillmere.log");
    const int status = Fire(save, options.notifications->id);
    Log::CloseFile();
    return status;
  }
  return List(save);
}

void OpenNotifications(const fs::path& saveFile, bool desktop) {
  LocalNotificationService& service = LocalNotificationService::Shared();
  service.Attach(NotificationSchedule::Open(saveFile));
  service.SetClock(&PushNotificationInitializer::NowSeconds);
  std::vector<std::string> problems;
  // Called only for the problems it collects; the returned reminders are dropped.
  service.Scheduled(&problems);
  for (const std::string& problem : problems)
    Log::Warning("notifications: ", problem, "; the row is left as it is and skipped");
  if (!desktop || saveFile.empty()) return;  // headless runs and a save in memory stay off the desktop
  // Set before the timers are looked at, so reminders still appear during play when the early
  // returns below leave the run without timers.
  service.SetDisplay(DesktopDisplay(saveFile));
  std::string why;
  if (!UserManagerTimers::Available(why)) {
    Log::Info("notifications: reminders appear only while the game runs (", why, ")");
    return;
  }
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return;
  // The data folder goes along so that the later process opens this same save; it adds the name
  // prefs.sqlite itself.
  service.SetTimers(std::make_unique<UserManagerTimers>(
      kUnitPrefix, std::vector<std::string>{self.string(), "notifications", "fire"},
      std::vector<std::string>{"--data-dir", saveFile.parent_path().string()}));
  service.ArmAll();  // the service manager forgets its timers when the session ends
}

}  // namespace qm

// NotificationCommand: `quillmere notifications` lists the scheduled reminders (id, next
// time on the local clock, repeat, text); `quillmere notifications fire ID` shows one that
// is due (the desktop's timers run it while the game is closed). Also the game's own set-up
// of its notifications for a run.
#pragma once

#include <filesystem>

#include <CLI/CLI.hpp>

#include "quillmere/Options.h"

namespace qm {

void AddNotificationsCommand(CLI::App& app, Options& options);

// Runs the command and returns the exit status: 0 done, 1 not shown or a row unreadable,
// 2 no data folder.
int RunNotificationsCommand(const Options& options);

// The run's notifications: the schedule in the save's database, and on a desktop (a window,
// not --headless) the notification daemon and the user's service manager.
void OpenNotifications(const std::filesystem::path& saveFile, bool desktop);

}  // namespace qm

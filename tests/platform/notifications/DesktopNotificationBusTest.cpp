// A notification crosses a real session bus: a private dbus-daemon, and a small stand-in
// notification daemon (here, on its own thread) that owns org.freedesktop.Notifications and
// writes down what it was asked to show.
#include <dbus/dbus.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/notifications/DesktopNotificationDisplay.h"
#include "platform/notifications/ProgramRun.h"

extern char** environ;

namespace qm {
namespace {

struct Received {
  std::string appName, appIcon, summary, body, imagePath;
  std::uint32_t replaces = 0;
  // -1 here and in urgency means that no such hint came; 0 would be a valid urgency.
  std::int32_t gameId = -1;
  int urgency = -1;
};

// dbus-daemon --session --nofork --print-address, for the life of the object.
class PrivateBus {
 public:
  // Starts the daemon with its standard output on a pipe and waits for the line with its address.
  // After any failure address() stays empty, which the tests check before they go on.
  PrivateBus() {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, out[1], 1);
    posix_spawn_file_actions_addclose(&files, out[0]);
    // With --nofork the daemon remains the direct child, so pid_ is the process to stop and wait
    // for.
    const char* argv[] = {"dbus-daemon", "--session", "--nofork", "--print-address", nullptr};
    // A pid_ of 0 marks a failed start for the read loop and the destructor alike.
    if (posix_spawnp(&pid_, argv[0], &files, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&files);
    // While the parent held this end open, read would never report the end of the pipe if the
    // daemon quit without printing a line.
    close(out[1]);
    char c;
    while (pid_ && read(out[0], &c, 1) == 1 && c != '\n') address_.push_back(c);
    close(out[0]);
  }
  ~PrivateBus() {
    if (!pid_) return;
    kill(pid_, SIGTERM);
    int status = 0;
    // Collects the ended child, which would otherwise stay as a zombie until the test program
    // exits.
    waitpid(pid_, &status, 0);
  }
  const std::string& address() const { return address_; }

 private:
  pid_t pid_ = 0;
  std::string address_;
};

// The stand-in daemon: answers Notify with ids 1, 2, ... and keeps each request.
class StubNotificationDaemon {
 public:
  // The thread gets its own copy of the address, as the reference may not outlive the constructor.
  // The wait ends when Run has set ready_, whether it got the name or not, or after ten seconds.
  explicit StubNotificationDaemon(const std::string& address) {
    thread_ = std::thread([this, address] { Run(address); });
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(10), [this] { return ready_ != 0; });
  }
  ~StubNotificationDaemon() {
    // Run looks at this flag between reads of at most 50 ms, so the join is short.
    stop_ = true;
    thread_.join();
  }
  bool ready() {
    std::lock_guard lock(mutex_);
    return ready_ == 1;
  }
  std::vector<Received> received() {
    std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  void Run(const std::string& address) {
    DBusError error;
    dbus_error_init(&error);
    // A private connection belongs to this thread alone, so it may be closed at the end. It is not
    // registered with the bus by itself, and a name can be requested only after that has been
    // done.
    DBusConnection* bus = dbus_connection_open_private(address.c_str(), &error);
    const bool owned = bus && dbus_bus_register(bus, &error) &&
                       dbus_bus_request_name(bus, "org.freedesktop.Notifications", DBUS_NAME_FLAG_DO_NOT_QUEUE,
                                             &error) == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
    dbus_error_free(&error);
    {
      std::lock_guard lock(mutex_);
      // Failure is announced too, so the constructor does not sit out its ten seconds.
      ready_ = owned ? 1 : -1;
    }
    changed_.notify_all();
    std::uint32_t nextId = 1;
    while (owned && !stop_ && dbus_connection_read_write(bus, 50)) {
      while (DBusMessage* message = dbus_connection_pop_message(bus)) {
        if (dbus_message_is_method_call(message, "org.freedesktop.Notifications", "Notify")) {
          // Stored before the reply goes out, so once the sender has its answer, received()
          // already holds the request.
          Keep(message);
          DBusMessage* reply = dbus_message_new_method_return(message);
          const dbus_uint32_t id = nextId++;
          dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
          dbus_connection_send(bus, reply, nullptr);
          dbus_connection_flush(bus);
          dbus_message_unref(reply);
        }
        dbus_message_unref(message);
      }
    }
    if (bus) {
      dbus_connection_close(bus);
      dbus_connection_unref(bus);
    }
  }

  // Reads one string and moves on. Another type gives "" but is still stepped over, so the fields
  // after it stay in place. The text belongs to the message, hence the copy returned.
  static std::string String(DBusMessageIter& it) {
    const char* text = "";
    if (dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_STRING) dbus_message_iter_get_basic(&it, &text);
    dbus_message_iter_next(&it);
    return text;
  }

  // Reads the arguments in the fixed order of Notify: name, replaced id, icon, summary, body,
  // actions, hints. The lock is taken only to store the finished record.
  void Keep(DBusMessage* message) {
    Received r;
    DBusMessageIter it;
    dbus_message_iter_init(message, &it);
    r.appName = String(it);
    dbus_message_iter_get_basic(&it, &r.replaces);
    dbus_message_iter_next(&it);
    r.appIcon = String(it);
    r.summary = String(it);
    r.body = String(it);
    dbus_message_iter_next(&it);  // actions
    DBusMessageIter hints;
    dbus_message_iter_recurse(&it, &hints);
    while (dbus_message_iter_get_arg_type(&hints) == DBUS_TYPE_DICT_ENTRY) {
      DBusMessageIter entry, value;
      // A hint is a pair of a key and a variant. Reading the key moves `entry` on to the variant,
      // which has to be opened in turn to reach the value.
      dbus_message_iter_recurse(&hints, &entry);
      const std::string key = String(entry);
      dbus_message_iter_recurse(&entry, &value);
      if (key == "x-quillmere-id" && dbus_message_iter_get_arg_type(&value) == DBUS_TYPE_INT32)
        dbus_message_iter_get_basic(&value, &r.gameId);
      if (key == "image-path") r.imagePath = String(value);
      if (key == "urgency" && dbus_message_iter_get_arg_type(&value) == DBUS_TYPE_BYTE) {
        // libdbus writes exactly one byte for this type, so it goes into a one-byte variable first
        // and is widened afterwards.
        unsigned char urgency = 0;
        dbus_message_iter_get_basic(&value, &urgency);
        r.urgency = urgency;
      }
      dbus_message_iter_next(&hints);
    }
    std::lock_guard lock(mutex_);
    received_.push_back(r);
  }

  std::thread thread_;
  // Atomic because the destructor sets it without taking the mutex.
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable changed_;
  // 0 while starting, 1 once the name is owned, -1 if that failed; guarded by mutex_.
  int ready_ = 0;
  std::vector<Received> received_;
};

TEST(DesktopNotificationBusTest, APostedNotificationReachesTheDaemonWithTitleTextAndId) {
  if (!ProgramExists("dbus-daemon")) GTEST_SKIP() << "dbus-daemon is not installed (Debian package dbus-daemon)";
  // The stub and the display use libdbus from different threads, so its locking is set up before
  // either connects.
  dbus_threads_init_default();
  // Declared before the stub daemon and so destroyed after it: the stub closes its connection
  // while the bus still runs.
  PrivateBus bus;
  ASSERT_FALSE(bus.address().empty()) << "dbus-daemon gave no address";
  StubNotificationDaemon daemon(bus.address());
  ASSERT_TRUE(daemon.ready()) << "the stand-in daemon could not own org.freedesktop.Notifications";

  DesktopNotificationDisplay display({"Quillmere: Inkbolt", "quillmere", "x-quillmere-id"}, "/data/icons",
                                     bus.address());
  const NotificationChannel channel{"channel_id", "Default Channel", NotificationImportance::High, "Generic"};
  LocalNotification n{2001, "channel_id", "Quillmere: Inkbolt", "Your daily reward is ready! <3",
                      0, 0, "quillmere_notification_large", "quillmere_notification_small"};
  std::string why;
  ASSERT_TRUE(display.Show(n, channel, why)) << why;
  // D-Bus strings must be valid UTF-8, and \xff never is, so it has to arrive as "?".
  n.text = "Bad byte \xff here";
  ASSERT_TRUE(display.Show(n, channel, why)) << why;  // the same id again replaces it

  const std::vector<Received> got = daemon.received();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].appName, "Quillmere: Inkbolt");
  EXPECT_EQ(got[0].summary, "Quillmere: Inkbolt");
  // The body may carry markup, so "<" has to be escaped to be shown as text.
  EXPECT_EQ(got[0].body, "Your daily reward is ready! &lt;3");
  EXPECT_EQ(got[0].gameId, 2001);
  EXPECT_EQ(got[0].replaces, 0u);
  EXPECT_EQ(got[0].appIcon, "/data/icons/quillmere_notification_small.svg");
  EXPECT_EQ(got[0].imagePath, "/data/icons/quillmere_notification_large.svg");
  EXPECT_EQ(got[0].urgency, 1);
  // 1 is the id the stub gave its first reply; the display has to remember it for notification
  // 2001.
  EXPECT_EQ(got[1].replaces, 1u);
  EXPECT_EQ(got[1].body, "Bad byte ? here");
}

TEST(DesktopNotificationBusTest, ABusWithoutADaemonIsToldApart) {
  if (!ProgramExists("dbus-daemon")) GTEST_SKIP() << "dbus-daemon is not installed (Debian package dbus-daemon)";
  dbus_threads_init_default();
  PrivateBus bus;
  ASSERT_FALSE(bus.address().empty());
  // The bus answers here but nobody owns the notification name; the second display's address leads
  // to no bus at all. The two failures must give different reasons.
  DesktopNotificationDisplay display({"Quillmere: Inkbolt", "", ""}, "/icons", bus.address());
  std::string why;
  EXPECT_FALSE(display.Show({1, "c", "T", "x", 0, 0, "", ""}, {}, why));
  EXPECT_NE(why.find("no notification daemon"), std::string::npos) << why;
  DesktopNotificationDisplay nowhere({"Quillmere: Inkbolt", "", ""}, "/icons", "unix:path=/nonexistent/bus");
  EXPECT_FALSE(nowhere.Show({1, "c", "T", "x", 0, 0, "", ""}, {}, why));
  EXPECT_NE(why.find("cannot reach the session bus"), std::string::npos) << why;
}

}  // namespace
}  // namespace qm

/*
 * Shows notifications by calling the desktop's notification daemon over D-Bus. Show first lets
 * Connect reuse or open the bus connection, then builds the Notify message argument by argument
 * and waits for the reply. The number the daemon returns is kept in shownAs_, so showing the same
 * notification id again replaces the earlier one. Failures come back as false with a reason in
 * `why`. InstallNotificationIcons stands apart and copies the icon files to a folder.
 */
#include "platform/notifications/DesktopNotificationDisplay.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace qm {
namespace {

// Bounds how long Show can block its caller while waiting for an answer.
constexpr int kReplyTimeoutMs = 3000;
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";

// libdbus refuses (and aborts on) text that is not UTF-8: a damaged byte becomes '?'.
std::string ValidUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence length; 0 marks a byte that cannot start one.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A zero byte counts as damaged too, because the text is passed on as a C string and would end
    // there.
    bool good = length > 0 && i + length <= text.size() && lead != 0;
    for (size_t k = 1; good && k < length; ++k) good = (static_cast<unsigned char>(text[i + k]) >> 6) == 0x2;
    if (good && length > 1) {
      std::string one = text.substr(i, length);
      // The bit tests above check only the shape; libdbus decides on what they let through, such
      // as surrogates.
      good = dbus_validate_utf8(one.c_str(), nullptr);
    }
    if (good) {
      out.append(text, i, length);
      i += length;
    } else {
      out.push_back('?');
      // Moves one byte, not the claimed length, so good text after a damaged byte survives: C3
      // followed by "A" becomes "?A".
      ++i;
    }
  }
  return out;
}

// The body may be read as markup by the daemon: the text's own < > & stay text.
std::string EscapedBody(const std::string& text) {
  // Works character by character, so the "&" of an entity just written is not escaped again: "a<b"
  // becomes "a&lt;b".
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out.push_back(c);
  }
  return out;
}

void AppendString(DBusMessageIter& iter, const std::string& value) {
  const std::string valid = ValidUtf8(value);
  const char* text = valid.c_str();
  // libdbus takes the address of the pointer and copies the text into the message, so `valid` may
  // go away afterwards.
  dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &text);
}

// Writes one key and variant pair. `type`, `signature` and the C++ type of `value` must agree,
// since libdbus reads the value through a bare pointer. Containers close in the reverse order of
// opening.
template <typename Value>
void AppendHint(DBusMessageIter& dict, const char* key, int type, const char* signature, Value value) {
  DBusMessageIter entry, variant;
  dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
  dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
  dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, signature, &variant);
  dbus_message_iter_append_basic(&variant, type, &value);
  dbus_message_iter_close_container(&entry, &variant);
  dbus_message_iter_close_container(&dict, &entry);
}

void AppendStringHint(DBusMessageIter& dict, const char* key, const std::string& value) {
  const std::string valid = ValidUtf8(value);
  AppendHint(dict, key, DBUS_TYPE_STRING, "s", valid.c_str());
}

// Freedesktop urgency: 0 low, 1 normal (2, critical, would stay until dismissed).
unsigned char UrgencyOf(NotificationImportance importance) {
  // Relies on the importance values being declared in rising order.
  return importance >= NotificationImportance::Default ? 1 : 0;
}

}  // namespace

DesktopNotificationDisplay::DesktopNotificationDisplay(Identity identity, std::filesystem::path iconFolder,
                                                       std::string busAddress)
    : identity_(std::move(identity)), iconFolder_(std::move(iconFolder)), busAddress_(std::move(busAddress)) {}

DesktopNotificationDisplay::~DesktopNotificationDisplay() {
  if (!connection_) return;
  // The connection is private, so libdbus requires it to be closed before the last reference is
  // dropped.
  dbus_connection_close(connection_);
  dbus_connection_unref(connection_);
}

// The environment's address wins; otherwise the runtime folder's "bus" entry is used, but only if
// it exists and is a socket.
std::optional<std::string> DesktopNotificationDisplay::SessionBusAddress() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return std::string(address);
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    const std::string socket = std::string(runtime) + "/bus";
    struct stat info {};
    if (stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) return "unix:path=" + socket;
  }
  return std::nullopt;
}

bool DesktopNotificationDisplay::Connect(std::string& why) {
  if (connection_ && dbus_connection_get_is_connected(connection_)) return true;
  if (connection_) {
    // This connection is already disconnected, so only the reference is left to drop before a new
    // one is opened.
    dbus_connection_unref(connection_);
    connection_ = nullptr;
  }
  std::string address = busAddress_;
  if (address.empty()) {
    const std::optional<std::string> found = SessionBusAddress();
    if (!found) {
      why = "no session bus";
      return false;
    }
    address = *found;
  }
  DBusError error;
  dbus_error_init(&error);
  // A private connection may be closed here without cutting off other users of libdbus in the
  // process. It must then be registered with the bus before it can call the daemon.
  DBusConnection* connection = dbus_connection_open_private(address.c_str(), &error);
  if (connection && !dbus_bus_register(connection, &error)) {
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
    connection = nullptr;
  }
  if (!connection) {
    // The message is copied into `why` before dbus_error_free releases it.
    why = std::string("cannot reach the session bus: ") + (dbus_error_is_set(&error) ? error.message : "unknown error");
    dbus_error_free(&error);
    return false;
  }
  // Losing the bus must not end the process; the next Show connects again.
  dbus_connection_set_exit_on_disconnect(connection, FALSE);
  connection_ = connection;
  return true;
}

std::filesystem::path DesktopNotificationDisplay::IconFile(const std::string& name) const {
  // An empty name gives an empty path, which reaches the daemon as no icon.
  return name.empty() ? std::filesystem::path() : iconFolder_ / (name + ".svg");
}

bool DesktopNotificationDisplay::Show(const LocalNotification& n, const NotificationChannel& channel, std::string& why) {
  if (!Connect(why)) return false;
  // kService is passed twice because the daemon's bus name and its interface have the same name.
  // The arguments below must be appended in the order of Notify's parameters.
  DBusMessage* message = dbus_message_new_method_call(kService, kPath, kService, "Notify");
  if (!message) {
    why = "out of memory";
    return false;
  }
  DBusMessageIter args;
  dbus_message_iter_init_append(message, &args);
  AppendString(args, identity_.appName);
  const auto shown = shownAs_.find(n.id);
  // 0 asks for a new notification. If id 7 was last shown as 42, 42 is sent and that one is
  // replaced.
  const dbus_uint32_t replaces = shown == shownAs_.end() ? 0 : shown->second;
  dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces);
  AppendString(args, IconFile(n.smallIcon).string());
  AppendString(args, n.title);
  AppendString(args, EscapedBody(n.text));
  DBusMessageIter actions;
  // No actions are offered, but the empty array still has to be sent to keep the signature right.
  dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions);
  dbus_message_iter_close_container(&args, &actions);
  DBusMessageIter hints;
  dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints);
  if (!identity_.desktopEntry.empty()) AppendStringHint(hints, "desktop-entry", identity_.desktopEntry);
  if (!n.largeIcon.empty()) AppendStringHint(hints, "image-path", IconFile(n.largeIcon).string());
  if (!channel.id.empty()) AppendStringHint(hints, "category", "x-" + ValidUtf8(channel.id));
  AppendHint(hints, "urgency", DBUS_TYPE_BYTE, "y", UrgencyOf(channel.importance));
  if (!identity_.idHint.empty()) AppendHint(hints, identity_.idHint.c_str(), DBUS_TYPE_INT32, "i", dbus_int32_t{n.id});
  dbus_message_iter_close_container(&args, &hints);
  const dbus_int32_t expireTimeout = -1;  // the daemon's own choice
  dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expireTimeout);

  DBusError error;
  dbus_error_init(&error);
  DBusMessage* reply = dbus_connection_send_with_reply_and_block(connection_, message, kReplyTimeoutMs, &error);
  // Sending does not take over the message, so the reference is released here whether or not a
  // reply came.
  dbus_message_unref(message);
  // An error reply from the daemon also ends up here, as a null reply with `error` set.
  if (!reply) {
    why = std::string("no notification daemon answered: ") + (dbus_error_is_set(&error) ? error.message : "no reply");
    dbus_error_free(&error);
    return false;
  }
  dbus_uint32_t daemonId = 0;
  const bool read = dbus_message_get_args(reply, &error, DBUS_TYPE_UINT32, &daemonId, DBUS_TYPE_INVALID);
  dbus_message_unref(reply);
  if (!read) {
    why = std::string("the notification daemon gave an odd answer: ") + error.message;
    dbus_error_free(&error);
    return false;
  }
  // Stored only after a full success, so a failed call leaves the earlier number in place for the
  // next try.
  shownAs_[n.id] = daemonId;
  return true;
}

// Copies the .svg files directly inside `from` to `to`, replacing those whose contents differ. One
// file that fails to write does not stop the others, but makes the result false.
bool InstallNotificationIcons(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  std::filesystem::create_directories(to, ec);
  if (ec) return false;
  bool all = true;
  // If `from` cannot be opened, the loop has no entries and `ec` makes the result false.
  for (const auto& entry : std::filesystem::directory_iterator(from, ec)) {
    if (entry.path().extension() != ".svg") continue;
    const std::filesystem::path target = to / entry.path().filename();
    auto read = [](const std::filesystem::path& file) {
      std::ifstream in(file, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string wanted = read(entry.path());
    // Compares contents rather than times, so an unchanged icon is not written again.
    if (std::filesystem::exists(target, ec) && read(target) == wanted) continue;
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << wanted;
    all = all && static_cast<bool>(out);
  }
  return all && !ec;
}

}  // namespace qm

/*
 * Schedules the game's local reminders through a notification service. InitializePushNotification
 * starts a coroutine that registers the channel and, until a saved flag says it was done, posts
 * the first-run schedule. The static calls can also be used on their own; they all end in Post or
 * Cancel on the chosen service. The engine for translation and random numbers and the service
 * override are shared by the whole file, so they must be set before the calls that rely on them.
 */
#include "services/notifications/PushNotificationInitializer.h"


#include "core/DataStorage.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/localisation/Localization.h"
#include "platform/notifications/LocalNotificationService.h"

namespace qm {
namespace {

// Not owned: whoever sets it with UseEngine must detach it before the engine goes away.
Engine* attachedEngine = nullptr;
bool attachedByComponent = false;  // else by UseEngine, and kept across scene loads
LocalNotificationService* chosenService = nullptr;

LocalNotificationService& Service() {
  return chosenService ? *chosenService : LocalNotificationService::Shared();
}

// Without an engine the phrase's key becomes the visible text, so a reminder is still posted.
std::string Translated(const std::string& phrase) {
  if (!attachedEngine) {
    Log::Warning("notifications: no engine to translate \"", phrase, "\"; its name is used");
    return phrase;
  }
  return attachedEngine->System<Localization>().Translate(phrase);
}

// Every notification the game posts: the game's title, the two icons, the one channel.
void Post(std::int32_t id, const std::string& text, LocalTime fireDate, std::int64_t repeatSeconds) {
  LocalNotification n;
  n.id = id;
  n.channel = PushNotificationInitializer::CHANNEL_ID;
  n.title = std::string(Application::productName());
  n.text = text;
  n.fireAt = PushNotificationInitializer::SecondsOf(fireDate);
  n.repeatSeconds = repeatSeconds;
  n.largeIcon = PushNotificationInitializer::LARGE_ICON;
  n.smallIcon = PushNotificationInitializer::SMALL_ICON;
  Service().Post(n);
}

}  // namespace

// Clearing the flag stops OnDestroy from detaching an engine set here. Passing null detaches,
// after which the next Awake may attach its own.
void PushNotificationInitializer::UseEngine(Engine* engine) {
  attachedEngine = engine;
  attachedByComponent = false;
}
void PushNotificationInitializer::UseService(LocalNotificationService* service) { chosenService = service; }

std::int64_t PushNotificationInitializer::SecondsOf(LocalTime time) {
  const std::int64_t sinceEpoch = time.UtcTicks() - LocalTime::kUnixEpochTicks;
  return sinceEpoch >= 0 ? sinceEpoch / LocalTime::kTicksPerSecond
                         : -((-sinceEpoch + LocalTime::kTicksPerSecond - 1) / LocalTime::kTicksPerSecond);
}

std::int64_t PushNotificationInitializer::NowSeconds() { return SecondsOf(LocalTime::Now()); }

// An engine already attached is kept, whether it came from UseEngine or an earlier component.
void PushNotificationInitializer::Awake() {
  if (attachedEngine) return;
  attachedEngine = &engine();
  attachedByComponent = true;
}

void PushNotificationInitializer::OnDestroy() {
  if (!attachedByComponent || attachedEngine != &engine()) return;
  attachedEngine = nullptr;
  attachedByComponent = false;
}

void PushNotificationInitializer::InitializePushNotification() { StartCoroutine(Init()); }

Routine PushNotificationInitializer::Init() {
  co_await Wait(INIT_DELAY_SECONDS);
  Log::Info("Init push notifications");
  notificationChannel = NotificationChannel{CHANNEL_ID, "Default Channel", NotificationImportance::High,
                                            "Generic notifications"};
  // Registered before any first-run post, since every notification names this channel. It is
  // registered on each run, while the schedule depends on the saved flag.
  Service().RegisterChannel(*notificationChannel);
  if (!DataStorage::LoadNotificationStatus()) ScheduleFirstRun();
}

void PushNotificationInitializer::ScheduleFirstRun() {
  // Read once, so all the daily-login dates count from the same day even if midnight passes during
  // the loop.
  const LocalTime now = LocalTime::Now();
  std::string texts[DAILY_LOGIN_COUNT];
  for (int day = 0; day < DAILY_LOGIN_COUNT; ++day)
    texts[day] = Translated("Notifications/Daily Login/Day " + std::to_string(day + 1));
  // The base is today at 18:45, so even a first start after 18:45 is reminded tomorrow.
  for (int index = 0; index < DAILY_LOGIN_COUNT; ++index)
    GenerateDailyLoginNotification(texts[index], OnDay(now, 2 * index + 1, 18, 45), index);
  GenerateDailyRewardNotification();
  GenerateSpinnerNotification(now.AddHours(3));
  // Saved last: a start cut short before this point makes the same schedule again next
  // time (the same ids replace what was posted), so the schedule is never left half made.
  DataStorage::SaveNotificationStatus(true);
}

// Finds local midnight of the current day, then adds whole days and the time of day. At 20:00 on
// the 1st, days = 1 with 16:30 gives 16:30 on the 2nd, less than 24 hours away.
LocalTime PushNotificationInitializer::OnDay(LocalTime now, int days, int hour, int minute) {
  const std::int64_t local = now.LocalTicks();
  // C++ remainders keep the sign of the dividend, so a day is added and the remainder taken again.
  // For -1 tick this gives a day less one tick, and midnight falls at the start of that earlier
  // day, not after it.
  const std::int64_t midnight = local - ((local % LocalTime::kTicksPerDay) + LocalTime::kTicksPerDay) % LocalTime::kTicksPerDay;
  const std::int64_t wall = midnight + std::int64_t{days} * LocalTime::kTicksPerDay +
                            (std::int64_t{hour} * 3600 + std::int64_t{minute} * 60) * LocalTime::kTicksPerSecond;
  // Out of the calendar's range (the year 9999) the moment itself is kept.
  return LocalTime::FromLocalTicks(wall).value_or(now);
}

void PushNotificationInitializer::GenerateDailyLoginNotification(const std::string& bodyText, LocalTime fireDate,
                                                                 int index) {
  // Each index has its own id and repeats weekly: index 0 first fires on day 1 and again on day 8,
  // index 1 on days 3 and 10.
  Post(NOTIFICATION_TYPE_DAILY_LOGIN + index, bodyText, fireDate, 7 * kSecondsPerDay);
  Log::Info(fireDate.Text(), " : ", bodyText);
}

void PushNotificationInitializer::GenerateDailyRewardNotification() {
  // A repeat of 0 makes this a single reminder, for 16:30 tomorrow even when today's 16:30 is
  // still ahead.
  Post(NOTIFICATION_TYPE_DAILY_REWARD, Translated("Notifications/Daily Reward"), OnDay(LocalTime::Now(), 1, 16, 30), 0);
}

void PushNotificationInitializer::GenerateSpinnerNotification(LocalTime fireDate) {
  // From the run's seeded generator, so a replay draws the same reminder.
  const int n = attachedEngine ? attachedEngine->random.Range(1, 4) : 1;
  Post(NOTIFICATION_TYPE_SPINNER, Translated("Notifications/Spinner/Spinner Notification " + std::to_string(n)),
       fireDate, 0);
}

// Takes the exact id that was posted. Daily-login reminders use the base id plus their index, so
// each one has an id of its own.
void PushNotificationInitializer::CancelNotificationsOfType(std::int32_t notificationID) {
  Service().Cancel(notificationID);
}

// Cancels nothing; only the numeric overload reaches the service.
void PushNotificationInitializer::CancelNotificationsOfType(const std::string& /*notificationType*/) {}

// Posts a fixed, untranslated text due in ten seconds, so it works without an engine.
void PushNotificationInitializer::GenerateTestNotification() {
  Post(TEST_NOTIFICATION_ID, "SomeText", LocalTime::Now().AddSeconds(10), 0);
  Log::Info("Testing local notification...");
}

const MethodTable* PushNotificationInitializer::Methods() const {
  static const MethodTable table =
      MethodTable().Add("InitializePushNotification", &PushNotificationInitializer::InitializePushNotification);
  return &table;
}

}  // namespace qm

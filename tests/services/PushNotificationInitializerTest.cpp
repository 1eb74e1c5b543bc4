// The game's local reminders through a recording desktop: the first-run schedule (four
// weekly reminders, the daily reward, the spinner), a second start, replace and cancel by
// id, the daily reward at a month end, the test notification, and a restart of the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/CoreFixtures.h"
#include "core/DataStorage.h"
#include "platform/engine/Engine.h"
#include "platform/notifications/LocalNotificationService.h"
#include "platform/notifications/RecordingNotificationBackends.h"
#include "services/notifications/OneSignalPushNotificationPlugin.h"
#include "services/notifications/PushNotificationInitializer.h"

namespace qm {
namespace {

using test::Local;
using PNI = PushNotificationInitializer;

// Seven days in seconds, the repeat step expected of each of the four login reminders.
constexpr std::int64_t kWeek = 7 * kSecondsPerDay;

// PushNotificationInitializer keeps its engine, its service and its channel in statics, so what
// one test sets would reach the next. The fixture therefore hands in its own engine and service at
// the start and takes them back at the end.
class PushNotificationInitializerTest : public ::testing::Test {
 protected:
  // The "Start" scene is only registered here. Nothing is scheduled until a test calls StartGame,
  // which is why a test can still set the clock or open another schedule first.
  PushNotificationInitializerTest() {
    Log::SetQuiet(true);
    Prefs::Install(KeyValueStore::OpenInMemory());
    OpenService(NotificationSchedule::Open({}));
    PNI::UseEngine(&engine);
    engine.RegisterScene("Start", [](Scene& scene) {
      scene.CreateObject("PushNotificationInitializer").AddComponent<PushNotificationInitializer>();
    });
  }
  // The body runs before the members are destroyed, so the statics let go of the engine and the
  // service while both still exist. Resetting the channel matters as well: StartGame expects it to
  // be empty during the first second of a start.
  ~PushNotificationInitializerTest() override {
    PNI::UseService(nullptr);
    PNI::UseEngine(nullptr);
    PNI::notificationChannel.reset();
    Log::SetQuiet(false);
  }
  // Swaps in a service over the given schedule. The new service is built before the old one goes,
  // and UseService comes last, so that it gets the finished one. The display and the timers record
  // into the fixture's vectors, which keep their entries across a swap.
  void OpenService(std::unique_ptr<NotificationSchedule> schedule) {
    service = std::make_unique<LocalNotificationService>(std::move(schedule));
    // With the initializer's own clock the service sees the same time as the code that schedules,
    // and a test's ScopedClock moves both.
    service->SetClock(&PNI::NowSeconds);
    service->SetDisplay(std::make_unique<test::RecordingDisplay>(shown, displayFails));
    service->SetTimers(std::make_unique<test::RecordingTimers>(timerCalls));
    PNI::UseService(service.get());
  }
  // A start of the game: the start-up object runs its routine, which waits 1.5 s first.
  void StartGame() {
    // Needs an empty channel, so a test that starts the game twice must reset it in between. The
    // ASSERT below leaves only this helper, not the calling test.
    engine.LoadSceneNow("Start");
    GameObject* object = engine.activeScene().Find("PushNotificationInitializer");
    ASSERT_NE(object, nullptr);
    object->GetComponent<PushNotificationInitializer>()->InitializePushNotification();
    // 60 frames of 1/60 s make 1.0 s, still short of the 1.5 s wait. The 45 frames after the check
    // bring the total to 1.75 s, which is past it.
    for (int frame = 0; frame < 60; ++frame) engine.Step(1.0f / 60.0f);
    EXPECT_FALSE(PNI::notificationChannel) << "registered before its 1.5 s wait";
    for (int frame = 0; frame < 45; ++frame) engine.Step(1.0f / 60.0f);
  }
  // Keys the service's list by id, so that tests can look up one reminder and compare whole
  // schedules whatever their order. For entries with the same id the later one wins, so the size
  // counts distinct ids.
  std::map<std::int32_t, LocalNotification> Scheduled() const {
    std::map<std::int32_t, LocalNotification> byId;
    for (const LocalNotification& n : service->Scheduled()) byId[n.id] = n;
    return byId;
  }
  // Turns an expected wall-clock time into the unit of fireAt through the initializer's own
  // conversion.
  static std::int64_t Seconds(LocalTime time) { return PNI::SecondsOf(time); }

  // Declared first, so the zone is set before the engine and the service are built and stays until
  // they are gone. Berlin changes its clocks in the night to 28 March 2027, which the "clocks go
  // forward" case relies on.
  test::ScopedTimeZone zone{"Europe/Berlin"};
  Engine engine{11};
  std::vector<test::RecordingDisplay::Shown> shown;
  bool displayFails = false;
  std::vector<test::RecordingTimers::Call> timerCalls;
  // Declared last and so destroyed first, while the vectors its display and timers were given
  // still exist.
  std::unique_ptr<LocalNotificationService> service;
};

TEST_F(PushNotificationInitializerTest, TheFirstStartSchedulesTheWeekTheDailyRewardAndTheSpinner) {
  // Login reminders fall 1, 3, 5 and 7 calendar days after the start at 18:45, and the daily
  // reward on the next day at 16:30. Days are counted, not hours: a start on 29 December at 23:50
  // gets its first reminder 18 h 55 min later. Across the clock change the wall time stays 18:45,
  // so from 27 to 29 March only 47 hours pass.
  const struct {
    const char* name;
    LocalTime start;
    LocalTime firstLogin[4];
    LocalTime dailyReward;
  } cases[] = {
      {"a morning", Local(2027, 2, 10, 9, 30),
       {Local(2027, 2, 11, 18, 45), Local(2027, 2, 13, 18, 45), Local(2027, 2, 15, 18, 45), Local(2027, 2, 17, 18, 45)},
       Local(2027, 2, 11, 16, 30)},
      {"after 18:45", Local(2027, 2, 10, 19, 0),
       {Local(2027, 2, 11, 18, 45), Local(2027, 2, 13, 18, 45), Local(2027, 2, 15, 18, 45), Local(2027, 2, 17, 18, 45)},
       Local(2027, 2, 11, 16, 30)},
      {"the year's end", Local(2026, 12, 29, 23, 50),
       {Local(2026, 12, 30, 18, 45), Local(2027, 1, 1, 18, 45), Local(2027, 1, 3, 18, 45), Local(2027, 1, 5, 18, 45)},
       Local(2026, 12, 30, 16, 30)},
      {"clocks go forward", Local(2027, 3, 26, 12, 0),
       {Local(2027, 3, 27, 18, 45), Local(2027, 3, 29, 18, 45), Local(2027, 3, 31, 18, 45), Local(2027, 4, 2, 18, 45)},
       Local(2027, 3, 27, 16, 30)},
  };
  const char* days[] = {"Your head is waiting for you. Come back and fly!",
                        "The soldiers are getting bored without you.",
                        "The stars are shining again. Come and pop them!", "It has been a while. One more round?"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case must look like a first start. With the save, schedule and channel of the case
    // before, it would count as a second start, which schedules nothing new.
    Prefs::Install(KeyValueStore::OpenInMemory());
    OpenService(NotificationSchedule::Open({}));
    PNI::notificationChannel.reset();
    test::ScopedClock clock(c.start);
    StartGame();
    ASSERT_TRUE(PNI::notificationChannel);
    EXPECT_EQ(PNI::notificationChannel->id, "channel_id");
    EXPECT_EQ(PNI::notificationChannel->importance, NotificationImportance::High);
    EXPECT_TRUE(DataStorage::LoadNotificationStatus());
    const auto all = Scheduled();
    // Stops the test on a wrong count, before the at() calls below could throw for a missing id.
    ASSERT_EQ(all.size(), 6u);
    for (int i = 0; i < 4; ++i) {
      const LocalNotification& login = all.at(1001 + i);
      EXPECT_EQ(login.fireAt, Seconds(c.firstLogin[i])) << i;
      EXPECT_EQ(login.repeatSeconds, kWeek);
      EXPECT_EQ(login.text, days[i]);
      EXPECT_EQ(login.title, "Quillmere: Inkbolt");
      EXPECT_EQ(login.channel, "channel_id");
      EXPECT_EQ(login.largeIcon, "quillmere_notification_large");
      EXPECT_EQ(login.smallIcon, "quillmere_notification_small");
    }
    EXPECT_EQ(all.at(2001).fireAt, Seconds(c.dailyReward));
    EXPECT_EQ(all.at(2001).repeatSeconds, 0);
    EXPECT_EQ(all.at(2001).text, "Your daily reward is ready!");
    // The exact match holds because engine frames do not move the ScopedClock: a start at 9:30
    // gives 12:30, without the 1.5 s wait added.
    EXPECT_EQ(all.at(3001).fireAt, Seconds(c.start.AddHours(3)));
    EXPECT_EQ(all.at(3001).repeatSeconds, 0);
  }
}

TEST_F(PushNotificationInitializerTest, ASecondStartRegistersTheChannelAgainButSchedulesNothingNew) {
  test::ScopedClock clock(Local(2027, 2, 10, 9, 30));
  StartGame();
  const auto first = Scheduled();
  const size_t calls = timerCalls.size();
  // Stands for a new process: the static channel is gone while the save and the schedule remain.
  PNI::notificationChannel.reset();
  clock.Advance(2 * 3600);
  StartGame();
  EXPECT_TRUE(PNI::notificationChannel);
  // Two hours on it is 11:30 and the spinner reminder still stands at 12:30. Scheduling again
  // would have moved it to 13:30, and the unchanged number of timer calls shows that no timer was
  // touched either.
  EXPECT_EQ(Scheduled(), first);
  EXPECT_EQ(timerCalls.size(), calls);
}

TEST_F(PushNotificationInitializerTest, TheSpinnerReminderIsReplacedOnEachSpinAndGoneAfterASkip) {
  test::ScopedClock clock(Local(2027, 2, 10, 9, 30));
  StartGame();
  std::set<std::string> texts;
  // Twelve draws have to bring up all three phrases. The engine's fixed seed makes the draws
  // repeatable, so another seed or fewer spins could fail the set comparison below.
  for (int spin = 0; spin < 12; ++spin) {
    clock.Advance(3 * 3600 + 60);
    PNI::GenerateSpinnerNotification(LocalTime::Now().AddHours(3));
    const auto all = Scheduled();
    ASSERT_EQ(all.size(), 6u);  // still one spinner reminder
    EXPECT_EQ(all.at(3001).fireAt, Seconds(LocalTime::Now().AddHours(3)));
    texts.insert(all.at(3001).text);
  }
  // The three spinner phrases, drawn from the run's generator.
  EXPECT_EQ(texts, (std::set<std::string>{"The spinner is ready. Pull the handle!", "A free spin is waiting for you.",
                                          "Feeling lucky? The spinner is ready."}));
  PNI::CancelNotificationsOfType(PNI::NOTIFICATION_TYPE_SPINNER);
  EXPECT_EQ(Scheduled().count(3001), 0u);
  PNI::CancelNotificationsOfType(std::string("3001"));  // the text form does nothing
  EXPECT_EQ(Scheduled().size(), 5u);
}

TEST_F(PushNotificationInitializerTest, CollectingOnTheLastDayOfAMonthRemindsOnTheFirstOfTheNext) {
  test::ScopedClock clock(Local(2027, 1, 31, 21, 10));
  StartGame();
  // The start has already scheduled a reward reminder, so it is removed first. What is found
  // afterwards must come from the direct call.
  PNI::CancelNotificationsOfType(PNI::NOTIFICATION_TYPE_DAILY_REWARD);
  EXPECT_EQ(Scheduled().count(2001), 0u);
  PNI::GenerateDailyRewardNotification();
  EXPECT_EQ(Scheduled().at(2001).fireAt, Seconds(Local(2027, 2, 1, 16, 30)));
  // 2027 is no leap year, so the day after 28 February is 1 March. At 8:00 the same day's 16:30 is
  // still ahead, yet the reminder goes to the next day, and it replaces the one under id 2001
  // without a cancel.
  clock.Set(Local(2027, 2, 28, 8, 0));
  PNI::GenerateDailyRewardNotification();
  EXPECT_EQ(Scheduled().at(2001).fireAt, Seconds(Local(2027, 3, 1, 16, 30)));
}

TEST_F(PushNotificationInitializerTest, TheTestNotificationIsShownTenSecondsOnWhileTheGameRuns) {
  test::ScopedClock clock(Local(2027, 2, 10, 9, 30));
  StartGame();
  test::LogCapture log;
  PNI::GenerateTestNotification();
  EXPECT_TRUE(log.Contains("Testing local notification..."));
  const LocalNotification test = Scheduled().at(1111);
  EXPECT_EQ(test.text, "SomeText");
  EXPECT_EQ(test.fireAt, Seconds(LocalTime::Now()) + 10);
  // Pins the boundary: nothing is due after 9 s, and at exactly 10 s the reminder counts as due.
  clock.Advance(9);
  EXPECT_EQ(service->ShowDue(), 0);
  clock.Advance(1);
  EXPECT_EQ(service->ShowDue(), 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].notification.id, 1111);
  EXPECT_EQ(shown[0].channel.name, "Default Channel");
}

TEST_F(PushNotificationInitializerTest, WithoutItsChannelNothingIsPosted) {
  test::ScopedClock clock(Local(2027, 2, 10, 9, 30));
  // StartGame is left out on purpose, so no channel exists and both calls must leave the schedule
  // empty.
  PNI::GenerateDailyRewardNotification();  // a build whose start-up registers no channel
  PNI::GenerateTestNotification();
  EXPECT_TRUE(Scheduled().empty());
}

TEST_F(PushNotificationInitializerTest, TheScheduleSurvivesARestartOfTheSave) {
  // The process id in the name keeps test processes that run side by side off each other's file.
  // Removing it first clears what an aborted run may have left.
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("qm-reminders-" + std::to_string(::getpid()) + ".sqlite");
  std::filesystem::remove(file);
  test::ScopedClock clock(Local(2027, 2, 10, 9, 30));
  // Replaces the constructor's schedule before the start, so that the six reminders go into the
  // file.
  OpenService(NotificationSchedule::Open(file));
  StartGame();
  const auto before = Scheduled();
  OpenService(NotificationSchedule::Open(file));  // the next run
  EXPECT_EQ(Scheduled(), before);
  std::filesystem::remove(file);
}

TEST(OneSignalPushNotificationPluginTest, DoesNothingButLogTheAnswerToItsPrompt) {
  test::LogCapture log;
  OneSignalPushNotificationPlugin plugin;
  plugin.ScheduleNotification("x", LocalTime::Now());
  plugin.OneSignal_promptForPushNotificationsReponse(true);
  plugin.OneSignal_promptForPushNotificationsReponse(false);
  // Two lines for three calls: ScheduleNotification logs nothing. The ASSERT also guards the
  // indexing below.
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0].text, "OneSignal_promptForPushNotificationsReponse: True");
  EXPECT_EQ(log.lines[1].text, "OneSignal_promptForPushNotificationsReponse: False");
}

}  // namespace
}  // namespace qm

/*
 * Builds the daily reward panel from its layout and hands the pieces that change to the
 * DailyRewardManager sitting on the panel itself. The day cards come first, in calendar order,
 * then today's reward and the buttons. The collect buttons call the reward manager, while the
 * click sound and closing go to the MainMenuManager. The panel is switched off once it is
 * complete, and the menu is given it at the end.
 */
#include "scenes/DailyRewardPanel.h"

#include <string>

#include "menus/dailyreward/DailyRewardManager.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "menus/panels/MenuWidgets.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/base/Layout.h"
#include "platform/engine/Scene.h"
#include "platform/localisation/PhraseLabel.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace qm {
namespace {

// The reward a tap on "collect twice" pays, shown on its button.
constexpr int kVideoMultiplier = 2;

// Runs on unscaled time, so the animation keeps its pace even while game time is slowed or
// stopped.
Animator& UnscaledAnimator(GameObject& object, const char* file) {
  Animator& animator = object.AddComponent<Animator>(AnimatorAsset(file));
  animator.unscaledTime = true;
  return animator;
}

// One day of the calendar: its number, its reward, and the tick stamped once it is collected.
void BuildDay(Scene& scene, GameObject& row, DailyRewardManager& reward, int day, const LayoutNode& place, Vec2 at) {
  // `day` counts from 0 and the name and number shown count from 1, so day 0 is "Day 1".
  GameObject& card = Widget(scene, row, "Day " + std::to_string(day + 1), at, place.size());
  card.AddComponent<Image>().sprite = "panel";
  Label(scene, card, place["Number"], std::to_string(day + 1));
  // The manager decides the kind of reward and also supplies both sprites. Any kind other than
  // Eraser gets the coin picture.
  Picture(scene, card, place["Icon"],
          reward.GetDayRewardType(day) == CurrencyName::Eraser ? reward.eraserSprite : reward.coinSprite);
  // This list and dayMarkers below grow by one entry a call, so entry i belongs to day i only
  // while BuildDay runs once for each day in rising order.
  reward.rewardValueTexts.emplace_back(Label(scene, card, place["Value"], ""));
  Picture(scene, card, place["Stamp"], "shop/check_mark").gameObject().SetActive(false);
  reward.dayMarkers.emplace_back(UnscaledAnimator(card, "daily_day.json"));
}

// Where a day sits on the path: the days fill the first row, then the second.
Vec2 DayAt(const LayoutNode& path, int day) {
  // With 4 days in the first row, day 3 stands three steps from that row's start, and day 5 stands
  // 5 - 4 = 1 step from the start of the second row. Each row has its own start and step.
  const int firstRowDays = path["First Row"].Int("days");
  const bool firstRow = day < firstRowDays;
  const LayoutNode row = path[firstRow ? "First Row" : "Second Row"];
  const Vec2 first = row.at();
  return Vec2(first.x + row.Number("step") * static_cast<float>(firstRow ? day : day - firstRowDays), first.y);
}

// The collecting method is a template argument because AddCall takes its target at compile time.
// Both collect buttons get the click sound first and then their own method.
template <auto Collect>
Button& CollectButton(Scene& scene, GameObject& panel, DailyRewardManager& reward, MainMenuManager& menu,
                      const LayoutNode& place, const std::string& caption) {
  Button& button = PaperButton(scene, panel, place, caption);
  button.onClick.AddCall<&MainMenuManager::PlayButtonSound>(menu);
  button.onClick.AddCall<Collect>(reward);
  return button;
}

}  // namespace

DailyRewardManager& BuildDailyRewardPanel(Scene& scene, GameObject& canvas, MainMenuManager& menu,
                                          std::vector<Ref<GameObject>>& focus) {
  const LayoutNode place = Layout::Of("daily_reward")["Daily Reward Panel"];
  GameObject& panel = PaperPanel(scene, canvas, place);
  DailyRewardManager& reward = panel.AddComponent<DailyRewardManager>();
  reward.videoMultiplier = kVideoMultiplier;
  PhraseLabel(scene, panel, place["Title"], "Main Menu/Daily Reward");

  const LayoutNode pathPlace = place["Path"];
  GameObject& path = Widget(scene, panel, pathPlace);
  reward.pathAnimation = UnscaledAnimator(path, "daily_path.json");
  for (int day = 0; day < DailyRewardCalendar::kSteps; ++day)
    BuildDay(scene, path, reward, day, pathPlace["Day"], DayAt(pathPlace, day));

  // This label and the reward's are created empty and handed to the manager, since their text
  // depends on the day.
  reward.currentDayText = Label(scene, panel, place["Today"], "");
  Image& today = Widget(scene, panel, place["Reward Icon"]).AddComponent<Image>();
  today.preserveAspect = true;
  reward.rewardImage = today;
  reward.currentRewardText = Label(scene, panel, place["Reward"], "");

  Button& once = CollectButton<&DailyRewardManager::CollectOnce>(scene, panel, reward, menu, place["Collect Button"],
                                                                 Phrase(scene, "Main Menu/Daily Reward/Collect"));
  FollowPhrase(CaptionOf(once), "Main Menu/Daily Reward/Collect");
  Button& twice =
      CollectButton<&DailyRewardManager::CollectWithVideo>(scene, panel, reward, menu, place["Collect Video Button"], "");
  // Unlike the other two captions this one follows no phrase: it starts empty and the manager
  // holds it to write the text.
  reward.multiplyButtonText = CaptionOf(twice);
  reward.collectButton = once;
  reward.multiplyButton = twice;
  Button& close = PaperButton(scene, panel, place["Close Button"], Phrase(scene, "General/OK"));
  FollowPhrase(CaptionOf(close), "General/OK");
  close.onClick.AddCall<&MainMenuManager::PlayButtonSound>(menu);
  close.onClick.AddCall<&MainMenuManager::HideDailyRewardPanel>(menu);
  // The assignment replaces whatever the caller's list held. The order collect, collect with
  // video, close is the key order.
  focus = {Ref<GameObject>(once.gameObject()), Ref<GameObject>(twice.gameObject()), Ref<GameObject>(close.gameObject())};
  panel.SetActive(false);
  menu.dailyRewardPanel = panel;
  // Both menu fields take the same object, because the panel carries the DailyRewardManager
  // component.
  menu.dailyRewardManager = panel;
  return reward;
}

}  // namespace qm

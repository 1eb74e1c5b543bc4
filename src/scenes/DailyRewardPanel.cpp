#include "scenes/DailyRewardPanel.h"

#include <string>

#include "menus/dailyreward/DailyRewardManager.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "menus/panels/MenuWidgets.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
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
const Vec2 kDaySize{200.0f, 170.0f};

Animator& UnscaledAnimator(GameObject& object, const char* file) {
  Animator& animator = object.AddComponent<Animator>(AnimatorAsset(file));
  animator.unscaledTime = true;
  return animator;
}

// One day of the calendar: its number, its reward, and the tick stamped once it is collected.
void BuildDay(Scene& scene, GameObject& row, DailyRewardManager& reward, int day, Vec2 at) {
  GameObject& card = Widget(scene, row, "Day " + std::to_string(day + 1), at, kDaySize);
  card.AddComponent<Image>().sprite = "panel";
  Label(scene, card, "Number", Vec2(0.0f, 45.0f), Vec2(180.0f, 60.0f), std::to_string(day + 1), 44);
  Image& icon = Widget(scene, card, "Icon", Vec2(0.0f, 0.0f), Vec2(56.0f, 56.0f)).AddComponent<Image>();
  icon.sprite = reward.GetDayRewardType(day) == CurrencyName::Eraser ? reward.eraserSprite : reward.coinSprite;
  icon.preserveAspect = true;
  reward.rewardValueTexts.emplace_back(Label(scene, card, "Value", Vec2(0.0f, -50.0f), Vec2(190.0f, 50.0f), "", 26));
  Image& stamp = Widget(scene, card, "Stamp", Vec2(50.0f, 30.0f), Vec2(80.0f, 80.0f)).AddComponent<Image>();
  stamp.sprite = "shop/check_mark";
  stamp.preserveAspect = true;
  stamp.gameObject().SetActive(false);
  reward.dayMarkers.emplace_back(UnscaledAnimator(card, "daily_day.json"));
}

Button& CollectButton(Scene& scene, GameObject& panel, DailyRewardManager& reward, MainMenuManager& menu,
                      const char* name, Vec2 at, const std::string& caption, const char* method) {
  Button& button = PaperButton(scene, panel, name, at, Vec2(360.0f, 110.0f), caption);
  button.onClick.AddCall(menu, "PlayButtonSound");
  button.onClick.AddCall(reward, method);
  return button;
}

}  // namespace

DailyRewardManager& BuildDailyRewardPanel(Scene& scene, GameObject& canvas, MainMenuManager& menu,
                                          std::vector<Ref<GameObject>>& focus) {
  GameObject& panel = PaperPanel(scene, canvas, "Daily Reward Panel", Vec2(0.0f), Vec2(960.0f, 1100.0f));
  DailyRewardManager& reward = panel.AddComponent<DailyRewardManager>();
  reward.videoMultiplier = kVideoMultiplier;
  PhraseLabel(scene, panel, "Title", Vec2(0.0f, 460.0f), Vec2(860.0f, 110.0f), "Main Menu/Daily Reward", 64);

  GameObject& path = Widget(scene, panel, "Path", Vec2(0.0f, 170.0f), Vec2(900.0f, 420.0f));
  reward.pathAnimation = UnscaledAnimator(path, "daily_path.json");
  for (int day = 0; day < DailyRewardCalendar::kSteps; ++day) {
    const bool firstRow = day < 4;
    const float x = firstRow ? -330.0f + 220.0f * static_cast<float>(day) : -220.0f + 220.0f * static_cast<float>(day - 4);
    BuildDay(scene, path, reward, day, Vec2(x, firstRow ? 100.0f : -100.0f));
  }

  reward.currentDayText = Label(scene, panel, "Today", Vec2(0.0f, -110.0f), Vec2(700.0f, 70.0f), "", 46);
  Image& today = Widget(scene, panel, "Reward Icon", Vec2(-200.0f, -200.0f), Vec2(90.0f, 90.0f)).AddComponent<Image>();
  today.preserveAspect = true;
  reward.rewardImage = today;
  reward.currentRewardText = Label(scene, panel, "Reward", Vec2(60.0f, -200.0f), Vec2(420.0f, 80.0f), "", 48);

  Button& once = CollectButton(scene, panel, reward, menu, "Collect Button", Vec2(-200.0f, -320.0f),
                               Phrase(scene, "Main Menu/Daily Reward/Collect"), "CollectOnce");
  FollowPhrase(CaptionOf(once), "Main Menu/Daily Reward/Collect");
  Button& twice = CollectButton(scene, panel, reward, menu, "Collect Video Button", Vec2(200.0f, -320.0f), "",
                                "CollectWithVideo");
  reward.multiplyButtonText = CaptionOf(twice);
  Button& close = PaperButton(scene, panel, "Close Button", Vec2(0.0f, -445.0f), Vec2(280.0f, 90.0f),
                              Phrase(scene, "General/OK"));
  FollowPhrase(CaptionOf(close), "General/OK");
  close.onClick.AddCall(menu, "PlayButtonSound");
  close.onClick.AddCall(menu, "HideDailyRewardPanel");
  focus = {Ref<GameObject>(once.gameObject()), Ref<GameObject>(twice.gameObject()), Ref<GameObject>(close.gameObject())};
  panel.SetActive(false);
  menu.dailyRewardPanel = panel;
  menu.dailyRewardManager = panel;
  return reward;
}

}  // namespace qm

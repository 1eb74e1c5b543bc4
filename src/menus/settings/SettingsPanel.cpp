#include "menus/settings/SettingsPanel.h"

#include <string>
#include <vector>

#include "menus/mainmenu/MainMenuManager.h"
#include "menus/panels/MenuFocus.h"
#include "menus/panels/MenuWidgets.h"
#include "menus/panels/PanelAnimEvents.h"
#include "menus/settings/LocalizeTexts.h"
#include "menus/settings/SettingsManager.h"
#include "menus/settings/SettingsMoreItems.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/localisation/FontSettings.h"
#include "platform/localisation/LocalizedText.h"
#include "platform/localisation/PhraseLabel.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"

namespace qm {
namespace {

constexpr int kCaptionSize = 40;

Button& SpriteButton(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                     const std::string& sprite, Component& target, const std::string& method) {
  GameObject& object = Widget(scene, parent, name, at, size);
  object.AddComponent<Image>().sprite = sprite;
  Button& button = object.AddComponent<Button>();
  if (!method.empty()) button.onClick.AddCall(target, method);
  return button;
}

// A paper button whose caption is a phrase.
Button& CaptionButton(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                      const std::string& phrase, Component* target, const std::string& method) {
  Button& button = SpriteButton(scene, parent, name, at, size, "button", *target, method);
  PhraseLabel(scene, button.gameObject(), "Caption", Vec2(0.0f), size - Vec2(30.0f, 10.0f), phrase, kCaptionSize);
  return button;
}

// A bar that shows a value 0..1 as pencil hatching filling a groove.
Image& Bar(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
  GameObject& groove = Widget(scene, parent, name, at, size);
  groove.AddComponent<Image>().sprite = "setting_bar_back";
  Image& fill = Widget(scene, groove, "Fill", Vec2(0.0f), size).AddComponent<Image>();
  fill.sprite = "setting_bar_fill";
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::Horizontal;
  return fill;
}

struct StepRow {
  Image* bar = nullptr;
  GameObject* row = nullptr;
};

// icon, caption, minus, bar, plus: one volume or quality row.
StepRow StepperRow(Scene& scene, GameObject& group, const std::string& name, float y, const std::string& icon,
                   const std::string& phrase, SettingsManager& settings, const std::string& decrease,
                   const std::string& increase) {
  GameObject& row = Widget(scene, group, name, Vec2(0.0f, y), Vec2(860.0f, 130.0f));
  Picture(scene, row, "Icon", Vec2(-380.0f, 0.0f), Vec2(96.0f, 96.0f), icon);
  Text& caption = PhraseLabel(scene, row, "Caption", Vec2(-205.0f, 0.0f), Vec2(230.0f, 90.0f), phrase, kCaptionSize);
  caption.alignment = TextAnchor::MiddleLeft;
  SpriteButton(scene, row, "Decrease", Vec2(-45.0f, 0.0f), Vec2(90.0f, 90.0f), "button_minus", settings, decrease);
  Image& bar = Bar(scene, row, "Bar", Vec2(160.0f, 0.0f), Vec2(290.0f, 56.0f));
  SpriteButton(scene, row, "Increase", Vec2(370.0f, 0.0f), Vec2(90.0f, 90.0f), "button_plus", settings, increase);
  return {&bar, &row};
}

GameObject& BuildGeneralItems(Scene& scene, GameObject& sheet, SettingsManager& settings) {
  GameObject& general = Widget(scene, sheet, "General Items", Vec2(0.0f, 230.0f), Vec2(860.0f, 700.0f));
  settings.sfxVolumeImage = *StepperRow(scene, general, "Sound", 240.0f, "icon_sound", "Main Menu/Settings/Sound",
                                        settings, "DecreaseSFXVolume", "IncreaseSFXVolume")
                                 .bar;
  settings.musicVolumeImage = *StepperRow(scene, general, "Music", 90.0f, "icon_music", "Main Menu/Settings/Music",
                                          settings, "DecreaseMusicolume", "IncreaseMusicVolume")
                                   .bar;
  const StepRow graphics = StepperRow(scene, general, "Graphics", -60.0f, "icon_graphics",
                                      "Main Menu/Settings/Graphics", settings, "DecreaseGraphicsQuality",
                                      "IncreaseGraphicsQuality");
  settings.graphicsQualityImage = *graphics.bar;
  // The word for the level sits on the bar; a press on it toggles the quality.
  GameObject& barObject = *graphics.bar->gameObject().parent();
  barObject.AddComponent<Button>().onClick.AddCall(settings, "ToggleGraphicsQuality");
  Text& quality = PhraseLabel(scene, barObject, "Quality", Vec2(0.0f), Vec2(280.0f, 56.0f), "Main Menu/Settings/Low", 34);
  settings.graphicsQualityLabel = *quality.gameObject().GetComponent<LocalizedText>();

  GameObject& language = Widget(scene, general, "Language", Vec2(0.0f, -210.0f), Vec2(860.0f, 130.0f));
  Picture(scene, language, "Icon", Vec2(-380.0f, 0.0f), Vec2(96.0f, 96.0f), "icon_language");
  Text& caption = PhraseLabel(scene, language, "Caption", Vec2(-205.0f, 0.0f), Vec2(230.0f, 90.0f),
                              "Main Menu/Settings/Language", kCaptionSize);
  caption.alignment = TextAnchor::MiddleLeft;
  CaptionButton(scene, language, "Next Language", Vec2(160.0f, 0.0f), Vec2(460.0f, 110.0f),
                "Main Menu/Settings/Language Name", &settings, "NextLanguage");
  return general;
}

// On the CafeBazaar build these fixed labels read in Persian.
void Persian(GameObject& label, const std::string& persian) {
  LocalizeTexts& texts = label.AddComponent<LocalizeTexts>();
  texts.textComponent = *label.GetComponent<Text>();
  texts.persianText = persian;
}

GameObject& BuildMoreItems(Scene& scene, GameObject& sheet) {
  GameObject& more = Widget(scene, sheet, "More Items", Vec2(0.0f, -340.0f), Vec2(860.0f, 360.0f));
  SettingsMoreItems& items = more.AddComponent<SettingsMoreItems>();
  Text& title = PhraseLabel(scene, more, "Title", Vec2(0.0f, 130.0f), Vec2(600.0f, 80.0f), "Main Menu/Settings/More", 48);
  Persian(title.gameObject(), "بیشتر");
  const struct {
    const char* name;
    float x;
    const char* phrase;
    const char* method;
    const char* persian;
  } buttons[] = {
      {"Credits Item", -150.0f, "Main Menu/Settings/Credits", "OpenCredits", "سازندگان"},
      {"Rate Item", 150.0f, "Main Menu/Settings/Rate Us", "RateUs", "امتیاز بدهید"},
  };
  for (const auto& entry : buttons) {
    Button& button = CaptionButton(scene, more, entry.name, Vec2(entry.x, 20.0f), Vec2(270.0f, 100.0f), entry.phrase,
                                   &items, entry.method);
    Persian(*button.gameObject().FindChild("Caption"), entry.persian);
  }
  return more;
}

Toggle& DebugToggle(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, const std::string& phrase,
                    SettingsManager& settings, const std::string& method) {
  GameObject& row = Widget(scene, parent, name, at, Vec2(300.0f, 80.0f));
  GameObject& box = Widget(scene, row, "Box", Vec2(-110.0f, 0.0f), Vec2(70.0f, 70.0f));
  box.AddComponent<Image>().sprite = "toggle_box";
  Toggle& toggle = box.AddComponent<Toggle>();
  Image& check = Widget(scene, box, "Check", Vec2(0.0f), Vec2(70.0f, 70.0f)).AddComponent<Image>();
  check.sprite = "toggle_check";
  toggle.graphic = check;
  toggle.onValueChanged.AddCall(settings, method);
  Text& caption = PhraseLabel(scene, row, "Caption", Vec2(40.0f, 0.0f), Vec2(220.0f, 70.0f), phrase, 30);
  caption.alignment = TextAnchor::MiddleLeft;
  return toggle;
}

GameObject& BuildTestingOptions(Scene& scene, GameObject& canvas, SettingsManager& settings) {
  GameObject& panel = Widget(scene, canvas, "Testing Options", Vec2(0.0f, -765.0f), Vec2(1020.0f, 360.0f));
  panel.AddComponent<Image>().sprite = "panel";
  PhraseLabel(scene, panel, "Title", Vec2(0.0f, 135.0f), Vec2(600.0f, 60.0f), "Main Menu/Settings/Testing Options", 36);
  settings.forceShowAdsToggle = DebugToggle(scene, panel, "Force Show Ads", Vec2(-320.0f, 60.0f),
                                            "Main Menu/Settings/Force Show Ads", settings, "ToggleForceShowAds");
  settings.unlimitedToggle = DebugToggle(scene, panel, "Unlimited", Vec2(0.0f, 60.0f), "Main Menu/Settings/Unlimited",
                                         settings, "ToggleUnlimited");
  settings.godModeToggle = DebugToggle(scene, panel, "God Mode", Vec2(320.0f, 60.0f), "Main Menu/Settings/God Mode",
                                       settings, "ToggleGodMode");
  const struct {
    const char* phrase;
    const char* method;
  } controls[] = {
      {"Main Menu/Settings/Request Interstitial", "RequestInterstitialAd"},
      {"Main Menu/Settings/Request Rewarded", "RequestRewardedAd"},
      {"Main Menu/Settings/Ads Test Suite", "ShowAdsTestSuite"},
      {"Main Menu/Settings/Show Interstitial", "ShowInterstitialAd"},
      {"Main Menu/Settings/Show Rewarded", "ShowRewardedAd"},
      {"Main Menu/Settings/Test Notification", "TestLocalNotification"},
  };
  for (size_t i = 0; i < std::size(controls); ++i) {
    const Vec2 at(-320.0f + 320.0f * static_cast<float>(i % 3), -25.0f - 80.0f * static_cast<float>(i / 3));
    Button& button = CaptionButton(scene, panel, controls[i].method, at, Vec2(300.0f, 70.0f), controls[i].phrase,
                                   &settings, controls[i].method);
    button.gameObject().FindChild("Caption")->GetComponent<Text>()->fontSize = 26;
  }
  panel.SetActive(false);
  return panel;
}

// The buttons the keys walk, top to bottom, left to right; the close button last.
std::vector<Ref<GameObject>> FocusItems(GameObject& sheet) {
  std::vector<Ref<GameObject>> items;
  for (const char* path :
       {"General Items/Sound/Decrease", "General Items/Sound/Increase", "General Items/Music/Decrease",
        "General Items/Music/Increase", "General Items/Graphics/Decrease", "General Items/Graphics/Increase",
        "General Items/Language/Next Language", "More Items/Credits Item", "More Items/Rate Item",
        "Close Button"})
    if (GameObject* item = sheet.FindChild(path)) items.emplace_back(*item);
  return items;
}

}  // namespace

SettingsPanel BuildSettingsPanelParts(Scene& scene, GameObject& canvas, GameObject& owner) {
  SettingsManager& settings = owner.AddComponent<SettingsManager>();
  owner.AddComponent<FontSettings>();
  owner.AddComponent<LocalizationSetting>();

  // The whole panel pops in and folds away as one, the testing options with it.
  GameObject& panel = Widget(scene, canvas, "Setting Panel", Vec2(0.0f), Vec2(1080.0f, 1920.0f));
  Animator& animator = panel.AddComponent<Animator>(AnimatorAsset(kMenuPanelController));
  animator.unscaledTime = true;
  panel.AddComponent<PanelAnimEvents>();
  GameObject& sheet = Widget(scene, panel, "Sheet", Vec2(0.0f, 150.0f), Vec2(940.0f, 1400.0f));
  sheet.AddComponent<Image>().sprite = "panel";
  PhraseLabel(scene, sheet, "Title", Vec2(0.0f, 565.0f), Vec2(700.0f, 110.0f), "Main Menu/Settings/Title", 64);

  settings.generalItems = BuildGeneralItems(scene, sheet, settings);
  settings.moreItems = BuildMoreItems(scene, sheet);
  settings.testingOptionsPanel = BuildTestingOptions(scene, panel, settings);
  Button& close = CaptionButton(scene, sheet, "Close Button", Vec2(0.0f, -600.0f), Vec2(340.0f, 110.0f),
                                "Main Menu/Settings/Close", &settings, "");

  MenuFocus& focus = panel.AddComponent<MenuFocus>();
  focus.items = FocusItems(sheet);
  focus.startIndex = static_cast<int>(focus.items.size()) - 1;
  GameObject& ring = Widget(scene, panel, "Focus Ring", Vec2(0.0f), Vec2(340.0f, 150.0f));
  ring.AddComponent<Image>().sprite = "focus_ring";
  focus.marker = ring;
  panel.SetActive(false);
  return {panel, close, settings};
}

GameObject& BuildSettingsPanel(Scene& scene, GameObject& canvas, MainMenuManager& menu) {
  const SettingsPanel parts = BuildSettingsPanelParts(scene, canvas, menu.gameObject());
  parts.closeButton->onClick.AddCall(menu, "PlayButtonSound");
  parts.closeButton->onClick.AddCall(menu, "HideSettingsPanel");
  return *parts.panel;
}

}  // namespace qm

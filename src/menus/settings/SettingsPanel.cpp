/*
 * Builds the settings panel in code from positions in a layout and connects its widgets to
 * SettingsManager and SettingsMoreItems. Small helpers make sprite buttons, captions, bars and
 * rows; the group builders combine them and store the references the manager later needs in its
 * Start. BuildSettingsPanelParts assembles everything and returns the close button without a
 * listener, so that each caller decides what closing means; BuildSettingsPanel is the main menu's
 * version. Object names matter here, because captions and focus items are found again by name or
 * path after they are built.
 */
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
#include "platform/base/Layout.h"
#include "platform/engine/calls/NamedMember.h"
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

// Where the panel's pieces sit: assets/layouts/settings.json.
LayoutNode PanelLayout() { return Layout::Of("settings")["Setting Panel"]; }

// A button's call as a value, for the tables of buttons below; named by its member.
template <auto Member>
void CallOnClick(Button& button, typename NamedMember<Member>::Class& target) {
  // The method is a template argument, so every instantiation is a plain function of the same type
  // for a given target class. That is what lets different methods sit in one table as function
  // pointers.
  button.onClick.AddCall<Member>(target);
}

// The buttons are made here and wired by whoever asked for them.
Button& SpriteButton(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                     const std::string& sprite) {
  GameObject& object = Widget(scene, parent, name, at, size);
  object.AddComponent<Image>().sprite = sprite;
  return object.AddComponent<Button>();
}

// Takes name, position and size from one layout node, so the object is named after its node.
Button& SpriteButton(Scene& scene, GameObject& parent, const LayoutNode& place, const std::string& sprite) {
  return SpriteButton(scene, parent, place.name(), place.at(), place.size(), sprite);
}

// A paper button whose caption is a phrase.
Button& CaptionButton(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                      const std::string& phrase) {
  Button& button = SpriteButton(scene, parent, name, at, size, "button");
  const LayoutNode caption = PanelLayout()["Button Caption"];
  // The caption is centred on the button and smaller by the inset: a button of 200 by 60 with an
  // inset of 20 by 10 leaves 180 by 50 for the words. The name "Caption" is looked up again by the
  // more items and the testing controls.
  PhraseLabel(scene, button.gameObject(), "Caption", Vec2(0.0f), size - caption.Vec2Of("inset"), phrase,
              caption.Int("fontSize"));
  return button;
}

Button& CaptionButton(Scene& scene, GameObject& parent, const LayoutNode& place, const std::string& phrase) {
  return CaptionButton(scene, parent, place.name(), place.at(), place.size(), phrase);
}

// A bar that shows a value 0..1 as pencil hatching filling a groove.
Image& Bar(Scene& scene, GameObject& parent, const LayoutNode& place) {
  GameObject& groove = Widget(scene, parent, place);
  groove.AddComponent<Image>().sprite = "setting_bar_back";
  // The fill has the groove's full size and lies centred on it; the fill amount, not the width,
  // decides how much of it shows.
  Image& fill = Widget(scene, groove, "Fill", Vec2(0.0f), place.size()).AddComponent<Image>();
  fill.sprite = "setting_bar_fill";
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::Horizontal;
  // The returned image is the fill, not the groove; callers reach the groove as its parent.
  return fill;
}

struct StepRow {
  Image* bar = nullptr;
  GameObject* row = nullptr;
};

// A row of the general items at its own place, with the row's icon and caption on the left.
GameObject& LabelledRow(Scene& scene, GameObject& group, const LayoutNode& items, const std::string& name,
                        const std::string& icon, const std::string& phrase) {
  // All rows share the size, icon place and caption place of the "Row" node; only the position
  // comes from the row's own node.
  const LayoutNode look = items["Row"];
  GameObject& row = Widget(scene, group, name, items[name].at(), look.size());
  Picture(scene, row, look["Icon"], icon);
  PhraseLabel(scene, row, look["Caption"], phrase).alignment = TextAnchor::MiddleLeft;
  return row;
}

// icon, caption, minus, bar, plus: one volume or quality row.
template <auto Decrease, auto Increase>
StepRow StepperRow(Scene& scene, GameObject& group, const LayoutNode& items, const std::string& name,
                   const std::string& icon, const std::string& phrase, SettingsManager& settings) {
  GameObject& row = LabelledRow(scene, group, items, name, icon, phrase);
  const LayoutNode look = items["Row"];
  // The methods are template arguments, so each row is tied to its own pair at compile time. The
  // button names taken from the layout are part of the paths in FocusItems.
  SpriteButton(scene, row, look["Decrease"], "button_minus").onClick.AddCall<Decrease>(settings);
  Image& bar = Bar(scene, row, look["Bar"]);
  SpriteButton(scene, row, look["Increase"], "button_plus").onClick.AddCall<Increase>(settings);
  return {&bar, &row};
}

// Builds the three stepper rows and the language row, and gives the manager its bars and its
// quality label on the way. The bars start with no value of their own; SettingsManager::Start
// fills them from the saved settings.
GameObject& BuildGeneralItems(Scene& scene, GameObject& sheet, SettingsManager& settings) {
  const LayoutNode items = PanelLayout()["Sheet"]["General Items"];
  GameObject& general = Widget(scene, sheet, items);
  settings.sfxVolumeImage =
      *StepperRow<&SettingsManager::DecreaseSFXVolume, &SettingsManager::IncreaseSFXVolume>(
           scene, general, items, "Sound", "icon_sound", "Main Menu/Settings/Sound", settings)
           .bar;
  settings.musicVolumeImage =
      *StepperRow<&SettingsManager::DecreaseMusicolume, &SettingsManager::IncreaseMusicVolume>(
           scene, general, items, "Music", "icon_music", "Main Menu/Settings/Music", settings)
           .bar;
  const StepRow graphics =
      StepperRow<&SettingsManager::DecreaseGraphicsQuality, &SettingsManager::IncreaseGraphicsQuality>(
          scene, general, items, "Graphics", "icon_graphics", "Main Menu/Settings/Graphics", settings);
  settings.graphicsQualityImage = *graphics.bar;
  // The word for the level sits on the bar; a press on it toggles the quality.
  GameObject& barObject = *graphics.bar->gameObject().parent();
  // The button goes on the groove, the parent of the fill, so the whole bar can be pressed however
  // little of it is filled.
  barObject.AddComponent<Button>().onClick.AddCall<&SettingsManager::ToggleGraphicsQuality>(settings);
  // "Low" is only the starting phrase; ShowQuality replaces it with the word for the loaded
  // quality.
  Text& quality = PhraseLabel(scene, barObject, items["Graphics"]["Quality"], "Main Menu/Settings/Low");
  settings.graphicsQualityLabel = *quality.gameObject().GetComponent<LocalizedText>();

  GameObject& language =
      LabelledRow(scene, general, items, "Language", "icon_language", "Main Menu/Settings/Language");
  // The caption is a phrase whose translation is the language's name, so it changes along with
  // every other phrase and NextLanguage has no label to update.
  CaptionButton(scene, language, items["Language"]["Next Language"], "Main Menu/Settings/Language Name")
      .onClick.AddCall<&SettingsManager::NextLanguage>(settings);
  return general;
}

// On the CafeBazaar build these fixed labels read in Persian.
void Persian(GameObject& label, const std::string& persian) {
  // The English text is left empty, so on other builds LocalizeTexts sets the font and direction
  // but leaves the phrase in charge of the words.
  LocalizeTexts& texts = label.AddComponent<LocalizeTexts>();
  texts.textComponent = *label.GetComponent<Text>();
  texts.persianText = persian;
}

GameObject& BuildMoreItems(Scene& scene, GameObject& sheet) {
  const LayoutNode place = PanelLayout()["Sheet"]["More Items"];
  GameObject& more = Widget(scene, sheet, place);
  SettingsMoreItems& items = more.AddComponent<SettingsMoreItems>();
  Text& title = PhraseLabel(scene, more, place["Title"], "Main Menu/Settings/More");
  Persian(title.gameObject(), "بیشتر");
  // Each entry's name serves as layout node, object name and last part of a path in FocusItems, so
  // a rename has to be made in all of these places.
  const struct {
    const char* name;
    const char* phrase;
    void (*call)(Button&, SettingsMoreItems&);
    const char* persian;
  } buttons[] = {
      {"Credits Item", "Main Menu/Settings/Credits", &CallOnClick<&SettingsMoreItems::OpenCredits>, "سازندگان"},
      {"Rate Item", "Main Menu/Settings/Rate Us", &CallOnClick<&SettingsMoreItems::RateUs>, "امتیاز بدهید"},
  };
  for (const auto& entry : buttons) {
    Button& button = CaptionButton(scene, more, place[entry.name], entry.phrase);
    entry.call(button, items);
    // Relies on CaptionButton naming its label "Caption"; the result is used without a check.
    Persian(*button.gameObject().FindChild("Caption"), entry.persian);
  }
  return more;
}

// One testing switch: a box with a check mark and a caption beside it. Member is the manager's
// method that copies the new state into its flag.
template <auto Member>
Toggle& DebugToggle(Scene& scene, GameObject& parent, const LayoutNode& options, const std::string& name,
                    const std::string& phrase, SettingsManager& settings) {
  const LayoutNode look = options["Toggle"];
  GameObject& row = Widget(scene, parent, name, options[name].at(), look.size());
  GameObject& box = Widget(scene, row, look["Box"]);
  box.AddComponent<Image>().sprite = "toggle_box";
  Toggle& toggle = box.AddComponent<Toggle>();
  Image& check = Widget(scene, box, look["Box"]["Check"]).AddComponent<Image>();
  check.sprite = "toggle_check";
  toggle.graphic = check;
  // Connected at build time, before the flags are shown, which is why SettingsManager::Start sets
  // the toggles without notifying.
  toggle.onValueChanged.AddCall<Member>(settings);
  PhraseLabel(scene, row, look["Caption"], phrase).alignment = TextAnchor::MiddleLeft;
  return toggle;
}

// The testing buttons fill the grid row by row.
Vec2 GridAt(const LayoutNode& grid, size_t index) {
  // The layout must give at least one column, since the index is divided by it. With 3 columns,
  // index 5 falls in column 5 % 3 = 2 and row 5 / 3 = 1, so it sits two steps along x and one
  // along y from the first button.
  const auto columns = static_cast<size_t>(grid.Int("columns"));
  const Vec2 first = grid.at();
  const Vec2 step = grid.Vec2Of("step");
  return Vec2(first.x + step.x * static_cast<float>(index % columns),
              first.y + step.y * static_cast<float>(index / columns));
}

// Three toggles and a grid of buttons on a panel of their own. It is built in every build;
// SettingsManager::Start decides whether it is shown.
GameObject& BuildTestingOptions(Scene& scene, GameObject& canvas, SettingsManager& settings) {
  const LayoutNode place = PanelLayout()["Testing Options"];
  GameObject& panel = Widget(scene, canvas, place);
  panel.AddComponent<Image>().sprite = "panel";
  PhraseLabel(scene, panel, place["Title"], "Main Menu/Settings/Testing Options");
  settings.forceShowAdsToggle = DebugToggle<&SettingsManager::ToggleForceShowAds>(
      scene, panel, place, "Force Show Ads", "Main Menu/Settings/Force Show Ads", settings);
  settings.unlimitedToggle = DebugToggle<&SettingsManager::ToggleUnlimited>(scene, panel, place, "Unlimited",
                                                                           "Main Menu/Settings/Unlimited", settings);
  settings.godModeToggle = DebugToggle<&SettingsManager::ToggleGodMode>(scene, panel, place, "God Mode",
                                                                       "Main Menu/Settings/God Mode", settings);
  // The order of the entries is the order in the grid, so inserting one shifts all that follow.
  const struct {
    const char* name;
    const char* phrase;
    void (*call)(Button&, SettingsManager&);
  } controls[] = {
      {"RequestInterstitialAd", "Main Menu/Settings/Request Interstitial",
       &CallOnClick<&SettingsManager::RequestInterstitialAd>},
      {"RequestRewardedAd", "Main Menu/Settings/Request Rewarded", &CallOnClick<&SettingsManager::RequestRewardedAd>},
      {"ShowAdsTestSuite", "Main Menu/Settings/Ads Test Suite", &CallOnClick<&SettingsManager::ShowAdsTestSuite>},
      {"ShowInterstitialAd", "Main Menu/Settings/Show Interstitial", &CallOnClick<&SettingsManager::ShowInterstitialAd>},
      {"ShowRewardedAd", "Main Menu/Settings/Show Rewarded", &CallOnClick<&SettingsManager::ShowRewardedAd>},
      {"TestLocalNotification", "Main Menu/Settings/Test Notification",
       &CallOnClick<&SettingsManager::TestLocalNotification>},
  };
  const LayoutNode grid = place["Controls"];
  for (size_t i = 0; i < std::size(controls); ++i) {
    Button& button = CaptionButton(scene, panel, controls[i].name, GridAt(grid, i), grid.size(), controls[i].phrase);
    controls[i].call(button, settings);
    // Replaces the font size that CaptionButton took from the general caption layout, since the
    // grid sets its own.
    button.gameObject().FindChild("Caption")->GetComponent<Text>()->fontSize = grid.Int("fontSize");
  }
  panel.SetActive(false);
  return panel;
}

// The buttons the keys walk, top to bottom, left to right; the close button last.
std::vector<Ref<GameObject>> FocusItems(GameObject& sheet) {
  std::vector<Ref<GameObject>> items;
  // Paths are relative to the sheet. One that is not found is skipped, so a renamed object
  // silently drops out of key navigation. "Close Button" has to stay last, because the start index
  // points at the end of the list.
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
  // The manager sits on the owner and not on the panel, which is switched off at the end of this
  // function, so hiding the panel does not deactivate the manager.
  SettingsManager& settings = owner.AddComponent<SettingsManager>();
  owner.AddComponent<FontSettings>();
  // Its Start publishes the fonts that the LocalizeTexts under More Items need. Like the manager
  // it belongs to the owner, outside the inactive panel.
  owner.AddComponent<LocalizationSetting>();

  // The whole panel pops in and folds away as one, the testing options with it.
  const LayoutNode place = PanelLayout();
  GameObject& panel = Widget(scene, canvas, place);
  Animator& animator = panel.AddComponent<Animator>(AnimatorAsset(kMenuPanelController));
  // Keeps the opening and closing animation running when game time is slowed or stopped.
  animator.unscaledTime = true;
  panel.AddComponent<PanelAnimEvents>();
  const LayoutNode sheetPlace = place["Sheet"];
  GameObject& sheet = Widget(scene, panel, sheetPlace);
  sheet.AddComponent<Image>().sprite = "panel";
  PhraseLabel(scene, sheet, sheetPlace["Title"], "Main Menu/Settings/Title");

  settings.generalItems = BuildGeneralItems(scene, sheet, settings);
  settings.moreItems = BuildMoreItems(scene, sheet);
  // Placed under the panel beside the sheet, so it follows the panel's animation without being
  // part of the sheet.
  settings.testingOptionsPanel = BuildTestingOptions(scene, panel, settings);
  Button& close = CaptionButton(scene, sheet, sheetPlace["Close Button"], "Main Menu/Settings/Close");

  MenuFocus& focus = panel.AddComponent<MenuFocus>();
  // Must come after the groups and the close button are built, as the items are looked up among
  // the sheet's existing children.
  focus.items = FocusItems(sheet);
  // Focus begins on the close button: with all ten paths found the index is 9.
  focus.startIndex = static_cast<int>(focus.items.size()) - 1;
  GameObject& ring = Widget(scene, panel, place["Focus Ring"]);
  ring.AddComponent<Image>().sprite = "focus_ring";
  focus.marker = ring;
  // Everything is built while active and switched off last; whoever opens the panel activates it.
  panel.SetActive(false);
  return {panel, close, settings};
}

GameObject& BuildSettingsPanel(Scene& scene, GameObject& canvas, MainMenuManager& menu) {
  // The menu's own object is the owner, so the settings components end up beside MainMenuManager.
  const SettingsPanel parts = BuildSettingsPanelParts(scene, canvas, menu.gameObject());
  // The close button arrives without listeners; these two give it the click sound and the closing
  // of the panel through the menu.
  parts.closeButton->onClick.AddCall<&MainMenuManager::PlayButtonSound>(menu);
  parts.closeButton->onClick.AddCall<&MainMenuManager::HideSettingsPanel>(menu);
  return *parts.panel;
}

}  // namespace qm

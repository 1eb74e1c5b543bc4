// GameServiceViews: building the two lists and the toast, and keeping them in front.
#include "services/social/GameServiceViews.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/input/Input.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/TextFormat.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"

namespace qm {
namespace {


constexpr float kRowHeight = 130.0f;
constexpr Vec2 kListSize{880.0f, 1180.0f};

struct Panel {
  GameObject* panel;
  GameObject* rows;
};

Panel BuildPanel(Scene& scene, GameObject& canvas, GameServiceViews& views, const char* name, const char* sprite) {
  GameObject& shade = Widget(scene, canvas, name, Vec2(0.0f), Vec2(1080.0f, 1920.0f));
  shade.AddComponent<Image>().color = Vec4(0.13f, 0.12f, 0.16f, 0.55f);  // the scene behind takes no touch
  GameObject& sheet = Widget(scene, shade, "Sheet", Vec2(0.0f), Vec2(980.0f, 1640.0f));
  sheet.AddComponent<Image>().sprite = "panel";
  Decoration(scene, sheet, "Icon", Vec2(-330.0f, 680.0f), Vec2(150.0f, 150.0f), sprite);
  Label(scene, sheet, "Title", Vec2(60.0f, 680.0f), Vec2(640.0f, 110.0f), "", 68);
  GameObject& list = Widget(scene, sheet, "List", Vec2(0.0f, -10.0f), kListSize);
  list.AddComponent<Image>().color = Vec4(1.0f, 1.0f, 1.0f, 0.0f);  // catches drags between rows
  ScrollRect& scroll = list.AddComponent<ScrollRect>();
  scroll.horizontal = false;
  GameObject& rows = Widget(scene, list, "Rows", Vec2(0.0f), kListSize);
  scroll.content = RectTransform::Of(rows);
  Text* caption = nullptr;
  CaptionButton(scene, sheet, "Back Button", Vec2(0.0f, -700.0f), Vec2(340.0f, 110.0f), caption)
      .onClick.AddCall<&GameServiceViews::Close>(views);
  caption->gameObject().name = "Back";
  shade.SetActive(false);
  return {&shade, &rows};
}

void SetTitle(GameObject& panel, const std::string& title) {
  if (GameObject* label = panel.FindChild("Sheet/Title"))
    if (Text* text = label->GetComponent<Text>()) text->text = title;
}

void SetBackCaption(GameObject& panel, const std::string& caption) {
  if (GameObject* label = panel.FindChild("Sheet/Back Button/Back"))
    if (Text* text = label->GetComponent<Text>()) text->text = caption;
}

// Rows stack down from the top of the list; the list opens at its top.
GameObject& Row(Scene& scene, GameObject& rows, int index, int count) {
  const float height = std::max(kListSize.y, kRowHeight * static_cast<float>(count));
  RectTransform::Of(rows).sizeDelta = Vec2(kListSize.x, height);
  const float y = height * 0.5f - kRowHeight * (static_cast<float>(index) + 0.5f);
  return Widget(scene, rows, "Row " + std::to_string(index + 1), Vec2(0.0f, y), Vec2(kListSize.x, kRowHeight - 10.0f));
}

// Rows scrolled past the list's edges are put away whole: the list keeps inside its sheet.
void ShowRowsInside(GameObject& rows) {
  const float offset = RectTransform::Of(rows).anchoredPosition().y;
  const float reach = kListSize.y * 0.5f + 1.0f;
  for (const auto& child : rows.children()) {
    const float y = offset + RectTransform::Of(*child).anchoredPosition().y;
    const bool inside = std::abs(y) + (kRowHeight - 10.0f) * 0.5f <= reach;
    if (child->activeSelf() != inside) child->SetActive(inside);
  }
}

void OpenAtTop(GameObject& rows) {
  if (GameObject* list = rows.parent())
    if (ScrollRect* scroll = list->GetComponent<ScrollRect>()) scroll->SetVerticalNormalizedPosition(1.0f);
}

Text& RowText(Scene& scene, GameObject& row, const char* name, float x, float width, int size, const std::string& text,
              TextAnchor anchor) {
  Text& label = Label(scene, row, name, Vec2(x, 0.0f), Vec2(width, kRowHeight - 20.0f), "", size);
  label.text = text;
  label.alignment = anchor;
  return label;
}

}  // namespace

GameServiceViews& GameServiceViews::Build(Scene& scene, GameObject& canvas, const std::string& leaderboardId) {
  GameServiceViews& views = canvas.AddComponent<GameServiceViews>();
  views.leaderboardId = leaderboardId;
  const Panel board = BuildPanel(scene, canvas, views, "Leaderboard View", "trophy");
  views.leaderboardPanel = *board.panel;
  views.leaderboardRows = *board.rows;
  const Panel feats = BuildPanel(scene, canvas, views, "Achievements View", "achievement_badge");
  views.achievementsPanel = *feats.panel;
  views.achievementRows = *feats.rows;

  GameObject& toast = Widget(scene, canvas, "Achievement Toast", Vec2(0.0f, -860.0f), Vec2(860.0f, 170.0f));
  toast.AddComponent<Image>().sprite = "panel";
  toast.GetComponent<Image>()->raycastTarget = false;
  Decoration(scene, toast, "Badge", Vec2(-340.0f, 0.0f), Vec2(130.0f, 130.0f), "achievement_badge");
  views.toastText = Label(scene, toast, "Text", Vec2(70.0f, 0.0f), Vec2(680.0f, 150.0f), "", 44);
  toast.SetActive(false);
  views.toast = toast;
  views.sounds = canvas.GetComponent<AudioSource>();
  return views;
}

std::string GameServiceViews::Translate(std::string_view phrase) {
  return engine().System<Localization>().Translate(phrase);
}

void GameServiceViews::Start() {
  if (!service) return;
  const Ref<GameServiceViews> self(this);
  service->SetViewOpener([self](LocalGameService::View view) {
    if (self) self->Open(view);
  });
  service->SetUnlockListener([self](const std::string& id) {
    if (self) self->ShowUnlocked(id);
  });
}

void GameServiceViews::OnDestroy() {
  if (!service) return;
  service->SetViewOpener(nullptr);
  service->SetUnlockListener(nullptr);
}

bool GameServiceViews::isOpen() const {
  return (leaderboardPanel && leaderboardPanel->activeSelf()) || (achievementsPanel && achievementsPanel->activeSelf());
}

void GameServiceViews::Open(LocalGameService::View view) {
  Close();
  if (view == LocalGameService::View::Leaderboard) {
    FillLeaderboard();
    if (leaderboardPanel) leaderboardPanel->SetActive(true);
  } else {
    FillAchievements();
    if (achievementsPanel) achievementsPanel->SetActive(true);
  }
}

void GameServiceViews::Play(const char* sound) {
  if (AudioSource* source = sounds.get()) source->PlayOneShot(engine().System<AudioMixer>().sounds().Get(sound));
}

void GameServiceViews::Close() {
  if (isOpen()) Play("button_click");
  if (leaderboardPanel) leaderboardPanel->SetActive(false);
  if (achievementsPanel) achievementsPanel->SetActive(false);
}

void GameServiceViews::Update() {
  if (toast && toast->activeSelf() && time().unscaledTime >= toastUntil_) toast->SetActive(false);
  if (leaderboardPanel && leaderboardPanel->activeSelf() && leaderboardRows) ShowRowsInside(*leaderboardRows);
  if (achievementsPanel && achievementsPanel->activeSelf() && achievementRows) ShowRowsInside(*achievementRows);
  if (isOpen() && input().backKeyDown()) {
    input().ConsumeKeyDown(Key::Escape);  // the scene behind does not also go back
    Close();
  }
}

void GameServiceViews::ClearRows(GameObject& rows) {
  for (const auto& child : rows.children()) engine().Destroy(*child);
}

void GameServiceViews::FillLeaderboard() {
  if (!leaderboardPanel || !leaderboardRows || !service) return;
  SetTitle(*leaderboardPanel, Translate("Game Service/Leaderboard"));
  SetBackCaption(*leaderboardPanel, Translate("Game Service/Back"));
  GameObject& rows = *leaderboardRows;
  ClearRows(rows);
  const auto scores = service->TopScores(leaderboardId, kLeaderboardRows);
  Scene& here = scene();
  if (scores.empty()) {
    GameObject& row = Row(here, rows, 0, 1);
    RowText(here, row, "Empty", 0.0f, 820.0f, 44, Translate("Game Service/No Scores"), TextAnchor::MiddleCenter);
  }
  for (size_t i = 0; i < scores.size(); ++i) {
    GameObject& row = Row(here, rows, static_cast<int>(i), static_cast<int>(scores.size()));
    const auto& s = scores[i];
    RowText(here, row, "Place", -380.0f, 100.0f, 48, std::to_string(i + 1), TextAnchor::MiddleCenter);
    RowText(here, row, "Score", -150.0f, 300.0f, 54, std::to_string(s.score), TextAnchor::MiddleLeft);
    RowText(here, row, "Head", 120.0f, 220.0f, 38, Translate("Character Names/" + s.detail), TextAnchor::MiddleLeft);
    RowText(here, row, "Date", 310.0f, 200.0f, 28, s.submitted.substr(0, 10), TextAnchor::MiddleRight);
  }
  OpenAtTop(rows);
}

void GameServiceViews::FillAchievements() {
  if (!achievementsPanel || !achievementRows || !service) return;
  SetTitle(*achievementsPanel, Translate("Game Service/Achievements"));
  SetBackCaption(*achievementsPanel, Translate("Game Service/Back"));
  GameObject& rows = *achievementRows;
  ClearRows(rows);
  const auto all = service->Achievements();
  Scene& here = scene();
  for (size_t i = 0; i < all.size(); ++i) {
    const auto& a = all[i];
    const bool unlocked = !a.unlocked.empty();
    GameObject& row = Row(here, rows, static_cast<int>(i), static_cast<int>(all.size()));
    Decoration(here, row, "Badge", Vec2(-370.0f, 0.0f), Vec2(100.0f, 100.0f),
            unlocked ? "achievement_badge" : "achievement_locked");
    Text& name = RowText(here, row, "Name", -40.0f, 520.0f, 44, Translate("Achievements/" + a.id), TextAnchor::MiddleLeft);
    const std::string progress = unlocked ? Translate("Game Service/Unlocked")
                                          : ReplaceAll(ReplaceAll(Translate("Game Service/Steps"), "NNNN",
                                                                  std::to_string(a.stepsDone)),
                                                       "XXXX", std::to_string(a.stepsNeeded));
    Text& steps = RowText(here, row, "Progress", 300.0f, 200.0f, 34, progress, TextAnchor::MiddleRight);
    if (!unlocked) {
      name.color = Vec4(kInk.x, kInk.y, kInk.z, 0.55f);  // greyed until earned
      steps.color = name.color;
    }
  }
  OpenAtTop(rows);
}

void GameServiceViews::ShowUnlocked(const std::string& id) {
  if (!toast || !toastText) return;
  toastText->text = Translate("Game Service/Achievement Unlocked") + "\n" + Translate("Achievements/" + id);
  toast->SetActive(true);
  Play("achievement_unlocked");
  toastUntil_ = time().unscaledTime + kToastSeconds;
}

const MethodTable* GameServiceViews::Methods() const {
  static const MethodTable table = MethodTable().Add("Close", &GameServiceViews::Close);
  return &table;
}

void GameServiceViews::RemapReferences(const CloneMap& map) {
  map.RemapAll(leaderboardPanel, achievementsPanel, toast, leaderboardRows, achievementRows, toastText, sounds);
}

}  // namespace qm

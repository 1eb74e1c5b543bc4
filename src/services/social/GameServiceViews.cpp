// GameServiceViews: building the two lists and the toast, and keeping them in front.
#include "services/social/GameServiceViews.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Layout.h"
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

// Builds and runs the leaderboard, the achievements list and the unlock toast on one canvas. Build
// creates them all hidden; Start hooks the component to the game service, whose callbacks then
// lead to Open or ShowUnlocked. Open closes what is showing, rebuilds the rows from the service's
// current data and shows one panel. Update hides the expired toast, hides rows scrolled out of the
// list and handles the back key. Sizes and positions come from the "game_service" layout.
LayoutNode Placement() { return Layout::Of("game_service"); }
LayoutNode ListPiece() { return Placement()["View"]["Sheet"]["List"]; }

// The outer shade, which is switched on and off as a whole, and the scrolled content that holds
// the rows.
struct Panel {
  GameObject* panel;
  GameObject* rows;
};

Panel BuildPanel(Scene& scene, GameObject& canvas, GameServiceViews& views, const char* name, const char* sprite) {
  const LayoutNode layout = Placement()["View"];
  GameObject& shade = Widget(scene, canvas, name, layout.at(), layout.size());
  shade.AddComponent<Image>().color = Vec4(0.13f, 0.12f, 0.16f, 0.55f);  // the scene behind takes no touch
  const LayoutNode sheetPiece = layout["Sheet"];
  GameObject& sheet = Widget(scene, shade, sheetPiece);
  sheet.AddComponent<Image>().sprite = "panel";
  Decoration(scene, sheet, sheetPiece["Icon"], sprite);
  Label(scene, sheet, sheetPiece["Title"], "");
  const LayoutNode listPiece = sheetPiece["List"];
  GameObject& list = Widget(scene, sheet, listPiece);
  list.AddComponent<Image>().color = Vec4(1.0f, 1.0f, 1.0f, 0.0f);  // catches drags between rows
  ScrollRect& scroll = list.AddComponent<ScrollRect>();
  scroll.horizontal = false;
  GameObject& rows = Widget(scene, list, "Rows", Vec2(0.0f), listPiece.size());
  // The scroll moves this object inside the list, so ShowRowsInside reads its position as the
  // scroll offset.
  scroll.content = RectTransform::Of(rows);
  Text* caption = nullptr;
  CaptionButton(scene, sheet, sheetPiece["Back Button"], caption).onClick.AddCall<&GameServiceViews::Close>(views);
  // SetBackCaption finds the caption by the path "Sheet/Back Button/Back", so this name must match
  // it.
  caption->gameObject().name = "Back";
  shade.SetActive(false);
  return {&shade, &rows};
}

// The text is set at each opening rather than in BuildPanel, so it follows the language in use. A
// missing label is skipped.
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
  const LayoutNode list = ListPiece();
  const Vec2 listSize = list.size();
  const LayoutNode placed = list["Rows"];
  const float step = placed.Number("step");
  // The content is never shorter than the list, so a few rows still start at the top instead of
  // the middle. Each call sets this height again, so all rows of one list must be given the same
  // count.
  const float height = std::max(listSize.y, step * static_cast<float>(count));
  RectTransform::Of(rows).sizeDelta = Vec2(listSize.x, height);
  // Positions are measured from the content's centre, upwards. With step 100, 3 rows and a list
  // 250 high, the height is 300 and the rows sit at 100, 0 and -100.
  const float y = height * 0.5f - step * (static_cast<float>(index) + 0.5f);
  return Widget(scene, rows, "Row " + std::to_string(index + 1), Vec2(0.0f, y),
                Vec2(listSize.x, step - placed.Number("gap")));
}

// Rows scrolled past the list's edges are put away whole: the list keeps inside its sheet.
void ShowRowsInside(GameObject& rows) {
  GameObject* list = rows.parent();
  if (!list) return;
  const float offset = RectTransform::Of(rows).anchoredPosition().y;
  // Half the list's height, plus one unit of slack so that a row flush with the edge still counts
  // as inside.
  const float reach = RectTransform::Of(*list).sizeDelta.get().y * 0.5f + 1.0f;
  for (const auto& child : rows.children()) {
    const RectTransform& row = RectTransform::Of(*child);
    const float y = offset + row.anchoredPosition().y;
    // The row's far edge decides. In a list 400 high the reach is 201: a row 90 high centred at
    // 150 ends at 195 and shows, while at 160 it ends at 205 and is hidden.
    const bool inside = std::abs(y) + row.sizeDelta.get().y * 0.5f <= reach;
    // Runs every frame while a panel is open, so SetActive is called only on a change.
    if (child->activeSelf() != inside) child->SetActive(inside);
  }
}

void OpenAtTop(GameObject& rows) {
  if (GameObject* list = rows.parent())
    if (ScrollRect* scroll = list->GetComponent<ScrollRect>()) scroll->SetVerticalNormalizedPosition(1.0f);
}

// A label of a row, at its piece's "x", "width" wide, as high as the row's labels are.
Text& RowText(Scene& scene, GameObject& row, const LayoutNode& piece, const std::string& text, TextAnchor anchor) {
  const LayoutNode rows = ListPiece()["Rows"];
  const Vec2 size(piece.Number("width"), rows.Number("step") - rows.Number("labelGap"));
  Text& label = Label(scene, row, piece.name(), Vec2(piece.Number("x"), 0.0f), size, "", piece.Int("fontSize"));
  label.text = text;
  label.alignment = anchor;
  return label;
}

}  // namespace

// The canvas must already carry its AudioSource, since it is looked up once here; without one the
// views stay silent.
GameServiceViews& GameServiceViews::Build(Scene& scene, GameObject& canvas, const std::string& leaderboardId) {
  GameServiceViews& views = canvas.AddComponent<GameServiceViews>();
  views.leaderboardId = leaderboardId;
  const Panel board = BuildPanel(scene, canvas, views, "Leaderboard View", "trophy");
  views.leaderboardPanel = *board.panel;
  views.leaderboardRows = *board.rows;
  const Panel feats = BuildPanel(scene, canvas, views, "Achievements View", "achievement_badge");
  views.achievementsPanel = *feats.panel;
  views.achievementRows = *feats.rows;

  const LayoutNode toastPiece = Placement()["Achievement Toast"];
  GameObject& toast = Widget(scene, canvas, toastPiece);
  toast.AddComponent<Image>().sprite = "panel";
  // The toast lets touches through to what lies beneath it.
  toast.GetComponent<Image>()->raycastTarget = false;
  Decoration(scene, toast, toastPiece["Badge"], "achievement_badge");
  views.toastText = Label(scene, toast, toastPiece["Text"], "");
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
  // The callbacks hold a Ref and test it, so a call that comes after this component is gone does
  // nothing.
  const Ref<GameServiceViews> self(this);
  service->SetViewOpener([self](LocalGameService::View view) {
    if (self) self->Open(view);
  });
  service->SetUnlockListener([self](const std::string& id) {
    if (self) self->ShowUnlocked(id);
  });
}

// Takes back both callbacks set in Start, so the service no longer calls into this view.
void GameServiceViews::OnDestroy() {
  if (!service) return;
  service->SetViewOpener(nullptr);
  service->SetUnlockListener(nullptr);
}

bool GameServiceViews::isOpen() const {
  return (leaderboardPanel && leaderboardPanel->activeSelf()) || (achievementsPanel && achievementsPanel->activeSelf());
}

void GameServiceViews::Open(LocalGameService::View view) {
  // Closing first keeps at most one panel open. Switching straight from one panel to the other
  // therefore also plays the click.
  Close();
  if (view == LocalGameService::View::Leaderboard) {
    // The rows are filled while the panel is still hidden, so it appears complete.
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
  // Tested before the panels are hidden, so closing when nothing is open makes no sound.
  if (isOpen()) Play("button_click");
  if (leaderboardPanel) leaderboardPanel->SetActive(false);
  if (achievementsPanel) achievementsPanel->SetActive(false);
}

void GameServiceViews::Update() {
  // Unscaled time, the same clock ShowUnlocked uses to set the limit.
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
  // Asks for at most kLeaderboardRows scores; the place shown is just the position in this answer,
  // counted from 1.
  const auto scores = service->TopScores(leaderboardId, kLeaderboardRows);
  Scene& here = scene();
  const LayoutNode layout = ListPiece()["Rows"]["Leaderboard Row"];
  // An empty board gets a single row with a message, and the loop below then runs zero times.
  if (scores.empty()) {
    GameObject& row = Row(here, rows, 0, 1);
    RowText(here, row, layout["Empty"], Translate("Game Service/No Scores"), TextAnchor::MiddleCenter);
  }
  for (size_t i = 0; i < scores.size(); ++i) {
    GameObject& row = Row(here, rows, static_cast<int>(i), static_cast<int>(scores.size()));
    const auto& s = scores[i];
    RowText(here, row, layout["Place"], std::to_string(i + 1), TextAnchor::MiddleCenter);
    RowText(here, row, layout["Score"], std::to_string(s.score), TextAnchor::MiddleLeft);
    RowText(here, row, layout["Head"], Translate("Character Names/" + s.detail), TextAnchor::MiddleLeft);
    // Keeps the first ten characters, which is the day when the stamp begins like 2024-05-01; a
    // shorter text is kept whole.
    RowText(here, row, layout["Date"], s.submitted.substr(0, 10), TextAnchor::MiddleRight);
  }
  // Comes after the rows, because Row sets the content height.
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
  const LayoutNode layout = ListPiece()["Rows"]["Achievement Row"];
  for (size_t i = 0; i < all.size(); ++i) {
    const auto& a = all[i];
    // The unlock text doubles as the flag: empty means not earned yet.
    const bool unlocked = !a.unlocked.empty();
    GameObject& row = Row(here, rows, static_cast<int>(i), static_cast<int>(all.size()));
    Decoration(here, row, layout["Badge"], unlocked ? "achievement_badge" : "achievement_locked");
    Text& name = RowText(here, row, layout["Name"], Translate("Achievements/" + a.id), TextAnchor::MiddleLeft);
    // The translated phrase carries the placeholders NNNN for steps done and XXXX for steps
    // needed, so "NNNN / XXXX" with 3 of 10 reads "3 / 10".
    const std::string progress = unlocked ? Translate("Game Service/Unlocked")
                                          : ReplaceAll(ReplaceAll(Translate("Game Service/Steps"), "NNNN",
                                                                  std::to_string(a.stepsDone)),
                                                       "XXXX", std::to_string(a.stepsNeeded));
    Text& steps = RowText(here, row, layout["Progress"], progress, TextAnchor::MiddleRight);
    if (!unlocked) {
      name.color = Vec4(kInk.x, kInk.y, kInk.z, 0.55f);  // greyed until earned
      steps.color = name.color;
    }
  }
  OpenAtTop(rows);
}

// There is one toast, so a new unlock replaces the text and restarts the time: unlocks at 10.0 and
// 11.0 seconds show the second until 13.5.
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

// Points a cloned component at the cloned objects. A new Ref member has to be added here, or the
// clone would keep using the source's object.
void GameServiceViews::RemapReferences(const CloneMap& map) {
  map.RemapAll(leaderboardPanel, achievementsPanel, toast, leaderboardRows, achievementRows, toastText, sounds);
}

}  // namespace qm

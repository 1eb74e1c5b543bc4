/*
 * Checks that the raycast answered from kept lists of targets finds the same object as a full walk
 * of the canvases. Layout builds one scene of overlapping widgets; the tests change it, ask the
 * event system what lies under a point, and compare RaycastCanvases with RaycastCanvasesByWalk
 * over a grid of screen points. The first test gives every change a fresh Layout, while the second
 * applies its steps in sequence to a single one, so a step starts from what the earlier ones left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/events/UIEventSystem.h"
#include "platform/ui/events/UIRaycast.h"
#include "platform/ui/UIFixture.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/RectMask2D.h"
#include "platform/ui/widgets/Text.h"

namespace qm::testing {
namespace {

// Screen pixels. "Main" (order 0): a backdrop, a panel of three overlapping buttons with a
// label, a masked strip whose picture spills out of it, and a nested canvas holding a
// badge. "Popups" (order 5): a dialog over the panel's buttons. "Under" (order -3): a
// full-screen sheet below everything.
struct Layout : UIWorld {
  Layout() {
    main = &AddCanvas("Main");
    GameObject& root = main->gameObject();
    back = &Add<Image>(root, "Back", {0, 0}, {1080, 1400});
    panel = &AddWidget(root, "Panel", {100, 100}, {800, 800});
    group = &panel->AddComponent<CanvasGroup>();
    // On the screen A spans 100 to 400 on both axes, B 300 to 600 and C 500 to 800. Neighbours
    // share a 100 pixel square: (350, 350) lies in A and B, (550, 550) in B and C.
    a = &Add<Button>(*panel, "A", {0, 0}, {300, 300});
    b = &Add<Button>(*panel, "B", {200, 200}, {300, 300});
    c = &Add<Button>(*panel, "C", {400, 400}, {300, 300});
    label = &Add<Text>(b->gameObject(), "Label", {50, 50}, {100, 100});
    strip = &AddWidget(root, "Strip", {0, 1000}, {500, 200});
    strip->AddComponent<RectMask2D>();
    // Spans x 300 to 800 while its parent's mask ends at x = 500, so (550, 1100) is inside the
    // picture but outside the mask.
    Add<Image>(*strip, "Spill", {300, 0}, {500, 200});
    inner = &AddWidget(root, "Inner", {600, 1000}, {400, 300});
    inner->AddComponent<Canvas>();
    badge = &Add<Image>(*inner, "Badge", {0, 0}, {200, 200});
    popups = &AddCanvas("Popups", 5);
    dialog = &AddWidget(popups->gameObject(), "Dialog", {450, 450}, {200, 200});
    dialog->AddComponent<Image>();
    // Made last but sorted lowest, so creation order alone would give the wrong answer. The sheet
    // reaches y = 1920 where Back stops at 1400, which leaves (500, 1600) to it.
    under = &AddCanvas("Under", -3);
    Add<Image>(under->gameObject(), "Sheet", {0, 0}, {1080, 1920});
    Frames();
  }

  GameObject* Kept(Vec2 at) { return RaycastCanvases(engine.System<CanvasRegistry>(), at); }
  GameObject* Walked(Vec2 at) { return RaycastCanvasesByWalk(engine.System<CanvasRegistry>(), at); }
  std::string HitName(Vec2 at) {
    GameObject* hit = engine.System<UIEventSystem>().RaycastAt(at);
    return hit ? hit->name : "nothing";
  }
  // The points where the kept lists and the walk disagree, over a grid of the screen.
  std::vector<std::string> Disagreements() {
    // Mismatches are collected rather than stopping at the first, so a failure shows the whole
    // area that went wrong. Objects are compared by pointer; the names serve the message.
    std::vector<std::string> found;
    for (float y = 10; y < 1920; y += 40)
      for (float x = 10; x < 1080; x += 40)
        if (GameObject* kept = Kept({x, y}), *walked = Walked({x, y}); kept != walked)
          found.push_back(std::to_string(int(x)) + "," + std::to_string(int(y)) + ": " +
                          (kept ? kept->name : "nothing") + " instead of " + (walked ? walked->name : "nothing"));
    return found;
  }

  Canvas* main = nullptr;
  Canvas* popups = nullptr;
  Canvas* under = nullptr;
  Image* back = nullptr;
  GameObject* panel = nullptr;
  CanvasGroup* group = nullptr;
  Button* a = nullptr;
  Button* b = nullptr;
  Button* c = nullptr;
  Text* label = nullptr;
  GameObject* strip = nullptr;
  GameObject* inner = nullptr;
  Image* badge = nullptr;
  GameObject* dialog = nullptr;
};

TEST(RaycastTargetListTest, FindsWhatTheWalkFindsInEveryLayout) {
  struct Case {
    const char* label;
    std::function<void(Layout&)> change;
    Vec2 at;
    const char* expected;
  };
  // Cases that flip a flag, an enabled state or a sorting order run no frame before the lookup, so
  // those values have to take effect at once. The cases that deactivate the panel or add a button
  // or an image to the scene call Frames first.
  const std::vector<Case> cases = {
      {"as built: the later sibling on top", [](Layout&) {}, {350, 350}, "B"},
      {"a higher canvas covers the panel", [](Layout&) {}, {550, 550}, "Dialog"},
      {"a nested canvas draws inside its parent", [](Layout&) {}, {650, 1050}, "Badge"},
      {"a mask cuts its picture off", [](Layout&) {}, {550, 1100}, "Back"},
      {"below every other canvas", [](Layout&) {}, {500, 1600}, "Sheet"},
      {"an inactive parent hides its branch",
       [](Layout& l) {
         // Takes all three buttons out together, which leaves Back as the next thing under (350,
         // 350).
         l.panel->SetActive(false);
         l.Frames();
       },
       {350, 350}, "Back"},
      {"a group that lets touches through", [](Layout& l) { l.group->blocksRaycasts = false; }, {350, 350}, "Back"},
      {"a group on one button", [](Layout& l) { l.b->gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false; },
       {350, 350}, "A"},
      {"a label made a raycast target", [](Layout& l) { l.label->raycastTarget = true; }, {380, 380}, "Label"},
      {"a disabled button", [](Layout& l) { l.b->SetEnabled(false); }, {350, 350}, "A"},
      {"the popups sorted below the main canvas", [](Layout& l) { l.popups->sortingOrder = -1; }, {550, 550}, "C"},
      {"the popups on the bottom", [](Layout& l) { l.popups->sortingOrder = -5; }, {550, 550}, "C"},
      {"a disabled canvas", [](Layout& l) { l.main->SetEnabled(false); }, {350, 350}, "Sheet"},
      {"a mask switched off", [](Layout& l) { l.strip->GetComponent<RectMask2D>()->SetEnabled(false); }, {550, 1100},
       "Spill"},
      {"a button added to a plain widget",
       [](Layout& l) {
         l.strip->AddComponent<Button>();
         l.Frames();
       },
       {100, 1100}, "Strip"},
      {"a new widget over the others",
       [](Layout& l) {
         // Late covers 400 to 500 on both axes, over B. As the panel's last child it must win at
         // (420, 420).
         l.Add<Image>(*l.panel, "Late", {300, 300}, {100, 100});
         l.Frames();
       },
       {420, 420}, "Late"},
  };
  for (const Case& c : cases) {
    Layout layout;
    c.change(layout);
    EXPECT_EQ(layout.HitName(c.at), c.expected) << c.label;
    // The named point may be right while another part of the screen is stale, so the whole grid is
    // compared too.
    EXPECT_EQ(layout.Disagreements(), std::vector<std::string>{}) << c.label;
  }
}

TEST(RaycastTargetListTest, StaysRightThroughActivationAndReparenting) {
  Layout layout;
  // The order matters: Hidden is added while the panel is inactive and can be hit only after the
  // step that activates it again, and A is destroyed last, after which nothing reads the pointer
  // a.
  const std::vector<std::pair<const char*, std::function<void(Layout&)>>> steps = {
      {"the dialog closed", [](Layout& l) { l.dialog->SetActive(false); }},
      {"the dialog open again", [](Layout& l) { l.dialog->SetActive(true); }},
      {"button C moved under the strip's mask", [](Layout& l) { l.c->gameObject().SetParent(l.strip, false); }},
      {"button B moved to the popups", [](Layout& l) { l.b->gameObject().SetParent(&l.popups->gameObject(), false); }},
      {"the badge moved into the panel", [](Layout& l) { l.badge->gameObject().SetParent(l.panel, false); }},
      {"the nested canvas taken out to the top", [](Layout& l) { l.inner->SetParent(nullptr, false); }},
      {"the badge moved into the canvas taken out", [](Layout& l) { l.badge->gameObject().SetParent(l.inner, false); }},
      {"the panel deactivated and a button added under it",
       [](Layout& l) {
         l.panel->SetActive(false);
         l.Frames();
         // Fills the whole panel, 100 to 900 on the screen, so a list that missed it would
         // disagree with the walk over many grid points.
         l.Add<Button>(*l.panel, "Hidden", {0, 0}, {800, 800});
       }},
      {"the panel active again", [](Layout& l) { l.panel->SetActive(true); }},
      {"the popups canvas inside the main one",
       [](Layout& l) { l.popups->gameObject().SetParent(&l.main->gameObject(), false); }},
      {"a button destroyed", [](Layout& l) { l.engine.Destroy(l.a->gameObject()); }},
  };
  for (const auto& [label, step] : steps) {
    step(layout);
    layout.Frames();
    EXPECT_EQ(layout.Disagreements(), std::vector<std::string>{}) << "after " << label;
  }
  EXPECT_EQ(layout.HitName({150, 150}), "Hidden");  // the panel's new button came with it
}

}  // namespace
}  // namespace qm::testing

/*
 * Listens to pointer events on widgets and checks which ones arrive, in what order and on which
 * object. Listen writes six kinds of event as words into one list, so a whole gesture is compared
 * at once. The scroll view test shows that a press can be heard by a child while the drag goes to
 * the view around it. The last test copies a popup template whose button calls Closer's methods by
 * name, and looks at the log to see whose methods ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/UIFixture.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace qm::testing {
namespace {

using Type = InputEvent::Type;

// The listeners keep a reference to `heard`, so it must outlive the last event. A drag step is
// logged with its vertical delta cut to whole pixels.
void Listen(EventTrigger& trigger, std::vector<std::string>& heard) {
  trigger.pointerDown.AddListener([&](const PointerEventData&) { heard.push_back("down"); });
  trigger.pointerUp.AddListener([&](const PointerEventData&) { heard.push_back("up"); });
  trigger.pointerClick.AddListener([&](const PointerEventData&) { heard.push_back("click"); });
  trigger.beginDrag.AddListener([&](const PointerEventData&) { heard.push_back("begin"); });
  trigger.drag.AddListener([&](const PointerEventData& p) { heard.push_back("drag " + std::to_string(int(p.delta.y))); });
  trigger.endDrag.AddListener([&](const PointerEventData&) { heard.push_back("end"); });
}

TEST(EventTriggerTest, ALeverHearsItsPressAndEveryStepOfItsDrag) {
  UIWorld world;
  GameObject& root = world.AddCanvas("Canvas").gameObject();
  EventTrigger& lever = world.Add<EventTrigger>(root, "Lever", {400, 800}, {100, 100});
  std::vector<std::string> heard;
  Listen(lever, heard);
  world.Inject(Type::TouchDown, {450, 850});
  world.Frames();
  world.Inject(Type::TouchMove, {450, 855});  // still within the threshold
  world.Frames();
  world.Inject(Type::TouchMove, {450, 700});  // off the lever: the drag goes on
  world.Frames();
  world.Frames();  // held still: no drag step
  world.Inject(Type::TouchUp, {450, 700});
  world.Frames();
  // The delta is counted from the previous position, 700 - 855 = -155, and not from the press,
  // which would give -150. The 5 pixel move leaves no entry, "up" comes before "end", and a
  // release after a drag off the lever brings no click.
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "begin", "drag -155", "up", "end"}));
}

TEST(EventTriggerTest, AListenerForPressesInsideAScrollViewLeavesTheDragToTheView) {
  UIWorld world;
  GameObject& root = world.AddCanvas("Canvas").gameObject();
  GameObject& view = world.AddWidget(root, "View", {100, 100}, {400, 400});
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  scroll.inertia = false;
  GameObject& content = world.AddWidget(view, "Content", {0, 0}, {400, 1200});
  scroll.content = content.GetComponent<RectTransform>();
  world.Frames();
  // It covers the whole content, so the press is bound to land on it. Only pointerDown has a
  // listener, which leaves the drag for the view to take.
  EventTrigger& text = world.Add<EventTrigger>(content, "Description", {0, 0}, {400, 1200});
  int touched = 0;
  text.pointerDown.AddListener([&](const PointerEventData&) { ++touched; });
  world.Press({300, 300}, {300, 220});
  EXPECT_EQ(touched, 1);
  // The finger moved 80 pixels, and 1200 - 400 = 800 can be scrolled, hence 0.1.
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.1f, 1e-5f);
}

// Closes its panel when its button is pressed.
class Closer : public ComponentOf<Closer> {
 public:
  explicit Closer(std::vector<std::string>* log) : log_(log) {}
  std::string label = "template";
  void Close() { log_->push_back(label + " closed"); }
  void CloseWith(const std::string& how) { log_->push_back(label + " closed by " + how); }
  const MethodTable* Methods() const override {
    // One table serves all instances: it holds member pointers, and the object to call them on
    // comes from the call itself.
    static const MethodTable table = MethodTable().Add("Close", &Closer::Close).Add("CloseWith", &Closer::CloseWith);
    return &table;
  }

 private:
  // Not owned. The template and its copy write to the same log, and the label tells them apart.
  std::vector<std::string>* log_;
};

TEST(EventTriggerTest, ACopiedButtonCallsIntoItsOwnCopyByName) {
  UIWorld world;
  GameObject& root = world.AddCanvas("Canvas").gameObject();
  std::vector<std::string> log;
  auto popup = GameObject::CreateTemplate("Popup");
  RectTransform& popupArea = popup->AddComponent<RectTransform>();
  popupArea.anchorMin = popupArea.anchorMax = popupArea.pivot = Vec2(0.0f);
  popupArea.sizeDelta = Vec2(1080, 1920);
  Closer& closer = popup->AddComponent<Closer>(&log);
  GameObject& close = popup->CreateChild("Close");
  RectTransform& closeArea = close.AddComponent<RectTransform>();
  closeArea.anchorMin = closeArea.anchorMax = closeArea.pivot = Vec2(0.0f);
  closeArea.sizeDelta = Vec2(200, 200);
  Button& button = close.AddComponent<Button>();
  // Bound to the template's own Closer. Instantiating the popup has to redirect these calls to the
  // Closer inside the copy.
  button.onClick.AddCall(closer, "Close");
  button.onClick.AddCall(closer, "CloseWith", std::string("the cross"));
  button.onClick.AddCall(closer, "Vanish");  // no such operation: reported, not fatal
  // Listeners added as functions are not carried over to the copy, so this line must not turn up
  // in the log.
  button.onClick.AddListener([&] { log.push_back("run-time listener of the template"); });
  GameObject& shown = world.scene().Instantiate(*popup, &root);
  // Renamed after copying: a call that still went to the template would be logged as "template
  // closed".
  shown.GetComponent<Closer>()->label = "copy";
  shown.GetComponent<RectTransform>()->SetAnchoredPosition(Vec2(0.0f));
  world.Frames();
  std::vector<std::string> warnings;
  // The listener refers to the local `warnings`, so the previous one is put back right after the
  // tap, before any check can leave the test.
  const Log::Listener previous = Log::SetListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  world.Tap({100, 100});
  Log::SetListener(previous);
  EXPECT_EQ(log, (std::vector<std::string>{"copy closed", "copy closed by the cross"}));
  // ASSERT, since the next line reads the first element. The unknown name gives one warning and
  // does not stop the two calls before it.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Vanish"), std::string::npos);
}

}  // namespace
}  // namespace qm::testing

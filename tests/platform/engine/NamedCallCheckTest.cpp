// Calls by name: a member named in code goes by the name its class's table lists it under
// (through a base class's table too), and the check of a built scene finds each call that
// would reach nothing: a member the table leaves out (even where the code that names it never
// ran), an animation event none of its object's components answers (a parent's or a child's
// do not count, as SendMessage does not go there), a widget call its target lacks, in the
// scene's objects and in its templates.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/calls/NamedCallCheck.h"
#include "platform/engine/EngineFixture.h"
#include "platform/ui/widgets/Button.h"

namespace qm::testing {
namespace {

class Lamp : public ComponentOf<Lamp> {
 public:
  int lit = 0;
  void Light() { ++lit; }
  void Dim(int) {}
  void Flicker() {}  // left out of the table
  // Never called; naming the member is enough for the check to know of it.
  void FlickerLater() { Invoke<&Lamp::Flicker>(1.0f); }
  const MethodTable* Methods() const override {
    static const MethodTable table = MethodTable().Add("Light", &Lamp::Light).Add("SwitchOn", &Lamp::Light).Add("Dim", &Lamp::Dim);
    return &table;
  }
};

// Adds to its base's table and binds one of its names again.
class StreetLamp : public ComponentOf<StreetLamp, Lamp> {
 public:
  int dimmed = 0;
  void DimStreet(int) { ++dimmed; }
  const MethodTable* Methods() const override {
    static const MethodTable table = MethodTable(Lamp::Methods()).Add("Dim", &StreetLamp::DimStreet);
    return &table;
  }
};

TEST(MethodTableNames, AMemberGoesByTheNameItWasListedUnder) {
  const MethodTable& lamp = *Lamp().Methods();
  const MethodTable& street = *StreetLamp().Methods();
  ASSERT_NE(lamp.NameOf(&Lamp::Light), nullptr);
  EXPECT_EQ(*lamp.NameOf(&Lamp::Light), "SwitchOn");  // listed twice: the later name
  EXPECT_EQ(lamp.NameOf(&Lamp::Flicker), nullptr);
  ASSERT_NE(street.NameOf(&Lamp::Light), nullptr);  // from the base's table
  EXPECT_EQ(*street.NameOf(&Lamp::Light), "SwitchOn");
  // The base's member keeps its name, which now calls the derived one: calls go by name.
  ASSERT_NE(street.NameOf(&Lamp::Dim), nullptr);
  EXPECT_EQ(*street.NameOf(&Lamp::Dim), "Dim");
  EXPECT_EQ(*street.NameOf(&StreetLamp::DimStreet), "Dim");
  EXPECT_THAT(street.Names(), ::testing::UnorderedElementsAre("Light", "SwitchOn", "Dim"));
}

TEST_F(EngineTest, AScheduledMemberRunsByItsListedName) {
  auto& lamp = scene().CreateObject("Lamp").AddComponent<StreetLamp>();
  lamp.Invoke<&Lamp::Light>(0.1f);
  EXPECT_TRUE(lamp.IsInvoking<&Lamp::Light>());
  EXPECT_TRUE(engine.invokes().IsInvoking(lamp, "SwitchOn"));
  lamp.CancelInvoke<&Lamp::Light>();
  EXPECT_FALSE(engine.invokes().IsInvoking(lamp));
  lamp.Invoke<&Lamp::Light>(0.1f);
  Frames(10);
  EXPECT_EQ(lamp.lit, 1);
}

std::shared_ptr<const AnimatorController> Blinking() {
  return AnimatorController::Parse(R"({
    "states": [ { "name": "Blink", "clip": "blink" } ],
    "clips": [ { "name": "blink", "length": 1, "events": [ { "time": 0.5, "function": "Light" } ] },
               { "name": "unused", "length": 1, "events": [ { "time": 0.5, "function": "Flash" } ] } ] })",
                                   "blinking.json");
}

class NamedCallCheckTest : public EngineTest {
 protected:
  std::vector<std::string> Check() {
    Log::SetQuiet(true);
    std::vector<std::string> problems = CheckNamedCalls(scene());
    Log::SetQuiet(false);
    return problems;
  }
};

TEST_F(NamedCallCheckTest, AnEventGoesToTheComponentsOfTheAnimatorsOwnObjectOnly) {
  GameObject& post = scene().CreateObject("Post");
  post.AddComponent<Lamp>();
  GameObject& head = scene().CreateObject("Head", &post);
  head.AddComponent<Animator>(Blinking());
  GameObject& lit = scene().CreateObject("Lit");
  lit.AddComponent<Lamp>();
  lit.AddComponent<Animator>(Blinking());
  lit.SetActive(false);  // inactive objects are checked too

  // "Light" reaches Lit's own lamp but not Head's parent's; "Flash" reaches nothing, also
  // in a clip no state plays.
  EXPECT_THAT(Check(), ::testing::UnorderedElementsAre(
                           "scene \"Test\", object \"Post/Head\": animation event \"Light\" of clip \"blink\" "
                           "(controller blinking.json) reaches no operation of the object's components",
                           "scene \"Test\", object \"Post/Head\": animation event \"Flash\" of clip \"unused\" "
                           "(controller blinking.json) reaches no operation of the object's components",
                           ::testing::HasSubstr("Lamp::Flicker")));
}

TEST_F(NamedCallCheckTest, AMemberLeftOutOfTheTableIsReportedOncePerClassAlsoInTemplates) {
  auto original = GameObject::CreateTemplate("Lantern");
  original->AddComponent<StreetLamp>();
  scene().AddTemplate(std::move(original));
  scene().CreateObject("A").AddComponent<Lamp>();
  scene().CreateObject("B").AddComponent<Lamp>();
  const std::string unlisted =
      "Lamp::Flicker is called by name in code, but the method table of this object's component of that class "
      "does not list it";
  EXPECT_THAT(Check(), ::testing::ElementsAre(
                           ::testing::AllOf(::testing::StartsWith("scene \"Test\", object \"A\": "),
                                            ::testing::EndsWith(unlisted)),
                           ::testing::AllOf(::testing::StartsWith("scene \"Test\", template object \"Lantern\": "),
                                            ::testing::EndsWith(unlisted))));
}

TEST_F(NamedCallCheckTest, AWidgetCallIsCheckedAgainstItsTargetAndAGoneTargetIsLeftOut) {
  GameObject& menu = scene().CreateObject("Menu");
  menu.AddComponent<Recorder>(&journal, "menu");
  Button& play = scene().CreateObject("Play", &menu).AddComponent<Button>();
  play.onClick.AddCall(*menu.GetComponent<Recorder>(), "Ping");
  play.onClick.AddCall(*menu.GetComponent<Recorder>(), "Pnig");
  GameObject& gone = scene().CreateObject("Gone");
  play.onClick.AddCall(gone.AddComponent<Recorder>(&journal, "gone"), "Pnig");
  engine.Destroy(gone);
  Frames(1);
  EXPECT_THAT(Check(), ::testing::ElementsAre("scene \"Test\", object \"Menu/Play\": its onClick calls \"Pnig\" on "
                                              "Menu, whose component does not list that operation"));
}

TEST_F(NamedCallCheckTest, LoadingASceneLogsWhatTheCheckFinds) {
  engine.RegisterScene("Porch", [](Scene& porch) { porch.CreateObject("Bulb").AddComponent<Animator>(Blinking()); });
  std::vector<std::string> errors;
  const Log::Listener previous = Log::SetListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  Log::SetQuiet(true);
  ASSERT_TRUE(engine.LoadSceneNow("Porch"));
  Log::SetQuiet(false);
  Log::SetListener(previous);
  EXPECT_THAT(errors, ::testing::ElementsAre(::testing::HasSubstr("event \"Light\""),
                                             ::testing::HasSubstr("event \"Flash\"")));
}

}  // namespace
}  // namespace qm::testing

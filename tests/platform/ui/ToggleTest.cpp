/*
 * Taps toggles, alone and in a group, and checks their state, their check marks and the order of
 * the reported changes. Toggles builds three of them and logs each notification in changes as a
 * name with on or off, which lets the tests tell silent changes from reported ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UIFixture.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"

namespace qm::testing {
namespace {

// Three toggles in a row at y 100..200, each with a check mark child.
struct Toggles : UIWorld {
  Toggles() {
    GameObject& root = AddCanvas("Canvas").gameObject();
    for (int i = 0; i < 3; ++i) {
      const std::string name = "T" + std::to_string(i);
      GameObject& object = AddWidget(root, name, {100.0f + 200.0f * static_cast<float>(i), 100}, {100, 100});
      Toggle& toggle = object.AddComponent<Toggle>();
      toggle.graphic = &AddCheckMark(object);
      // The name is captured by value because it is local to the loop, while this refers to the
      // fixture, which must not be copied or moved.
      toggle.onValueChanged.AddListener([this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
      toggles.push_back(&toggle);
    }
    Frames();
  }
  Image& AddCheckMark(GameObject& object) { return Add<Image>(object, "Check", {10, 10}, {80, 80}); }
  // Aims at the toggle's centre, where the check mark child covers it, so the click has to reach
  // the parent.
  void TapToggle(int i) { Tap({150.0f + 200.0f * static_cast<float>(i), 150}); }

  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
};

TEST(ToggleTest, AClickFlipsItAndShowsTheCheckMark) {
  Toggles world;
  Toggle& t = *world.toggles[0];
  EXPECT_FLOAT_EQ(t.graphic->fadeAlpha, 0.0f);
  world.TapToggle(0);
  EXPECT_TRUE(t.isOn());
  EXPECT_FLOAT_EQ(t.graphic->fadeAlpha, 1.0f);
  world.TapToggle(0);
  EXPECT_FALSE(t.isOn());
  // Switches it on with no third entry in changes, and leaves it on for the tap that must be
  // ignored.
  t.SetIsOnWithoutNotify(true);
  EXPECT_EQ(world.changes, (std::vector<std::string>{"T0 on", "T0 off"}));
  t.interactable = false;
  world.TapToggle(0);
  EXPECT_TRUE(t.isOn());
}

TEST(ToggleTest, AGroupKeepsOneOn) {
  Toggles world;
  ToggleGroup& group = world.scene().Find("Canvas")->AddComponent<ToggleGroup>();
  // Joining turns nothing on: the first change logged is the tap on T0.
  for (Toggle* t : world.toggles) t->SetGroup(&group);
  world.TapToggle(0);
  world.TapToggle(2);
  // The toggle going off is reported before the one coming on.
  EXPECT_EQ(world.changes, (std::vector<std::string>{"T0 on", "T0 off", "T2 on"}));
  EXPECT_EQ(group.ActiveToggle(), world.toggles[2]);
  world.TapToggle(2);
  EXPECT_TRUE(world.toggles[2]->isOn()) << "the last one on cannot be switched off";

  group.allowSwitchOff = true;
  world.TapToggle(2);
  EXPECT_FALSE(group.AnyTogglesOn());

  group.allowSwitchOff = false;
  // Switches one on first, since the group is empty after the last tap and clearing it would prove
  // nothing.
  world.toggles[1]->SetIsOn(true);
  group.SetAllTogglesOff();
  EXPECT_FALSE(group.AnyTogglesOn()) << "clearing the group is always allowed";
}

}  // namespace
}  // namespace qm::testing

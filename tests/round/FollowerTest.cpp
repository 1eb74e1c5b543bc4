// Followers: what each one does to the head (the modifier table and its log lines), the
// table file against the built-in one, the card texts, and the trailing after the head.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "economy/items/FollowerTable.h"
#include "HeadFixture.h"
#include "platform/localisation/Localization.h"
#include "round/head/FollowerController.h"
#include "support/TempFolder.h"

namespace qm::test {
namespace {

// Checks follower data at three levels: the numbers applied to a head, the table those numbers can
// be loaded from, and the text made from it for the cards. The table comparison is one shared
// helper, used both for the shipped file and for each fallback. The trailing tests then put a
// follower near a head that is held still, gone or inactive, and read its speed and position after
// stepping frames. The last test joins both halves, since spawning a follower also applies its
// changes to the head.
class FollowerTest : public HeadTest {};

TEST_F(FollowerTest, ModifiersOfEveryFollower) {
  struct Case {
    CharacterNames head;
    int follower;
    int hearts;
    float regeneration, speed;
  };
  using C = CharacterNames;
  // Shares multiply the head's own value and seconds are subtracted from it. Follower 8 turns 12 s
  // into 12 * 0.65 = 7.8 and a speed of 12 into 14.4, while on the Robot it turns 15 s into 9.75.
  // Numbers outside 0 to 9, here -1 and 10, leave the head as it is.
  const Case cases[] = {
      {C::Alien, 0, 3, 10.72f, 12.0f},   // Alien: -1.28 s
      {C::Alien, 1, 4, 12.0f, 12.0f},    // Happy: +1 heart
      {C::Alien, 2, 4, 8.64f, 12.0f},    // Pirate: x 0.72
      {C::Alien, 3, 4, 11.55f, 12.0f},   // Ghost: -0.45 s
      {C::Alien, 4, 3, 12.0f, 13.44f},   // Cool: +12 %
      {C::Alien, 5, 4, 5.4f, 12.0f},     // Devil: -55 %
      {C::Alien, 6, 3, 11.6112f, 12.0f}, // Cute: -0.3888 s
      {C::Alien, 7, 4, 12.0f, 7.8f},     // Poop: -35 %
      {C::Alien, 8, 3, 7.8f, 14.4f},     // Kiss: -35 % time, +20 % speed
      {C::Alien, 9, 4, 12.0f, 15.1908f}, // Dumb: +26.59 %
      {C::Alien, -1, 3, 12.0f, 12.0f},   {C::Alien, 10, 3, 12.0f, 12.0f},
      // Shares act on the head's own values, seconds are seconds whatever the head.
      {C::Robot, 8, 5, 9.75f, 12.6f},    {C::Robot, 0, 5, 13.72f, 10.5f},
      {C::Robot, 4, 5, 15.0f, 11.76f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "head " << static_cast<int>(c.head) << " follower " << c.follower);
    // Every row needs a fresh head, because the changes are written into the head's own fields and
    // would add up.
    PlayerControllerBase& head = LoneHead(c.head);
    head.ApplyFollowerParameters(c.follower);
    EXPECT_EQ(head.maxHealth, c.hearts);
    EXPECT_NEAR(head.healthRegenerationTime, c.regeneration, 1e-4f);
    EXPECT_NEAR(head.speed, c.speed, 1e-4f);
    engine.Destroy(head.gameObject());
  }
}

TEST_F(FollowerTest, EachChangeIsLoggedWithItsOldAndNewValue) {
  struct Case {
    int follower;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {2,
       {"Pirate Selected | Max Health (original): 3", "Max Health (new): 4",
        "Pirate Selected | Health regen time (original): 12", "Health regen time (new): 8.64"}},
      {4, {"Cool Selected | Speed (original): 12", "Speed (new): 13.44"}},
      // Kiss changes the speed too, but only its regeneration is logged.
      {8, {"Kiss Selected | Health regen time (original): 12", "Health regen time (new): 7.8"}},
      {-1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.follower);
    PlayerControllerBase& head = LoneHead();
    // Opened after the head exists, so the list holds just the lines written while the follower is
    // applied.
    LogLines log;
    head.ApplyFollowerParameters(c.follower);
    // The whole list is compared, which fixes the order, hearts before regeneration, and rules out
    // extra lines. Numbers are written without trailing zeros: 12, not 12.00.
    EXPECT_EQ(log.lines, c.lines);
    engine.Destroy(head.gameObject());
  }
}

void ExpectSameTables(const FollowerTable& a, const FollowerTable& b) {
  // The size is asserted because the loop indexes both tables by the same number. A failed
  // assertion leaves only this helper, and the calling test goes on.
  ASSERT_EQ(a.entries().size(), b.entries().size());
  for (size_t i = 0; i < a.entries().size(); ++i) {
    SCOPED_TRACE(a.entries()[i].name);
    const FollowerEntry &x = a.entries()[i], &y = b.entries()[i];
    EXPECT_EQ(x.name, y.name);
    EXPECT_EQ(x.sprite, y.sprite);
    EXPECT_EQ(x.extraHearts, y.extraHearts);
    // Regeneration and speed have the same shape, a kind of change, an amount and whether it is
    // logged, so one loop compares both.
    for (auto [p, q] : {std::pair{x.regeneration, y.regeneration}, std::pair{x.speed, y.speed}}) {
      EXPECT_EQ(p.op, q.op);
      EXPECT_FLOAT_EQ(p.amount, q.amount);
      EXPECT_EQ(p.logged, q.logged);
    }
    ASSERT_EQ(x.description.size(), y.description.size());
    for (size_t k = 0; k < x.description.size(); ++k) {
      EXPECT_EQ(x.description[k].kind, y.description[k].kind);
      EXPECT_EQ(x.description[k].value, y.description[k].value);
    }
  }
  // The phrases belong to the table as a whole and not to a single follower, so they are compared
  // once, outside the loop.
  for (auto kind : {FollowerDescriptionLine::Kind::Regeneration, FollowerDescriptionLine::Kind::Heart,
                    FollowerDescriptionLine::Kind::Speed}) {
    EXPECT_EQ(a.Phrase(kind).phrase, b.Phrase(kind).phrase);
    EXPECT_EQ(a.Phrase(kind).placeholder, b.Phrase(kind).placeholder);
  }
}

TEST_F(FollowerTest, TheShippedTableIsTheBuiltInOne) {
  LogLines log;
  const FollowerTable shipped = FollowerTable::Load(std::filesystem::path(QM_SOURCE_ASSETS) / "round" / "followers.json");
  // GoogleTest evaluates the streamed message only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  // The file and the built-in table hold the same data twice, so a change to one has to be made in
  // the other too.
  ExpectSameTables(shipped, FollowerTable::BuiltIn());
}

TEST_F(FollowerTest, ABrokenTableIsReportedAndTheBuiltInOneServes) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  const std::string good = [] {
    std::ifstream in(std::filesystem::path(QM_SOURCE_ASSETS) / "round" / "followers.json");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  // Swaps the first match only. If the text is not in the file, find() gives npos and replace()
  // throws, so a reworded file fails the test instead of passing as an unbroken table.
  auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Each row breaks one thing and names the place the message must point to, counted from 0: Happy
  // is followers[1], Pirate followers[2]. The row with the misspelt heart key also matches the
  // line break and indentation before Pirate, to hit Happy's entry and no other, so it depends on
  // the layout of the shipped file.
  const Case cases[] = {
      {"not json", "{ \"followers\": [", ""},
      {"wrong order", replaced("\"name\": \"Happy\"", "\"name\": \"Pirate\""), "followers[1].name"},
      {"unknown change", replaced("\"times\": 0.72", "\"halve\": 0.72"), "followers[2].regeneration"},
      {"two changes", replaced("\"times\": 0.72", "\"times\": 0.72, \"minusSeconds\": 1"), "followers[2].regeneration"},
      {"unknown line", replaced("{ \"heart\": \"+1\" } ] },\n    { \"name\": \"Pirate\"",
                                "{ \"hart\": \"+1\" } ] },\n    { \"name\": \"Pirate\""),
       "followers[1].description[0]"},
      {"one follower", R"({ "followers": [ { "name": "Alien", "description": [] } ] })", "one entry per follower"},
  };
  qm::testing::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = folder.path() / "followers.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // table is loaded. Opening it also empties the file left by the previous row.
    std::ofstream(file) << c.text;
    LogLines log;
    const FollowerTable table = FollowerTable::Load(file);
    // One bad entry discards the whole file: the result equals the built-in table, not a mixture
    // of the two.
    ExpectSameTables(table, FollowerTable::BuiltIn());
    EXPECT_TRUE(log.Contains(file.string())) << "the message names the file";
    EXPECT_TRUE(log.Contains(c.message));
    EXPECT_TRUE(log.Contains("built-in follower table"));
  }
  // A file that does not exist takes the same way out as a broken one and is named in the log too.
  LogLines log;
  ExpectSameTables(FollowerTable::Load(folder.path() / "missing.json"), FollowerTable::BuiltIn());
  EXPECT_TRUE(log.Contains("missing.json"));
}

TEST_F(FollowerTest, CardDescriptions) {
  struct Case {
    int follower;
    const char* text;
  };
  // A card has one line per change, joined by a line break without one at the end, in the
  // follower's own order: Pirate lists regeneration first, Ghost the heart. A number without a
  // follower gives N/A.
  const Case cases[] = {
      {0, "Heart regeneration -1.28s"},
      {1, "+1 max heart"},
      {2, "Heart regeneration -28%\n+1 max heart"},
      {3, "+1 max heart\nHeart regeneration -0.45s"},
      {4, "+12% speed"},
      {5, "Heart regeneration -55%"},
      {6, "Heart regeneration -3.888s"},
      {7, "-35% speed\n+1 max heart"},
      {8, "Heart regeneration -35%\n+20% speed"},
      {9, "+26.59% speed\n+1 max heart"},
      {10, "N/A"},
      {-1, "N/A"},
  };
  Localization& localization = engine.System<Localization>();
  for (const Case& c : cases)
    EXPECT_EQ(FollowerController::GetFollowerDescription(static_cast<FollowerNames>(c.follower), localization), c.text)
        << c.follower;
  // Asserted because the value and the line break looked for below are in the English text too, so
  // the checks would pass without the switch.
  ASSERT_TRUE(localization.SetCurrentLanguage("German"));
  const std::string german = FollowerController::GetFollowerDescription(FollowerNames::Pirate, localization);
  EXPECT_NE(german.find("-28%"), std::string::npos);
  EXPECT_NE(german.find("\n"), std::string::npos);
  // The phrase carries a placeholder that the value replaces; finding it in the text would mean
  // the value was never put in.
  EXPECT_EQ(german.find("SSSS"), std::string::npos);
}

// ---- trailing ----

class TrailTest : public HeadTest {
 protected:
  FollowerController& FollowerAt(const Vec3& at) {
    GameObject& object = scene().CreateObject("Follower");
    // Placed before the component is added, so the follower has its starting position from the
    // beginning.
    object.transform().SetPosition(at);
    return object.AddComponent<FollowerController>();
  }
};

TEST_F(TrailTest, CatchUpGrowsWithTheDistanceBeyondZeroPointEightFive) {
  struct Case {
    float distance;
    float factor;  // per second; below zero the follower rests
  };
  // The factor is 0.65 * (distance - 0.85): 2.85 gives 0.65 * 2 = 1.3 and 6.85 gives 0.65 * 6 =
  // 3.9. At 0.5 it is 0.65 * -0.35 = -0.2275.
  for (const Case c : {Case{0.5f, -0.2275f}, Case{0.85f, 0.0f}, Case{2.85f, 1.3f}, Case{6.85f, 3.9f}}) {
    SCOPED_TRACE(c.distance);
    PlayerControllerBase& head = LoneHead(CharacterNames::Alien, Vec3(0.0f, 1.0f, 0.0f));  // floats: stays put
    head.myRigidBody->simulated = false;
    FollowerController& follower = FollowerAt(Vec3(c.distance, 1.0f, 0.0f));
    follower.SetPlayerCharacter(&head);
    Frames(1);
    EXPECT_NEAR(follower.followerSpeed, c.factor, 1e-4f);
    // The head is at x = 0, so a frame shortens x by the share kFrame * factor. A negative factor
    // counts as zero here: a follower that is too close stays put and is not pushed away.
    EXPECT_NEAR(follower.transform().position().x, c.distance * (1.0f - kFrame * std::max(c.factor, 0.0f)), 1e-4f);
    EXPECT_EQ(follower.targetPosition, head.transform().position());
    engine.Destroy(head.gameObject());
    engine.Destroy(follower.gameObject());
    Frames(1);
  }
}

TEST_F(TrailTest, TheFollowerTurnsWithTheHeadWhenItCatchesUp) {
  PlayerControllerBase& head = LoneHead(CharacterNames::Alien, Vec3(0.0f, 1.0f, 0.0f));
  head.myRigidBody->simulated = false;
  head.isDead = true;  // keeps the flight from tilting it back
  head.transform().SetRotation(RotationZ(30.0f));
  FollowerController& near = FollowerAt(Vec3(0.5f, 1.0f, 0.0f));
  // At distance 3 the factor is 0.65 * 2.15, about 1.4 per second, so this one moves and turns,
  // while the one at 0.5 lies inside the resting distance.
  FollowerController& far = FollowerAt(Vec3(3.0f, 1.0f, 0.0f));
  near.SetPlayerCharacter(&head);
  far.SetPlayerCharacter(&head);
  Frames(1);
  EXPECT_FLOAT_EQ(near.transform().eulerAngles().z, 0.0f) << "a resting follower does not turn";
  const float turned = far.transform().eulerAngles().z;
  EXPECT_GT(turned, 0.5f);
  // One frame turns it only part of the way to the head's 30 degrees, so the turn is gradual like
  // the catch-up.
  EXPECT_LT(turned, 30.0f);
}

TEST_F(TrailTest, WithoutItsHeadTheFollowerStays) {
  PlayerControllerBase& head = LoneHead(CharacterNames::Alien, Vec3(0.0f, 1.0f, 0.0f));
  FollowerController& follower = FollowerAt(Vec3(5.0f, 3.0f, 0.0f));
  follower.SetPlayerCharacter(&head);
  engine.Destroy(head.gameObject());
  Frames(2);
  const Vec3 at = follower.transform().position();
  Frames(30);
  EXPECT_EQ(follower.transform().position(), at);
}

TEST_F(TrailTest, AFollowerWaitsWhereAnEatenHeadVanished) {
  PlayerControllerBase& head = LoneHead(CharacterNames::Alien, Vec3(-2.0f, 1.0f, 0.0f));
  FollowerController& follower = FollowerAt(Vec3(4.0f, 1.0f, 0.0f));
  follower.SetPlayerCharacter(&head);
  // The head is switched off but not destroyed, so its position can still be followed. The
  // follower closes in from 6 units away and comes to rest at 0.85.
  head.gameObject().SetActive(false);
  Seconds(10.0);
  EXPECT_NEAR(glm::distance(follower.transform().position(), Vec3(-2.0f, 1.0f, 0.0f)), 0.85f, 0.05f);
}

TEST_F(TrailTest, ASpawnedFollowerArrivesBesideTheHeadAndChangesIt) {
  BuildFollowerTemplates(scene());
  PlayerControllerBase& head = LoneHead(CharacterNames::Alien, Vec3(2.0f, 5.0f, 0.0f));
  FollowerController* follower = SpawnFollower(scene(), head, static_cast<int>(FollowerNames::Kiss));
  ASSERT_NE(follower, nullptr);
  EXPECT_EQ(follower->gameObject().name, "Follower_Kiss");
  // The follower arrives one unit to the right of the head and one above it: (2, 5) becomes (3,
  // 6).
  EXPECT_EQ(follower->transform().position(), Vec3(3.0f, 6.0f, 0.0f));
  EXPECT_EQ(follower->playerCharacter.get(), &head);
  // Nothing here applies the parameters by hand: 12 * 1.2 = 14.4 shows that spawning did it.
  EXPECT_NEAR(head.speed, 14.4f, 1e-4f);
  EXPECT_EQ(SpawnFollower(scene(), head, -1), nullptr);
  EXPECT_NEAR(head.speed, 14.4f, 1e-4f) << "no follower, no change";
}

}  // namespace
}  // namespace qm::test

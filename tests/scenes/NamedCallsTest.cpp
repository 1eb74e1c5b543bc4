// Every call the game makes by name reaches an operation: each scene of the build, built
// headless (plain and with the autopilot, whose round spawns what the templates hold), then
// played a while, has no animation event, widget call or member named in code that its
// receivers' method tables lack; every "..."_message the code sends is answered by some class
// of the game; every member the code names met its class in some scene, so none went
// unchecked. And a controller with a misspelt event is reported with the scene, the object,
// the file, the clip and the event.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "core/PluginManager.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/engine/calls/MessageName.h"
#include "platform/engine/calls/NamedCallCheck.h"
#include "platform/engine/calls/NamedMember.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/standins/AdNetwork.h"
#include "platform/standins/LocalGameService.h"
#include "platform/store/KeyValueStore.h"
#include "scenes/GameScenes.h"
#include "services/ServiceOverlay.h"

namespace qm::testing {
namespace {

constexpr int kFrames = 1200;
constexpr int kLookEvery = 200;

// What the walks met: the names some class answers, and the members named in code whose
// class some component had.
struct Met {
  std::set<std::string, std::less<>> answered;
  std::set<std::string_view> reachedMembers;
  std::set<std::type_index> classes;

  void Object(const GameObject& object) {
    for (const auto& component : object.components()) {
      if (!classes.insert(std::type_index(typeid(*component))).second) continue;
      if (const MethodTable* table = component->Methods())
        for (std::string_view name : table->Names()) answered.emplace(name);
      for (const NamedMemberSite& site : NamedMemberSites())
        if (site.reach(*component) != MemberReach::OtherClass) reachedMembers.insert(site.member);
    }
    for (const auto& child : object.children()) Object(*child);
  }
  void Scene(const qm::Scene& scene) {
    for (const auto& root : scene.roots()) Object(*root);
    for (const auto& original : scene.templates()) Object(*original);
  }
};

struct SceneCase {
  std::string scene;
  bool autoplay = false;
};

std::string CaseName(const ::testing::TestParamInfo<SceneCase>& info) {
  std::string name = info.param.scene + (info.param.autoplay ? "_Autoplay" : "");
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

std::vector<SceneCase> Cases() {
  std::vector<SceneCase> cases;
  for (std::string_view scene : GameSceneNames())
    for (const bool autoplay : {false, true}) cases.push_back({std::string(scene), autoplay});
  return cases;
}

// Builds the scene and plays it, looking now and then at the active and the persistent
// scene: the calls that reach nothing (with when they were seen) and what was met.
std::vector<std::string> Walk(const SceneCase& c, Met& met) {
  Log::SetQuiet(true);
  Prefs::Install(KeyValueStore::OpenInMemory());
  std::vector<std::string> problems;
  std::set<std::string> seen;  // each once, when first seen
  {
    Engine engine(7);
    LaunchSettings settings;
    settings.autoplay = c.autoplay;
    RegisterGameScenes(engine, settings);
    InstallServiceOverlay(engine, AdNetwork::Shared(), LocalGameService::Shared());
    const auto look = [&](const std::string& when) {
      for (const qm::Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
        for (const std::string& problem : CheckNamedCalls(*scene))
          if (seen.insert(problem).second) problems.push_back(when + ": " + problem);
        met.Scene(*scene);
      }
    };
    if (!engine.LoadSceneNow(c.scene)) problems.push_back("scene \"" + c.scene + "\" is not registered");
    look("built");
    for (int frame = 1; frame <= kFrames; ++frame) {
      engine.Step(1.0f / 60.0f);
      if (frame % kLookEvery == 0) look("after " + std::to_string(frame) + " frames in " + engine.activeSceneName());
    }
  }
  PluginManager::targetAppStore = TargetAppstore::GooglePlay;
  Log::SetQuiet(false);
  return problems;
}

class NamedCallsTest : public ::testing::TestWithParam<SceneCase> {};

TEST_P(NamedCallsTest, EveryCallByNameOfTheSceneReachesAnOperation) {
  Met met;
  for (const std::string& problem : Walk(GetParam(), met)) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, NamedCallsTest, ::testing::ValuesIn(Cases()), CaseName);

// What every scene together holds: the classes answering what the code sends, and the
// classes of every member the code names (a member whose class no scene holds went unchecked).
class NamedCallsCoverage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    met_ = new Met;
    for (const SceneCase& c : Cases()) Walk(c, *met_);
  }
  static void TearDownTestSuite() {
    delete met_;
    met_ = nullptr;
  }
  static Met* met_;
};
Met* NamedCallsCoverage::met_ = nullptr;

TEST_F(NamedCallsCoverage, EveryMessageTheCodeSendsIsAnsweredBySomeClass) {
  ASSERT_FALSE(SentMessageNames().empty());
  for (std::string_view name : SentMessageNames())
    EXPECT_TRUE(met_->answered.contains(name)) << "\"" << name << "\" is sent, but no class of the game answers it";
}

TEST_F(NamedCallsCoverage, EveryMemberNamedInCodeMetItsClassInSomeScene) {
  ASSERT_FALSE(NamedMemberSites().empty());
  for (const NamedMemberSite& site : NamedMemberSites())
    EXPECT_TRUE(met_->reachedMembers.contains(site.member))
        << site.member << " is named in code, but no scene holds its class, so nothing checked it";
}

// ---- a misspelt event in a controller file ----

class Greeter : public ComponentOf<Greeter> {
 public:
  int waves = 0;
  void Wave() { ++waves; }
  const MethodTable* Methods() const override {
    static const MethodTable table = MethodTable().Add("Wave", &Greeter::Wave);
    return &table;
  }
};

TEST(NamedCallsFixture, AMisspeltEventIsReportedWithTheSceneObjectFileClipAndEvent) {
  const std::string file = std::string(QM_TEST_DATA) + "/animators/misspelt_event.json";
  Engine engine(1);
  engine.RegisterScene("Porch", [&file](Scene& scene) {
    GameObject& host = scene.CreateObject("House");
    GameObject& door = scene.CreateObject("Door", &host);
    door.AddComponent<Greeter>();
    door.AddComponent<Animator>(AnimatorController::LoadFile(file));
  });
  std::vector<std::string> errors;
  const Log::Listener previous = Log::SetListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  Log::SetQuiet(true);
  ASSERT_TRUE(engine.LoadSceneNow("Porch"));
  Log::SetQuiet(false);
  Log::SetListener(previous);

  // "Wave" is answered; "Wvae" is not, and loading the scene said so.
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  for (const char* part : {"scene \"Porch\"", "object \"House/Door\"", "misspelt_event.json", "clip \"greet\"",
                           "event \"Wvae\""})
    EXPECT_THAT(errors[0], ::testing::HasSubstr(part));
  EXPECT_EQ(CheckNamedCalls(engine.activeScene()), errors);
}

}  // namespace
}  // namespace qm::testing

// Every scene of the build, walked headless in each of the nine languages (and on the
// CafeBazaar build, whose fixed labels are Persian): every label it builds or shows while the
// autopilot plays is a translation in that language (or only numbers and signs), no phrase
// falls back to English or to its name, the font that draws the label has every character of
// it, and every piece the scene places by its layout file is in that file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/PluginManager.h"
#include "platform/base/Layout.h"
#include "platform/base/Log.h"
#include "platform/draw/text/TextShaper.h"
#include "platform/draw/text/Utf8.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/localisation/FixedText.h"
#include "platform/localisation/Languages.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/LocalizedText.h"
#include "platform/render/TextLayout.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/widgets/Text.h"
#include "scenes/GameScenes.h"
#include "scenes/level/LevelScene.h"

namespace qm::testing {
namespace {

constexpr int kFrames = 420;
// Looks fall on frames 0, 30, 60 and so on up to 420, which makes 15 looks over about seven
// seconds of play.
constexpr int kLookEvery = 30;

// Above ASCII this is a rough rule: from U+00C0 on, everything outside the three punctuation
// ranges counts as a letter. So 设 (U+8BBE) is one, while the full stop 。 (U+3002) and the
// fullwidth digits are not.
bool IsLetter(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (c < 0xC0) return false;
  const bool punctuation = (c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFF20);
  return !punctuation;
}

// False for an empty text or one such as "12/30", which therefore needs no translation.
bool HasLetters(const std::string& text) {
  for (char32_t c : DecodeUtf8(text))
    if (IsLetter(c)) return true;
  return false;
}

// Always returns at least one line; a trailing line break adds an empty one, so "a\n" gives "a"
// and "".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

// A translation with its placeholders as wildcards: "Level LevelNo" matches "Level 3".
std::regex TemplatePattern(const std::string& line) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  static const std::regex placeholder(R"(NNNN|XXXX|SSSS|LevelNo|WaveDur|\\\{\d+[^}]*\\\})");
  // Escaping comes first, so the placeholder pattern has to look for braces that already carry a
  // backslash. "{0} coins?" becomes "\{0\} coins\?" and then ".* coins\?". In the other order the
  // inserted ".*" would be escaped and match only itself.
  const std::string escaped = std::regex_replace(line, special, R"(\$&)");
  return std::regex(std::regex_replace(escaped, placeholder, ".*"));
}

// A copy of what a label showed at one look, so it stays valid after the scene has changed or
// destroyed the object.
struct SeenLabel {
  std::string path;
  std::string text;
  std::string font;
  bool rightToLeft = false;
  // Set when the object carries a LocalizedText; such a label skips the pattern match but not the
  // glyph check.
  bool phraseBound = false;
  bool fixed = false;  // the same in every language on purpose
};

std::string PathOf(const GameObject& object) {
  return object.parent() ? PathOf(*object.parent()) + "/" + object.name : object.name;
}

// Walks the tree depth first and leaves out a template with its whole subtree. It does not ask
// whether an object is active, so labels on hidden panels are collected as well.
void Collect(const GameObject& object, std::vector<SeenLabel>& seen) {
  if (object.isTemplate()) return;
  for (const Text* label : object.GetComponents<Text>())
    if (!label->text.empty())
      seen.push_back({PathOf(object), label->text, label->font, label->rightToLeft,
                      object.GetComponent<LocalizedText>() != nullptr, object.GetComponent<FixedText>() != nullptr});
  for (const auto& child : object.children()) Collect(*child, seen);
}

struct WalkCase {
  std::string scene;
  std::string language;
  TargetAppstore target;
};

std::string CaseName(const ::testing::TestParamInfo<WalkCase>& info) {
  std::string name = info.param.scene + "_" + info.param.language +
                     (info.param.target == TargetAppstore::CafeBazaar ? "_CafeBazaar" : "");
  // GoogleTest accepts only letters, digits and underscores in these names. The cast matters
  // because isalnum is undefined for negative char values.
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// Each scene gets one case per language plus the CafeBazaar one.
std::vector<WalkCase> Cases() {
  std::vector<WalkCase> cases;
  for (std::string_view scene : GameSceneNames()) {
    for (const Language& language : Languages())
      cases.push_back({std::string(scene), std::string(language.name), TargetAppstore::GooglePlay});
    cases.push_back({std::string(scene), "English", TargetAppstore::CafeBazaar});  // its Persian labels
  }
  return cases;
}

class SceneLanguageWalkTest : public ::testing::TestWithParam<WalkCase> {
 protected:
  SceneLanguageWalkTest() {
    Log::SetQuiet(true);
    Prefs::Install(KeyValueStore::OpenInMemory());
  }
  ~SceneLanguageWalkTest() override {
    Log::SetQuiet(false);
    // The target is static and outlives the test, so it is put back for whatever runs next in the
    // process.
    PluginManager::targetAppStore = TargetAppstore::GooglePlay;
  }

  // Runs the scene with the autopilot, looking at every label now and then.
  std::vector<SeenLabel> Walk(Engine& engine) {
    LaunchSettings settings;
    settings.target = GetParam().target;
    settings.autoplay = true;
    PluginManager::targetAppStore = settings.target;
    RegisterGameScenes(engine, settings);
    // The misses are shared by the whole process; clearing them here keeps those of an earlier
    // case out of this one.
    Layout::ClearMisses();
    // The language is set before the scene loads, so labels are built in it from the start.
    EXPECT_TRUE(engine.System<Localization>().SetCurrentLanguage(GetParam().language));
    EXPECT_TRUE(engine.LoadSceneNow(GetParam().scene));
    std::vector<SeenLabel> seen;
    for (int frame = 0; frame <= kFrames; ++frame) {
      // Looking before stepping means that frame 0 sees the scene exactly as built. The active
      // scene is fetched anew each time, so the walk follows the autopilot into other scenes.
      if (frame % kLookEvery == 0) {
        for (const auto& root : engine.activeScene().roots()) Collect(*root, seen);
        for (const auto& root : engine.persistentScene().roots()) Collect(*root, seen);
      }
      engine.Step(1.0f / 60.0f);
    }
    return seen;
  }
};

TEST_P(SceneLanguageWalkTest, EveryLabelIsATranslationInTheLanguageAndItsFontHasEveryCharacter) {
  Engine engine(7);
  const std::vector<SeenLabel> seen = Walk(engine);
  Localization& words = engine.System<Localization>();
  const std::string& language = GetParam().language;

  std::vector<std::regex> templates;
  // Gathered after the walk and split by line, so a label that joins lines from several
  // translations can still match.
  for (const std::string& text : words.HandedOut(language))
    for (const std::string& line : Lines(text)) templates.push_back(TemplatePattern(line));

  static TextShaper shaper;
  std::set<std::string> reported;
  for (const SeenLabel& label : seen) {
    // A label unchanged over many looks is checked once, while a new text on the same path is
    // checked again. The separator keeps path and text from running together in the key.
    if (!reported.insert(label.path + "\x1f" + label.text).second) continue;
    // Right-to-left labels without a font of their own need the Persian face even when the
    // language is English, as in the CafeBazaar cases.
    const FontFace face = label.rightToLeft && label.font.empty() ? FontFace::Persian : FaceForLabel(label.font, language);
    EXPECT_EQ(EncodeUtf8(shaper.MissingGlyphs(label.text, face)), "")
        << label.path << " \"" << label.text << "\" has characters its font lacks";
    // The glyph check above has already run, so it covers numbers, phrase-bound and fixed labels
    // too.
    if (!HasLetters(label.text) || label.phraseBound || label.fixed) continue;
    bool translated = true;
    for (const std::string& line : Lines(label.text)) {
      if (!HasLetters(line)) continue;
      bool matched = false;
      for (const std::regex& pattern : templates)
        if (std::regex_match(line, pattern)) {
          matched = true;
          break;
        }
      // One unmatched line is enough to fail the label.
      translated = translated && matched;
    }
    EXPECT_TRUE(translated) << label.path << " shows \"" << label.text << "\", which is no " << language
                            << " translation";
  }
  // Misses and gaps are read only now, so they cover the whole walk.
  for (const std::string& miss : Layout::Misses()) ADD_FAILURE() << "layout " << miss;
  for (const auto& [gapLanguage, phrase] : words.gaps())
    ADD_FAILURE() << "\"" << phrase << "\" has no " << gapLanguage << " text";
  if (GetParam().scene == kLevelSceneName) {
    // Counts entries from all looks, repeats included, so that an empty walk cannot pass.
    EXPECT_GT(seen.size(), 20u);  // the walk sees the round's labels
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, SceneLanguageWalkTest, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace qm::testing

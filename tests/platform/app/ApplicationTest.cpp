/*
 * Checks what the application offers the game: opening links, its name and version, the request to
 * quit and the system language. A link goes through OpenURL, which filters the address, and then
 * to a replaceable LinkLauncher that starts the opener. The two halves are tested apart: the
 * filter with a launcher that only records, the system launcher with a shell script that writes
 * down what it received. The language tests call a plain function and need no engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "platform/engine/Engine.h"
#include "platform/app/Application.h"
#include "platform/audio/TestFiles.h"

namespace qm::testing {
namespace {

// The application takes ownership of its launcher, so the addresses go to a vector that belongs to
// the test and can be read afterwards. Launch reports success each time, which leaves the filter
// as the reason for a false result from OpenURL.
class RecordingLauncher : public LinkLauncher {
 public:
  explicit RecordingLauncher(std::vector<std::string>* opened) : opened_(opened) {}
  bool Launch(const std::string& url) override {
    opened_->push_back(url);
    return true;
  }

 private:
  std::vector<std::string>* opened_;
};

struct LinkCase {
  const char* name;
  std::string url;
  bool opened;
};

class OpenLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(OpenLinkTest, OpensOnlyWebAddresses) {
  Engine engine;
  Application& app = engine.System<Application>();
  std::vector<std::string> opened;
  // Must be set before OpenURL is called, or the test would go to the default launcher instead of
  // the recorder.
  app.SetLinkLauncher(std::make_unique<RecordingLauncher>(&opened));
  LogCapture log;
  EXPECT_EQ(app.OpenURL(GetParam().url), GetParam().opened);
  if (GetParam().opened) {
    // Comparing the whole list shows that the launcher was called once and that the address came
    // through unchanged, capitals included.
    EXPECT_EQ(opened, std::vector<std::string>{GetParam().url});
  } else {
    EXPECT_TRUE(opened.empty());
    EXPECT_THAT(log.Matching(LogLevel::Warning, {"refused", "only http and https"}), ::testing::SizeIs(1));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Links, OpenLinkTest,
    ::testing::Values(LinkCase{"Https", "https://example.com/quillmere", true},
                      LinkCase{"HttpWithQuery", "http://example.com/page?a=1&b=2#top", true},
                      LinkCase{"SchemeInCapitals", "HTTPS://EXAMPLE.COM", true},
                      LinkCase{"ShellCharactersAreJustCharacters", "https://example.com/$(reboot);x", true},
                      LinkCase{"File", "file:///etc/passwd", false},
                      LinkCase{"JavaScript", "javascript:alert(1)", false},
                      LinkCase{"MarketScheme", "market://details?id=x", false},
                      LinkCase{"NoHost", "https://", false},
                      LinkCase{"NoHostButAPath", "https:///path", false},
                      LinkCase{"SchemeNotAtTheStart", " https://example.com", false},
                      LinkCase{"Space", "https://example.com/a b", false},
                      LinkCase{"LineBreak", "https://example.com/\n--help", false},
                      LinkCase{"OptionLookalike", "--version", false},
                      LinkCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The system launcher runs its command without a shell: the address arrives as one argument,
// byte for byte, and nothing in it is run.
TEST(SystemLinkLauncher, HandsTheAddressOverAsOneArgument) {
  TempFolder folder;
  const std::filesystem::path out = folder.path() / "argument";
  const std::filesystem::path marker = folder.path() / "pwned";
  // With sh -c, the word after the script becomes $0, so the address the launcher appends is $1
  // and $# counts the arguments from there. The script writes both, separated by a bar.
  SystemLinkLauncher launcher({"/bin/sh", "-c", "printf '%s|%s' \"$1\" \"$#\" > '" + out.string() + "'", "opener"});
  // Each piece would show if a shell read the address: the touch would create the marker file, and
  // a split at the blank would make the count 2 instead of 1.
  const std::string url = "https://example.com/?q=$(touch " + marker.string() + ")&x=`id`;echo";
  ASSERT_TRUE(launcher.Launch(url));
  // The script runs in a process of its own, so the output file is complete only after it has
  // ended.
  ASSERT_TRUE(launcher.WaitForAll());
  std::ifstream in(out);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, url + "|1");
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(SystemLinkLauncher, AMissingOpenerIsReported) {
  SystemLinkLauncher launcher({"quillmere-no-such-opener"});
  LogCapture log;
  // An opener that cannot be started has to show in the return value of Launch itself, without
  // waiting for a process.
  EXPECT_FALSE(launcher.Launch("https://example.com"));
  EXPECT_THAT(log.Matching(LogLevel::Error, {"quillmere-no-such-opener"}), ::testing::SizeIs(1));
}

TEST(Application, KnowsItsNameAndVersion) {
  EXPECT_EQ(Application::productName(), "Quillmere: Inkbolt");
  // The whole text must match, so "1.2.3" passes while "1.2" and "1.2.3-beta" do not.
  EXPECT_TRUE(std::regex_match(std::string(Application::version()), std::regex(R"(\d+\.\d+\.\d+)")))
      << Application::version();
}

TEST(Application, QuitIsARequestTheLoopReads) {
  Engine engine;
  Application& app = engine.System<Application>();
  EXPECT_FALSE(app.quitRequested());
  app.Quit();
  EXPECT_TRUE(app.quitRequested());
}

struct LocaleCase {
  const char* locale;
  SystemLanguage language;
};

class SystemLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(SystemLanguageTest, ComesFromTheLocaleName) { EXPECT_EQ(LanguageOfLocale(GetParam().locale), GetParam().language); }

// Encoding and modifier, as in ".UTF-8" or "@euro", do not matter, and a bare language such as
// "fr" is enough. Chinese also depends on what follows: CN gives simplified, while TW, HK and the
// script Hant give traditional, with a hyphen accepted as the separator. "C" and an empty name
// yield Unknown rather than a default language.
INSTANTIATE_TEST_SUITE_P(Locales, SystemLanguageTest,
                         ::testing::Values(LocaleCase{"en_US.UTF-8", SystemLanguage::English},
                                           LocaleCase{"de_DE.UTF-8", SystemLanguage::German},
                                           LocaleCase{"fr", SystemLanguage::French},
                                           LocaleCase{"it_IT@euro", SystemLanguage::Italian},
                                           LocaleCase{"ja_JP.eucJP", SystemLanguage::Japanese},
                                           LocaleCase{"pt_BR", SystemLanguage::Portuguese},
                                           LocaleCase{"es_MX", SystemLanguage::Spanish},
                                           LocaleCase{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
                                           LocaleCase{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
                                           LocaleCase{"zh_HK", SystemLanguage::ChineseTraditional},
                                           LocaleCase{"zh-Hant", SystemLanguage::ChineseTraditional},
                                           LocaleCase{"fa_IR", SystemLanguage::Persian},
                                           LocaleCase{"C", SystemLanguage::Unknown},
                                           LocaleCase{"", SystemLanguage::Unknown}));

}  // namespace
}  // namespace qm::testing

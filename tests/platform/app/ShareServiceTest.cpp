// Sharing a picture on the desktop: a PNG in the cache folder, its path on the clipboard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/EngineFixture.h"
#include "support/TempFolder.h"
#include "platform/app/Clipboard.h"
#include "platform/app/ShareService.h"
#include "platform/camera/Camera.h"
#include "platform/draw/Png.h"
#include "platform/render/GameScreen.h"
#include "platform/render/ScreenOutput.h"
#include "platform/window/KeepGlDriverLoaded.h"

namespace qm::testing {
namespace {

// Sets environment variables for one test and puts them back after it.
class ScopedEnvironment {
 public:
  // Setting a name twice keeps the value from before the first call, so the destructor restores
  // the real original. A null value unsets the variable, which differs from setting it to an empty
  // string.
  void Set(const char* name, const char* value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      // The old value is copied at once because the setenv below may invalidate the pointer getenv
      // returned; nullopt records that the variable did not exist.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

RgbImage Picture(int width, int height, uint8_t shade) {
  RgbImage image(width, height);
  // Bytes cycle through three neighbouring values, such as 10, 11, 12 for shade 10, so swapped
  // channels would show up in a byte comparison. Shades above 253 would wrap round.
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(shade + i % 3);
  return image;
}

class ShareServiceTest : public EngineTest {
 protected:
  ShareServiceTest() {
    KeepGlDriverLoaded();  // first, so the GL driver settles its own cache in the real folder
    // Members are constructed before this body runs, so the temporary folder already has its path.
    environment.Set("XDG_CACHE_HOME", cache.path().c_str());
  }
  ShareService& share() { return engine.System<ShareService>(); }

  // Declared before environment and so destroyed after it: the variables are restored before the
  // folder object goes away.
  TempFolder cache{"qm-share"};
  ScopedEnvironment environment;
};

TEST_F(ShareServiceTest, TheCacheFolderFollowsTheDesktopsRules) {
  struct Case {
    const char* xdg;
    const char* home;
    std::filesystem::path expected;
  };
  // An XDG_CACHE_HOME with text wins over HOME, an empty one counts as unset, and with neither
  // variable the system's temporary folder is used.
  const Case cases[] = {
      {"/tmp/xdg-cache", "/home/ann", "/tmp/xdg-cache/quillmere"},
      {"", "/home/ann", "/home/ann/.cache/quillmere"},
      {nullptr, "/home/bob", "/home/bob/.cache/quillmere"},
      {nullptr, nullptr, std::filesystem::temp_directory_path() / "quillmere"},
  };
  for (const Case& c : cases) {
    environment.Set("XDG_CACHE_HOME", c.xdg);
    environment.Set("HOME", c.home);
    EXPECT_EQ(ShareService::CacheFolder(), c.expected) << (c.xdg ? c.xdg : "(no XDG_CACHE_HOME)");
  }
}

TEST_F(ShareServiceTest, AShareIsA24BitPngInTheCacheFolderReplacingTheLastOne) {
  const std::filesystem::path expected = cache.path() / "quillmere" / "shared img.png";
  // Both rounds write the same file name, so the second must replace the first; the pixel
  // comparison with the current shade would catch a stale file.
  for (uint8_t shade : {10, 200}) {
    const std::optional<ShareService::Shared> shared = share().ShareImage(Picture(30, 20, shade), "shared img.png",
                                                                           "Quillmere: Inkbolt", "I scored 120");
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->file, expected);
    EXPECT_EQ(shared->subject, "Quillmere: Inkbolt");
    EXPECT_EQ(shared->text, "I scored 120");
    const std::optional<PngInfo> info = ReadPngInfo(expected);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 3);
    EXPECT_EQ(info->bitDepth, 8);
    EXPECT_FALSE(info->hasPalette);
    const std::optional<RgbImage> back = ReadPng(expected);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 30);
    EXPECT_EQ(back->height, 20);
    EXPECT_EQ(back->pixels, Picture(30, 20, shade).pixels) << "the newest picture, shade " << int(shade);
  }
  EXPECT_EQ(share().lastShared()->file, expected);
}

TEST_F(ShareServiceTest, ANameThatIsNotAPlainFileNameSharesNothing) {
  for (const char* name : {"", ".", "..", "../escape.png", "sub/dir.png"}) {
    EXPECT_FALSE(share().ShareImage(Picture(4, 4, 0), name, "s", "t")) << "'" << name << "'";
  }
  EXPECT_FALSE(share().lastShared());
  // Taken from the quillmere folder, "../escape.png" would land here, one level up.
  EXPECT_FALSE(std::filesystem::exists(cache.path() / "escape.png"));
}

TEST_F(ShareServiceTest, WithAWindowTheScreenIsSharedAndItsPathGoesOnTheClipboard) {
  KeepGlDriverLoaded();
  WindowOptions options;
  options.headless = true;
  std::unique_ptr<GameScreen> screen = GameScreen::Open(options);
  if (!screen) GTEST_SKIP() << "no headless window can be made here";
  Camera& camera = scene().CreateObject("Camera").AddComponent<Camera>();
  camera.backgroundColor = Vec4(0.0f, 0.0f, 1.0f, 1.0f);
  engine.System<ScreenOutput>().Attach(*screen, false);  // headless: drawn only when captured
  Frames(2);
  // Two frames passed without drawing, so the picture below has to come from a capture that
  // ShareScreen brings about itself.
  EXPECT_FALSE(engine.System<ScreenOutput>().drawnThisFrame());
  const std::optional<ShareService::Shared> shared = share().ShareScreen("shared img.png", "Quillmere: Inkbolt", "120");
  // Detach comes before the assertions because a failed ASSERT returns at once, and the local
  // screen would then be destroyed while still attached.
  engine.System<ScreenOutput>().Detach();
  ASSERT_TRUE(shared);
  EXPECT_TRUE(shared->onClipboard);
  EXPECT_EQ(Clipboard::GetText(), shared->file.string());
  const std::optional<RgbImage> picture = ReadPng(shared->file);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 1080);
  EXPECT_EQ(picture->height, 1920);
  // This is the centre of 1080 by 1920. The camera clears to pure blue, so red 0 and blue 255 also
  // show that the channels are not swapped.
  const uint8_t* middle = picture->At(540, 960);
  EXPECT_EQ(int(middle[0]), 0);
  EXPECT_EQ(int(middle[2]), 255) << "the frame as the camera sees it";
}

TEST_F(ShareServiceTest, WithoutAScreenNothingIsShared) {
  // No screen is attached in this test, so the call must return nothing and leave no file behind.
  EXPECT_FALSE(share().ShareScreen("shared img.png", "s", "t"));
  EXPECT_FALSE(std::filesystem::exists(cache.path() / "quillmere" / "shared img.png"));
}

}  // namespace
}  // namespace qm::testing

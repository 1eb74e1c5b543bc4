// Rendered sounds kept on disk: read back instead of rendered, never trusted when damaged,
// and rendered on a thread of their own when the first scene does not need them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundCache.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/TestFiles.h"

namespace qm::testing {
namespace {

constexpr const char* kTone = R"({"duration": 0.05, "layers": [{"wave": "sine", "frequency": 440}]})";

// The helpers build a new SoundLibrary on each call, so no clip survives in memory between them
// and a call stands for a separate run of the program. What carries over is the content of the two
// folders.
class SoundCacheTest : public ::testing::Test {
 protected:
  SoundCacheTest() { sounds.Write("tone.json", kTone); }

  // Renders without a cache, as the reference for the others. The samples are copied out before
  // the temporary library goes away.
  std::vector<float> Fresh() { return SoundLibrary(sounds.path()).Get("tone")->samples; }
  std::vector<float> Cached() { return SoundLibrary(sounds.path(), SoundCache(cacheFolder.path())).Get("tone")->samples; }
  // Works only while tone.json holds exactly kTone, since the recipe's text and the sample rate
  // pick the entry.
  std::filesystem::path Entry() const { return SoundCache(cacheFolder.path()).EntryFile(kTone, kOutputSampleRate); }

  TempFolder sounds;
  TempFolder cacheFolder;
};

TEST_F(SoundCacheTest, ALaterRunReadsTheKeptSoundInsteadOfRenderingIt) {
  const std::vector<float> rendered = Cached();
  EXPECT_EQ(rendered, Fresh());
  ASSERT_TRUE(std::filesystem::exists(Entry()));
  // A kept entry that differs from what rendering would give shows it is read, not rendered.
  const std::vector<float> marker(10, 0.25f);
  // Ten samples of one value cannot be mistaken for the 0.05 s tone the recipe would render.
  ASSERT_TRUE(SoundCache(cacheFolder.path()).Store(kTone, kOutputSampleRate, marker));
  EXPECT_EQ(Cached(), marker);
  // Another recipe is another entry.
  sounds.Write("tone.json", R"({"duration": 0.1, "layers": [{"wave": "sine", "frequency": 440}]})");
  // 0.1 s against 0.05 s gives twice the samples, and shows that the marker kept for the old text
  // is not handed out for the new one.
  EXPECT_EQ(Cached().size(), rendered.size() * 2);
}

struct Damage {
  const char* name;
  void (*apply)(const std::filesystem::path& entry);
};

// Cuts the tail and leaves the start of the file as it was written.
void Truncate(const std::filesystem::path& entry) {
  std::filesystem::resize_file(entry, std::filesystem::file_size(entry) - 7);
}
// Overwrites one byte near the end, so the length stays right and the content alone gives the
// damage away. Opening for both reading and writing matters: writing alone would empty the file
// first.
void FlipASample(const std::filesystem::path& entry) {
  std::fstream file(entry, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(-3, std::ios::end);
  file.put('\x5a');
}
void OtherVersion(const std::filesystem::path& entry) {
  std::fstream file(entry, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(8);
  file.put('\x7f');
}
void Garbage(const std::filesystem::path& entry) { std::ofstream(entry, std::ios::binary) << "not a sound at all"; }

class DamagedEntryTest : public SoundCacheTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedEntryTest, IsRenderedAgainAndRewritten) {
  const std::vector<float> fresh = Fresh();
  Cached();
  GetParam().apply(Entry());
  // Asked before the next Cached(), which writes the entry anew and would hide whether the damage
  // was noticed.
  EXPECT_FALSE(SoundCache(cacheFolder.path()).Load(kTone, kOutputSampleRate));
  EXPECT_EQ(Cached(), fresh);
  const auto rewritten = SoundCache(cacheFolder.path()).Load(kTone, kOutputSampleRate);
  ASSERT_TRUE(rewritten);
  EXPECT_EQ(*rewritten, fresh);
}

INSTANTIATE_TEST_SUITE_P(Entries, DamagedEntryTest,
                         ::testing::Values(Damage{"Truncated", Truncate}, Damage{"SampleChanged", FlipASample},
                                           Damage{"OtherSynthVersion", OtherVersion}, Damage{"Garbage", Garbage}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundCacheTest, AFolderThatCannotBeWrittenOnlyCostsTime) {
  // A plain file stands where a folder is needed, so "blocked/sounds" cannot be created, whatever
  // rights the tests run with.
  const std::filesystem::path blocked = sounds.Write("blocked", "a file where the cache folder would be");
  LogCapture log;
  EXPECT_EQ(SoundLibrary(sounds.path(), SoundCache(blocked / "sounds")).Get("tone")->samples, Fresh());
  EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
}

TEST_F(SoundCacheTest, SoundsRenderedInTheBackgroundAreTheSameAndReportTheirProblemsWhenTaken) {
  sounds.Write("chord.json", R"({"duration": 0.2, "layers": [{"wave": "square", "frequency": 220}]})");
  sounds.Write("broken.json", R"({"duration": 0.1, "layers": [)");
  const ClipPtr chord = SoundLibrary(sounds.path()).Get("chord");
  SoundLibrary library(sounds.path(), SoundCache(cacheFolder.path()));
  const ClipPtr first = library.Get("tone");  // the first scene's sound, before the rest starts
  LogCapture log;
  library.RenderRestInBackground();
  EXPECT_EQ(library.Get("chord")->samples, chord->samples);
  // The same pointer, not just equal samples: the background work must not replace a clip that was
  // already handed out.
  EXPECT_EQ(library.Get("tone"), first);
  EXPECT_THAT(log.Errors(), ::testing::IsEmpty()) << "nothing is logged from the other thread";
  // Taking the broken sound is what brings its error into the log; until then the thread may have
  // met the problem, but must not report it.
  EXPECT_EQ(library.Get("broken")->samples, std::vector<float>(static_cast<size_t>(0.1 * kOutputSampleRate), 0.0f));
  EXPECT_THAT(log.Matching(LogLevel::Error, {"broken.json", "plays as silence"}), ::testing::SizeIs(1));
}

}  // namespace
}  // namespace qm::testing

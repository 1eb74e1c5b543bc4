/*
 * Writes through RotatingFile in a scratch folder and then reads the files on disk to see what was
 * kept. The tests cover rotation while appending, rotation when opening a file that is already too
 * big, and a path that cannot be opened. Each successful run closes the file before its contents
 * are read.
 */
#include "platform/base/RotatingFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/TempFolder.h"

namespace qm {
namespace {
namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RotatingFile, KeepsTheLastFewFilesOfWholeLinesAndDropsTheOldest) {
  testing::TempFolder folder;
  const fs::path log = folder / "quillmere.log";
  RotatingFile file;
  // At most 100 bytes a file and two older files beside the current one.
  ASSERT_TRUE(file.Open(log, 100, 2));
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(file.Append("line " + std::to_string(i) + " of the run\n"));
  file.Close();
  EXPECT_TRUE(fs::exists(folder / "quillmere.log.1"));
  EXPECT_TRUE(fs::exists(folder / "quillmere.log.2"));
  EXPECT_FALSE(fs::exists(folder / "quillmere.log.3"));
  for (const char* name : {"quillmere.log", "quillmere.log.1", "quillmere.log.2"}) {
    const std::string text = Read(folder / name);
    SCOPED_TRACE(name);
    EXPECT_LE(text.size(), 100u);
    EXPECT_TRUE(text.starts_with("line ")) << "a line was cut in two";
    EXPECT_TRUE(text.ends_with(" of the run\n"));
  }
  EXPECT_NE(Read(log).find("line 999 of the run\n"), std::string::npos);
  EXPECT_NE(Read(folder / "quillmere.log.1").find("line 99"), std::string::npos);
}

TEST(RotatingFile, AFullFileFromEarlierRunsIsRotatedWhenOpened) {
  testing::TempFolder folder;
  const fs::path log = folder / "analytics.jsonl";
  { std::ofstream(log) << std::string(150, 'x') << "\n"; }
  RotatingFile file;
  ASSERT_TRUE(file.Open(log, 100, 3));
  ASSERT_TRUE(file.Append("new run\n"));
  file.Close();
  EXPECT_EQ(Read(log), "new run\n");
  // The old file, 150 letters and a newline, is moved whole, though it is over the limit.
  EXPECT_EQ(Read(folder / "analytics.jsonl.1").size(), 151u);
}

TEST(RotatingFile, AnUnwritablePlaceIsRefused) {
  testing::TempFolder folder;
  RotatingFile file;
  // The parent folder does not exist, and Open must fail instead of creating it. Append then
  // reports failure as well.
  EXPECT_FALSE(file.Open(folder / "missing" / "quillmere.log"));
  EXPECT_FALSE(file.Append("nowhere\n"));
}

}  // namespace
}  // namespace qm

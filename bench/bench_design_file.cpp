// The level design file at scale: write and read a table of 10,000 levels with 10 spawn
// table entries each (220,000 objects counting the enemy kind values, 4.3 MB), far beyond
// any designed table.
#include <benchmark/benchmark.h>

#include "levels/designfile/DesignFileReader.h"
#include "levels/designfile/DesignFileWriter.h"

namespace qm {
namespace {

LevelDesignData BigTable() {
  std::vector<LevelClass> levels;
  levels.reserve(10000);
  for (int i = 0; i < 10000; ++i) {
    LevelClass level{5, 5 + i % 6, 5 + i % 7, 4 + i % 4, i % 5 != 0, std::vector<LeveledEnemyClass>{}};
    for (int e = 0; e < 10; ++e)
      level.enemies->push_back({static_cast<EnemyTypes>((i + e) % kEnemyTypeCount), 1 + e % 3, 9 - e, e >= 2});
    levels.push_back(std::move(level));
  }
  return LevelDesignData::NewList(std::move(levels));
}

void WriteBigDesignFile(benchmark::State& state) {
  const LevelDesignData table = BigTable();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::vector<std::uint8_t> file = WriteDesignFile(table);
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(WriteBigDesignFile)->Unit(benchmark::kMillisecond);

void ReadBigDesignFile(benchmark::State& state) {
  const std::vector<std::uint8_t> file = WriteDesignFile(BigTable());
  for (auto _ : state) {
    LevelDesignData table;
    if (ReadDesignFile(file, table)) state.SkipWithError("the file did not read");
    benchmark::DoNotOptimize(table.levels.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(ReadBigDesignFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm

BENCHMARK_MAIN();

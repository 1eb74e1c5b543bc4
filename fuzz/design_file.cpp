// Fuzz target: any bytes as a level design file. Reading must never crash; a file that
// reads must write back to bytes that read to the same table, and those bytes must be
// stable when written once more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "levels/designfile/DesignFileReader.h"
#include "levels/designfile/DesignFileWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qm::LevelDesignData table;
  if (qm::ReadDesignFile(std::span(data, size), table)) return 0;
  const std::vector<std::uint8_t> written = qm::WriteDesignFile(table);
  qm::LevelDesignData again;
  if (qm::ReadDesignFile(written, again) || !(again == table)) std::abort();
  if (qm::WriteDesignFile(again) != written) std::abort();
  return 0;
}

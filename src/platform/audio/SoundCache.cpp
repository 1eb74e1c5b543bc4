/*
 * Turns a recipe's text and a sample rate into a file path, and moves float samples between memory
 * and that file. Store writes a Header followed by the raw samples, and Load accepts a file only
 * when each header field and the checksum agree with it, so a change to the layout must be made on
 * both sides. Failures are not logged: they come back as nullopt or false, and the caller can go
 * on with a fresh rendering.
 */
#include "platform/audio/SoundCache.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <unistd.h>

#include "platform/audio/synth/SoundSynth.h"

namespace qm {
namespace {

constexpr char kMagic[8] = {'Q', 'M', 'S', 'O', 'U', 'N', 'D', '1'};
// The limit also keeps the size sum in Load from overflowing: 2^28 frames of 4 bytes are 2^30
// bytes.
constexpr uint64_t kMaxFrames = uint64_t{1} << 28;  // 93 minutes at 48 kHz: nothing real is longer

// Goes to disk as it lies in memory, 8 + 4 + 4 + 8 + 8 = 32 bytes, so reordering or resizing a
// field changes the file format.
struct Header {
  char magic[8];
  uint32_t version;
  uint32_t sampleRate;
  uint64_t frames;
  uint64_t checksum;  // of the sample bytes
};

// The result of one call can be passed as `hash` to the next, which hashes two buffers as if they
// were joined; EntryFile depends on that. With size 0 `hash` comes back unchanged.
uint64_t Fnv1a(const void* data, size_t size, uint64_t hash = 1469598103934665603ull) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
}

// Fills from the last digit backwards and keeps leading zeros, so names have one length: 255 gives
// 00000000000000ff.
std::string Hex(uint64_t value) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<size_t>(i)] = kDigits[value & 0xf];
  return text;
}

}  // namespace

std::filesystem::path SoundCache::DefaultFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "quillmere" / "sounds";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".cache" / "quillmere" / "sounds";
  return {};
}

std::filesystem::path SoundCache::EntryFile(std::string_view recipeText, int sampleRate) const {
  const uint32_t keyed[2] = {kSynthVersion, static_cast<uint32_t>(sampleRate)};
  const uint64_t key = Fnv1a(recipeText.data(), recipeText.size(), Fnv1a(keyed, sizeof keyed));
  return folder_ / (Hex(key) + ".sound");
}

std::optional<std::vector<float>> SoundCache::Load(std::string_view recipeText, int sampleRate) const {
  if (!enabled()) return std::nullopt;
  const std::filesystem::path file = EntryFile(recipeText, sampleRate);
  std::error_code error;
  // A missing file sets `error`, so an ordinary miss ends before anything is opened.
  const auto size = std::filesystem::file_size(file, error);
  Header header{};
  if (error || size < sizeof header) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  // The frame limit is tested before the multiplication. The exact size match then means the
  // vector below is no larger than the file really is.
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != kSynthVersion ||
      header.sampleRate != static_cast<uint32_t>(sampleRate) || header.frames > kMaxFrames ||
      size != sizeof header + header.frames * sizeof(float))
    return std::nullopt;
  std::vector<float> samples(static_cast<size_t>(header.frames));
  if (!in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float))))
    return std::nullopt;
  if (Fnv1a(samples.data(), samples.size() * sizeof(float)) != header.checksum) return std::nullopt;
  return samples;
}

bool SoundCache::Store(std::string_view recipeText, int sampleRate, const std::vector<float>& samples) const {
  if (!enabled()) return false;
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) return false;
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.version = kSynthVersion;
  header.sampleRate = static_cast<uint32_t>(sampleRate);
  header.frames = samples.size();
  header.checksum = Fnv1a(samples.data(), samples.size() * sizeof(float));
  const std::filesystem::path file = EntryFile(recipeText, sampleRate);
  // A name of its own per writer: two runs (or threads) storing the same sound never mix bytes.
  static std::atomic<unsigned> writes{0};
  // The temporary file sits beside the final one, so the rename stays within one filesystem and
  // replaces an older entry in a single step.
  std::filesystem::path part = file;
  part += "." + std::to_string(::getpid()) + "." + std::to_string(writes.fetch_add(1)) + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    // The stream buffers its writes, so a full disk may only show at the flush; without this test
    // a short file could be renamed into place.
    if (!out.flush()) {
      out.close();
      std::filesystem::remove(part, error);
      return false;
    }
  }
  std::filesystem::rename(part, file, error);
  if (!error) return true;
  std::filesystem::remove(part, error);
  return false;
}

}  // namespace qm

/*
 * Feeds the active scene's name, both scenes' object trees and the frame count into one running
 * 64-bit hash. Order matters throughout: the same objects in another order give another value.
 */
#include "platform/engine/SceneHash.h"

#include <cstdio>

#include "platform/engine/Engine.h"

namespace qm {
namespace {

// FNV-1a over bytes: stable across builds, which std::hash is not.
struct Hasher {
  uint64_t value = 1469598103934665603ULL;
  void Bytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ULL;
  }
  // The extra byte is the terminating zero, which keeps "ab", "c" apart from "a", "bc".
  void Text(const std::string& text) { Bytes(text.data(), text.size() + 1); }
  void Floats(const float* values, size_t count) { Bytes(values, count * sizeof(float)); }
};

void HashObject(Hasher& h, const GameObject& object) {
  h.Text(object.name);
  h.Text(object.tag);
  const unsigned char active = object.activeSelf() ? 1 : 0;
  h.Bytes(&active, 1);
  const Transform& t = object.transform();
  h.Floats(&t.localPosition.x, 3);
  // Copied out so that the hashed order does not depend on how the quaternion is laid out in
  // memory.
  const float rotation[4] = {t.localRotation.w, t.localRotation.x, t.localRotation.y, t.localRotation.z};
  h.Floats(rotation, 4);
  h.Floats(&t.localScale.x, 3);
  // Only the number of components counts, not their types or state; the fixed width keeps size_t's
  // size out of the hash.
  const auto components = static_cast<uint32_t>(object.components().size());
  h.Bytes(&components, sizeof components);
  for (const auto& child : object.children()) HashObject(h, *child);
}

}  // namespace

uint64_t HashWorld(const Engine& engine) {
  Hasher h;
  h.Text(engine.activeSceneName());
  for (const auto& root : engine.activeScene().roots()) HashObject(h, *root);
  for (const auto& root : engine.persistentScene().roots()) HashObject(h, *root);
  const int64_t frames = engine.time.frameCount;
  h.Bytes(&frames, sizeof frames);
  return h.value;
}

std::string HashText(uint64_t hash) {
  // Sixteen hex digits and the terminator; 255 gives "00000000000000ff".
  char buffer[17];
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(hash));
  return buffer;
}

}  // namespace qm

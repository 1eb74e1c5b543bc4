/*
 * Keeps one shared controller per file in a map that lives until the program ends, so a repeated
 * Get returns the stored pointer without touching the file's contents.
 */
#include "platform/animation/AnimatorControllerCache.h"

#include <map>
#include <system_error>

namespace qm {
namespace {

std::map<std::string, std::shared_ptr<const AnimatorController>>& Entries() {
  static std::map<std::string, std::shared_ptr<const AnimatorController>> entries;
  return entries;
}

// One key per file, however the path was spelled.
std::string KeyOf(const std::filesystem::path& file) {
  std::error_code error;
  // Works for a missing file too, since only the part of the path that exists has to resolve. On
  // an error the key falls back to tidying the path as text.
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(file, error);
  return (error ? file.lexically_normal() : canonical).string();
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorControllerCache::Get(const std::filesystem::path& file) {
  auto& entries = Entries();
  const std::string key = KeyOf(file);
  const auto found = entries.find(key);
  if (found != entries.end()) return found->second;
  auto controller = AnimatorController::LoadFile(file.string());
  // Null is stored as well, so a file mended during the run is read again only after Clear.
  entries.emplace(key, controller);
  return controller;
}

void AnimatorControllerCache::Clear() { Entries().clear(); }

std::filesystem::path AnimatorAsset(std::string_view fileName) {
  return std::filesystem::path(QM_SOURCE_ASSETS) / "animators" / fileName;
}

}  // namespace qm

// AnimatorControllerCache: every controller file is read once per run, however many
// animators use it. A file that failed to load is remembered too, so three hundred
// copies of one enemy report a broken file once, not three hundred times.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/animation/AnimatorController.h"

namespace qm {

class AnimatorControllerCache {
 public:
  // The controller read from `file`; null when it cannot be used (already reported).
  static std::shared_ptr<const AnimatorController> Get(const std::filesystem::path& file);
  // Forgets every controller; animators keep the ones they hold.
  static void Clear();
};

// A controller file in the game's assets: assets/animators/<fileName>.
std::filesystem::path AnimatorAsset(std::string_view fileName);

}  // namespace qm

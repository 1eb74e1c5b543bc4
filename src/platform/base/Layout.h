// Layout: where a screen's pieces sit, read from a layout file (JSON) that a designer edits
// instead of the scene's code. A file holds named pieces, nested as the screen is:
//   {"Sky": {"at": [3.5, 3.5, 16], "scale": 19}, "Panel": {"at": [0, 40], "size": [900, 1200],
//    "Title": {"at": [0, 520], "size": [700, 110], "fontSize": 72}}}
// Numbers are read as the float (or int) the scene asks for. A file, a piece or a value that
// is missing or of the wrong kind is logged once with the file and the piece's path, counts as
// a miss (tests fail on any), and reads as zero: the screen still builds.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/Math.h"

namespace qm {

class LayoutNode {
 public:
  LayoutNode() = default;

  // A piece inside this one, by name.
  LayoutNode operator[](std::string_view name) const;
  bool Has(std::string_view key) const;

  float Number(std::string_view key) const;
  int Int(std::string_view key) const;
  Vec2 Vec2Of(std::string_view key) const;
  Vec3 Vec3Of(std::string_view key) const;
  // The two values every widget has: where it sits on its parent and how big it is.
  Vec2 at() const { return Vec2Of("at"); }
  Vec2 size() const { return Vec2Of("size"); }

  const std::string& path() const { return path_; }
  // The piece's own name, the last part of its path: the name its object has in the scene.
  std::string name() const;

 private:
  friend class Layout;
  LayoutNode(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node, std::string file,
             std::string path);
  const nlohmann::json* Value(std::string_view key, const char* kind) const;
  std::vector<float> Numbers(std::string_view key, size_t count) const;

  std::shared_ptr<const nlohmann::json> root_;  // keeps the file's tree alive
  const nlohmann::json* node_ = nullptr;
  std::string file_;
  std::string path_;
};

class Layout {
 public:
  // The layout file "<name>.json" of the game's layouts folder, read once per process.
  static LayoutNode Of(std::string_view name);
  // Any layout file; read anew each call.
  static LayoutNode Read(const std::filesystem::path& file);

  // Every miss since the last Clear, as "file: path: problem" (one entry per miss).
  static const std::vector<std::string>& Misses();
  static void ClearMisses();
};

}  // namespace qm

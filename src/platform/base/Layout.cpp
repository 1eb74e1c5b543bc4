#include "platform/base/Layout.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

#ifndef QM_SOURCE_ASSETS
#error "QM_SOURCE_ASSETS must name the assets folder"
#endif

namespace qm {
namespace {

using Json = nlohmann::json;

std::vector<std::string>& MissList() {
  static std::vector<std::string> misses;
  return misses;
}

// A miss is logged the first time only: a scene rebuilt for every round must not fill the log.
void Miss(const std::string& file, const std::string& path, const std::string& problem) {
  static std::set<std::string> logged;
  std::string line = file + ": " + (path.empty() ? "" : path + ": ") + problem;
  if (logged.insert(line).second) Log::Error("layout ", line);
  MissList().push_back(std::move(line));
}

std::shared_ptr<const Json> Parse(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    Miss(file.string(), "", "cannot be read");
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  Json parsed = Json::parse(text.str(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Miss(file.string(), "", "is not a JSON object");
    return nullptr;
  }
  return std::make_shared<const Json>(std::move(parsed));
}

std::string Join(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "/" + std::string(key);
}

}  // namespace

LayoutNode::LayoutNode(std::shared_ptr<const Json> root, const Json* node, std::string file, std::string path)
    : root_(std::move(root)), node_(node), file_(std::move(file)), path_(std::move(path)) {}

const Json* LayoutNode::Value(std::string_view key, const char* kind) const {
  if (!node_) return nullptr;  // the piece itself was missed, and said so
  const auto found = node_->find(key);
  if (found == node_->end()) {
    Miss(file_, Join(path_, key), std::string("missing (") + kind + ")");
    return nullptr;
  }
  return &*found;
}

LayoutNode LayoutNode::operator[](std::string_view name) const {
  const Json* child = Value(name, "a piece");
  if (child && !child->is_object()) {
    Miss(file_, Join(path_, name), "is not a piece (an object)");
    child = nullptr;
  }
  return LayoutNode(root_, child, file_, Join(path_, name));
}

std::string LayoutNode::name() const {
  const auto slash = path_.rfind('/');
  return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

bool LayoutNode::Has(std::string_view key) const { return node_ && node_->contains(key); }

float LayoutNode::Number(std::string_view key) const {
  const Json* value = Value(key, "a number");
  if (!value) return 0.0f;
  if (!value->is_number()) {
    Miss(file_, Join(path_, key), "is not a number");
    return 0.0f;
  }
  return value->get<float>();
}

int LayoutNode::Int(std::string_view key) const {
  const Json* value = Value(key, "a whole number");
  if (!value) return 0;
  if (!value->is_number_integer()) {
    Miss(file_, Join(path_, key), "is not a whole number");
    return 0;
  }
  return value->get<int>();
}

std::vector<float> LayoutNode::Numbers(std::string_view key, size_t count) const {
  std::vector<float> numbers(count, 0.0f);
  const Json* value = Value(key, count == 2 ? "[x, y]" : "[x, y, z]");
  if (!value) return numbers;
  bool ok = value->is_array() && value->size() == count;
  for (size_t i = 0; ok && i < count; ++i) ok = (*value)[i].is_number();
  if (!ok) {
    Miss(file_, Join(path_, key), "is not a list of " + std::to_string(count) + " numbers");
    return numbers;
  }
  for (size_t i = 0; i < count; ++i) numbers[i] = (*value)[i].get<float>();
  return numbers;
}

Vec2 LayoutNode::Vec2Of(std::string_view key) const {
  const std::vector<float> n = Numbers(key, 2);
  return Vec2(n[0], n[1]);
}

Vec3 LayoutNode::Vec3Of(std::string_view key) const {
  const std::vector<float> n = Numbers(key, 3);
  return Vec3(n[0], n[1], n[2]);
}

LayoutNode Layout::Read(const std::filesystem::path& file) {
  std::shared_ptr<const Json> root = Parse(file);
  const Json* node = root.get();
  return LayoutNode(std::move(root), node, file.string(), "");
}

LayoutNode Layout::Of(std::string_view name) {
  static std::map<std::string, LayoutNode, std::less<>> cache;
  if (const auto found = cache.find(name); found != cache.end()) return found->second;
  const std::filesystem::path file = std::filesystem::path(QM_SOURCE_ASSETS) / "layouts" / (std::string(name) + ".json");
  LayoutNode node = Read(file);
  // A file that could not be read is tried again next time: a designer may be fixing it.
  if (node.node_) cache.emplace(std::string(name), node);
  return node;
}

const std::vector<std::string>& Layout::Misses() { return MissList(); }

void Layout::ClearMisses() { MissList().clear(); }

}  // namespace qm

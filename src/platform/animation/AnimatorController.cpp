/*
 * Looks up a controller's parameters, states and clips by name and reads controller files from
 * disk, handing the text to Parse with the path as its source name.
 */
#include "platform/animation/AnimatorController.h"

#include <fstream>
#include <sstream>

#include "platform/base/Log.h"

namespace qm {
namespace {

// A linear scan in which the first match wins, so a later item of the same name cannot be found by
// name. Callers must test for -1 before using the result as an index.
template <typename Named>
int FindByName(const std::vector<Named>& items, std::string_view name) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

const char* ParameterTypeName(ParameterType type) {
  switch (type) {
    case ParameterType::Trigger: return "trigger";
    case ParameterType::Bool: return "bool";
    case ParameterType::Int: return "int";
    case ParameterType::Float: return "float";
  }
  return "?";
}

int AnimatorController::FindParameter(std::string_view name) const { return FindByName(parameters_, name); }
int AnimatorController::FindState(std::string_view name) const { return FindByName(states_, name); }
int AnimatorController::FindClip(std::string_view name) const { return FindByName(clips_, name); }

std::shared_ptr<const AnimatorController> AnimatorController::LoadFile(const std::string& path) {
  // Binary mode hands Parse the file's bytes without any line-ending translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("animator controller \"", path, "\": the file cannot be read (missing?); its animators stay idle");
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

}  // namespace qm

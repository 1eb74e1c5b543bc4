/*
 * Decides how web links leave the program and which ones may. The constructor picks a launcher by
 * whether a desktop is present, and OpenURL passes an address to it only after IsWebLink accepts
 * it; a refused one is logged in cleaned form.
 */
#include "platform/app/Application.h"

#include <cstdlib>

#include "platform/base/Log.h"

#ifndef QM_VERSION
#error "QM_VERSION must come from the CMake project version (see src/platform/CMakeLists.txt)"
#endif

namespace qm {
namespace {

// A variable that is set but empty counts as absent.
bool HasDesktop() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(variable); value && *value) return true;
  return false;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// For the log: an address as typed, but never with a line break or other control character.
std::string Printable(std::string_view text) {
  // Keeps at most 200 bytes, so a huge address cannot flood the log. In the loop, the unsigned
  // cast keeps UTF-8 bytes from 0x80 up from counting as negative and being replaced.
  std::string out(text.substr(0, 200));
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return out;
}

}  // namespace

Application::Application(Engine& engine) : EngineSystem(engine) {
  if (HasDesktop()) {
    launcher_ = std::make_unique<SystemLinkLauncher>();
  } else {
    launcher_ = std::make_unique<LogOnlyLinkLauncher>();
  }
}

Application::~Application() = default;

std::string_view Application::productName() { return "Quillmere: Inkbolt"; }

std::string_view Application::version() { return QM_VERSION; }

// A web address with a host, and nothing a browser or a terminal could misread: no spaces,
// no control characters.
bool Application::IsWebLink(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (StartsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  const size_t hostEnd = rest.find_first_of("/?#");
  if (rest.empty() || hostEnd == 0) return false;
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
  return url.size() <= 4096;
}

bool Application::OpenURL(std::string_view url) {
  if (!IsWebLink(url)) {
    Log::Warning("open link: refused \"", Printable(url), "\": only http and https addresses are opened");
    return false;
  }
  // Without a launcher, as after SetLinkLauncher with null, the result is false.
  return launcher_ && launcher_->Launch(std::string(url));
}

void Application::SetLinkLauncher(std::unique_ptr<LinkLauncher> launcher) { launcher_ = std::move(launcher); }

}  // namespace qm

#include "platform/input/InputRecording.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace qm {
namespace {

using Type = InputEvent::Type;

constexpr int kMaxFingerId = 63;
constexpr float kMaxCoordinate = 1.0e6f;

struct EventName {
  Type type;
  std::string_view name;
};
constexpr EventName kEventNames[] = {
    {Type::TouchDown, "touch-down"},     {Type::TouchMove, "touch-move"},   {Type::TouchUp, "touch-up"},
    {Type::TouchCancel, "touch-cancel"}, {Type::PointerDown, "pointer-down"}, {Type::PointerUp, "pointer-up"},
    {Type::PointerMove, "pointer-move"}, {Type::KeyDown, "key-down"},     {Type::KeyUp, "key-up"},
    {Type::Focus, "focus"},              {Type::Screen, "screen"},       {Type::Wheel, "wheel"}};

std::string_view NameOf(Type type) {
  for (const EventName& e : kEventNames)
    if (e.type == type) return e.name;
  return "?";
}

std::optional<Type> TypeNamed(std::string_view name) {
  for (const EventName& e : kEventNames)
    if (e.name == name) return e.type;
  return std::nullopt;
}

bool IsTouch(Type t) { return t == Type::TouchDown || t == Type::TouchMove || t == Type::TouchUp || t == Type::TouchCancel; }
bool IsPointer(Type t) { return t == Type::PointerDown || t == Type::PointerUp || t == Type::PointerMove; }

std::string Number(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  return buffer;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

template <typename T>
bool ParseInteger(std::string_view word, T& out) {
  const auto result = std::from_chars(word.data(), word.data() + word.size(), out);
  return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

bool ParseFloat(std::string_view word, float& out) {
  // strtof needs a terminated string; words are short.
  const std::string text(word);
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return end == text.c_str() + text.size() && !text.empty() && std::isfinite(out) && std::abs(out) <= kMaxCoordinate;
}

// Reads the words after the frame number into an event; returns an error text or "".
std::string ReadEvent(const std::vector<std::string_view>& w, InputEvent& event) {
  const auto type = TypeNamed(w[1]);
  if (!type) return "unknown event \"" + std::string(w[1]) + "\"";
  event.type = *type;
  const size_t args = w.size() - 2;
  if (IsTouch(*type)) {
    if (args != 3) return "a touch event takes a finger id, x and y";
    if (!ParseInteger(w[2], event.id) || event.id < 0 || event.id > kMaxFingerId) return "bad finger id";
    if (!ParseFloat(w[3], event.position.x) || !ParseFloat(w[4], event.position.y)) return "bad position";
    return "";
  }
  if (IsPointer(*type) || *type == Type::Screen) {
    if (args != 2) return "this event takes x and y";
    if (!ParseFloat(w[2], event.position.x) || !ParseFloat(w[3], event.position.y)) return "bad position";
    if (*type == Type::Screen && (event.position.x < 1 || event.position.y < 1)) return "bad screen size";
    return "";
  }
  if (*type == Type::Wheel) {
    if (args != 1 || !ParseFloat(w[2], event.position.y)) return "wheel takes the notches turned";
    return "";
  }
  if (*type == Type::KeyDown || *type == Type::KeyUp) {
    if (args != 1) return "a key event takes a key name";
    const auto key = KeyFromName(w[2]);
    if (!key) return "unknown key \"" + std::string(w[2]) + "\"";
    event.key = *key;
    return "";
  }
  if (args != 1 || (w[2] != "in" && w[2] != "out")) return "focus takes \"in\" or \"out\"";
  event.focused = w[2] == "in";
  return "";
}

}  // namespace

std::string InputRecording::ToText() const {
  std::ostringstream out;
  out << "quillmere-input 1\n";
  if (seed) out << "seed " << *seed << "\n";
  if (fixedDeltaTime) out << "fixed-dt " << Number(*fixedDeltaTime) << "\n";
  size_t nextTime = 0;
  const auto writeTimesUpTo = [&](int64_t frame) {
    for (; nextTime < frameTimes.size() && frameTimes[nextTime].frame <= frame; ++nextTime)
      out << frameTimes[nextTime].frame << " frame-time " << Number(frameTimes[nextTime].seconds) << '\n';
  };
  for (const RecordedEvent& r : events) {
    writeTimesUpTo(r.frame);
    const InputEvent& e = r.event;
    out << r.frame << ' ' << NameOf(e.type);
    if (IsTouch(e.type)) out << ' ' << e.id << ' ' << Number(e.position.x) << ' ' << Number(e.position.y);
    if (IsPointer(e.type) || e.type == Type::Screen) out << ' ' << Number(e.position.x) << ' ' << Number(e.position.y);
    if (e.type == Type::KeyDown || e.type == Type::KeyUp) out << ' ' << KeyName(e.key);
    if (e.type == Type::Focus) out << (e.focused ? " in" : " out");
    if (e.type == Type::Wheel) out << ' ' << Number(e.position.y);
    out << '\n';
  }
  writeTimesUpTo(INT64_MAX);
  return out.str();
}

std::optional<InputRecording> InputRecording::Parse(std::string_view text, std::string* error) {
  InputRecording recording;
  bool sawVersion = false;
  int lineNumber = 0;
  int64_t lastFrame = 0;
  const auto fail = [&](const std::string& why) -> std::optional<InputRecording> {
    if (error) *error = "line " + std::to_string(lineNumber) + ": " + why;
    return std::nullopt;
  };
  while (!text.empty()) {
    ++lineNumber;
    const size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const auto w = Words(line);
    if (w.empty()) continue;
    if (!sawVersion) {
      if (w.size() != 2 || w[0] != "quillmere-input" || w[1] != "1") return fail("expected \"quillmere-input 1\"");
      sawVersion = true;
      continue;
    }
    if (w[0] == "seed") {
      uint64_t seed = 0;
      if (w.size() != 2 || !ParseInteger(w[1], seed)) return fail("bad seed");
      recording.seed = seed;
      continue;
    }
    if (w[0] == "fixed-dt") {
      float dt = 0;
      if (w.size() != 2 || !ParseFloat(w[1], dt) || dt <= 0.0f || dt > 1.0f) return fail("bad fixed-dt");
      recording.fixedDeltaTime = dt;
      continue;
    }
    RecordedEvent recorded;
    if (w.size() < 2 || !ParseInteger(w[0], recorded.frame) || recorded.frame < 1) return fail("expected a frame number");
    if (recorded.frame < lastFrame) return fail("frames must not go back");
    lastFrame = recorded.frame;
    if (w[1] == "frame-time") {
      RecordedFrameTime time{recorded.frame, 0.0f};
      if (w.size() != 3 || !ParseFloat(w[2], time.seconds) || time.seconds < 0.0f || time.seconds > 1.0f)
        return fail("frame-time takes the frame's length in seconds, 0 to 1");
      if (!recording.frameTimes.empty() && recording.frameTimes.back().frame == time.frame)
        return fail("a frame has one frame-time");
      recording.frameTimes.push_back(time);
      continue;
    }
    if (const std::string why = ReadEvent(w, recorded.event); !why.empty()) return fail(why);
    recording.events.push_back(recorded);
  }
  if (!sawVersion) {
    lineNumber = 1;
    return fail("not an input recording (expected \"quillmere-input 1\")");
  }
  return recording;
}

std::optional<InputRecording> InputRecording::Load(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string why;
  auto recording = Parse(text.str(), &why);
  if (!recording && error) *error = file.string() + ": " + why;
  return recording;
}

bool InputRecording::Save(const std::filesystem::path& file, std::string* error) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << ToText();
  out.flush();
  if (!out) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

void InputReplayer::InjectFrame(Input& input, int64_t frame) {
  const auto& events = recording_->events;
  while (next_ < events.size() && events[next_].frame < frame) ++next_;  // never replay the past
  while (next_ < events.size() && events[next_].frame == frame) input.Inject(events[next_++].event);
}

std::optional<float> InputReplayer::FrameTime(int64_t frame) {
  const auto& times = recording_->frameTimes;
  while (nextTime_ < times.size() && times[nextTime_].frame < frame) ++nextTime_;
  if (nextTime_ < times.size() && times[nextTime_].frame == frame) return times[nextTime_].seconds;
  return std::nullopt;
}

}  // namespace qm

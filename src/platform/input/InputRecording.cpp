#include "platform/input/InputRecording.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/base/FieldChecks.h"

namespace qm {
namespace {

using Type = InputEvent::Type;

constexpr int kMaxFingerId = 63;
constexpr double kMaxCoordinate = 1.0e6;

struct EventName {
  Type type;
  std::string_view name;
};
constexpr EventName kEventNames[] = {
    {Type::TouchDown, "touch-down"},     {Type::TouchMove, "touch-move"},   {Type::TouchUp, "touch-up"},
    {Type::TouchCancel, "touch-cancel"}, {Type::PointerDown, "pointer-down"}, {Type::PointerUp, "pointer-up"},
    {Type::PointerMove, "pointer-move"}, {Type::KeyDown, "key-down"},     {Type::KeyUp, "key-up"},
    {Type::Focus, "focus"},              {Type::Screen, "screen"}};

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

constexpr FieldChecks::Range<double> kCoordinate{-kMaxCoordinate, kMaxCoordinate};
constexpr FieldChecks::Range<long long> kFrameNumber{1, std::numeric_limits<int64_t>::max()};
constexpr FieldChecks::Range<long long> kFingerId{0, kMaxFingerId};

template <typename T>
bool ParseInteger(std::string_view word, FieldChecks::Range<long long> range, T& out) {
  std::string error;
  const auto value = FieldChecks::Integer(word, range, error);
  if (value) out = static_cast<T>(*value);
  return value.has_value();
}

bool ParseFloat(std::string_view word, FieldChecks::Range<double> range, float& out) {
  std::string error;
  const auto value = FieldChecks::Real(word, range, error);
  if (value) out = static_cast<float>(*value);
  return value.has_value();
}

// Reads the words after the frame number into an event; returns an error text or "".
std::string ReadEvent(const std::vector<std::string_view>& w, InputEvent& event) {
  const auto type = TypeNamed(w[1]);
  if (!type) return "unknown event \"" + std::string(w[1]) + "\"";
  event.type = *type;
  const size_t args = w.size() - 2;
  if (IsTouch(*type)) {
    if (args != 3) return "a touch event takes a finger id, x and y";
    if (!ParseInteger(w[2], kFingerId, event.id)) return "bad finger id";
    if (!ParseFloat(w[3], kCoordinate, event.position.x) || !ParseFloat(w[4], kCoordinate, event.position.y))
      return "bad position";
    return "";
  }
  if (IsPointer(*type) || *type == Type::Screen) {
    if (args != 2) return "this event takes x and y";
    if (!ParseFloat(w[2], kCoordinate, event.position.x) || !ParseFloat(w[3], kCoordinate, event.position.y))
      return "bad position";
    if (*type == Type::Screen && (event.position.x < 1 || event.position.y < 1)) return "bad screen size";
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

namespace {

std::string HeaderText(std::optional<uint64_t> seed, std::optional<float> fixedDeltaTime) {
  std::ostringstream out;
  out << "quillmere-input 1\n";
  if (seed) out << "seed " << *seed << "\n";
  if (fixedDeltaTime) out << "fixed-dt " << Number(*fixedDeltaTime) << "\n";
  return out.str();
}

std::string FrameTimeLine(const RecordedFrameTime& time) {
  return std::to_string(time.frame) + " frame-time " + Number(time.seconds) + "\n";
}

std::string EventLine(int64_t frame, const InputEvent& e) {
  std::ostringstream out;
  out << frame << ' ' << NameOf(e.type);
  if (IsTouch(e.type)) out << ' ' << e.id << ' ' << Number(e.position.x) << ' ' << Number(e.position.y);
  if (IsPointer(e.type) || e.type == Type::Screen) out << ' ' << Number(e.position.x) << ' ' << Number(e.position.y);
  if (e.type == Type::KeyDown || e.type == Type::KeyUp) out << ' ' << KeyName(e.key);
  if (e.type == Type::Focus) out << (e.focused ? " in" : " out");
  out << '\n';
  return out.str();
}

}  // namespace

std::string InputRecording::ToText() const {
  std::string out = HeaderText(seed, fixedDeltaTime);
  size_t nextTime = 0;
  const auto writeTimesUpTo = [&](int64_t frame) {
    for (; nextTime < frameTimes.size() && frameTimes[nextTime].frame <= frame; ++nextTime)
      out += FrameTimeLine(frameTimes[nextTime]);
  };
  for (const RecordedEvent& r : events) {
    writeTimesUpTo(r.frame);
    out += EventLine(r.frame, r.event);
  }
  writeTimesUpTo(INT64_MAX);
  return out;
}

bool InputRecordingWriter::Open(const std::filesystem::path& file, std::optional<uint64_t> seed,
                                std::optional<float> fixedDeltaTime, std::string* error) {
  file_ = file;
  out_ = std::fopen(file.c_str(), "wb");
  if (!out_) {
    if (error) *error = "cannot write the recording " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  const std::string header = HeaderText(seed, fixedDeltaTime);
  failed_ = std::fwrite(header.data(), 1, header.size(), out_) != header.size() || std::fflush(out_) != 0;
  if (failed_ && error) *error = "cannot write the recording " + file.string() + ": " + std::strerror(errno);
  return !failed_;
}

void InputRecordingWriter::Frame(int64_t frame, std::optional<float> seconds, const std::vector<InputEvent>& events) {
  if (!out_ || failed_) return;
  std::string lines = seconds ? FrameTimeLine({frame, *seconds}) : std::string();
  for (const InputEvent& event : events) lines += EventLine(frame, event);
  if (!lines.empty()) failed_ = std::fwrite(lines.data(), 1, lines.size(), out_) != lines.size();
}

bool InputRecordingWriter::Close(std::string* error) {
  if (!out_) return !failed_;
  failed_ |= std::fclose(out_) != 0;
  out_ = nullptr;
  if (failed_ && error) *error = "writing the recording " + file_.string() + " failed (is the disk full?)";
  return !failed_;
}

InputRecordingWriter::~InputRecordingWriter() {
  if (out_) std::fclose(out_);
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
      std::string why = "a seed is one number";
      const auto seed = w.size() == 2 ? FieldChecks::Integer(w[1], FieldChecks::kSeed, why) : std::nullopt;
      if (!seed) return fail("bad seed: " + why);
      recording.seed = static_cast<uint64_t>(*seed);
      continue;
    }
    if (w[0] == "fixed-dt") {
      std::string why = "fixed-dt is one number";
      const auto dt = w.size() == 2 ? FieldChecks::Real(w[1], FieldChecks::kFixedFrameTime, why) : std::nullopt;
      if (!dt) return fail("bad fixed-dt: " + why);
      recording.fixedDeltaTime = static_cast<float>(*dt);
      continue;
    }
    RecordedEvent recorded;
    if (w.size() < 2 || !ParseInteger(w[0], kFrameNumber, recorded.frame)) return fail("expected a frame number");
    if (recorded.frame < lastFrame) return fail("frames must not go back");
    lastFrame = recorded.frame;
    if (w[1] == "frame-time") {
      RecordedFrameTime time{recorded.frame, 0.0f};
      if (w.size() != 3 || !ParseFloat(w[2], FieldChecks::kFrameLength, time.seconds))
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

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


namespace {

// Reads a recording line by line, keeping only what the next line needs to be checked, so
// the whole file never has to be in memory.
class LineParser {
 public:
  struct Item {
    enum class Kind { None, Seed, FixedDt, FrameTime, Event } kind = Kind::None;
    uint64_t seed = 0;
    float fixedDt = 0.0f;
    RecordedFrameTime frameTime;
    RecordedEvent event;
  };

  // The line's item (Kind::None for a blank or comment line), or nullopt with `error`
  // ("line N: why").
  std::optional<Item> Feed(std::string_view line, std::string& error) {
    ++lineNumber_;
    const auto fail = [&](const std::string& why) -> std::optional<Item> {
      error = "line " + std::to_string(lineNumber_) + ": " + why;
      return std::nullopt;
    };
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const auto w = Words(line);
    Item item;
    if (w.empty()) return item;
    if (!sawVersion_) {
      if (w.size() != 2 || w[0] != "quillmere-input" || w[1] != "1") return fail("expected \"quillmere-input 1\"");
      sawVersion_ = true;
      return item;
    }
    if (w[0] == "seed") {
      std::string why = "a seed is one number";
      const auto seed = w.size() == 2 ? FieldChecks::Integer(w[1], FieldChecks::kSeed, why) : std::nullopt;
      if (!seed) return fail("bad seed: " + why);
      item.kind = Item::Kind::Seed;
      item.seed = static_cast<uint64_t>(*seed);
      return item;
    }
    if (w[0] == "fixed-dt") {
      std::string why = "fixed-dt is one number";
      const auto dt = w.size() == 2 ? FieldChecks::Real(w[1], FieldChecks::kFixedFrameTime, why) : std::nullopt;
      if (!dt) return fail("bad fixed-dt: " + why);
      item.kind = Item::Kind::FixedDt;
      item.fixedDt = static_cast<float>(*dt);
      return item;
    }
    RecordedEvent recorded;
    if (w.size() < 2 || !ParseInteger(w[0], kFrameNumber, recorded.frame)) return fail("expected a frame number");
    if (recorded.frame < lastFrame_) return fail("frames must not go back");
    lastFrame_ = recorded.frame;
    if (w[1] == "frame-time") {
      RecordedFrameTime time{recorded.frame, 0.0f};
      if (w.size() != 3 || !ParseFloat(w[2], FieldChecks::kFrameLength, time.seconds))
        return fail("frame-time takes the frame's length in seconds, 0 to 1");
      if (lastFrameTime_ == time.frame) return fail("a frame has one frame-time");
      lastFrameTime_ = time.frame;
      item.kind = Item::Kind::FrameTime;
      item.frameTime = time;
      return item;
    }
    if (const std::string why = ReadEvent(w, recorded.event); !why.empty()) return fail(why);
    item.kind = Item::Kind::Event;
    item.event = recorded;
    return item;
  }

  // At the end: whether the text was a recording at all.
  bool Finish(std::string& error) const {
    if (sawVersion_) return true;
    error = "line 1: not an input recording (expected \"quillmere-input 1\")";
    return false;
  }

 private:
  bool sawVersion_ = false;
  int64_t lineNumber_ = 0;
  int64_t lastFrame_ = 0;
  int64_t lastFrameTime_ = 0;
};

}  // namespace

std::optional<InputRecording> InputRecording::Parse(std::string_view text, std::string* error) {
  InputRecording recording;
  LineParser parser;
  std::string why;
  while (!text.empty()) {
    const size_t newline = text.find('\n');
    const std::string_view line = text.substr(0, newline);
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    const auto item = parser.Feed(line, why);
    if (!item) {
      if (error) *error = why;
      return std::nullopt;
    }
    using Kind = LineParser::Item::Kind;
    if (item->kind == Kind::Seed) recording.seed = item->seed;
    if (item->kind == Kind::FixedDt) recording.fixedDeltaTime = item->fixedDt;
    if (item->kind == Kind::FrameTime) recording.frameTimes.push_back(item->frameTime);
    if (item->kind == Kind::Event) recording.events.push_back(item->event);
  }
  if (!parser.Finish(why)) {
    if (error) *error = why;
    return std::nullopt;
  }
  return recording;
}

struct InputRecordingStream::State {
  std::ifstream in;
  LineParser parser;
  std::optional<LineParser::Item> pending;  // the first item of a later frame
  int64_t loadedFrame = 0;
  std::vector<InputEvent> events;           // of loadedFrame
  std::optional<float> frameTime;           // of loadedFrame

  // Reads the items of `frame`, skipping any of earlier frames (the past is never replayed).
  void Load(int64_t frame) {
    if (frame == loadedFrame) return;
    loadedFrame = frame;
    events.clear();
    frameTime.reset();
    std::string line, why;
    while (true) {
      if (!pending) {
        if (!std::getline(in, line)) return;
        pending = parser.Feed(line, why);  // checked by Open: cannot fail unless the file changed
        if (!pending) return;
      }
      using Kind = LineParser::Item::Kind;
      const Kind kind = pending->kind;
      if (kind != Kind::Event && kind != Kind::FrameTime) {
        pending.reset();
        continue;
      }
      const int64_t at = kind == Kind::Event ? pending->event.frame : pending->frameTime.frame;
      if (at > frame) return;
      if (at == frame && kind == Kind::Event) events.push_back(pending->event.event);
      if (at == frame && kind == Kind::FrameTime) frameTime = pending->frameTime.seconds;
      pending.reset();
    }
  }
};

InputRecordingStream::InputRecordingStream() = default;
InputRecordingStream::~InputRecordingStream() = default;

bool InputRecordingStream::Open(const std::filesystem::path& file, std::string* error) {
  // A first pass checks every line and finds the seed and fixed-dt; the replay then reads
  // the file again as its frames come.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + file.string();
    return false;
  }
  LineParser parser;
  std::string line, why;
  while (std::getline(in, line)) {
    const auto item = parser.Feed(line, why);
    if (!item) {
      if (error) *error = file.string() + ": " + why;
      return false;
    }
    if (item->kind == LineParser::Item::Kind::Seed) seed = item->seed;
    if (item->kind == LineParser::Item::Kind::FixedDt) fixedDeltaTime = item->fixedDt;
  }
  if (in.bad() || !parser.Finish(why)) {
    if (error) *error = file.string() + ": " + (in.bad() ? std::string("cannot read it to the end") : why);
    return false;
  }
  state_ = std::make_unique<State>();
  state_->in.open(file, std::ios::binary);
  if (!state_->in && error) *error = "cannot read " + file.string();
  return static_cast<bool>(state_->in);
}

void InputRecordingStream::InjectFrame(Input& input, int64_t frame) {
  if (!state_) return;
  state_->Load(frame);
  for (const InputEvent& event : state_->events) input.Inject(event);
}

std::optional<float> InputRecordingStream::FrameTime(int64_t frame) {
  if (!state_) return std::nullopt;
  state_->Load(frame);
  return state_->frameTime;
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

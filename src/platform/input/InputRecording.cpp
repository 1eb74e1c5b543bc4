/*
 * Writes input recordings as lines of text and reads them back for a replay. The writing side
 * builds its lines from HeaderText, FrameTimeLine and EventLine; on the reading side, Parse for
 * text in memory and InputRecordingFile for a file both pass their lines through LineChecker, so
 * the same rules hold for either. A change to the format has to be made in both halves.
 * InputReplayer draws items from either source through next_, keeps one item ahead, and gives out
 * one frame's events and length at a time, so frames have to be asked for in rising order.
 */
#include "platform/input/InputRecording.h"

#include <algorithm>
#include <array>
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
#include "platform/base/Log.h"

namespace qm {
namespace {

using Type = InputEvent::Type;

constexpr int kMaxFingerId = 63;
constexpr double kMaxCoordinate = 1.0e6;

struct EventName {
  Type type;
  std::string_view name;
};
// The same table serves writing and reading, so an event type needs a row here: without one it
// would be written as "?", which TypeNamed does not know.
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

// Nine significant digits are enough to get the same float back from its text, so a replay sees
// the recorded values: 0.1f is written as 0.100000001.
std::string Number(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  return buffer;
}

// The words of a line, without an allocation (a long replay reads millions of lines).
// No line of a recording has more than five words; past kMax only the count goes on, up
// to kMax + 1, so a check of how many words a line has still refuses it.
class LineWords {
 public:
  static constexpr size_t kMax = 6;

  // The words are views into `line`, whose text must outlive this object.
  explicit LineWords(std::string_view line) {
    size_t at = 0;
    while (at < line.size()) {
      while (at < line.size() && IsSpace(line[at])) ++at;
      size_t end = at;
      while (end < line.size() && !IsSpace(line[end])) ++end;
      if (end > at) {
        if (count_ < kMax) words_[count_] = line.substr(at, end - at);
        if (count_ <= kMax) ++count_;
      }
      at = end;
    }
  }
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // An index past the words found gives an empty view, so a caller may compare a word before it
  // has checked the count.
  std::string_view operator[](size_t i) const { return i < kMax ? words_[i] : std::string_view(); }

 private:
  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

  std::array<std::string_view, kMax> words_;
  size_t count_ = 0;
};

constexpr FieldChecks::Range<double> kCoordinate{-kMaxCoordinate, kMaxCoordinate};
constexpr FieldChecks::Range<long long> kFrameNumber{1, std::numeric_limits<int64_t>::max()};
constexpr FieldChecks::Range<long long> kFrameCount{0, std::numeric_limits<int64_t>::max()};
constexpr FieldChecks::Range<long long> kFingerId{0, kMaxFingerId};
constexpr FieldChecks::Range<double> kWheelNotches{-1000.0, 1000.0};  // far more than a hand turns in a frame

// `out` is written only on success. The cast does not check, so the range given must fit in T, as
// 0 to 63 fits the int finger id.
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
std::string ReadEvent(const LineWords& w, InputEvent& event) {
  const auto type = TypeNamed(w[1]);
  if (!type) return "unknown event \"" + std::string(w[1]) + "\"";
  event.type = *type;
  // Leaves out the frame number and the event's name, so a touch line of five words has 3
  // arguments. LineChecker has already refused lines of fewer than two words, so the subtraction
  // cannot wrap.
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
    // The coordinate range lets 0 and negative numbers through, so a screen size needs this
    // further test.
    if (*type == Type::Screen && (event.position.x < 1 || event.position.y < 1)) return "bad screen size";
    return "";
  }
  if (*type == Type::Wheel) {
    if (args != 1 || !ParseFloat(w[2], kWheelNotches, event.position.y)) return "wheel takes the notches turned";
    return "";
  }
  if (*type == Type::KeyDown || *type == Type::KeyUp) {
    if (args != 1) return "a key event takes a key name";
    const auto key = KeyFromName(w[2]);
    if (!key) return "unknown key \"" + std::string(w[2]) + "\"";
    event.key = *key;
    return "";
  }
  // Focus is what remains after the branches above; a new event type needs its own branch before
  // this line.
  if (args != 1 || (w[2] != "in" && w[2] != "out")) return "focus takes \"in\" or \"out\"";
  event.focused = w[2] == "in";
  return "";
}

}  // namespace

// A stored count wins, because a run may go on past its last line. Otherwise the later list
// decides: events ending at frame 90 and frame times ending at 120 give 120, and an empty
// recording gives 0. Only the last entries are read, so both lists must be in frame order.
int64_t InputRecording::length() const {
  if (frames) return *frames;
  int64_t last = 0;
  if (!events.empty()) last = events.back().frame;
  if (!frameTimes.empty()) last = std::max(last, frameTimes.back().frame);
  return last;
}

namespace {

std::string HeaderText(std::optional<uint64_t> seed, std::optional<float> fixedDeltaTime,
                       const std::optional<std::string>& saveFingerprint) {
  std::ostringstream out;
  // The version has to come first, since LineChecker refuses other words before it.
  out << "quillmere-input 1\n";
  if (seed) out << "seed " << *seed << "\n";
  if (fixedDeltaTime) out << "fixed-dt " << Number(*fixedDeltaTime) << "\n";
  if (saveFingerprint) out << "save " << *saveFingerprint << "\n";
  return out.str();
}

std::string FrameTimeLine(const RecordedFrameTime& time) {
  return std::to_string(time.frame) + " frame-time " + Number(time.seconds) + "\n";
}

// The words after the name must match what ReadEvent expects of the type, in number and order: a
// touch gives "12 touch-move 0 540 960", while a wheel event gives only its y.
std::string EventLine(int64_t frame, const InputEvent& e) {
  std::ostringstream out;
  out << frame << ' ' << NameOf(e.type);
  if (IsTouch(e.type)) out << ' ' << e.id << ' ' << Number(e.position.x) << ' ' << Number(e.position.y);
  if (IsPointer(e.type) || e.type == Type::Screen) out << ' ' << Number(e.position.x) << ' ' << Number(e.position.y);
  if (e.type == Type::KeyDown || e.type == Type::KeyUp) out << ' ' << KeyName(e.key);
  if (e.type == Type::Focus) out << (e.focused ? " in" : " out");
  if (e.type == Type::Wheel) out << ' ' << Number(e.position.y);
  out << '\n';
  return out.str();
}

}  // namespace

std::string InputRecording::ToText() const {
  // The fingerprint is held back from the header so that it follows the frames line; the reader
  // takes these fields in either order.
  std::string out = HeaderText(seed, fixedDeltaTime, std::nullopt);
  if (frames) out += "frames " + std::to_string(*frames) + "\n";
  if (saveFingerprint) out += "save " + *saveFingerprint + "\n";
  size_t nextTime = 0;
  // Merges the two lists by frame, a frame's length before its events. With lengths for frames 1,
  // 2 and 3 and an event in frame 2, the lines are length 1, length 2, the event, length 3. The
  // reader refuses frame numbers that go back, so both lists must already be in order.
  const auto writeTimesUpTo = [&](int64_t frame) {
    for (; nextTime < frameTimes.size() && frameTimes[nextTime].frame <= frame; ++nextTime)
      out += FrameTimeLine(frameTimes[nextTime]);
  };
  for (const RecordedEvent& r : events) {
    writeTimesUpTo(r.frame);
    out += EventLine(r.frame, r.event);
  }
  // Writes the lengths of the frames after the last event, or all of them when there are no
  // events.
  writeTimesUpTo(INT64_MAX);
  return out;
}

bool InputRecordingWriter::Open(const std::filesystem::path& file, std::optional<uint64_t> seed,
                                std::optional<float> fixedDeltaTime, const std::optional<std::string>& saveFingerprint,
                                std::string* error) {
  file_ = file;
  out_ = std::fopen(file.c_str(), "wb");
  if (!out_) {
    if (error) *error = "cannot write the recording " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  const std::string header = HeaderText(seed, fixedDeltaTime, saveFingerprint);
  // The flush makes a failed write show here, at the start of the run, and not when the buffer
  // happens to fill. On failure out_ stays open with failed_ set: Frame then does nothing, and
  // Close or the destructor closes the file.
  failed_ = std::fwrite(header.data(), 1, header.size(), out_) != header.size() || std::fflush(out_) != 0;
  if (failed_ && error) *error = "cannot write the recording " + file.string() + ": " + std::strerror(errno);
  return !failed_;
}

// Frames must come in rising order from 1, as the reader refuses a number that goes back or a
// second length for a frame. A frame with neither length nor events leaves no line. After one
// failed write nothing more is added.
void InputRecordingWriter::Frame(int64_t frame, std::optional<float> seconds, const std::vector<InputEvent>& events) {
  if (!out_ || failed_) return;
  std::string lines = seconds ? FrameTimeLine({frame, *seconds}) : std::string();
  for (const InputEvent& event : events) lines += EventLine(frame, event);
  if (!lines.empty()) failed_ = std::fwrite(lines.data(), 1, lines.size(), out_) != lines.size();
}

bool InputRecordingWriter::Close(int64_t frames, std::string* error) {
  // A second call finds the file closed and gives the first call's result again.
  if (!out_) return !failed_;
  // Written last: how long the run was is known only now.
  const std::string length = "frames " + std::to_string(frames) + "\n";
  if (!failed_) failed_ = std::fwrite(length.data(), 1, length.size(), out_) != length.size();
  // fclose writes out what is still buffered, so a full disk may show only now. It runs after an
  // earlier failure too, to release the file.
  failed_ |= std::fclose(out_) != 0;
  out_ = nullptr;
  if (failed_ && error) *error = "writing the recording " + file_.string() + " failed (is the disk full?)";
  return !failed_;
}

// A file closed this way has no frames line, so a recording parsed from it takes its length from
// its last entry.
InputRecordingWriter::~InputRecordingWriter() {
  if (out_) std::fclose(out_);
}

namespace {

// Longer than any line the game writes by far; a longer one is not a recording's, and a
// reader never has to hold more than this of it.
constexpr size_t kMaxLineLength = 64 * 1024;

// The checks every line of a recording passes, whether the text is in memory or read from
// its file a line at a time: the header's fields, the frame numbers that never go back,
// one frame-time a frame, the events' arguments.
class LineChecker {
 public:
  // Nothing stands for blank lines, comments and the version line. For an Item, an empty
  // item.event means that the line was a frame-time.
  enum class Kind { Nothing, Header, Item, Error };

  // Reads the next line: header fields into `header`, an event or a frame-time into `item`,
  // or (Kind::Error) why not into `error`, with the line's number.
  Kind Read(std::string_view line, RecordingHeader& header, RecordedItem& item, std::string& error) {
    ++lineNumber_;
    const auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(lineNumber_) + ": " + why;
      return Kind::Error;
    };
    if (line.size() > kMaxLineLength) return fail("longer than " + std::to_string(kMaxLineLength) + " characters");
    // A comment may follow the words of a line, so no value can contain '#', a save fingerprint
    // included.
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const LineWords w(line);
    if (w.empty()) return Kind::Nothing;
    if (!sawVersion_) {
      if (w.size() != 2 || w[0] != "quillmere-input" || w[1] != "1") return fail("expected \"quillmere-input 1\"");
      sawVersion_ = true;
      return Kind::Nothing;
    }
    // Header fields are accepted anywhere after the version line, not just at the top, because the
    // writer can add frames only at the end. A repeated field replaces the earlier value.
    if (w[0] == "seed") {
      // This text stands when the word count is wrong, as FieldChecks is not called then;
      // otherwise Integer is handed the string for its own reason.
      std::string why = "a seed is one number";
      const auto seed = w.size() == 2 ? FieldChecks::Integer(w[1], FieldChecks::kSeed, why) : std::nullopt;
      if (!seed) return fail("bad seed: " + why);
      header.seed = static_cast<uint64_t>(*seed);
      return Kind::Header;
    }
    if (w[0] == "fixed-dt") {
      std::string why = "fixed-dt is one number";
      const auto dt = w.size() == 2 ? FieldChecks::Real(w[1], FieldChecks::kFixedFrameTime, why) : std::nullopt;
      if (!dt) return fail("bad fixed-dt: " + why);
      header.fixedDeltaTime = static_cast<float>(*dt);
      return Kind::Header;
    }
    if (w[0] == "frames") {
      int64_t frames = 0;
      if (w.size() != 2 || !ParseInteger(w[1], kFrameCount, frames)) return fail("bad frames");
      header.frames = frames;
      return Kind::Header;
    }
    if (w[0] == "save") {
      if (w.size() != 2) return fail("save takes one fingerprint");
      header.saveFingerprint = std::string(w[1]);
      return Kind::Header;
    }
    // Callers pass the same item for line after line; without the reset, an event from an earlier
    // line would make a frame-time look like an event.
    item = RecordedItem{};
    if (w.size() < 2 || !ParseInteger(w[0], kFrameNumber, item.frame)) return fail("expected a frame number");
    // An equal number passes, since a frame can have several lines: 3, 3, 5 is accepted and 3, 2
    // is not. ReadUpTo depends on this order, as it stops at the first later frame.
    if (item.frame < lastFrame_) return fail("frames must not go back");
    lastFrame_ = item.frame;
    header.lastFrame = item.frame;
    if (w[1] == "frame-time") {
      if (w.size() != 3 || !ParseFloat(w[2], FieldChecks::kFrameLength, item.seconds))
        return fail("frame-time takes the frame's length in seconds, 0 to 1");
      // Comparing with the last one is enough: frame numbers never go back, so a repeat can only
      // come while its frame is still the latest.
      if (lastFrameTime_ == item.frame) return fail("a frame has one frame-time");
      lastFrameTime_ = item.frame;
      return Kind::Item;
    }
    InputEvent event;
    if (const std::string why = ReadEvent(w, event); !why.empty()) return fail(why);
    item.event = event;
    return Kind::Item;
  }

  // Called after the last line: a text without the version line is no recording.
  bool Finish(std::string& error) const {
    if (sawVersion_) return true;
    error = "line 1: not an input recording (expected \"quillmere-input 1\")";
    return false;
  }

 private:
  int64_t lineNumber_ = 0;
  bool sawVersion_ = false;
  int64_t lastFrame_ = 0;
  int64_t lastFrameTime_ = 0;  // frames count from 1, so 0 is none yet
};

// Reads a file a line at a time through a fixed buffer; a line longer than the checker
// allows is cut just past that length (and then refused), the rest of it skipped.
class LineReader {
 public:
  explicit LineReader(std::FILE* file) : file_(file), buffer_(kChunk) {}

  // The next line without its newline; false at the end of the file or on a read error.
  bool Next(std::string& line) {
    line.clear();
    // Tells a last line without a newline from the end of the file: "a\nb" gives "a", "b" and then
    // false, and "a\n" gives "a" and then false.
    bool any = false;
    while (true) {
      if (begin_ == end_ && !Fill()) return any;
      const char* start = buffer_.data() + begin_;
      const void* newline = std::memchr(start, '\n', end_ - begin_);
      const size_t length = newline ? static_cast<size_t>(static_cast<const char*>(newline) - start) : end_ - begin_;
      any = true;
      // Keeps up to one character more than the limit. That extra one makes LineChecker refuse the
      // line, while a file without newlines cannot fill the memory.
      if (line.size() <= kMaxLineLength) line.append(start, std::min(length, kMaxLineLength + 1 - line.size()));
      // Moves past the whole stretch, even where only part of it was kept; this is how the rest of
      // a long line is skipped.
      begin_ += length;
      if (newline) {
        ++begin_;
        return true;
      }
    }
  }
  bool failed() const { return std::ferror(file_) != 0; }

 private:
  static constexpr size_t kChunk = 64 * 1024;

  // Gives false at the end of the file and on a read error alike; failed() tells the two apart.
  bool Fill() {
    begin_ = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    return end_ > 0;
  }

  std::FILE* file_;
  std::vector<char> buffer_;
  size_t begin_ = 0;
  size_t end_ = 0;
};

}  // namespace

// The first bad line ends the parse with no recording at all, never a partial one.
std::optional<InputRecording> InputRecording::Parse(std::string_view text, std::string* error) {
  InputRecording recording;
  RecordingHeader header;
  LineChecker lines;
  RecordedItem item;
  std::string why;
  while (!text.empty()) {
    const size_t newline = text.find('\n');
    // Without a newline the count is npos, so substr takes all that is left.
    const std::string_view line = text.substr(0, newline);
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    const LineChecker::Kind kind = lines.Read(line, header, item, why);
    if (kind == LineChecker::Kind::Error) {
      if (error) *error = why;
      return std::nullopt;
    }
    if (kind != LineChecker::Kind::Item) continue;
    if (item.event)
      recording.events.push_back({item.frame, *item.event});
    else
      recording.frameTimes.push_back({item.frame, item.seconds});
  }
  if (!lines.Finish(why)) {
    if (error) *error = why;
    return std::nullopt;
  }
  // Copied only after the loop, because a header field may stand on any line, frames usually on
  // the last.
  recording.seed = header.seed;
  recording.fixedDeltaTime = header.fixedDeltaTime;
  recording.frames = header.frames;
  recording.saveFingerprint = header.saveFingerprint;
  return recording;
}

bool InputRecording::Save(const std::filesystem::path& file, std::string* error) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << ToText();
  // Pushes the buffered text out before the stream is tested, so that a failed write is seen by
  // the test.
  out.flush();
  if (!out) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

class InputRecordingFile::Reading {
 public:
  explicit Reading(std::FILE* file) : file_(file), reader_(file) {}
  ~Reading() { std::fclose(file_); }

  // The next line's meaning; `why` is set on an error (a bad line or a failed read).
  LineChecker::Kind Next(RecordingHeader& header, RecordedItem& item, std::string& why, bool& ended) {
    ended = !reader_.Next(line_);
    if (ended) {
      if (reader_.failed()) {
        why = std::string("reading failed: ") + std::strerror(errno);
        return LineChecker::Kind::Error;
      }
      // With `ended` set, Nothing means a normal end, and Error that no version line ever came.
      return lines_.Finish(why) ? LineChecker::Kind::Nothing : LineChecker::Kind::Error;
    }
    return lines_.Read(line_, header, item, why);
  }

 private:
  std::FILE* file_;
  LineReader reader_;
  LineChecker lines_;
  std::string line_;
};

// Defined here, where Reading is a complete type, because destroying reading_ needs its
// definition.
InputRecordingFile::InputRecordingFile() = default;
InputRecordingFile::~InputRecordingFile() = default;

// Goes through the file twice. The first pass reads to the end, so a bad line anywhere refuses the
// file before any input is replayed, and a frames line at the very end is already in the header.
// The second pass is left open for Next to read an item at a time, which keeps a long recording
// out of memory.
bool InputRecordingFile::Open(const std::filesystem::path& file, std::string* error) {
  file_ = file;
  header_ = {};
  reading_.reset();
  const auto start = [&]() -> std::unique_ptr<Reading> {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return nullptr;
    return std::make_unique<Reading>(in);
  };
  std::unique_ptr<Reading> check = start();
  if (!check) {
    if (error) *error = "cannot read " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  // The first pass checks every line and keeps the header; its items are not kept.
  RecordedItem item;
  std::string why;
  for (bool ended = false; !ended;) {
    if (check->Next(header_, item, why, ended) == LineChecker::Kind::Error) {
      if (error) *error = file.string() + ": " + why;
      return false;
    }
  }
  // Closes the first handle; the second pass starts from the top with fresh checks.
  check.reset();
  reading_ = start();
  if (!reading_) {
    if (error) *error = "cannot read " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

// Passes over header fields, blank lines and comments to the next item. An empty result means the
// end or an error, and error_ is set only for the latter. Both drop reading_, so later calls
// return empty at once.
std::optional<RecordedItem> InputRecordingFile::Next() {
  if (!reading_) return std::nullopt;
  RecordingHeader ignored;  // read at Open
  RecordedItem item;
  std::string why;
  for (bool ended = false; !ended;) {
    switch (reading_->Next(ignored, item, why, ended)) {
      case LineChecker::Kind::Item:
        return item;
      case LineChecker::Kind::Error:
        error_ = file_.string() + ": " + why + " (the file changed while it was replayed)";
        reading_.reset();
        return std::nullopt;
      default:
        break;
    }
  }
  reading_.reset();
  return std::nullopt;
}

// The recording is held by reference and must outlive the replayer.
InputReplayer::InputReplayer(const InputRecording& recording) {
  // Events and frame lengths merged by frame, as the text lists them.
  next_ = [&recording, event = size_t{0}, time = size_t{0}]() mutable -> std::optional<RecordedItem> {
    const auto& events = recording.events;
    const auto& times = recording.frameTimes;
    // On equal frames the length goes first, as in ToText; once one list runs out, the other
    // supplies the rest.
    const bool timeFirst = time < times.size() && (event >= events.size() || times[time].frame <= events[event].frame);
    if (timeFirst) {
      const RecordedFrameTime& t = times[time++];
      return RecordedItem{t.frame, std::nullopt, t.seconds};
    }
    if (event >= events.size()) return std::nullopt;
    const RecordedEvent& e = events[event++];
    return RecordedItem{e.frame, e.event, 0.0f};
  };
  // Fetching the first item now means that an empty pending_ always stands for nothing left, which
  // is how the loop in ReadUpTo ends.
  pending_ = next_();
}

InputReplayer::InputReplayer(std::unique_ptr<InputRecordingFile> file) {
  // std::function needs a callable that can be copied, which a lambda holding a unique_ptr is not,
  // so the file moves into a shared_ptr.
  next_ = [file = std::shared_ptr<InputRecordingFile>(std::move(file))]() -> std::optional<RecordedItem> {
    std::optional<RecordedItem> item = file->Next();
    // ReadUpTo stops calling next_ once it has given an empty item, so this is logged once.
    if (!item && !file->error().empty()) Log::Error("replay: ", file->error(), "; the rest of its input is not replayed");
    return item;
  };
  pending_ = next_();
}

// Makes `frame` the held frame and collects its events and length. A second request for the same
// frame changes nothing, so FrameTime and InjectFrame can be called in either order.
void InputReplayer::ReadUpTo(int64_t frame) {
  if (frame <= frame_) return;  // held already, or the past: never replayed
  frame_ = frame;
  events_.clear();
  seconds_.reset();
  injected_ = false;
  for (; pending_ && pending_->frame <= frame; pending_ = next_()) {
    // Items of skipped frames are dropped. Going from frame 3 to 6 discards those of 4 and 5 and
    // keeps those of 6, while one of frame 7 ends the loop and waits in pending_.
    if (pending_->frame < frame) continue;
    if (pending_->event)
      events_.push_back(*pending_->event);
    else
      seconds_ = pending_->seconds;
  }
}

void InputReplayer::InjectFrame(Input& input, int64_t frame) {
  ReadUpTo(frame);
  // Past frames inject nothing, and the held frame's events are queued once, however often this is
  // called. Inject only queues, so the call must come before the frame's BeginFrame for the events
  // to count in that frame.
  if (frame != frame_ || injected_) return;
  for (const InputEvent& event : events_) input.Inject(event);
  injected_ = true;
}

std::optional<float> InputReplayer::FrameTime(int64_t frame) {
  ReadUpTo(frame);
  // Empty for a frame already past, and for one whose length was not recorded.
  return frame == frame_ ? seconds_ : std::nullopt;
}

}  // namespace qm

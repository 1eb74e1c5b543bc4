// InputRecording: the input of a run, frame by frame, as text a person can read and
// write by hand. With the seed it replays a round exactly. Format (one event a line,
// '#' starts a comment, frames count from 1 and never go back):
//
//   quillmere-input 1
//   seed 42
//   fixed-dt 0.0166666675
//   frames 1800                  how many frames the run lasted (a replay runs that long)
//   save 9f86d081884c7d65        fingerprint of the save the run started from
//   12 touch-down 0 800 400      frame, event, finger id, x, y (pixels, origin bottom-left)
//   30 touch-move 0 810 420
//   45 touch-up 0 810 420
//   50 key-down escape           keys: escape left right a d space enter f11
//   51 key-up escape
//   60 pointer-down 540 960      also pointer-up, pointer-move
//   70 focus out                 focus in | out
//   80 screen 1080 1920
//   81 frame-time 0.0213       how long frame 81 was, when not fixed-dt (a windowed run
//                              steps the real time; a replay steps it again exactly)
//
// No line is longer than 64 KiB. A replay reads the file as its frames come (see
// InputRecordingFile), so a recording of any length replays in little memory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"

namespace qm {

struct RecordedEvent {
  int64_t frame = 0;
  InputEvent event;
};

struct RecordedFrameTime {
  int64_t frame = 0;
  float seconds = 0.0f;
};

// The fields of a recording a run needs before its first frame, and how far it goes.
struct RecordingHeader {
  std::optional<uint64_t> seed;
  std::optional<float> fixedDeltaTime;
  std::optional<int64_t> frames;
  // The same seed and input replay the same run only from the same saved state.
  std::optional<std::string> saveFingerprint;
  int64_t lastFrame = 0;  // the last frame that holds anything

  // How many frames a replay runs: the recorded length, else the last frame that holds
  // anything (0 for an empty recording).
  int64_t length() const { return frames.value_or(lastFrame); }
};

struct InputRecording {
  std::optional<uint64_t> seed;
  std::optional<float> fixedDeltaTime;
  std::optional<int64_t> frames;
  // The same seed and input replay the same run only from the same saved state.
  std::optional<std::string> saveFingerprint;
  std::vector<RecordedEvent> events;
  std::vector<RecordedFrameTime> frameTimes;  // by frame; frames absent here lasted fixed-dt

  // How many frames a replay runs: the recorded length, else the last frame that holds
  // anything (0 for an empty recording).
  int64_t length() const;

  std::string ToText() const;
  // Strict: any line that is not understood fails the whole parse, with its number.
  static std::optional<InputRecording> Parse(std::string_view text, std::string* error);
  bool Save(const std::filesystem::path& file, std::string* error) const;
};

// One thing a recording holds for a frame: an event, or (without one) the frame's length.
struct RecordedItem {
  int64_t frame = 0;
  std::optional<InputEvent> event;
  float seconds = 0.0f;
};

// A recording read from its file while it is replayed, so a long one never sits in memory.
// Open reads the file through once, checking every line as Parse does (a malformed line is
// refused with its number before the run starts) and keeping only the header; Next then
// reads it again, one line at a time, as the replay's frames reach them.
class InputRecordingFile {
 public:
  InputRecordingFile();
  ~InputRecordingFile();
  InputRecordingFile(const InputRecordingFile&) = delete;
  InputRecordingFile& operator=(const InputRecordingFile&) = delete;

  bool Open(const std::filesystem::path& file, std::string* error);
  const RecordingHeader& header() const { return header_; }
  // The next event or frame length in the file's order; nullopt at its end, or when the
  // file no longer reads as it did at Open (then `error()` says why).
  std::optional<RecordedItem> Next();
  const std::string& error() const { return error_; }

 private:
  class Reading;  // the file being read and the state of its lines
  std::filesystem::path file_;
  RecordingHeader header_;
  std::unique_ptr<Reading> reading_;
  std::string error_;
};

// Writes a recording while the run goes, frame by frame, so a long run never holds its
// input in memory. The file is opened before the first frame, so a place that cannot be
// written is refused at the start, not after the run. The text is that of ToText().
class InputRecordingWriter {
 public:
  bool Open(const std::filesystem::path& file, std::optional<uint64_t> seed, std::optional<float> fixedDeltaTime,
            const std::optional<std::string>& saveFingerprint, std::string* error);
  // One frame: its length when it was not the fixed step, then its events.
  void Frame(int64_t frame, std::optional<float> seconds, const std::vector<InputEvent>& events);
  // Writes how many frames the run lasted (a replay runs that long), flushes and closes;
  // false (with `error`) if any write failed.
  bool Close(int64_t frames, std::string* error);
  ~InputRecordingWriter();

 private:
  std::filesystem::path file_;
  std::FILE* out_ = nullptr;
  bool failed_ = false;
};

// Feeds a recording into the input, frame by frame, before each frame is stepped. It holds
// only the frame being replayed and the next item read, whatever the recording's size.
class InputReplayer {
 public:
  // The recording must outlive the replayer.
  explicit InputReplayer(const InputRecording& recording);
  explicit InputReplayer(InputRecording&&) = delete;
  // Streamed from its file (opened already); a read that fails part way is logged and ends
  // the replay's input.
  explicit InputReplayer(std::unique_ptr<InputRecordingFile> file);
  // Injects every event recorded for `frame`; a frame already passed gives nothing.
  void InjectFrame(Input& input, int64_t frame);
  // How long `frame` lasted when it was recorded, if it was not the fixed step.
  std::optional<float> FrameTime(int64_t frame);
  // Every recorded event has been handed out.
  bool finished() const { return !pending_ && (injected_ || events_.empty()); }

 private:
  void ReadUpTo(int64_t frame);

  std::function<std::optional<RecordedItem>()> next_;
  std::optional<RecordedItem> pending_;  // read, and of a frame not reached yet
  int64_t frame_ = 0;                     // the frame whose input is held below
  std::vector<InputEvent> events_;
  std::optional<float> seconds_;
  bool injected_ = false;
};

}  // namespace qm

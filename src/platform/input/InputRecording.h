// InputRecording: the input of a run, frame by frame, as text a person can read and
// write by hand. With the seed it replays a round exactly. Format (one event a line,
// '#' starts a comment, frames count from 1 and never go back):
//
//   quillmere-input 1
//   seed 42
//   fixed-dt 0.0166666675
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
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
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

struct InputRecording {
  std::optional<uint64_t> seed;
  std::optional<float> fixedDeltaTime;
  std::vector<RecordedEvent> events;
  std::vector<RecordedFrameTime> frameTimes;  // by frame; frames absent here lasted fixed-dt

  std::string ToText() const;
  // Strict: any line that is not understood fails the whole parse, with its number.
  static std::optional<InputRecording> Parse(std::string_view text, std::string* error);
  static std::optional<InputRecording> Load(const std::filesystem::path& file, std::string* error);
  bool Save(const std::filesystem::path& file, std::string* error) const;
};

// Writes a recording while the run goes, frame by frame, so a long run never holds its
// input in memory. The file is opened before the first frame, so a place that cannot be
// written is refused at the start, not after the run. The text is that of ToText().
class InputRecordingWriter {
 public:
  bool Open(const std::filesystem::path& file, std::optional<uint64_t> seed, std::optional<float> fixedDeltaTime,
            std::string* error);
  // One frame: its length when it was not the fixed step, then its events.
  void Frame(int64_t frame, std::optional<float> seconds, const std::vector<InputEvent>& events);
  // Flushes and closes; false (with `error`) if any write failed.
  bool Close(std::string* error);
  ~InputRecordingWriter();

 private:
  std::filesystem::path file_;
  std::FILE* out_ = nullptr;
  bool failed_ = false;
};

// Feeds a recording into the input, frame by frame, before each frame is stepped.
class InputReplayer {
 public:
  explicit InputReplayer(const InputRecording& recording) : recording_(&recording) {}
  // Injects every event recorded for `frame`.
  void InjectFrame(Input& input, int64_t frame);
  // How long `frame` lasted when it was recorded, if it was not the fixed step.
  std::optional<float> FrameTime(int64_t frame);
  bool finished() const { return next_ >= recording_->events.size(); }

 private:
  const InputRecording* recording_;
  size_t next_ = 0;
  size_t nextTime_ = 0;
};

}  // namespace qm

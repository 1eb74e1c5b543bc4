// Fuzz target: the reader of input recordings (--replay files are outside bytes).
#include <cstdint>
#include <string_view>

#include "platform/input/InputRecording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto recording = qm::InputRecording::Parse(text, &error)) {
    // What parses must print back to text that parses to the same events.
    const auto again = qm::InputRecording::Parse(recording->ToText(), nullptr);
    if (!again || again->events.size() != recording->events.size()) __builtin_trap();
    qm::Input input;
    qm::InputReplayer replayer(*recording);
    for (int64_t frame = 1; frame <= 64 && !replayer.finished(); ++frame) {
      replayer.InjectFrame(input, frame);
      input.BeginFrame(static_cast<double>(frame) / 60.0);
    }
  }
  return 0;
}

/*
 * Reads a letter, an optional sharp or flat and one octave digit by position, and converts them to
 * a MIDI number and then to hertz.
 */
#include "platform/audio/synth/NoteNames.h"

#include <cmath>

namespace qm {

std::optional<float> NoteFrequency(std::string_view name) {
  static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name.size() > 3) return std::nullopt;
  const char letter = name[0];
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kSemitoneOfLetter[letter - 'A'];
  size_t at = 1;
  if (name[at] == '#') {
    ++semitone;
    ++at;
  } else if (name[at] == 'b') {
    --semitone;
    ++at;
  }
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return std::nullopt;
  const int octave = name[at] - '0';
  // A4 gives 12 * 5 + 9 = 69, the 440 Hz reference. Cb4 gives 59, the same as B3.
  const int midi = 12 * (octave + 1) + semitone;
  return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

}  // namespace qm

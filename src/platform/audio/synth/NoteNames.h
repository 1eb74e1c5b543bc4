// NoteNames: the pitch names music recipes are written in ("C4", "F#3", "Bb5";
// A4 = 440 Hz, equal temperament).
#pragma once

#include <optional>
#include <string_view>

namespace qm {

// The frequency of a note name, or nothing when the text is not one (octaves 0 to 8).
std::optional<float> NoteFrequency(std::string_view name);

}  // namespace qm

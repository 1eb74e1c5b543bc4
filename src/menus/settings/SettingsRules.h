// SettingsRules: the arithmetic of the settings panel, apart from its widgets. Volumes move
// in steps of one sixth and reach the mixer as 40 x log10(v) dB; a saved volume not above
// one step is applied as silence when the menu starts. The language cycle offers all nine
// languages, or three on the DaridEzer builds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Enumerations.h"
#include "platform/app/SystemLanguage.h"

namespace qm {

inline constexpr float kVolumeStep = 0.1666666f;
inline constexpr float kSilentLevel = -80.0f;

// 40 x log10(v) dB; a volume of 0 (or less) is -80 dB.
float VolumeToDecibels(float volume);
// The same for a saved volume applied at start: not above one step (compared in double
// precision) is -80 dB.
float SavedVolumeToDecibels(float volume);

struct VolumeStep {
  float volume = 0.0f;
  float decibels = kSilentLevel;
  bool haptic = false;  // a step that moved gives a medium impact; one against the end does not
};
VolumeStep IncreaseVolume(float volume);
VolumeStep DecreaseVolume(float volume);

// Graphics quality: 0.5 (low) or 1 (high).
inline constexpr float kLowQuality = 0.5f;
inline constexpr float kHighQuality = 1.0f;
float IncreaseQuality(float quality);
float DecreaseQuality(float quality);
float ToggleQuality(float quality);

// The language after `current` in the cycle of `target`; nothing for a name outside it.
std::optional<SystemLanguage> NextLanguageAfter(std::string_view current, TargetAppstore target);
// The interface language a system language stands for; nothing for the others.
std::optional<std::string> LanguageNameOf(SystemLanguage language);
// The system language an interface language name stands for.
std::optional<SystemLanguage> SystemLanguageOf(std::string_view name);

}  // namespace qm

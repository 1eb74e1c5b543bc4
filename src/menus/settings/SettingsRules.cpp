/*
 * Works out the settings panel's next values without keeping any state: the caller passes the
 * current volume, quality or language and gets the following one back. A volume step also carries
 * its mixer level, taken from VolumeToDecibels. The language functions share one table, which is
 * both the order of the cycle and the mapping between system languages and names.
 */
#include "menus/settings/SettingsRules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qm {
namespace {

struct LanguagePair {
  SystemLanguage system;
  std::string_view name;
};

// The order of the settings panel's cycle.
constexpr std::array<LanguagePair, 9> kCycle = {{
    {SystemLanguage::English, "English"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::German, "German"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Portuguese, "Portuguese(Brazil)"},
}};

bool OffersThreeLanguages(TargetAppstore target) {
  return target == TargetAppstore::DaridEzer_iOS || target == TargetAppstore::DaridEzer_Android;
}

}  // namespace

float VolumeToDecibels(float volume) {
  // Negated so that NaN also counts as silence. Below a volume of 0.01 the clamp in the next line
  // takes over.
  if (!(volume > 0.0f)) return kSilentLevel;
  return std::max(kSilentLevel, 40.0f * std::log10(volume));
}

float SavedVolumeToDecibels(float volume) {
  // As a float, kVolumeStep lies just under this double, so a saved volume of exactly one step is
  // silent here, though VolumeToDecibels alone gives it about -31 dB.
  if (!(static_cast<double>(volume) > 0.1666666)) return kSilentLevel;
  return VolumeToDecibels(volume);
}

VolumeStep IncreaseVolume(float volume) {
  VolumeStep step;
  // Six steps up from 0 add up to slightly less than 1, so the limit sits a little lower; a
  // further press then snaps to 1 without a haptic.
  if (volume < 0.99f) {
    step.volume = volume + kVolumeStep;
    step.haptic = true;
  } else {
    step.volume = 1.0f;
  }
  step.decibels = VolumeToDecibels(step.volume);
  return step;
}

VolumeStep DecreaseVolume(float volume) {
  VolumeStep step;
  if (volume > kVolumeStep) {
    step.volume = volume - kVolumeStep;
    step.decibels = VolumeToDecibels(step.volume);
    step.haptic = true;
  } else {
    step.volume = 0.0f;
    step.decibels = kSilentLevel;
  }
  return step;
}

float IncreaseQuality(float quality) { return quality < kHighQuality ? quality + 0.5f : quality; }

float DecreaseQuality(float quality) { return quality > kLowQuality ? quality - 0.5f : quality; }

float ToggleQuality(float quality) { return quality < kHighQuality ? quality + 0.5f : quality - 0.5f; }

std::optional<SystemLanguage> NextLanguageAfter(std::string_view current, TargetAppstore target) {
  for (size_t i = 0; i < kCycle.size(); ++i) {
    if (kCycle[i].name != current) continue;
    // The short cycle relies on its three languages being the first three entries of kCycle.
    if (OffersThreeLanguages(target) && kCycle[i].system == SystemLanguage::ChineseTraditional)
      return SystemLanguage::English;
    return kCycle[(i + 1) % kCycle.size()].system;
  }
  return std::nullopt;
}

std::optional<std::string> LanguageNameOf(SystemLanguage language) {
  for (const LanguagePair& pair : kCycle)
    if (pair.system == language) return std::string(pair.name);
  return std::nullopt;
}

std::optional<SystemLanguage> SystemLanguageOf(std::string_view name) {
  for (const LanguagePair& pair : kCycle)
    if (pair.name == name) return pair.system;
  return std::nullopt;
}

}  // namespace qm

// The fixed key names of the saved state. These texts are the on-device format: a save
// written by any build must keep its meaning, so they never change.
#pragma once

#include <string_view>

namespace qm {

struct PrefsNames {
  static constexpr std::string_view SELECTED_TOP_ACCESSORY_INDEX = "selectedTopAccessory";
  static constexpr std::string_view SELECTED_PLAYER_CHARACTER_INDEX =
      "selected_player_character_index";
  static constexpr std::string_view SELECTED_PLAYER_FOLLOWER_INDEX =
      "selected_player_follower_index";
  // Prefix of the per-head "remained_videos_<head number>" keys.
  static constexpr std::string_view CHARACTER_REMAINDE_VIDEOS = "remained_videos";
  static constexpr std::string_view PLAYER_HIGH_SCORE = "player_highscore";
  static constexpr std::string_view LAST_LEVEL_REACHED = "last_level_reached";
  static constexpr std::string_view REMAINED_XP = "xp_count";
  static constexpr std::string_view IS_FIRST_SESSION = "is_first_session";
  static constexpr std::string_view LAST_SPIN_TIME = "last_spin_time";
  // The prize of a spin under way, "<loot type number> <amount>", saved with the spin's time
  // and gone once it is paid: a spin cut short by a crash still pays on the next start.
  static constexpr std::string_view UNPAID_SPINNER_PRIZE = "unpaid_spinner_prize";
  static constexpr std::string_view SFX_VOLUME = "sfx_volume";
  static constexpr std::string_view MUSIC_VOLUME = "music_volume";
  static constexpr std::string_view GRAPHICS_QUALITY = "graphics_quality";
  static constexpr std::string_view NOTIFICATION_ENABLED = "notification_enabled";
  static constexpr std::string_view RATED = "rated";
  // Spelt "fist" in every save ever written.
  static constexpr std::string_view FIRST_SESSION_DEFAULT_SETTING = "fist_session_settings";

  static constexpr std::string_view ROUNDS_PLAYED = "rounds_played";
  static constexpr std::string_view LAST_SESSION_TIME = "last_session_time";
  static constexpr std::string_view REWARD_DAY = "reward_day";
  static constexpr std::string_view STORE_REVIEW_DISPLAYED = "store_review_displayed";
  static constexpr std::string_view AIRPLANE_CATALOGUE_SHOWN = "airplane_catalogue_shown";
  static constexpr std::string_view CLOUD_CATALOGUE_SHOWN = "cloud_catalogue_shown";
  static constexpr std::string_view TREE_CATALOGUE_SHOWN = "tree_catalogue_shown";
  static constexpr std::string_view INVERT_CATALOGUE_SHOWN = "invert_catalogue_shown";
  static constexpr std::string_view LAST_INTERSTITIAL_AD_TIME = "last_interstitial_ad_time";

  // The interface language by its name ("German", "Portuguese(Brazil)"), a string.
  static constexpr std::string_view INTERFACE_LANGUAGE = "interface_language";
};

}  // namespace qm

// Name tables for the saved keys.
#include "core/NameTables.h"

#include <array>
#include <string_view>

namespace qm {
namespace {

// Entries are found by enumerator value, so their order must match CharacterNames. This table and
// the next differ only at index 2, "Cezar" against "Caezar"; swapping them would build different
// saved keys.
constexpr std::array<std::string_view, 9> kCharacterEnumNames = {
    "Alien", "Angel", "Cezar", "Cowboy", "Mozart", "Robot", "Vampire", "Viking", "Yokozu"};
constexpr std::array<std::string_view, 9> kCharacterPurchaseNames = {
    "Alien", "Angel", "Caezar", "Cowboy", "Mozart", "Robot", "Vampire", "Viking", "Yokozu"};
constexpr std::array<std::string_view, 10> kFollowerNames = {
    "Alien", "Happy", "Pirate", "Ghost", "Cool", "Devil", "Cute", "Poop", "Kiss", "Dumb"};
constexpr std::array<std::string_view, 3> kCurrencyNames = {"Eraser", "BrindleCoin",
                                                            "SpinnerTicket"};
// Spelling and case, such as the lower-case "wind", follow the enumerators exactly.
constexpr std::array<std::string_view, 12> kEnemyTypeNames = {
    "Soldior", "Assult", "Sniper", "Big", "Robot", "CanibalTree", "VacuumTree", "AirPlane",
    "wind", "Cloud01", "Cloud02", "Cloud03"};

// The table's entry for an enumeration value, or `outside` when the value is not listed.
template <std::size_t N>
std::string Lookup(const std::array<std::string_view, N>& table, int value,
                   const std::string& outside) {
  // The lower bound matters because the value is a signed int cast from an enumeration, which can
  // hold numbers outside its list.
  if (value >= 0 && value < static_cast<int>(N)) return std::string(table[value]);
  return outside;
}

}  // namespace

std::string EnumName(CharacterNames character) {
  // An unlisted value still gets a distinct name: 12 gives "12".
  return Lookup(kCharacterEnumNames, static_cast<int>(character),
                std::to_string(static_cast<int>(character)));
}

std::string EnumName(CurrencyName currency) {
  return Lookup(kCurrencyNames, static_cast<int>(currency),
                std::to_string(static_cast<int>(currency)));
}

std::string EnumName(EnemyTypes kind) {
  // Unlike the other two overloads, the fallback carries a prefix: 12 gives "EnemyType12".
  return Lookup(kEnemyTypeNames, static_cast<int>(kind), "EnemyType" + std::to_string(static_cast<int>(kind)));
}

std::string GetCharacterName(CharacterNames character) {
  // All unlisted heads share this one text, so it cannot tell them apart.
  return Lookup(kCharacterPurchaseNames, static_cast<int>(character), "N/A");
}

std::string GetFollowerName(FollowerNames follower) {
  return Lookup(kFollowerNames, static_cast<int>(follower), "N/A");
}

}  // namespace qm

// ItemCatalogue: every cosmetic item of every head (ItemClass, CharacterItems), the slots
// each head has and where on the head they sit, and the eraser price of one unlock. Read
// from assets/economy/items.json. Item names are part of the saved keys, so an entry the
// file gets wrong (unknown slot, a slot the head lacks, a name used twice) is reported with
// the file's name and left out rather than guessed at. A head whose anchors are missing or
// wrong is named in the report and wears nothing in the slots they leave out.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Enumerations.h"
#include "platform/base/Math.h"

namespace qm {

// "Hat" ... "DoubleAnten"; a value outside the list gives its decimal number.
std::string EnumName(ItemTypes type);
std::optional<ItemTypes> ItemTypeFromName(std::string_view name);

struct ItemClass {
  std::string itemName;
  ItemTypes itemType = ItemTypes::Hat;
  std::string visualSprite;   // drawn on the head when worn
  std::string itemIconSprite; // drawn on the item's icon (the same drawing)
  float Price = 0.0f;         // never read: unlocking costs the catalogue-wide price
  float size = 1.0f;          // width in head units
  mutable bool assigned = false;  // cache of the last read
  mutable bool locked = false;    // cache: true means unlocked
  bool isNecessary = false;   // can be replaced, never simply taken off

  bool IsAssigned(CharacterNames ownerName) const;
  bool IsUnLocked(CharacterNames ownerName) const;
};

// Where a slot sits on its head: head units (the head is 1 x 1, origin in its middle).
struct SlotAnchor {
  Vec2 at{0.0f};
  bool behind = false;  // drawn behind the head (capes, ships)
};

// How a worn item is drawn on its head, in head units: on its slot's anchor, this wide, and
// in front of the head or behind it. Every picture of a head wearing items draws them so.
struct WornPlacement {
  Vec2 at{0.0f};
  float size = 1.0f;
  bool behind = false;
};

struct CharacterItems {
  CharacterNames ownerName = CharacterNames::Alien;
  std::vector<ItemClass> itemList;
  std::map<ItemTypes, SlotAnchor> slots;

  const ItemClass* Find(std::string_view itemName) const;
  // Null for an item of a slot this head does not have.
  std::optional<WornPlacement> PlacementOf(const ItemClass& item) const;
};

class ItemCatalogue {
 public:
  static constexpr int kDefaultUnlockPrice = 20;

  static ItemCatalogue Load(const std::filesystem::path& file);
  static const ItemCatalogue& Game();  // assets/economy/items.json, read on first use
  static std::filesystem::path DefaultFile();

  // The head's entry; an empty one for a value outside the nine heads.
  const CharacterItems& Of(CharacterNames head) const;
  const std::vector<CharacterItems>& characterItems() const { return characterItems_; }
  int currentUnlockPrice() const { return currentUnlockPrice_; }
  size_t itemCount() const;

 private:
  friend class ItemCatalogueReader;
  std::vector<CharacterItems> characterItems_;
  CharacterItems empty_;
  int currentUnlockPrice_ = kDefaultUnlockPrice;
};

}  // namespace qm

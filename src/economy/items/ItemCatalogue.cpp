// ItemCatalogue: the reader of assets/economy/items.json.
#include "economy/items/ItemCatalogue.h"

#include <array>
#include <fstream>
#include <set>
#include <sstream>

#include "core/DataStorage.h"
#include "core/NameTables.h"
#include "platform/base/JsonFields.h"
#include "platform/base/Log.h"

namespace qm {
namespace {

using Json = JsonFields::Json;

// The position of a name is its ItemTypes value, so the order must follow the enumeration: "Cape"
// at index 3 stands for value 3. The spellings are also those the catalogue file must use for slot
// keys and item types, so changing one here makes entries with the old spelling be rejected.
constexpr std::array<std::string_view, 18> kItemTypeNames = {
    "Hat",  "Ear",      "Glass",    "Cape",      "BowTie",    "topAccesories",    "buttomAccesories",
    "faceAccesories", "Halo", "Hair", "mustache", "HeadBand", "OutFit", "AlienShip", "HatAddOn",
    "Beard", "SingleAnten", "DoubleAnten"};

constexpr int kHeadCount = 9;

std::optional<CharacterNames> HeadFromName(std::string_view name) {
  for (int i = 0; i < kHeadCount; ++i)
    if (EnumName(static_cast<CharacterNames>(i)) == name) return static_cast<CharacterNames>(i);
  return std::nullopt;
}

}  // namespace

std::string EnumName(ItemTypes type) {
  // A negative value turns into a huge size_t, so the one comparison below guards both ends of the
  // table.
  const auto index = static_cast<size_t>(type);
  return index < kItemTypeNames.size() ? std::string(kItemTypeNames[index]) : std::to_string(static_cast<int>(type));
}

std::optional<ItemTypes> ItemTypeFromName(std::string_view name) {
  for (size_t i = 0; i < kItemTypeNames.size(); ++i)
    if (kItemTypeNames[i] == name) return static_cast<ItemTypes>(i);
  return std::nullopt;
}

bool ItemClass::IsAssigned(CharacterNames ownerName) const {
  // Storage is read on each call and the field only keeps the answer; it is mutable so that items
  // of the const catalogue can be asked.
  assigned = DataStorage::LoadAssignedItem(ownerName, itemName);
  return assigned;
}

bool ItemClass::IsUnLocked(CharacterNames ownerName) const {
  locked = DataStorage::LoadUnLockedItem(ownerName, itemName);
  return locked;
}

const ItemClass* CharacterItems::Find(std::string_view itemName) const {
  for (const ItemClass& item : itemList)
    if (item.itemName == itemName) return &item;
  return nullptr;
}

std::optional<WornPlacement> CharacterItems::PlacementOf(const ItemClass& item) const {
  const auto slot = slots.find(item.itemType);
  if (slot == slots.end()) return std::nullopt;
  return WornPlacement{slot->second.at, item.size, slot->second.behind};
}

// Fills a catalogue that already has one entry per head, collecting mistakes as text instead of
// stopping at the first. A mistake costs the part it touches: an item, a slot, or a head's whole
// set when its anchors cannot be read.
class ItemCatalogueReader {
 public:
  ItemCatalogueReader(ItemCatalogue& catalogue, std::vector<std::string>& errors)
      : catalogue_(catalogue), errors_(errors), fields_(errors) {}

  void Read(const Json& root) {
    if (!fields_.IsObject(root, "")) return;
    fields_.OnlyKeys(root, "", {"currentUnlockPrice", "heads"});
    // Read before the heads, so a missing heads array still leaves the file's price in place. The
    // cast drops a fraction: 19.9 becomes 19.
    catalogue_.currentUnlockPrice_ = static_cast<int>(
        fields_.Number(root, "currentUnlockPrice", "", ItemCatalogue::kDefaultUnlockPrice, 0.0f, 1e6f));
    auto heads = root.find("heads");
    if (heads == root.end()) return fields_.Error("heads", "missing");
    if (!fields_.IsArray(*heads, "heads", kHeadCount)) return;
    for (size_t i = 0; i < heads->size(); ++i) ReadHead((*heads)[i], JsonFields::Index("heads", i));
    // A head enters listed_ once its name is accepted, so one whose anchors or items failed is not
    // reported here a second time.
    for (int i = 0; i < kHeadCount; ++i) {
      const auto head = static_cast<CharacterNames>(i);
      if (!listed_.count(head)) fields_.Error("heads", EnumName(head) + " is not listed; it wears no items");
    }
  }

 private:
  void ReadHead(const Json& json, const std::string& path) {
    if (!fields_.IsObject(json, path)) return;
    fields_.OnlyKeys(json, path, {"head", "anchors", "items"});
    const std::string name = fields_.RequiredString(json, "head", path);
    const std::optional<CharacterNames> head = HeadFromName(name);
    if (!head) return fields_.Error(JsonFields::Join(path, "head"), "\"" + name + "\" is not one of the nine heads");
    // The second entry for a head is refused whole, even when the first one had mistakes; the two
    // are never merged.
    if (!listed_.insert(*head).second)
      return fields_.Error(JsonFields::Join(path, "head"), "\"" + name + "\" is listed twice");
    // The head's value is the index, which works because Load has pushed the nine entries in value
    // order before reading.
    CharacterItems& entry = catalogue_.characterItems_[static_cast<size_t>(*head)];
    std::set<ItemTypes> brokenSlots;
    // Anchors come before items because ReadItem checks each item against entry.slots and
    // brokenSlots.
    if (!ReadAnchors(json, path, name, entry, brokenSlots)) return;
    auto items = json.find("items");
    if (items == json.end()) return fields_.Error(JsonFields::Join(path, "items"), "missing");
    const std::string itemsPath = JsonFields::Join(path, "items");
    if (!fields_.IsArray(*items, itemsPath, 64)) return;
    for (size_t i = 0; i < items->size(); ++i)
      ReadItem((*items)[i], JsonFields::Index(itemsPath, i), brokenSlots, entry);
  }

  // False when the head has no anchors to read: it then wears nothing. A slot whose anchor is
  // wrong is left off the head with its items, said once here rather than again per item.
  bool ReadAnchors(const Json& json, const std::string& path, const std::string& head, CharacterItems& entry,
                   std::set<ItemTypes>& brokenSlots) {
    const std::string anchorsPath = JsonFields::Join(path, "anchors");
    auto anchors = json.find("anchors");
    if (anchors == json.end() || !anchors->is_object()) {
      const std::string problem = anchors == json.end()
                                      ? std::string("missing")
                                      : std::string("expected an object of slots, found ") + anchors->type_name();
      fields_.Error(anchorsPath, problem + "; " + head + " wears no items");
      return false;
    }
    for (auto it = anchors->begin(); it != anchors->end(); ++it) {
      const std::string slotPath = JsonFields::Join(anchorsPath, it.key());
      // A name that is no slot cannot go into brokenSlots, which holds types; items that use the
      // same name are reported one by one in ReadItem.
      const std::optional<ItemTypes> type = ItemTypeFromName(it.key());
      if (!type) {
        fields_.Error(slotPath, "is not a slot name; " + head + " wears nothing there");
        continue;
      }
      if (std::optional<SlotAnchor> anchor = ReadAnchor(it.value(), slotPath)) {
        entry.slots[*type] = *anchor;
        continue;
      }
      brokenSlots.insert(*type);
      fields_.Error(slotPath, head + " wears nothing in its " + it.key() + " slot");
    }
    return true;
  }

  std::optional<SlotAnchor> ReadAnchor(const Json& json, const std::string& path) {
    if (!fields_.IsObject(json, path)) return std::nullopt;
    // fields_ appends to this same vector, so a longer list at the end means that some check
    // failed, and the anchor is then dropped even if its position was readable.
    const size_t before = errors_.size();
    fields_.OnlyKeys(json, path, {"at", "behind"});
    SlotAnchor anchor;
    anchor.behind = fields_.Bool(json, "behind", path, false);
    auto at = json.find("at");
    // Evaluated left to right, so the elements are indexed only once the value is known to be an
    // array of two.
    if (at == json.end() || !at->is_array() || at->size() != 2 || !(*at)[0].is_number() || !(*at)[1].is_number())
      fields_.Error(JsonFields::Join(path, "at"), "must be [x, y]");
    else
      anchor.at = Vec2((*at)[0].get<float>(), (*at)[1].get<float>());
    if (errors_.size() != before) return std::nullopt;
    return anchor;
  }

  void ReadItem(const Json& json, const std::string& path, const std::set<ItemTypes>& brokenSlots,
                CharacterItems& entry) {
    if (!fields_.IsObject(json, path)) return;
    // Reading goes on after a mistake, so several mistakes in one item show up in one run; the
    // count decides at the end whether the item is kept.
    const size_t before = errors_.size();
    fields_.OnlyKeys(json, path, {"name", "type", "sprite", "size", "necessary", "price"});
    ItemClass item;
    item.itemName = fields_.RequiredString(json, "name", path);
    const std::string typeName = fields_.RequiredString(json, "type", path);
    const std::optional<ItemTypes> type = ItemTypeFromName(typeName);
    if (!type) fields_.Error(JsonFields::Join(path, "type"), "\"" + typeName + "\" is not a slot name");
    else if (!entry.slots.count(*type) && !brokenSlots.count(*type))
      fields_.Error(JsonFields::Join(path, "type"), EnumName(entry.ownerName) + " has no \"" + typeName + "\" slot");
    // Only items already kept are searched, so a name whose earlier entry was rejected may still
    // be used by a later one.
    if (entry.Find(item.itemName))
      fields_.Error(JsonFields::Join(path, "name"), "\"" + item.itemName + "\" is listed twice");
    // Hat is only a filler for an unknown type; such an item fails the test at the end.
    item.itemType = type.value_or(ItemTypes::Hat);
    item.visualSprite = fields_.RequiredString(json, "sprite", path);
    item.itemIconSprite = item.visualSprite;
    item.size = fields_.Number(json, "size", path, 1.0f, 0.05f, 4.0f);
    item.Price = fields_.Number(json, "price", path, 0.0f, 0.0f, 1e9f);
    item.isNecessary = fields_.Bool(json, "necessary", path, false);
    // An item in a broken slot adds no error of its own, as ReadAnchors has reported the slot, so
    // the error count alone would let it through. A Cape on a head whose Cape anchor is wrong is
    // dropped by this test.
    const bool onTheHead = type && entry.slots.count(*type);
    if (errors_.size() == before && onTheHead && !item.itemName.empty()) entry.itemList.push_back(std::move(item));
  }

  ItemCatalogue& catalogue_;
  std::vector<std::string>& errors_;
  JsonFields fields_;
  std::set<CharacterNames> listed_;
};

ItemCatalogue ItemCatalogue::Load(const std::filesystem::path& file) {
  ItemCatalogue catalogue;
  // All nine entries exist before the file is opened, so a missing or malformed file still gives a
  // catalogue in which each head can be looked up, just without items.
  for (int i = 0; i < kHeadCount; ++i) {
    CharacterItems entry;
    entry.ownerName = static_cast<CharacterNames>(i);
    catalogue.characterItems_.push_back(std::move(entry));
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error(file.string(), ": cannot be read; the heads have no cosmetic items");
    return catalogue;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::string> errors;
  JsonFields fields(errors);
  // The reader is skipped when parsing gives no root. Messages are gathered first and then logged
  // together under the file's name.
  if (const std::optional<Json> root = fields.Parse(text.str())) ItemCatalogueReader(catalogue, errors).Read(*root);
  for (const std::string& error : errors) Log::Error(file.string(), ": ", error);
  return catalogue;
}

std::filesystem::path ItemCatalogue::DefaultFile() {
  return std::filesystem::path(QM_SOURCE_ASSETS) / "economy" / "items.json";
}

const ItemCatalogue& ItemCatalogue::Game() {
  // Loaded once, on the first call; concurrent first calls wait for it. Pointers to its items stay
  // valid until the program exits, but later edits to the file are not seen.
  static const ItemCatalogue catalogue = Load(DefaultFile());
  return catalogue;
}

const CharacterItems& ItemCatalogue::Of(CharacterNames head) const {
  const auto index = static_cast<size_t>(head);
  // The fallback entry has Alien as its ownerName, whichever value was asked for.
  return index < characterItems_.size() ? characterItems_[index] : empty_;
}

size_t ItemCatalogue::itemCount() const {
  size_t count = 0;
  for (const CharacterItems& entry : characterItems_) count += entry.itemList.size();
  return count;
}

}  // namespace qm

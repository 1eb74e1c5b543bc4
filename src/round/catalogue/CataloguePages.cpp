/*
 * Reads the catalogue's JSON file into a list of pages and picks from it for the catalogue scene
 * and for the popups. Load parses the text and hands each list entry to ReadPage, which yields a
 * page or nothing. All steps add their complaints to one shared error list, logged at the end, so
 * a faulty entry is left out while the others still load.
 */
#include "round/catalogue/CataloguePages.h"

#include <fstream>
#include <sstream>

#include "platform/base/JsonFields.h"
#include "platform/base/Log.h"

namespace qm {
namespace {

using Json = JsonFields::Json;

constexpr size_t kMostPages = 64;
// The position of a name is the number stored in CataloguePage::popup, so "Tree" becomes 2. Keep
// the order equal to the pages table in CatalogueView::Init.
const char* const kPopupNames[] = {"AirPlane", "Cloud", "Tree", "Invert"};

// A page without "popup" is valid and gives no value; an unknown name also gives none but records
// an error, which makes ReadPage drop the page.
std::optional<int> PopupKind(JsonFields& fields, const Json& page, const std::string& path) {
  if (!page.contains("popup")) return std::nullopt;
  const std::string name = fields.String(page, "popup", path, "");
  for (int i = 0; i < 4; ++i)
    if (name == kPopupNames[i]) return i;
  fields.Error(JsonFields::Join(path, "popup"), "is \"" + name + "\"; it must be AirPlane, Cloud, Tree or Invert");
  return std::nullopt;
}

std::optional<CataloguePage> ReadPage(const Json& json, const std::string& path, std::vector<std::string>& errors) {
  JsonFields fields(errors);
  // The list already holds other pages' errors, so only growth from here counts against this page.
  // The check waits until all fields are read, to report every fault at once.
  const size_t before = errors.size();
  if (!fields.IsObject(json, path)) return std::nullopt;
  fields.OnlyKeys(json, path, {"id", "sprite", "name", "description", "popup", "inCatalogue"});
  CataloguePage page;
  page.id = fields.RequiredString(json, "id", path);
  page.sprite = fields.RequiredString(json, "sprite", path);
  page.name = fields.RequiredString(json, "name", path);
  page.description = fields.RequiredString(json, "description", path);
  page.popup = PopupKind(fields, json, path);
  page.inCatalogue = fields.Bool(json, "inCatalogue", path, true);
  if (errors.size() != before) return std::nullopt;
  return page;
}

}  // namespace

std::filesystem::path CataloguePages::DefaultFile() { return std::filesystem::path(QM_SOURCE_ASSETS) / "catalogue/pages.json"; }

CataloguePages CataloguePages::Load(const std::filesystem::path& file) {
  CataloguePages result;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("catalogue: cannot read ", file.string(), "; the catalogue has no pages");
    return result;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> errors;
  JsonFields fields(errors);
  const std::optional<Json> json = fields.Parse(text.str());
  if (json && fields.IsObject(*json, "") && json->contains("pages") && fields.IsArray((*json)["pages"], "pages", kMostPages)) {
    fields.OnlyKeys(*json, "", {"pages"});
    const Json& pages = (*json)["pages"];
    for (size_t i = 0; i < pages.size(); ++i)
      if (auto page = ReadPage(pages[i], JsonFields::Index("pages", i), errors)) result.pages_.push_back(*page);
  } else if (errors.empty()) {
    // Reached with no error recorded when the object simply lacks "pages"; other failures have
    // already explained themselves.
    errors.push_back("pages: missing; the file must hold an object with a \"pages\" list");
  }
  for (const std::string& error : errors) Log::Error("catalogue: ", file.string(), ": ", error);
  return result;
}

std::vector<CataloguePage> CataloguePages::Catalogue() const {
  std::vector<CataloguePage> shown;
  for (const CataloguePage& page : pages_)
    if (page.inCatalogue) shown.push_back(page);
  return shown;
}

// The first match wins, and a page with no popup matches no number. The pointer leads into pages_,
// so it must not outlive this object.
const CataloguePage* CataloguePages::ForPopup(int catalogueObject) const {
  for (const CataloguePage& page : pages_)
    if (page.popup == catalogueObject) return &page;
  return nullptr;
}

}  // namespace qm

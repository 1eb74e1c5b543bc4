// CataloguePages: the enemy catalogue's pages (assets/catalogue/pages.json): each model's
// picture, name and description, and which first-sighting popup of the round shows them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qm {

struct CataloguePage {
  std::string id;
  std::string sprite;
  std::string name;         // phrase name
  std::string description;  // phrase name
  std::optional<int> popup;  // a CatalogueView::CatalogueObjects value
  bool inCatalogue = true;
};

class CataloguePages {
 public:
  static CataloguePages Load(const std::filesystem::path& file);
  static std::filesystem::path DefaultFile();

  const std::vector<CataloguePage>& pages() const { return pages_; }
  // The pages the catalogue scene pages through, in order.
  std::vector<CataloguePage> Catalogue() const;
  const CataloguePage* ForPopup(int catalogueObject) const;

 private:
  std::vector<CataloguePage> pages_;
};

}  // namespace qm

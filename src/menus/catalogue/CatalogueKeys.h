// CatalogueKeys: the catalogue without a mouse: left and right (or A and D) page, Enter or
// Space makes the model perform; holding the description to scroll it stops its own scrolling.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

class CatalogManager;

class CatalogueKeys : public ComponentOf<CatalogueKeys> {
 public:
  Ref<CatalogManager> pages;

  void Update() override;
  void RemapReferences(const CloneMap& map) override { map.RemapAll(pages); }
};

}  // namespace qm

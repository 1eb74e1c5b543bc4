// ServiceOverlay: the outside services' own screens, kept above every scene for the whole
// run: the house adverts and the game service's views and toast, on one screen canvas
// drawn over everything else; and the advert network moved along with the frames.
#pragma once

namespace qm {

class AdNetwork;
class Engine;
class LocalGameService;

// Call once per engine, before the first scene loads, so the overlay sees the back key
// before any scene does.
void InstallServiceOverlay(Engine& engine, AdNetwork& network, LocalGameService& service);

}  // namespace qm

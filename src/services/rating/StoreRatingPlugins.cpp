// The store rating services and the choice of one per target.
#include "services/rating/StoreRatingPlugins.h"

#include <cstdlib>
#include <utility>

#include "platform/base/Log.h"
#include "platform/app/Application.h"

namespace qm {

// Picks a rating service for the target store and sends the player to that store's web page.
// MakeStoreRating builds the plugin with its links and a shared launcher; RequestStoreReview then
// goes through OpenStorePage, which passes on web links only. The App Store and empty plugins open
// nothing.
std::shared_ptr<LinkLauncher> MakeStoreLinkLauncher() {
  // Either variable is enough, but one that is set to an empty value counts as unset.
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(variable); value && *value) return std::make_shared<SystemLinkLauncher>();
  return std::make_shared<LogOnlyLinkLauncher>();
}

// False means the link was refused here or the launcher itself reported false.
bool OpenStorePage(LinkLauncher& launcher, const std::string& url) {
  if (!Application::IsWebLink(url)) {
    Log::Warning("store rating: \"", url, "\" is not a web link; nothing is opened");
    return false;
  }
  return launcher.Launch(url);
}

GooglePlayRatingPlugin::GooglePlayRatingPlugin(std::string storePage, std::shared_ptr<LinkLauncher> launcher)
    : storePage_(std::move(storePage)), launcher_(std::move(launcher)) {}

void GooglePlayRatingPlugin::RequestStoreReview() {
  // Without a launcher the request does nothing.
  if (launcher_) OpenStorePage(*launcher_, storePage_);
}

CafeBazaarRatingPlugin::CafeBazaarRatingPlugin(std::string detailsLink, std::string webPage,
                                               std::shared_ptr<LinkLauncher> launcher)
    : detailsLink_(std::move(detailsLink)), webPage_(std::move(webPage)), launcher_(std::move(launcher)) {}

AndroidIntent CafeBazaarRatingPlugin::ReviewIntent() const { return {kActionEdit, detailsLink_, kStorePackage}; }

void CafeBazaarRatingPlugin::RequestStoreReview() {
  // The intent is built only to be logged; what gets opened is the web page.
  const AndroidIntent intent = ReviewIntent();
  Log::Info("store rating: no Android activity to start ", intent.action, " ", intent.data, " in ", intent.package,
            "; opening ", webPage_);
  if (launcher_) OpenStorePage(*launcher_, webPage_);
}

CharkhooneRatingPlugin::CharkhooneRatingPlugin(std::string commentLink, std::string webPage,
                                               std::shared_ptr<LinkLauncher> launcher)
    : commentLink_(std::move(commentLink)), webPage_(std::move(webPage)), launcher_(std::move(launcher)) {}

void CharkhooneRatingPlugin::RequestStoreReview() {
  Log::Info("store rating: no store app for ", commentLink_, "; opening ", webPage_);
  if (launcher_) OpenStorePage(*launcher_, webPage_);
}

void EmptyRatingPlugin::RequestStoreReview() { Log::Info("This store doesn't support in app rating..."); }

// Plugins that open links share ownership of the launcher, so it lives as long as the last of
// them.
std::unique_ptr<IStoreRating> MakeStoreRating(TargetAppstore target, const StoreLinks& links,
                                              std::shared_ptr<LinkLauncher> launcher) {
  switch (target) {
    case TargetAppstore::Appstore: return std::make_unique<AppstoreRatingPlugin>();
    case TargetAppstore::GooglePlay: return std::make_unique<GooglePlayRatingPlugin>(links.googlePlay, launcher);
    case TargetAppstore::CafeBazaar:
      return std::make_unique<CafeBazaarRatingPlugin>(links.cafeBazaar, links.cafeBazaarWeb, launcher);
    case TargetAppstore::Charkhoone:
      return std::make_unique<CharkhooneRatingPlugin>(links.charkhoone, links.charkhooneWeb, launcher);
    case TargetAppstore::Amazon:
    // These get a real object that only logs, whereas the next case gives null, which the caller
    // has to test for.
    case TargetAppstore::DaridEzer_iOS: return std::make_unique<EmptyRatingPlugin>();
    case TargetAppstore::DaridEzer_Android: return nullptr;  // the rating request never shows there
  }
  // Reached only by a value that none of the cases names.
  return nullptr;
}

}  // namespace qm

// The store rating services, one per store: each sends the player to the page where the
// game is rated. On a desktop there is no store app, so the ones whose store app takes its
// own kind of link open the store's web page through the system instead.
#pragma once

#include <memory>
#include <string>

#include "core/Enumerations.h"
#include "core/IStoreRating.h"
#include "platform/app/LinkLauncher.h"
#include "services/rating/StoreLinks.h"

namespace qm {

// The system's link opener where there is a desktop, else one that only logs the link.
std::shared_ptr<LinkLauncher> MakeStoreLinkLauncher();

// Hands a web link to the launcher; anything else is refused and logged.
bool OpenStorePage(LinkLauncher& launcher, const std::string& url);

// The App Store asks for ratings itself.
class AppstoreRatingPlugin : public IStoreRating {
 public:
  void RequestStoreReview() override {}
};

class GooglePlayRatingPlugin : public IStoreRating {
 public:
  GooglePlayRatingPlugin(std::string storePage, std::shared_ptr<LinkLauncher> launcher);
  void RequestStoreReview() override;

 private:
  std::string storePage_;
  std::shared_ptr<LinkLauncher> launcher_;
};

// What an Android phone would be asked to start.
struct AndroidIntent {
  std::string action;
  std::string data;
  std::string package;
};

class CafeBazaarRatingPlugin : public IStoreRating {
 public:
  static constexpr const char* kActionEdit = "android.intent.action.EDIT";
  static constexpr const char* kStorePackage = "com.farsitel.bazaar";

  CafeBazaarRatingPlugin(std::string detailsLink, std::string webPage, std::shared_ptr<LinkLauncher> launcher);
  // The store app's edit action on the game's details link.
  AndroidIntent ReviewIntent() const;
  void RequestStoreReview() override;

 private:
  std::string detailsLink_;
  std::string webPage_;
  std::shared_ptr<LinkLauncher> launcher_;
};

class CharkhooneRatingPlugin : public IStoreRating {
 public:
  CharkhooneRatingPlugin(std::string commentLink, std::string webPage, std::shared_ptr<LinkLauncher> launcher);
  void RequestStoreReview() override;

 private:
  std::string commentLink_;
  std::string webPage_;
  std::shared_ptr<LinkLauncher> launcher_;
};

class EmptyRatingPlugin : public IStoreRating {
 public:
  void RequestStoreReview() override;
};

// The rating service of a target, or null for a target that never asks for a rating.
std::unique_ptr<IStoreRating> MakeStoreRating(TargetAppstore target, const StoreLinks& links,
                                              std::shared_ptr<LinkLauncher> launcher);

}  // namespace qm

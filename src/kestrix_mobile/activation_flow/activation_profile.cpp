/*
 * Runs the entry page's single profile request and turns its result into the properties QML reads.
 * load starts request once. request awaits the ProfileRequest and passes its result, or none on
 * failure, to show. show sets either the skip flag or the concern tiles, sends the matching
 * analytics event and emits loaded. concernsCount and concernTilesOf both walk the kTiles table
 * over the profile's concerns.
 */
#include "kestrix_mobile/activation_flow/activation_profile.h"

#include <QPointer>

#include "platform/analytics/active_analytics_service.h"
#include "platform/async/detach.h"

namespace kestrix::mobile {

ActivationProfile::ActivationProfile(ProfileRequest request, QObject* parent)
    : QObject(parent), request_(std::move(request)) {}

void ActivationProfile::load() {
  // started_ makes repeated load calls from QML start only one request.
  if (started_) return;
  started_ = true;
  detach(request(), QStringLiteral("the activation walkthrough's web profile"));
}

QCoro::Task<> ActivationProfile::request() {
  // The QPointer detects deletion of this object while the request is suspended, so show is never
  // called on a destroyed object.
  QPointer<ActivationProfile> self(this);
  std::optional<core::WebProfile> profile;
  try {
    profile = co_await request_();
  } catch (...) {
    profile.reset();
  }
  if (self) self->show(profile);
}

void ActivationProfile::show(const std::optional<core::WebProfile>& profile) {
  loading_ = false;
  // skipOnboarding is optional, and a missing value counts as false.
  if (profile && profile->skipOnboarding.value_or(false)) {
    skipOnboarding_ = true;
    platform::trackEvent(QStringLiteral("SkipOnboarding"), nlohmann::ordered_json::object());
  } else {
    // On the skip path concernTiles_ stays empty and only skipOnboarding_ changes.
    concernTiles_ = concernTilesOf(profile);
    platform::trackEvent(QStringLiteral("ShowInitialPage"), {{"concernsCount", concernsCount(profile)}});
  }
  // The single loaded signal notifies all three properties at once.
  emit loaded();
}

namespace {

struct ConcernTile {
  // A pointer to a member of Concerns, so one table serves both the count and the tiles.
  std::optional<bool> core::Concerns::*flag;
  const char* concern;  // the catalogue key of its text
  const char* image;
};

// The table's order is the tiles' order. The location entry has no text and no image, so it counts
// in concernsCount but never yields a tile.
const ConcernTile kTiles[] = {
    {&core::Concerns::textAndCalls, "activationConcernTextAndCalls", "qrc:/assets/images/dashboard/messages.png"},
    {&core::Concerns::deviceAgainstSpyware, "activationConcernDevice", "qrc:/assets/images/activation_flow/mobile.png"},
    {&core::Concerns::location, nullptr, nullptr},
    {&core::Concerns::personalData, "activationConcernPersonalData",
     "qrc:/assets/images/activation_flow/media_files.png"},
    {&core::Concerns::socialMediaAccounts, "activationConcernSocialMedia",
     "qrc:/assets/images/activation_flow/social_media.png"},
    {&core::Concerns::onlineAnonymity, "activationConcernOnlineActivity",
     "qrc:/assets/images/activation_flow/online_activity.png"},
};

std::optional<core::Concerns> concernsOf(const std::optional<core::WebProfile>& profile) {
  if (!profile || !profile->surveyResults) return std::nullopt;
  return profile->surveyResults->concerns;  // none when the answers hold no concerns
}

}  // namespace

int ActivationProfile::concernsCount(const std::optional<core::WebProfile>& profile) {
  const std::optional<core::Concerns> concerns = concernsOf(profile);
  if (!concerns) return 0;
  int count = 0;
  // Comparing with true counts only flags set to true, so unset and false flags add nothing. For
  // example, textAndCalls true, location true and personalData unset gives 2.
  for (const ConcernTile& tile : kTiles) count += ((*concerns).*tile.flag == true) ? 1 : 0;
  return count;
}

QVariantList ActivationProfile::concernTilesOf(const std::optional<core::WebProfile>& profile) {
  const std::optional<core::Concerns> concerns = concernsOf(profile);
  QVariantList tiles;
  if (!concerns) return tiles;
  for (const ConcernTile& tile : kTiles) {
    // The null check drops the location entry even when its flag is true.
    if (tile.concern && (*concerns).*tile.flag == true) {
      tiles.append(QVariantMap{{QStringLiteral("concern"), QString::fromLatin1(tile.concern)},
                               {QStringLiteral("image"), QString::fromLatin1(tile.image)}});
    }
  }
  return tiles;
}

}  // namespace kestrix::mobile

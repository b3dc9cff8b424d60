#pragma once

#include <QObject>
#include <QVariantList>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "kestrix_core/account/data_models/web_profile/web_profile.h"

namespace kestrix::mobile {

// What the walkthrough's entry page shows for the user's web profile: while the one request
// of this page runs, the progress view; then the ready page when the profile says to skip
// onboarding ("SkipOnboarding"), otherwise the first page with the concern tiles
// ("ShowInitialPage" with "concernsCount", the number of concerns that are exactly true).
// A failed request or no profile reads as no concerns.
class ActivationProfile : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool loading READ isLoading NOTIFY loaded)
  Q_PROPERTY(bool skipOnboarding READ skipOnboarding NOTIFY loaded)
  // The first page's tiles in the concerns' order: {concern, image}; "location" has none.
  Q_PROPERTY(QVariantList concernTiles READ concernTiles NOTIFY loaded)

 public:
  using ProfileRequest = std::function<QCoro::Task<std::optional<core::WebProfile>>()>;

  explicit ActivationProfile(ProfileRequest request, QObject* parent = nullptr);

  // Starts the request once; later calls do nothing.
  Q_INVOKABLE void load();

  bool isLoading() const { return loading_; }
  bool skipOnboarding() const { return skipOnboarding_; }
  QVariantList concernTiles() const { return concernTiles_; }

  // How many of the six concerns are exactly true.
  static int concernsCount(const std::optional<core::WebProfile>& profile);
  static QVariantList concernTilesOf(const std::optional<core::WebProfile>& profile);

 signals:
  void loaded();

 private:
  QCoro::Task<> request();
  void show(const std::optional<core::WebProfile>& profile);

  ProfileRequest request_;
  bool started_ = false;
  bool loading_ = true;
  bool skipOnboarding_ = false;
  QVariantList concernTiles_;
};

}  // namespace kestrix::mobile

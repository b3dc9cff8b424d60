/*
 * Backs one detail page. app() and risks() read the cubit's result for bundleId, and every setter
 * and every cubit state emits appChanged so QML reads both again. Once QML completes the object, a
 * one-second tick on the UI clock starts check() while uninstallInProgress is set, and checking_
 * keeps it to one check at a time. A check that finds the app gone sets gone_, clears the flag,
 * stops the ticks, removes the stored result, sends the event and emits uninstalled().
 */
#include "kestrix_mobile/spyware_scan/app_details_model.h"

#include <chrono>

#include "kestrix_mobile/spyware_scan/spyware_scan_cubit.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/async/clock.h"
#include "platform/async/detach.h"
#include "shared_ui/scaffolds/ui_clock.h"

namespace kestrix::mobile {

namespace {

// Builds a risk out of message keys rather than text, so QML translates them. The keys become
// Latin-1 strings.
QVariantMap fixedRisk(const char* title, const char* body) {
  return {{QStringLiteral("titleKey"), QLatin1String(title)}, {QStringLiteral("descriptionKey"), QLatin1String(body)}};
}

}  // namespace

AppDetailsModel::AppDetailsModel(QObject* parent) : QObject(parent) {}

void AppDetailsModel::setCubit(SpywareScanCubit* cubit) {
  if (cubit_ == cubit) return;
  // Drops only this object's connections to the old cubit, so that cubit's state changes stop
  // emitting appChanged here.
  if (cubit_) disconnect(cubit_, nullptr, this, nullptr);
  cubit_ = cubit;
  if (cubit_) connect(cubit_, &SpywareScanCubit::stateChanged, this, &AppDetailsModel::appChanged);
  emit appChanged();
}

void AppDetailsModel::setBundleId(const QString& bundleId) {
  if (bundleId_ == bundleId) return;
  bundleId_ = bundleId;
  emit appChanged();
}

void AppDetailsModel::setParental(bool parental) {
  if (parental_ == parental) return;
  parental_ = parental;
  emit appChanged();
}

QVariantMap AppDetailsModel::app() const { return cubit_ ? cubit_->app(bundleId_) : QVariantMap(); }

QVariantList AppDetailsModel::risks() const {
  const QVariantList own = app().value(QStringLiteral("risks")).toList();
  // The app's own risks win. Only when it has none do the three fixed ones show; for example,
  // parental gives unauthorized access, then location, then data theft.
  if (!own.isEmpty()) return own;
  const QVariantMap location = fixedRisk("spywareScanRiskLocationTrackingTitle",
                                         parental_ ? "spywareScanRiskLocationTrackingParentalBody"
                                                   : "spywareScanRiskLocationTrackingDangerousBody");
  const QVariantMap access = fixedRisk("spywareScanRiskUnauthorizedAccessTitle",
                                       parental_ ? "spywareScanRiskUnauthorizedAccessParentalBody"
                                                 : "spywareScanRiskUnauthorizedAccessDangerousBody");
  const QVariantMap theft = fixedRisk("spywareScanRiskDataTheftTitle", parental_ ? "spywareScanRiskDataTheftParentalBody"
                                                                                 : "spywareScanRiskDataTheftDangerousBody");
  return parental_ ? QVariantList{access, location, theft} : QVariantList{location, access, theft};
}

void AppDetailsModel::setUninstallInProgress(bool inProgress) {
  if (uninstallInProgress_ == inProgress) return;
  uninstallInProgress_ = inProgress;
  emit uninstallInProgressChanged();
}

void AppDetailsModel::componentComplete() {
  // The ticks start only here, after QML has set the properties. The handle is kept so that
  // check() can cancel the ticks.
  ticks_ = shared_ui::uiClock(this).periodic(std::chrono::seconds(1), this, [this] { tick(); });
}

void AppDetailsModel::tick() {
  if (!uninstallInProgress_ || checking_ || gone_ || !cubit_) return;
  checking_ = true;
  detach(check(), QStringLiteral("uninstall check"));
}

QCoro::Task<> AppDetailsModel::check() {
  // Both pointers turn null if their object is destroyed while the check is suspended. Members are
  // touched only after self has been tested.
  QPointer<AppDetailsModel> self(this);
  QPointer<SpywareScanCubit> cubit = cubit_;
  // Taken before the awaits, so the event can still name the app after its stored result has been
  // removed.
  const QVariantMap shown = app();
  bool installed = true;
  std::exception_ptr failure;
  try {
    installed = co_await cubit->isAppInstalled(bundleId_);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  // Cleared on every path past the self test, failure included, so a failed check does not block
  // later ticks.
  checking_ = false;
  // A failed check is reported; the next tick checks again.
  if (failure) std::rethrow_exception(failure);
  // These are read again after the await: the page may have cleared uninstallInProgress meanwhile.
  // An app that is still installed ends this check quietly.
  if (installed || gone_ || !uninstallInProgress_) co_return;
  gone_ = true;
  setUninstallInProgress(false);
  ticks_.cancel();
  if (cubit) co_await cubit->removeAppFromStorage(bundleId_);
  platform::trackEvent(QStringLiteral("UninstallAppSuccess"),
                       {{"appName", shown.value(QStringLiteral("name")).toString().toStdString()},
                        {"appPackage", shown.value(QStringLiteral("bundleId")).toString().toStdString()}});
  // The object may have been destroyed during the removal, so the signal goes out only if it still
  // exists.
  if (self) emit uninstalled();
}

}  // namespace kestrix::mobile

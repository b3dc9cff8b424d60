/*
 * Bridges the first-run onboarding pages to injected callbacks. Each of scan, lastScannedApps and
 * openSignIn may be unset, which turns its call into a no-op or an empty result. startScan runs
 * the scan detached and mirrors its progress in scanRunning, and track turns QML property maps
 * into analytics JSON.
 */
#include "kestrix_mobile/in_app_onboarding/in_app_onboarding.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include "kestrix_mobile/spyware_scan/scanned_app_values.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/async/detach.h"

namespace kestrix::mobile {

InAppOnboarding::InAppOnboarding(Actions actions, QObject* parent) : QObject(parent), actions_(std::move(actions)) {}

void InAppOnboarding::startScan() {
  // One scan at a time: a call while it runs joins it, and scanRunning stays true until it ends.
  if (!actions_.scan || scanRunning_) return;
  // The flag is set before the task is detached, so a call made while the scan runs already sees
  // true and returns.
  scanRunning_ = true;
  emit scanRunningChanged();
  detach(runScan(), QStringLiteral("the onboarding's scan"));
}

QCoro::Task<> InAppOnboarding::runScan() {
  QPointer<InAppOnboarding> self(this);
  try {
    co_await actions_.scan();
  } catch (...) {
    reportDetachedFailure(std::current_exception(), QStringLiteral("scan of all features"));
  }
  // If this object was destroyed during the scan, neither the flag nor the signal is touched.
  if (!self) co_return;
  // This is reached after success and failure alike, because the catch above swallows the
  // exception.
  scanRunning_ = false;
  emit scanRunningChanged();
}

// Two passes keep each group's order: [safe A, dangerous B, safe C, dangerous D] becomes [B, D, A,
// C].
QList<core::ScannedApplication> InAppOnboarding::dangerousFirst(const QList<core::ScannedApplication>& apps) {
  QList<core::ScannedApplication> ordered;
  for (const auto& app : apps) {
    if (app.type == core::ScanItemType::dangerous) ordered.append(app);
  }
  for (const auto& app : apps) {
    if (app.type != core::ScanItemType::dangerous) ordered.append(app);
  }
  return ordered;
}

QVariantList InAppOnboarding::foundApps() const {
  QVariantList apps;
  if (!actions_.lastScannedApps) return apps;
  for (const auto& app : dangerousFirst(actions_.lastScannedApps())) apps.append(scannedAppToVariant(app));
  return apps;
}

void InAppOnboarding::track(const QString& eventName, const QVariantMap& properties) const {
  // The QVariantMap passes through compact JSON text because trackEvent takes nlohmann JSON.
  const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(properties)).toJson(QJsonDocument::Compact);
  platform::trackEvent(eventName, nlohmann::ordered_json::parse(json.toStdString()));
}

void InAppOnboarding::openSignIn(QQuickItem* from, bool signUp) const {
  if (actions_.openSignIn) actions_.openSignIn(from, signUp);
}

}  // namespace kestrix::mobile

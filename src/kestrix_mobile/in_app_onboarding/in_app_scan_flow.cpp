/*
 * Exposes the onboarding scan flow to QML. The user-location lookup and the e-mail leak scan are
 * asynchronous and come back as PendingAction objects that resolve to plain maps. Scan rows and
 * state changes go through the ScanFlowCubit, and enum values reach QML as lowercase names.
 */
#include "kestrix_mobile/in_app_onboarding/in_app_scan_flow.h"

#include <QVariantMap>

#include "kestrix_mobile/in_app_onboarding/scan_flow_cubit.h"
#include "l10n/app_localizations.h"
#include "shared_ui/js_bridge/pending_action.h"

namespace kestrix::mobile {

namespace {

// Blue, and any value outside the listed cases, yields "blue".
QString statusName(ScanStatus status) {
  switch (status) {
    case ScanStatus::green: return QStringLiteral("green");
    case ScanStatus::red: return QStringLiteral("red");
    case ScanStatus::blue: break;
  }
  return QStringLiteral("blue");
}

// Failed, and any unlisted outcome, yields "failed".
QString outcomeName(ScanEmailResult::Outcome outcome) {
  switch (outcome) {
    case ScanEmailResult::Outcome::leaks: return QStringLiteral("leaks");
    case ScanEmailResult::Outcome::noLeaks: return QStringLiteral("noLeaks");
    case ScanEmailResult::Outcome::failed: break;
  }
  return QStringLiteral("failed");
}

}  // namespace

InAppScanFlow::InAppScanFlow(ScanFlowCubit& cubit, Actions actions, QObject* parent)
    : QObject(parent), cubit_(cubit), actions_(std::move(actions)) {}

shared_ui::PendingAction* InAppScanFlow::userLocation() const {
  // The callback is a parameter of an immediately invoked coroutine lambda, so the coroutine frame
  // holds its own copy instead of capturing this. With no callback, the map holds the city and
  // country of a default UserInfo.
  return shared_ui::PendingAction::start([](std::function<QCoro::Task<core::UserInfo>()> lookup) -> QCoro::Task<QVariant> {
    core::UserInfo info;
    if (lookup) info = co_await lookup();
    co_return QVariantMap{{QStringLiteral("city"), info.city}, {QStringLiteral("country"), info.country}};
  }(actions_.userLocation));
}

void InAppScanFlow::setHasLocationIssue() { cubit_.setHasLocationIssue(); }

shared_ui::PendingAction* InAppScanFlow::scanEmail(const QString& email) {
  // The e-mail is copied into the coroutine frame, but the cubit is bound by reference and must
  // outlive the pending action.
  return shared_ui::PendingAction::start([](ScanFlowCubit& cubit, QString email) -> QCoro::Task<QVariant> {
    const ScanEmailResult result = co_await cubit.scanEmail(std::move(email));
    co_return QVariantMap{{QStringLiteral("outcome"), outcomeName(result.outcome)},
                          {QStringLiteral("breachesCount"), result.breachesCount},
                          {QStringLiteral("visibleItems"), result.visibleItems}};
  }(cubit_, email));
}

// True when no sign-in check is provided or the check reports false.
bool InAppScanFlow::emailIsNotStored() const { return !actions_.signedIn || !actions_.signedIn(); }

QVariantList InAppScanFlow::scanItems(l10n::AppLocalizations* texts) const {
  QVariantList rows;
  // A null catalogue yields no rows.
  if (!texts) return rows;
  for (const ScanItem& item : cubit_.getScanItems(*texts)) {
    rows.append(QVariantMap{{QStringLiteral("title"), item.title},
                            {QStringLiteral("description"), item.description},
                            {QStringLiteral("statusText"), item.statusText},
                            {QStringLiteral("status"), statusName(item.status)},
                            {QStringLiteral("analyticsName"), item.analyticsName}});
  }
  return rows;
}

}  // namespace kestrix::mobile

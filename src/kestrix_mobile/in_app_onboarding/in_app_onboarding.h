#pragma once

#include <QObject>
#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

#include <qcoro/qcorotask.h>

#include "kestrix_core/spyware_scan/scanned_application.h"

namespace kestrix::mobile {

// What the first-run onboarding's pages ask of the App: which variant "Sign up" opens, the
// scan of all features and the apps the last hidden-app scan found, the events with their
// properties, and the sign-in flow (in sign-up mode after the feature summary, in sign-in
// mode from the first page's "Log in").
class InAppOnboarding : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool scanFlowEnabled READ isScanFlowEnabled CONSTANT)
  // A scan of all features started here is running: what it finds is not known yet.
  Q_PROPERTY(bool scanRunning READ isScanRunning NOTIFY scanRunningChanged)

 public:
  struct Actions {
    bool scanFlowEnabled = false;
    // The scan of all features; its failure is reported and ends the wait all the same.
    std::function<QCoro::Task<>()> scan;
    std::function<QList<core::ScannedApplication>()> lastScannedApps;
    // Opens the sign-in flow on the navigator of the item, in sign-up mode or not.
    std::function<void(QQuickItem*, bool)> openSignIn;
  };

  explicit InAppOnboarding(Actions actions, QObject* parent = nullptr);

  bool isScanFlowEnabled() const { return actions_.scanFlowEnabled; }
  bool isScanRunning() const { return scanRunning_; }
  // Starts the scan of all features, not awaited; while one started here runs, it joins that one.
  Q_INVOKABLE void startScan();
  // The found apps for the apps-found page: the dangerous ones first, then the others, each
  // group in the scan's order.
  Q_INVOKABLE QVariantList foundApps() const;
  Q_INVOKABLE void track(const QString& eventName, const QVariantMap& properties = {}) const;
  Q_INVOKABLE void openSignIn(QQuickItem* from, bool signUp) const;

  // The dangerous apps first, then the others, each group in its order.
  static QList<core::ScannedApplication> dangerousFirst(const QList<core::ScannedApplication>& apps);

 signals:
  void scanRunningChanged();

 private:
  QCoro::Task<> runScan();

  Actions actions_;
  bool scanRunning_ = false;
};

}  // namespace kestrix::mobile

#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <qcoro/qcorotask.h>

#include "platform/async/timer_handle.h"

namespace kestrix::mobile {

class SpywareScanCubit;

// The dangerous and parental detail pages' logic: the risks to show and the uninstall
// detection. From the page's start a tick runs every second on the UI clock; while an
// uninstall is in progress each tick asks whether the app is still installed (a tick that
// finds a check still running skips). The first check that finds it gone stops the ticks,
// removes the app from the stored results, sends "UninstallAppSuccess" and emits
// uninstalled(), once.
class AppDetailsModel : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  Q_MOC_INCLUDE("kestrix_mobile/spyware_scan/spyware_scan_cubit.h")
  Q_PROPERTY(kestrix::mobile::SpywareScanCubit* cubit READ cubit WRITE setCubit NOTIFY appChanged)
  Q_PROPERTY(QString bundleId READ bundleId WRITE setBundleId NOTIFY appChanged)
  // The parental flavour (else dangerous): it decides the fixed risks' order.
  Q_PROPERTY(bool parental READ parental WRITE setParental NOTIFY appChanged)
  Q_PROPERTY(QVariantMap app READ app NOTIFY appChanged)
  // [{title, description}] of the app, or, when it has none, the flavour's three fixed risks
  // as [{titleKey, descriptionKey}] (message keys).
  Q_PROPERTY(QVariantList risks READ risks NOTIFY appChanged)
  Q_PROPERTY(bool uninstallInProgress READ uninstallInProgress WRITE setUninstallInProgress NOTIFY
                 uninstallInProgressChanged)

 public:
  explicit AppDetailsModel(QObject* parent = nullptr);

  SpywareScanCubit* cubit() const { return cubit_; }
  void setCubit(SpywareScanCubit* cubit);
  QString bundleId() const { return bundleId_; }
  void setBundleId(const QString& bundleId);
  bool parental() const { return parental_; }
  void setParental(bool parental);
  QVariantMap app() const;
  QVariantList risks() const;
  bool uninstallInProgress() const { return uninstallInProgress_; }
  void setUninstallInProgress(bool inProgress);

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void appChanged();
  void uninstallInProgressChanged();
  void uninstalled();

 private:
  void tick();
  QCoro::Task<> check();

  QPointer<SpywareScanCubit> cubit_;
  QString bundleId_;
  bool parental_ = false;
  bool uninstallInProgress_ = false;
  bool checking_ = false;
  bool gone_ = false;
  platform::TimerHandle ticks_;
};

}  // namespace kestrix::mobile

#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <chrono>

#include <qcoro/qcorotask.h>

namespace kestrix::mobile {

class SpywareScanCubit;

// The rescan page's logic: when the page is complete it starts the repository's rescan
// and emits finished() once the rescan has ended and at least kMinimumTime (on the UI
// clock) has passed since the start. A failed rescan (reported by the repository) finishes
// the same way, so the page, which has no back button, never stays.
class RescanController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  Q_MOC_INCLUDE("kestrix_mobile/spyware_scan/spyware_scan_cubit.h")
  Q_PROPERTY(kestrix::mobile::SpywareScanCubit* cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

 public:
  static constexpr std::chrono::seconds kMinimumTime{3};

  explicit RescanController(QObject* parent = nullptr);

  SpywareScanCubit* cubit() const { return cubit_; }
  void setCubit(SpywareScanCubit* cubit);

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void cubitChanged();
  void finished();

 private:
  QCoro::Task<> run();

  QPointer<SpywareScanCubit> cubit_;
};

}  // namespace kestrix::mobile

#pragma once

#include <QObject>
#include <QString>

namespace kestrix::core {
class DashboardRepo;
}

namespace kestrix::mobile {

class SpywareScanCubit;

// The dashboard tile's decisions, redone on every state of the scan's holder: red while a
// result is risky, else yellow while the dashboard recommends a scan (never scanned, or an
// hour since), else green.
class SpywareScanAreaModel : public QObject {
  Q_OBJECT
  // "found", "recommended" or "clean".
  Q_PROPERTY(QString status READ status NOTIFY changed)
  Q_PROPERTY(int riskyCount READ riskyCount NOTIFY changed)
  // The tile's animation file.
  Q_PROPERTY(QString animation READ animation NOTIFY changed)

 public:
  SpywareScanAreaModel(SpywareScanCubit& cubit, const core::DashboardRepo& dashboard, QObject* parent = nullptr);

  QString status() const;
  int riskyCount() const;
  QString animation() const;

 signals:
  void changed();

 private:
  SpywareScanCubit& cubit_;
  const core::DashboardRepo& dashboard_;
};

}  // namespace kestrix::mobile

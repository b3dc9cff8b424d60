#pragma once

#include <QObject>

#include "kestrix_core/dashboard/score_band.h"

namespace kestrix::core {
class DashboardRepo;
}

namespace kestrix::mobile {

// The dashboard page's view of the dashboard repository: the total and its band, read
// anew on every score event of the repository (also when the total stayed the same, so
// the score card and the tiles redraw and "Score changed" is logged each time), and the
// page's "DashboardOpened" event, and whether a scan of all features runs (the total is not
// its outcome yet). The repository must outlive it.
class DashboardModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(double score READ score NOTIFY scoreChanged)
  Q_PROPERTY(kestrix::core::ScoreBand band READ band NOTIFY scoreChanged)
  Q_PROPERTY(bool scanRunning READ scanRunning NOTIFY scanRunningChanged)

 public:
  explicit DashboardModel(core::DashboardRepo& repo, QObject* parent = nullptr);

  double score() const;
  core::ScoreBand band() const;
  bool scanRunning() const;

  // Tracks "DashboardOpened": the repository's chat info ("score", then each feature's
  // facts) followed by "scoreStatus" with the band's English status name. Sent each time
  // the dashboard page is shown or redrawn by a change of state.
  Q_INVOKABLE void trackOpened() const;

 signals:
  void scoreChanged();
  void scanRunningChanged();

 private:
  core::DashboardRepo& repo_;
};

}  // namespace kestrix::mobile

#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include "kestrix_mobile/system_check/system_check_cubit.h"
#include "kestrix_mobile/system_check/system_check_tile_look.h"

class QQuickItem;

namespace kestrix::core {
class DashboardRepo;
}

namespace kestrix::l10n {
class AppLocalizations;
}

namespace kestrix::platform {
class Navigator;
}

namespace kestrix::mobile {

// The device system check as the screens reach it: its state holder, the tile's look, the
// entry that opens the feature (SystemCheckPage.show), the tutorial from the help button
// and the fix-instruction pages. The state holder and the dashboard repository outlive it.
class SystemCheckFeature : public QObject {
  Q_OBJECT
  Q_PROPERTY(kestrix::mobile::SystemCheckCubit* cubit READ cubit CONSTANT)
  Q_PROPERTY(kestrix::mobile::system_check_tile::Look tileLook READ tileLook NOTIFY tileLookChanged)

 public:
  // The route names and pages of the feature.
  static const QString pageRoute;           // "SystemCheck"
  static const QString osUpdateStepsRoute;  // "OsUpdateSteps"
  static const QString jailbreakStepsRoute;  // "JailbreakSteps"
  static QUrl pageUrl();
  static QUrl tutorialUrl();

  SystemCheckFeature(SystemCheckCubit& cubit, core::DashboardRepo& dashboard, QObject* parent = nullptr);

  SystemCheckCubit* cubit() const { return &cubit_; }
  // Read anew on every state of the state holder and every score event of the dashboard.
  // While the first checks of the start have not ended, nothing is known: the tile looks as
  // when a scan is recommended, unless a check could not be done.
  system_check_tile::Look tileLook() const;

  // The feature's entry on `navigator`: the tutorial on first use, the scan animation when
  // the last scan is an hour old or more (left before its end: nothing more), then a scan
  // started without waiting and the page pushed as "SystemCheck"; completes when the page
  // has been popped.
  QCoro::Task<> show(platform::Navigator& navigator, l10n::AppLocalizations* texts);

  // The same from a screen: on the navigator around `from`, not awaited.
  Q_INVOKABLE void open(QQuickItem* from, kestrix::l10n::AppLocalizations* texts);
  // The page's "scan again" after a check could not be done: the repository's scan, not
  // awaited (a failure is reported; the page redraws on every completed or failed check).
  Q_INVOKABLE void scanAgain();
  // The help button: the tutorial without its finishing button (not awaited, nothing
  // recorded), then "DeviceSystemCheckInstructionClicked".
  Q_INVOKABLE void showHelp(QQuickItem* from, kestrix::l10n::AppLocalizations* texts);

 signals:
  void tileLookChanged();

 private:
  SystemCheckCubit& cubit_;
  core::DashboardRepo& dashboard_;
};

}  // namespace kestrix::mobile

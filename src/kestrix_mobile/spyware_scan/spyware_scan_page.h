#pragma once

#include <QUrl>

#include <qcoro/qcorotask.h>

namespace kestrix::core {
class ApplicationsScanRepo;
class DashboardRepo;
}  // namespace kestrix::core

namespace kestrix::l10n {
class AppLocalizations;
}

namespace kestrix::platform {
class Navigator;
}

namespace kestrix::mobile {

// The hidden-app scan's entry (the dashboard tile's button and the push action
// "open_spyware_scan_page"): the tutorial until it was once finished, the timed scan animation
// ("SpywareScanAnimation"; leaving it early changes nothing), then the full scan started
// without waiting and the results page pushed at once under kRouteName. Completes when the
// results page is closed.
struct SpywareScanPage {
  static constexpr char kRouteName[] = "SpywareScan";
  // The tutorial (a TutorialSheet file), shown first-use by show() and again by help buttons.
  static constexpr char kTutorial[] = "qrc:/Kestrix/SpywareScan/RootTutorialPageSS.qml";

  core::ApplicationsScanRepo& repository;
  core::DashboardRepo& dashboard;
  l10n::AppLocalizations& texts;
  // The results page (the App's page over its state holder).
  QUrl resultsPage;
  QCoro::Task<> show(platform::Navigator& navigator) const;
  // The tutorial from a help button: without "Scan now", recording nothing; sends
  // "SpywareScanInstructionClicked".
  static QCoro::Task<> showTutorial(platform::Navigator& navigator, l10n::AppLocalizations& texts);
};

}  // namespace kestrix::mobile

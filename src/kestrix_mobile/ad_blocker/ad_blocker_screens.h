#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>

#include <qcoro/qcorotask.h>

#include "kestrix_mobile/ad_blocker/ad_blocker_cubit.h"
#include "platform/async/clock.h"

class QQuickItem;

namespace kestrix::l10n {
class AppLocalizations;
}

namespace kestrix::platform {
class Navigator;
}

namespace kestrix::mobile {

// The ad blocker as its screens reach it: the state holder, the detail page ("AdBlocker"),
// the setup guide ("AdBlockerSetup") with its re-check of the extension, and the tile's
// switch. The state holder and the clock outlive it.
class AdBlockerScreens : public QObject {
  Q_OBJECT
  Q_PROPERTY(kestrix::mobile::AdBlockerCubit* cubit READ cubit CONSTANT)

 public:
  static const QString pageRoute;   // "AdBlocker"
  static const QString setupRoute;  // "AdBlockerSetup"
  static QUrl pageUrl();
  static QUrl setupUrl();
  // How often the setup guide asks the host whether the extension is on.
  static constexpr std::chrono::seconds kSetupRecheckInterval{3};

  explicit AdBlockerScreens(AdBlockerCubit& cubit, platform::Clock& clock = platform::Clock::system(),
                            QObject* parent = nullptr);

  AdBlockerCubit* cubit() const { return &cubit_; }

  // Push the page or the guide on `navigator`; each completes when its page is closed.
  QCoro::Task<> showPage(platform::Navigator& navigator, l10n::AppLocalizations* texts);
  QCoro::Task<> showSetup(platform::Navigator& navigator, l10n::AppLocalizations* texts);

  // The same from a screen, on the navigator around `from`: the page not awaited, the guide
  // settling when it is closed.
  Q_INVOKABLE void openPage(QQuickItem* from, kestrix::l10n::AppLocalizations* texts);
  Q_INVOKABLE kestrix::shared_ui::PendingAction* openSetup(QQuickItem* from, kestrix::l10n::AppLocalizations* texts);
  // The tile's card: the guide while the extension needs setting up, else the page.
  Q_INVOKABLE void openFromTile(QQuickItem* tile, kestrix::l10n::AppLocalizations* texts);
  // The tile's switch: reports "ButtonEnableAdBlockerPressed" or
  // "ButtonDisableAdBlockerPressed" and switches; once switched on with the extension off,
  // opens the guide if `tile` is still shown. Settles when the switch has.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* switchFromTile(QQuickItem* tile, bool wished,
                                                               kestrix::l10n::AppLocalizations* texts);
  // For as long as the guide `page` exists: refreshes the status every
  // kSetupRecheckInterval, and closes the page as soon as the extension turns on.
  Q_INVOKABLE void watchSetup(QQuickItem* page);

 private:
  QCoro::Task<> switchThenGuide(QPointer<QQuickItem> tile, bool wished, l10n::AppLocalizations* texts);

  AdBlockerCubit& cubit_;
  platform::Clock& clock_;
};

}  // namespace kestrix::mobile

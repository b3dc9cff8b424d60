#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QList>

#include <qcoro/qcorotask.h>

namespace kestrix::platform {
class UrlLauncher;
}

namespace kestrix::mobile {

// "Change password" of the breach details: opens the breached site in the browser through
// the App's URL launcher. Only http and https addresses are opened: a site written with one
// of those schemes is used as it is; a bare site is tried as https, then as http (the next
// one only when the launcher raised an error); a site with any other scheme is never
// handed over. Tracks "OpenBreachSite" first and "FailedOpenBreachSite" when nothing could
// be opened; the site itself never reaches a log line.
class BreachSiteOpener : public QObject {
  Q_OBJECT
 public:
  explicit BreachSiteOpener(platform::UrlLauncher& launcher, QObject* parent = nullptr);

  // The addresses tried for `site`, in order.
  static QList<QUrl> candidates(const QString& site);

  QCoro::Task<> open(QString site);
  Q_INVOKABLE void start(const QString& site);

 private:
  platform::UrlLauncher& launcher_;
};

}  // namespace kestrix::mobile

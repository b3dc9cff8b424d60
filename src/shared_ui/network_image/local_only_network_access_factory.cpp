/*
 * Gives the QML engine a network manager that passes file, qrc and data requests on to Qt's own
 * handling. It answers every other request with a RefusedReply and a warning. That reply is
 * already finished and failed when it is returned, and it signals its error and finish one
 * event-loop turn later.
 */
#include "shared_ui/network_image/local_only_network_access_factory.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "platform/http/redacted_url.h"

namespace kestrix::shared_ui {
namespace {

Q_LOGGING_CATEGORY(lcQmlNetwork, "kestrix.shared_ui.qml_network")

// A reply that fails at once, as QML expects of a reply: finished later, from the loop.
class RefusedReply : public QNetworkReply {
 public:
  RefusedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
               QObject* parent)
      : QNetworkReply(parent) {
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    open(QIODevice::ReadOnly);  // before setError(): opening clears the error text
    setError(ContentAccessDenied,
             QStringLiteral("QML may not fetch %1 itself").arg(platform::redactedUrl(request.url())));
    setFinished(true);
    // Deferring the signals lets the caller connect to them after createRequest returns; signals
    // emitted at once would reach no one.
    QTimer::singleShot(0, this, [this] {
      emit errorOccurred(ContentAccessDenied);
      emit finished();
    });
  }

  // There is nothing to stop, since the reply is finished from the start.
  void abort() override {}

 protected:
  qint64 readData(char*, qint64) override { return -1; }
};

class LocalOnlyNetworkAccessManager : public QNetworkAccessManager {
 public:
  using QNetworkAccessManager::QNetworkAccessManager;

 protected:
  QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                               QIODevice* outgoingData) override {
    const QString scheme = request.url().scheme().toLower();
    // Lowercasing lets schemes written as QRC: or File: match too.
    if (scheme == u"file" || scheme == u"qrc" || scheme == u"data") {
      return QNetworkAccessManager::createRequest(operation, request, outgoingData);
    }
    qCWarning(lcQmlNetwork).noquote()
        << "Refused a fetch of" << platform::redactedUrl(request.url())
        << "by QML itself: network pictures load through NetworkImage";
    return new RefusedReply(operation, request, this);
  }
};

}  // namespace

QNetworkAccessManager* LocalOnlyNetworkAccessFactory::create(QObject* parent) {
  return new LocalOnlyNetworkAccessManager(parent);
}

}  // namespace kestrix::shared_ui

#include "shared_ui/network_image/network_image_provider.h"

#include <QThread>

#include "platform/http/http_client.h"
#include "shared_ui/network_image/network_image_response.h"

namespace kestrix::shared_ui {

NetworkImageProvider::NetworkImageProvider(std::shared_ptr<platform::HttpClient> http)
    : NetworkImageProvider(std::move(http), Limits{}) {}

NetworkImageProvider::NetworkImageProvider(std::shared_ptr<platform::HttpClient> http, Limits limits)
    : http_(std::move(http)), limits_(limits), clientThread_(QThread::currentThread()) {}

QQuickImageResponse* NetworkImageProvider::requestImageResponse(const QString& id,
                                                               const QSize& requestedSize) {
  auto* response = new NetworkImageResponse(http_, id, requestedSize, limits_);
  // The client is not thread-safe: the response fetches on the client's thread. The engine
  // deletes it with deleteLater(), which then also runs there.
  response->moveToThread(clientThread_);
  QMetaObject::invokeMethod(response, &NetworkImageResponse::start, Qt::QueuedConnection);
  return response;
}

}  // namespace kestrix::shared_ui

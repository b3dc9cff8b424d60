#pragma once

#include <QQuickAsyncImageProvider>
#include <QtGlobal>
#include <memory>

namespace kestrix::platform {
class HttpClient;
}

class QThread;

namespace kestrix::shared_ui {

// Serves "image://net/<percent-encoded http(s) address>" (what NetworkImage asks for):
// fetches the picture with the App's HTTP client, so its URL policy, TLS checks and
// time-out apply, and decodes it, scaled down to the requested size when one is given.
// Bytes and picture size are capped. Any failure (a refused address, no response, a status
// other than 2xx, too many bytes, a picture too large or not a picture) leaves the QML image
// in its Error state with a text that shows the address redacted.
class NetworkImageProvider : public QQuickAsyncImageProvider {
 public:
  static constexpr char kId[] = "net";

  struct Limits {
    qint64 maxBytes = 2 * 1024 * 1024;
    // The widest and tallest picture decoded.
    int maxSide = 4096;
  };

  // Made on the thread the client works on; the fetches run there.
  explicit NetworkImageProvider(std::shared_ptr<platform::HttpClient> http);
  NetworkImageProvider(std::shared_ptr<platform::HttpClient> http, Limits limits);

  // Called on the engine's image loading thread.
  QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

 private:
  std::shared_ptr<platform::HttpClient> http_;
  Limits limits_;
  QThread* clientThread_;
};

}  // namespace kestrix::shared_ui

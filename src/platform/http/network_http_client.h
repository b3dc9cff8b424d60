#pragma once

#include <QtGlobal>
#include <chrono>
#include <memory>

#include "platform/http/http_client.h"
#include "platform/http/http_downloader.h"

class QNetworkAccessManager;

namespace kestrix::platform {

// The HttpClient (and HttpDownloader) that really sends, over one QNetworkAccessManager.
//
// - URLs must pass the URL policy (https, or http to a loopback host); anything else raises
//   HttpUrlPolicyException before a byte is sent.
// - Header names must be HTTP tokens and values free of line breaks and NUL; otherwise
//   std::invalid_argument is raised before sending.
// - TLS certificates are always verified; a failed handshake raises a transport error of
//   kind Tls.
// - Redirects (301, 302, 303, 307, 308) are followed, at most 10 in a row, only when the
//   target keeps the scheme and passes the URL policy; otherwise the redirect response itself
//   is answered. 303, and 301/302 after a POST, continue as a GET without body; headers that
//   carry credentials are dropped when the target is another origin.
// - Every request is bounded in time: by its own time-out, else by the client's default
//   (20 s); running out raises a transport error of kind Timeout.
// - Every response body is capped: by the request's limit, else by the client's default
//   (4 MiB). A longer body (announced or arriving) stops the transfer and raises
//   HttpResponseTooLargeException. Large files go through download().
// - A download is bounded by its own time-out, else by the client's download default (5 min),
//   and by the default time-out as the longest silence (no headers or no byte for 20 s);
//   its body by its own limit, else the client's download default (64 MiB). Redirects,
//   headers and the URL policy are as for send().
// - No cookies are stored or sent on the client's own account, and nothing is cached.
// - The manager is shared with every request in flight, so it outlives them even when the
//   client is destroyed first.
class NetworkHttpClient final : public HttpClient, public HttpDownloader {
 public:
  struct Options {
    std::chrono::milliseconds defaultTimeout = std::chrono::seconds(20);
    qint64 maxBodyBytes = 4 * 1024 * 1024;
    std::chrono::milliseconds downloadTimeout = std::chrono::minutes(5);
    qint64 maxDownloadBytes = 64 * 1024 * 1024;
  };

  NetworkHttpClient();
  explicit NetworkHttpClient(Options options);
  ~NetworkHttpClient() override;

  QCoro::Task<HttpResponse> send(HttpRequest request) override;
  QCoro::Task<HttpDownloadResult> download(HttpDownloadRequest request) override;

 private:
  std::shared_ptr<QNetworkAccessManager> manager_;
  Options options_;
};

}  // namespace kestrix::platform

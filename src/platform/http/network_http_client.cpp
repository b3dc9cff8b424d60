#include "platform/http/network_http_client.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>
#include <stdexcept>
#include <qcoro/qcoronetworkreply.h>

#include "platform/http/http_response_too_large_exception.h"
#include "platform/http/http_status_exception.h"
#include "platform/http/http_transport_exception.h"
#include "platform/http/http_url_policy.h"
#include "platform/http/redacted_url.h"
#include "platform/paths/staged_private_file.h"

Q_LOGGING_CATEGORY(lcHttp, "kestrix.platform.http")

namespace kestrix::platform {

namespace {

constexpr int kMaxRedirects = 10;

struct DeleteLater {
  void operator()(QObject* object) const { object->deleteLater(); }
};

using ReplyPtr = std::unique_ptr<QNetworkReply, DeleteLater>;

bool isToken(const QString& name) {
  static const QString separators = QStringLiteral("()<>@,;:\\\"/[]?={} \t");
  return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
    return c.unicode() > 0x20 && c.unicode() < 0x7f && !separators.contains(c);
  });
}

// Field names and values that would break the request apart (or smuggle a second one into
// it) are refused instead of sent.
void requireSendableHeaders(const HttpHeaders& headers) {
  for (const auto& [name, value] : headers.entries()) {
    if (!isToken(name)) {
      throw std::invalid_argument("HTTP header name is not a token: " + name.toStdString());
    }
    if (value.contains(u'\r') || value.contains(u'\n') || value.contains(QChar(0))) {
      throw std::invalid_argument("HTTP header value has a line break or NUL: " +
                                  name.toStdString());
    }
  }
}

QNetworkRequest toNetworkRequest(const HttpRequest& request) {
  QNetworkRequest networkRequest(request.url);
  networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              QNetworkRequest::ManualRedirectPolicy);
  networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute,
                              QNetworkRequest::Manual);
  networkRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute,
                              QNetworkRequest::Manual);
  networkRequest.setAttribute(QNetworkRequest::AuthenticationReuseAttribute,
                              QNetworkRequest::Manual);
  networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                              QNetworkRequest::AlwaysNetwork);
  networkRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  // Several fields of one name travel as one comma-separated field, as HTTP allows.
  QList<QByteArray> names;
  for (const auto& [name, value] : request.headers.entries()) {
    const QByteArray rawName = name.toUtf8();
    if (names.contains(rawName.toLower())) {
      networkRequest.setRawHeader(rawName,
                                  networkRequest.rawHeader(rawName) + ", " + value.toUtf8());
    } else {
      names.append(rawName.toLower());
      networkRequest.setRawHeader(rawName, value.toUtf8());
    }
  }
  if (!request.body.isEmpty() && !request.headers.contains(u"Content-Type")) {
    networkRequest.setRawHeader("Content-Type", "application/octet-stream");
  }
  return networkRequest;
}

HttpTransportException::Kind transportKind(QNetworkReply::NetworkError error, bool timedOut) {
  if (timedOut) return HttpTransportException::Kind::Timeout;
  switch (error) {
    case QNetworkReply::TimeoutError:
      return HttpTransportException::Kind::Timeout;
    case QNetworkReply::SslHandshakeFailedError:
      return HttpTransportException::Kind::Tls;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::UnknownProxyError:
      return HttpTransportException::Kind::Connection;
    default:
      return HttpTransportException::Kind::Other;
  }
}

// Qt reports most HTTP statuses as errors of their own; those are responses. Failures of the
// connection or of the protocol leave no usable response even after a status line arrived.
bool isTransportFailure(const QNetworkReply& reply) {
  const QNetworkReply::NetworkError error = reply.error();
  if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) return true;
  return (error > QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError) ||
         error == QNetworkReply::ProtocolFailure;
}

HttpResponse toResponse(const QNetworkReply& reply) {
  HttpResponse response;
  response.statusCode = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  response.reasonPhrase = QString::fromLatin1(
      reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
  for (const auto& [name, value] : reply.rawHeaderPairs()) {
    response.headers.add(QString::fromUtf8(name), QString::fromUtf8(value));
  }
  return response;
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
  return a.scheme() == b.scheme() && a.host() == b.host() &&
         a.port(a.scheme() == u"https" ? 443 : 80) == b.port(b.scheme() == u"https" ? 443 : 80);
}

// The request that follows a redirect response, or nothing when the response is final.
std::optional<HttpRequest> followUp(const HttpRequest& request, const HttpResponse& response) {
  static const QList<int> redirects{301, 302, 303, 307, 308};
  if (!redirects.contains(response.statusCode)) return std::nullopt;
  const auto location = response.headers.value(u"Location");
  if (!location || location->isEmpty()) return std::nullopt;
  const QUrl target = request.url.resolved(QUrl(*location, QUrl::StrictMode));
  if (!target.isValid() || target.scheme() != request.url.scheme() || !isAllowedHttpUrl(target)) {
    qCInfo(lcHttp) << "Not following redirect from"
                   << redactedUrl(request.url, request.privateTrailingSegments) << "to"
                   << redactedUrl(target);
    return std::nullopt;
  }
  HttpRequest next = request;
  next.url = target;
  const bool toGet =
      response.statusCode == 303 ||
      (request.method == "POST" && (response.statusCode == 301 || response.statusCode == 302));
  if (toGet && request.method != "HEAD") {
    next.method = "GET";
    next.body.clear();
    next.headers.remove(u"Content-Type");
    next.headers.remove(u"Content-Length");
  }
  if (!sameOrigin(request.url, target)) {
    next.headers.remove(u"Authorization");
    next.headers.remove(u"Cookie");
    next.headers.remove(u"Proxy-Authorization");
  }
  return next;
}

// How one request is bounded, and where its body goes.
struct Transfer {
  QDeadlineTimer deadline;
  qint64 maxBodyBytes;
  // The longest silence between the request and its headers or two pieces of the body;
  // none: only the deadline bounds it.
  std::optional<std::chrono::milliseconds> idleTimeout;
  // Where a 2xx body goes as it arrives; null: into the response.
  StagedPrivateFile* file = nullptr;
  // Completing it stops the request.
  std::shared_ptr<CompletionSignal> cancellation;
};

// What one reply has brought so far, and why it was stopped before it finished on its own;
// the first reason stays (aborting a reply may still deliver signals that would name another).
struct Progress {
  enum class Reason {
    none,
    timedOut,
    tooLarge,
    cancelled,
    // The status and headers were in, and the body was not wanted.
    bodySkipped,
    writeFailed,
  };

  void stop(QNetworkReply* raw, Reason why) {
    if (reason != Reason::none) return;
    reason = why;
    raw->abort();
  }

  Reason reason = Reason::none;
  std::exception_ptr writeFailure;
  // Body bytes taken from the reply so far: into `body`, or into the transfer's file.
  qint64 bodyBytes = 0;
  QByteArray body;
};

using Reason = Progress::Reason;

// What Qt may read ahead of us from the socket: the reply is drained at every arrival, so a
// body never waits in Qt's buffers beyond this.
constexpr qint64 kReadAheadBytes = 256 * 1024;

bool isSuccess(int statusCode) { return statusCode >= 200 && statusCode < 300; }

HttpTransportException cancelledRequest(const HttpRequest& request) {
  return HttpTransportException(HttpTransportException::Kind::Cancelled, request.method,
                                request.url, QStringLiteral("cancelled by the caller"),
                                request.privateTrailingSegments);
}

// Takes what has arrived of the body into `progress` (or the transfer's file) and stops the
// reply once the bytes so far pass the limit. Runs in a slot: a failing write is kept for
// the awaiting coroutine, never thrown here.
void drain(QNetworkReply* raw, const Transfer& transfer, Progress& progress) {
  try {
    const QByteArray piece = raw->readAll();
    progress.bodyBytes += piece.size();
    if (progress.bodyBytes > transfer.maxBodyBytes) {
      progress.stop(raw, Reason::tooLarge);
      return;
    }
    if (transfer.file) {
      transfer.file->append(piece);
    } else {
      progress.body.append(piece);
    }
  } catch (...) {
    progress.writeFailure = std::current_exception();
    progress.stop(raw, Reason::writeFailed);
  }
}

// Stops `raw` on the deadline, on a silence past the idle time-out, on the cancellation and
// as soon as the announced length or the bytes so far pass the limit, however the body
// arrives (with a length, chunked or up to the connection's end), so an oversized body is
// never held; takes the body as it arrives (a download's 2xx body into its file) and stops
// a download's other responses once their headers are in.
void watch(QNetworkReply* raw, const Transfer& transfer, const std::shared_ptr<Progress>& progress) {
  const auto timeOut = [raw, progress] { progress->stop(raw, Reason::timedOut); };
  const auto remaining =
      std::chrono::ceil<std::chrono::milliseconds>(transfer.deadline.remainingTimeAsDuration());
  QTimer::singleShot(remaining, raw, timeOut);
  if (transfer.idleTimeout) {
    auto* idle = new QTimer(raw);
    idle->setSingleShot(true);
    idle->setInterval(*transfer.idleTimeout);
    QObject::connect(idle, &QTimer::timeout, raw, timeOut);
    QObject::connect(raw, &QNetworkReply::metaDataChanged, idle, qOverload<>(&QTimer::start));
    QObject::connect(raw, &QNetworkReply::readyRead, idle, qOverload<>(&QTimer::start));
    idle->start();
  }
  if (transfer.cancellation) {
    QObject::connect(transfer.cancellation.get(), &CompletionSignal::completed, raw,
                     [raw, progress] { progress->stop(raw, Reason::cancelled); });
  }
  // A HEAD answer announces the length of a body it does not carry.
  const bool bodyExpected = raw->operation() != QNetworkAccessManager::HeadOperation;
  QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, [raw, progress, bodyExpected, transfer] {
    if (transfer.file && !isSuccess(raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt())) {
      // The body of a redirect or an error is not the file: the status and headers are all
      // that is wanted of them.
      progress->stop(raw, Reason::bodySkipped);
      return;
    }
    const QVariant length = raw->header(QNetworkRequest::ContentLengthHeader);
    if (bodyExpected && length.isValid() && length.toLongLong() > transfer.maxBodyBytes) {
      progress->stop(raw, Reason::tooLarge);
    }
  });
  raw->setReadBufferSize(kReadAheadBytes);
  // A request that carries a body starts in a later turn of the event loop, and Qt's network
  // thread takes no read-ahead limit set before that start: it would read the whole answer
  // ahead of us. Setting it again in the turn after the start reaches that thread right
  // behind the request, in practice before the answer; drain() is the hard cap either way.
  QMetaObject::invokeMethod(raw, [raw] { raw->setReadBufferSize(kReadAheadBytes); }, Qt::QueuedConnection);
  QObject::connect(raw, &QNetworkReply::readyRead, raw, [raw, progress, transfer] {
    if (progress->reason == Reason::none) drain(raw, transfer, *progress);
  });
}

// `transfer` is the caller's, which awaits this.
QCoro::Task<HttpResponse> sendOnce(QNetworkAccessManager& manager, const HttpRequest& request,
                                   const Transfer& transfer) {
  if (transfer.cancellation && transfer.cancellation->isCompleted()) {
    throw cancelledRequest(request);
  }
  if (transfer.deadline.hasExpired()) {
    throw HttpTransportException(HttpTransportException::Kind::Timeout, request.method,
                                 request.url, QStringLiteral("deadline passed before sending"),
                                 request.privateTrailingSegments);
  }
  const QNetworkRequest networkRequest = toNetworkRequest(request);
  // HEAD must go through head(): as a custom verb Qt would wait for the announced body.
  ReplyPtr reply(request.method == "HEAD" ? manager.head(networkRequest)
                 : request.body.isEmpty()
                     ? manager.sendCustomRequest(networkRequest, request.method)
                     : manager.sendCustomRequest(networkRequest, request.method, request.body));
  QNetworkReply* raw = reply.get();
  const auto progress = std::make_shared<Progress>();
  watch(raw, transfer, progress);
  co_await raw;

  if (progress->reason == Reason::none) drain(raw, transfer, *progress);
  const Reason stopped = progress->reason;
  if (stopped == Reason::writeFailed) std::rethrow_exception(progress->writeFailure);
  if (stopped == Reason::cancelled) throw cancelledRequest(request);
  if (stopped == Reason::tooLarge) {
    throw HttpResponseTooLargeException(request.method, request.url, transfer.maxBodyBytes,
                                        request.privateTrailingSegments);
  }
  if (stopped == Reason::timedOut || (stopped == Reason::none && isTransportFailure(*raw))) {
    const QString detail = QString::fromLatin1(
        QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(raw->error()));
    throw HttpTransportException(transportKind(raw->error(), stopped == Reason::timedOut),
                                 request.method, request.url, detail,
                                 request.privateTrailingSegments);
  }
  HttpResponse response = toResponse(*raw);
  response.body = std::move(progress->body);
  co_return response;
}

// Sends `request` and follows its redirects within the policy; answers the final response.
QCoro::Task<HttpResponse> exchange(std::shared_ptr<QNetworkAccessManager> manager,
                                   HttpRequest request, Transfer transfer) {
  requireAllowedHttpUrl(request.method, request.url, request.privateTrailingSegments);
  requireSendableHeaders(request.headers);
  for (int redirects = 0;; ++redirects) {
    QCoro::Task<HttpResponse> sending = sendOnce(*manager, request, transfer);
    HttpResponse response = co_await std::move(sending);
    qCDebug(lcHttp) << request.method << redactedUrl(request.url, request.privateTrailingSegments)
                    << "->" << response.statusCode;
    std::optional<HttpRequest> next = followUp(request, response);
    if (!next) co_return response;
    if (redirects == kMaxRedirects) {
      throw HttpTransportException(HttpTransportException::Kind::Other, request.method,
                                   request.url, QStringLiteral("too many redirects"),
                                   request.privateTrailingSegments);
    }
    request = std::move(*next);
  }
}

// Free coroutines holding their own reference to the manager, so nothing in them depends on
// the client object once they have started.
QCoro::Task<HttpResponse> sendWith(std::shared_ptr<QNetworkAccessManager> manager,
                                   NetworkHttpClient::Options defaults, HttpRequest request) {
  const Transfer transfer{QDeadlineTimer(request.timeout.value_or(defaults.defaultTimeout)),
                          request.maxBodyBytes.value_or(defaults.maxBodyBytes)};
  return exchange(std::move(manager), std::move(request), transfer);
}

QCoro::Task<HttpDownloadResult> downloadWith(std::shared_ptr<QNetworkAccessManager> manager,
                                             NetworkHttpClient::Options defaults,
                                             HttpDownloadRequest download) {
  HttpRequest request{.url = download.url,
                      .headers = download.headers,
                      .privateTrailingSegments = download.privateTrailingSegments};
  if (download.previousETag) request.headers.set(QStringLiteral("If-None-Match"), *download.previousETag);
  // Refused before the temporary file is made (exchange() checks again for its other callers).
  requireAllowedHttpUrl(request.method, request.url, request.privateTrailingSegments);
  requireSendableHeaders(request.headers);
  StagedPrivateFile file(download.targetPath);
  const Transfer transfer{QDeadlineTimer(download.timeout.value_or(defaults.downloadTimeout)),
                          download.maxBytes.value_or(defaults.maxDownloadBytes),
                          defaults.defaultTimeout, &file, download.cancellation};
  QCoro::Task<HttpResponse> exchanging = exchange(std::move(manager), request, transfer);
  const HttpResponse response = co_await std::move(exchanging);
  const std::optional<QString> etag = response.headers.value(u"ETag");
  if (response.statusCode == 304 && download.previousETag) {
    co_return HttpDownloadResult{304, etag ? etag : download.previousETag, false};
  }
  if (!isSuccess(response.statusCode)) {
    throw HttpStatusException(request.method, request.url, response.statusCode,
                              request.privateTrailingSegments);
  }
  file.commit();
  co_return HttpDownloadResult{response.statusCode, etag, true};
}

}  // namespace

NetworkHttpClient::NetworkHttpClient() : NetworkHttpClient(Options{}) {}

NetworkHttpClient::NetworkHttpClient(Options options)
    : manager_(new QNetworkAccessManager, DeleteLater()), options_(options) {}

NetworkHttpClient::~NetworkHttpClient() = default;

QCoro::Task<HttpResponse> NetworkHttpClient::send(HttpRequest request) {
  return sendWith(manager_, options_, std::move(request));
}

QCoro::Task<HttpDownloadResult> NetworkHttpClient::download(HttpDownloadRequest request) {
  return downloadWith(manager_, options_, std::move(request));
}

}  // namespace kestrix::platform

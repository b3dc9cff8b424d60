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
#include "platform/http/http_transport_exception.h"
#include "platform/http/http_url_policy.h"
#include "platform/http/redacted_url.h"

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

// How one request is bounded: its deadline and the largest body its responses may have.
struct Limits {
  QDeadlineTimer deadline;
  qint64 maxBodyBytes;
};

QCoro::Task<HttpResponse> sendOnce(QNetworkAccessManager& manager, const HttpRequest& request,
                                   Limits limits) {
  if (limits.deadline.hasExpired()) {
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
  auto timedOut = std::make_shared<bool>(false);
  const auto remaining =
      std::chrono::ceil<std::chrono::milliseconds>(limits.deadline.remainingTimeAsDuration());
  QTimer::singleShot(remaining, raw, [raw, timedOut] {
    *timedOut = true;
    raw->abort();
  });
  // Stopped as soon as the announced length or the bytes so far pass the limit, so an
  // oversized body is never held in memory.
  auto tooLarge = std::make_shared<bool>(false);
  QObject::connect(raw, &QNetworkReply::downloadProgress, raw,
                   [raw, tooLarge, limit = limits.maxBodyBytes](qint64 received, qint64 total) {
                     if (received <= limit && total <= limit) return;
                     *tooLarge = true;
                     raw->abort();
                   });
  co_await raw;

  if (*tooLarge || (!*timedOut && raw->bytesAvailable() > limits.maxBodyBytes)) {
    throw HttpResponseTooLargeException(request.method, request.url, limits.maxBodyBytes,
                                        request.privateTrailingSegments);
  }
  if (*timedOut || isTransportFailure(*raw)) {
    const QString detail = QString::fromLatin1(
        QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(raw->error()));
    throw HttpTransportException(transportKind(raw->error(), *timedOut), request.method,
                                 request.url, detail, request.privateTrailingSegments);
  }
  HttpResponse response = toResponse(*raw);
  response.body = raw->readAll();
  co_return response;
}

// A free coroutine holding its own reference to the manager, so nothing in it depends on
// the client object once it has started.
QCoro::Task<HttpResponse> sendWith(std::shared_ptr<QNetworkAccessManager> manager,
                                   NetworkHttpClient::Options defaults, HttpRequest request) {
  requireAllowedHttpUrl(request.method, request.url, request.privateTrailingSegments);
  requireSendableHeaders(request.headers);
  const Limits limits{QDeadlineTimer(request.timeout.value_or(defaults.defaultTimeout)),
                      request.maxBodyBytes.value_or(defaults.maxBodyBytes)};

  for (int redirects = 0;; ++redirects) {
    HttpResponse response = co_await sendOnce(*manager, request, limits);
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

}  // namespace

NetworkHttpClient::NetworkHttpClient() : NetworkHttpClient(Options{}) {}

NetworkHttpClient::NetworkHttpClient(Options options)
    : manager_(new QNetworkAccessManager, DeleteLater()), options_(options) {}

NetworkHttpClient::~NetworkHttpClient() = default;

QCoro::Task<HttpResponse> NetworkHttpClient::send(HttpRequest request) {
  return sendWith(manager_, options_, std::move(request));
}

}  // namespace kestrix::platform

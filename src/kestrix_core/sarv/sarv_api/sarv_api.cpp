/*
 * Sends the breach-monitoring service's requests and turns its JSON answers into data models.
 * Every call builds its address with `scanItemUrl` and goes out through `send`, which puts the
 * timeout on the request. Listing, adding and scanning let exceptions pass to the caller. The
 * remaining operations catch everything, hand it to `captureExceptionAsync`, and return false or
 * an empty list. `parseBody` and `parseList` turn a body into records through each type's
 * `fromJson`, throwing on text that does not parse or has the wrong shape.
 */
#include "kestrix_core/sarv/sarv_api/sarv_api.h"

#include <optional>

#include "kestrix_core/common/capture_exception.h"
#include "kestrix_core/common/format_exception.h"
#include "kestrix_core/common/http_response_check.h"
#include "kestrix_core/common/type_exception.h"
#include "kestrix_core/common/web_exception.h"
#include "kestrix_core/sarv/sarv_api/sarv_ui_exception.h"

namespace kestrix::core {
namespace {

using Json = nlohmann::ordered_json;

const QString kScanItemPath = QStringLiteral("v1/sarv/scan-item");

// The body as JSON; the messages never quote it (it may hold leaked data).
Json parseBody(const platform::HttpResponse& response, const char* what) {
  const std::string text = response.text().toStdString();
  // Parsing without exceptions yields a discarded value on bad text. The thrown `FormatException`
  // therefore carries only `what`, never parser output that could quote the body.
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) throw FormatException(QStringLiteral("%1 is not JSON").arg(QLatin1String(what)));
  return json;
}

template <typename T>
QList<T> parseList(const platform::HttpResponse& response, const char* what) {
  const Json json = parseBody(response, what);
  if (!json.is_array()) throw TypeException(QStringLiteral("%1 is not a JSON list").arg(QLatin1String(what)));
  QList<T> records;
  records.reserve(qsizetype(json.size()));
  // An element that `fromJson` rejects throws out of the loop, so the caller gets no partial list.
  for (const Json& element : json) records.append(T::fromJson(element));
  return records;
}

QByteArray encode(const Json& body) { return QByteArray::fromStdString(body.dump()); }

}  // namespace

void throwSarvUIExceptionIfNeed(const platform::HttpResponse& response) {
  // Both conditions must hold. A 400 without "invalid_value" falls through to the general status
  // check, as does "invalid_value" under any other status.
  if (response.statusCode == 400 && response.text().contains(QLatin1String("invalid_value"))) {
    throw SarvUIException(QString::fromLatin1(SarvUIException::kEmailNotValid));
  }
}

bool isVerificationCodeWrong(const QString& body) {
  return body.contains(QLatin1String("verification_code_not_found")) ||
         body.contains(QLatin1String("verification_code_is_wrong"));
}

SarvApi::SarvApi(std::shared_ptr<platform::HttpClient> http, QUrl baseUrl)
    : http_(std::move(http)), baseUrl_(std::move(baseUrl)) {}

QUrl SarvApi::scanItemUrl(const QString& id, const QString& tail) const {
  QString path = baseUrl_.path(QUrl::FullyEncoded);
  if (!path.endsWith(u'/')) path += u'/';
  path += kScanItemPath;
  // `isNull`, not `isEmpty`: a default `QString` adds no segment, but an empty identifier adds a
  // trailing "/". An identifier "a/b" becomes "a%2Fb" and stays one segment.
  if (!id.isNull()) path += u'/' + QString::fromLatin1(QUrl::toPercentEncoding(id));
  if (!tail.isEmpty()) path += u'/' + tail;
  QUrl url = baseUrl_;
  // Setting the joined path on a copy of the base keeps its scheme, host and port.
  url.setPath(path, QUrl::StrictMode);
  return url;
}

QCoro::Task<platform::HttpResponse> SarvApi::send(QByteArray method, QUrl url, QByteArray body) {
  platform::HttpRequest request{.method = std::move(method), .url = std::move(url), .body = std::move(body),
                                .timeout = std::chrono::milliseconds(kTimeout)};
  platform::HttpResponse response = co_await http_->send(std::move(request));
  co_return response;
}

QCoro::Task<bool> SarvApi::sendReporting(QString operation, QByteArray method, QUrl url, QByteArray body) {
  // The exception is stored and reported after the catch block because C++ does not allow
  // `co_await` inside a handler.
  std::exception_ptr failure;
  try {
    const platform::HttpResponse response = co_await send(std::move(method), url, std::move(body));
    throwIfNotSuccessWithoutBody(response, url);
    co_return true;
  } catch (...) {
    failure = std::current_exception();
  }
  co_await captureExceptionAsync(failure, QStringLiteral("sarv %1 error").arg(operation));
  co_return false;
}

QCoro::Task<QList<EmailSarvDataModel>> SarvApi::getAllScanItems() {
  const QUrl url = scanItemUrl();
  const platform::HttpResponse response = co_await send(QByteArrayLiteral("GET"), url);
  throwIfNotSuccessWithoutBody(response, url);
  co_return parseList<EmailSarvDataModel>(response, "The scan-item list");
}

QCoro::Task<AddEmailResponse> SarvApi::addScanItem(QString email) {
  const QUrl url = scanItemUrl();
  Json body = Json::object();
  body["type"] = "email";
  body["value"] = email.toStdString();
  body["monitoring_enabled"] = true;
  const platform::HttpResponse response = co_await send(QByteArrayLiteral("POST"), url, encode(body));
  // The 400 check runs before the general status check, so a rejected address surfaces as
  // `SarvUIException` rather than `WebException`.
  throwSarvUIExceptionIfNeed(response);
  throwIfNotSuccessWithoutBody(response, url);
  const Json json = parseBody(response, "The added scan item");
  // The answer must be an object before `fromJson` is called. `scanScanItem` instead passes its
  // parsed value on without this check.
  if (!json.is_object()) throw TypeException(QStringLiteral("The added scan item is not a JSON object"));
  co_return AddEmailResponse::fromJson(json);
}

QCoro::Task<EmailSarvDataModel> SarvApi::scanScanItem(QString id) {
  const QUrl url = scanItemUrl(id, QStringLiteral("scan"));
  const platform::HttpResponse response = co_await send(QByteArrayLiteral("POST"), url);
  throwIfNotSuccessWithoutBody(response, url);
  co_return EmailSarvDataModel::fromJson(parseBody(response, "The scanned item"));
}

QCoro::Task<bool> SarvApi::removeScanItem(QString id) {
  const bool removed =
      co_await sendReporting(QStringLiteral("removeScanItem"), QByteArrayLiteral("DELETE"), scanItemUrl(id));
  co_return removed;
}

QCoro::Task<bool> SarvApi::updateMonitoringEnabled(QString id) {
  Json body = Json::object();
  body["monitoring_enabled"] = true;
  const bool updated = co_await sendReporting(QStringLiteral("updateMonitoringEnabled"), QByteArrayLiteral("PATCH"),
                                              scanItemUrl(id), encode(body));
  co_return updated;
}

QCoro::Task<QList<BreachDataModel>> SarvApi::retrieveBreaches(QString id) {
  const QUrl url = scanItemUrl(id, QStringLiteral("breach"));
  std::exception_ptr failure;
  try {
    const platform::HttpResponse response = co_await send(QByteArrayLiteral("GET"), url);
    throwIfNotSuccessWithoutBody(response, url);
    // A body that fails to parse is caught below too, so it also ends as a report and an empty
    // list.
    co_return parseList<BreachDataModel>(response, "The breach list");
  } catch (...) {
    failure = std::current_exception();
  }
  co_await captureExceptionAsync(failure, QStringLiteral("sarv retrieveBreaches error"));
  co_return QList<BreachDataModel>();
}

QCoro::Task<bool> SarvApi::updateBreaches(QString id, QStringList breachIds) {
  Json ids = Json::array();
  // Each identifier becomes a JSON string. `ordered_json` keeps insertion order, giving a body
  // such as {"breach_ids":["a","b"],"status":"fixed"}.
  for (const QString& breachId : breachIds) ids.push_back(breachId.toStdString());
  Json body = Json::object();
  body["breach_ids"] = std::move(ids);
  body["status"] = "fixed";
  const bool updated = co_await sendReporting(QStringLiteral("updateBreaches"), QByteArrayLiteral("PATCH"),
                                              scanItemUrl(id, QStringLiteral("breach")), encode(body));
  co_return updated;
}

QCoro::Task<bool> SarvApi::sendVerificationCode(QString id) {
  const bool sent = co_await sendReporting(QStringLiteral("sendVerificationCode"), QByteArrayLiteral("POST"),
                                           scanItemUrl(id, QStringLiteral("verification-code")));
  co_return sent;
}

QCoro::Task<bool> SarvApi::verifyCode(QString id, QString code) {
  const QUrl url = scanItemUrl(id, QStringLiteral("verification-code/verify"));
  std::exception_ptr failure;
  try {
    Json body = Json::object();
    body["code"] = code.toStdString();
    const platform::HttpResponse response = co_await send(QByteArrayLiteral("POST"), url, encode(body));
    // The body is checked before the status. An answer naming a wrong or unknown code therefore
    // gives false without a report whatever its status, while any other failure is reported.
    if (isVerificationCodeWrong(response.text())) co_return false;
    throwIfNotSuccessWithoutBody(response, url);
    co_return true;
  } catch (...) {
    failure = std::current_exception();
  }
  co_await captureExceptionAsync(failure, QStringLiteral("sarv verifyCode error"));
  co_return false;
}

}  // namespace kestrix::core

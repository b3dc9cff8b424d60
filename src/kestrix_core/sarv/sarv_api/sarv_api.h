#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <memory>

#include <qcoro/qcorotask.h>

#include "kestrix_core/sarv/data_models/add_email_response.h"
#include "kestrix_core/sarv/data_models/breach_data_model.h"
#include "kestrix_core/sarv/data_models/email_sarv_data_model.h"
#include "platform/http/http_client.h"

namespace kestrix::core {

// The client of the breach-monitoring service: the account's scan items (monitored
// addresses) under "v1/sarv/scan-item" below the base address, their scans, breaches and
// ownership codes. Bodies are JSON text; the HTTP client given (the authorised one) adds
// the bearer token. Every request is bounded by kTimeout. A scan-item identifier is one
// percent-encoded path segment.
//
// Listing, adding and scanning throw (WebException for a status outside 200-299,
// TypeException/FormatException for a body that does not parse, the client's transport
// failures); adding throws SarvUIException "Email is not valid" for a 400 naming
// "invalid_value". The other operations never throw: a failure is reported to the crash
// reporter as "sarv <operation> error" and gives false or an empty list. No body of the
// service reaches a report, a log line or an exception text: a WebException of this client
// holds the status, the route (as the HTTP layer redacts it) and the reason phrase, and an
// empty body.
class SarvApi {
 public:
  static constexpr std::chrono::seconds kTimeout{30};

  // `baseUrl`: the service's origin (a path, if any, is kept in front of the routes).
  SarvApi(std::shared_ptr<platform::HttpClient> http, QUrl baseUrl);

  QCoro::Task<QList<EmailSarvDataModel>> getAllScanItems();
  QCoro::Task<AddEmailResponse> addScanItem(QString email);
  QCoro::Task<EmailSarvDataModel> scanScanItem(QString id);
  QCoro::Task<bool> removeScanItem(QString id);
  QCoro::Task<bool> updateMonitoringEnabled(QString id);
  QCoro::Task<QList<BreachDataModel>> retrieveBreaches(QString id);
  QCoro::Task<bool> updateBreaches(QString id, QStringList breachIds);
  QCoro::Task<bool> sendVerificationCode(QString id);
  // False without a report when the service does not hold the code or finds it wrong.
  QCoro::Task<bool> verifyCode(QString id, QString code);

  // The address of `route` ("v1/sarv/scan-item/<id>/scan"); `id`, when given, is
  // percent-encoded as one segment after "v1/sarv/scan-item/".
  QUrl scanItemUrl(const QString& id = QString(), const QString& tail = QString()) const;

 private:
  QCoro::Task<platform::HttpResponse> send(QByteArray method, QUrl url, QByteArray body = {});
  // Sends and applies the status check; true on success, else reported under `operation`.
  QCoro::Task<bool> sendReporting(QString operation, QByteArray method, QUrl url, QByteArray body = {});

  std::shared_ptr<platform::HttpClient> http_;
  QUrl baseUrl_;
};

// Throws SarvUIException "Email is not valid" when `response` is a 400 whose body names
// "invalid_value".
void throwSarvUIExceptionIfNeed(const platform::HttpResponse& response);
// Whether a verification answer's body says the code is wrong or unknown.
bool isVerificationCodeWrong(const QString& body);

}  // namespace kestrix::core

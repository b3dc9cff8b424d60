/*
 * Performs the profile fetch and the latest-iOS-version lookup over one network HTTP client
 * created at construction. The profile request sends the access token as a bearer header and
 * returns the body text after a status check. The version lookup builds a file URL from the
 * content-delivery origin and checks that the body is a version. It reports every failure instead
 * of raising it, and getLastIOSVersion substitutes kUnknownVersion.
 */
#include "kestrix_core/account/helpers/lambdas_api_helper/api_helper.h"

#include <QRegularExpression>

#include "kestrix_core/account/account_settings.h"
#include "kestrix_core/common/capture_exception.h"
#include "kestrix_core/common/format_exception.h"
#include "kestrix_core/common/http_response_check.h"
#include "platform/http/network_http_client.h"

namespace kestrix::core {
namespace {

// Dotted whole numbers in ASCII digits: "17.5.1", "18".
bool isOsVersion(const QString& text) {
  // The pattern is compiled once; being anchored, it accepts "17.5.1" and "18" but refuses "17.",
  // "v17" and empty text.
  static const QRegularExpression version(
      QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(\\.[0-9]+)*")));
  return version.match(text).hasMatch();
}

}  // namespace

ApiHelper::ApiHelper() : http_(std::make_shared<platform::NetworkHttpClient>()) {}

QCoro::Task<QString> ApiHelper::getUserProfile(QString accessToken) {
  const QUrl url = account_settings::profileServiceUrl();
  const platform::HttpHeaders headers{
      {QStringLiteral("content-type"), QStringLiteral("application/json")},
      {QStringLiteral("Authorization"), QStringLiteral("Bearer ") + accessToken}};
  const auto response = co_await http_->get(url, headers);
  throwIfNotSuccess(response, url);
  co_return response.text();
}

QCoro::Task<QString> ApiHelper::getLastIOSVersion(QString supportArticleId) {
  const std::optional<QString> version = co_await tryGetLastIOSVersion(std::move(supportArticleId));
  co_return version.value_or(QString::fromLatin1(kUnknownVersion));
}

QCoro::Task<std::optional<QString>> ApiHelper::tryGetLastIOSVersion(QString supportArticleId) {
  std::exception_ptr failure;
  try {
    const QUrl url(account_settings::contentDeliveryOrigin().toString(QUrl::FullyEncoded) +
                       QStringLiteral("/last-ios-version-config/") +
                       QString::fromLatin1(QUrl::toPercentEncoding(supportArticleId)) +
                       QStringLiteral("/config.txt"),
                   QUrl::StrictMode);
    const auto response = co_await http_->get(url);
    throwIfNotSuccess(response, url);
    const QString version = response.text().trimmed();
    // An error page served as the file is no answer; its text stays out of the report.
    if (!isOsVersion(version)) {
      throw FormatException(QStringLiteral("The latest-version file of %1 holds no version").arg(supportArticleId));
    }
    co_return version;
  } catch (...) {
    failure = std::current_exception();
  }
  // Any failure is reported after the handler and answered with nothing.
  captureException(failure);
  co_return std::nullopt;
}

}  // namespace kestrix::core

/*
 * Performs one geo lookup over the injected HTTP client and turns any failure into the default
 * UserInfo after logging it.
 */
#include "kestrix_core/device/max_mind_network_data_resolver.h"

#include "kestrix_core/common/error_description.h"
#include "kestrix_core/common/http_response_check.h"
#include "kestrix_core/common/json_decode.h"
#include "kestrix_core/common/type_exception.h"
#include "kestrix_core/device/device_log.h"

namespace kestrix::core {

QCoro::Task<UserInfo> MaxMindNetworkDataResolver::getUserCountryCode() {
  // Any exception, whether from sending, the status check, decoding or fromJson, is captured here
  // and described after the try block.
  std::exception_ptr failure;
  try {
    platform::HttpRequest request;
    request.method = "GET";
    request.url = settings_.resolveGeoUrl();
    request.headers = {
        {QStringLiteral("Content-Type"), QStringLiteral("application/json")},
        {QStringLiteral("Authorization"), settings_.authorization()},
    };
    request.timeout = settings_.timeout;
    // The URL is copied before the request is moved into send, so the status check can still name
    // it.
    const QUrl uri = request.url;
    const platform::HttpResponse response = co_await http_->send(std::move(request));
    throwIfNotSuccess(response, uri);
    const std::optional<QJsonObject> body = jsonDecodeToMap(response.text());
    // A body that fails to decode or is not an object becomes a TypeException, so it takes the
    // same logging path as the other failures.
    if (!body) throw TypeException(QStringLiteral("The geo answer is not a JSON object"));
    co_return UserInfo::fromJson(*body);
  } catch (...) {
    failure = std::current_exception();
  }
  const ErrorDescription error = describeError(failure);
  qCDebug(lcHardwareProvider).noquote()
      << "Error getting user location info: " + (error.message.isEmpty() ? error.type : error.message);
  co_return UserInfo::defaultUserInfo();
}

}  // namespace kestrix::core

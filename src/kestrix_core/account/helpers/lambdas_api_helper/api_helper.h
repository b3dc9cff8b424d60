#pragma once

#include <QString>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "platform/http/http_client.h"

namespace kestrix::core {

// Two small requests outside the account backend: the user's web profile from the
// user-profile service (setting "profile.baseUrl") and the newest iOS version from a text
// file on the content-delivery network (setting "contentDelivery.baseUrl"). Holds no
// state; one instance serves the account repository and the OS-update check.
class ApiHelper {
 public:
  static constexpr char kUnknownVersion[] = "1.0.0";

  ApiHelper();

  // The profile's JSON text. A status outside 200-299 throws WebException; transport
  // failures propagate.
  QCoro::Task<QString> getUserProfile(QString accessToken);

  // The text of "<cdn>/last-ios-version-config/<id>/config.txt" without surrounding white
  // space, when it is a version: dotted whole numbers in ASCII digits ("17.5.1", "18").
  // Never throws: any failure, a text that is no version included (an error page served
  // with status 200), is reported (never with the text) and answered with kUnknownVersion.
  QCoro::Task<QString> getLastIOSVersion(QString supportArticleId);
  // The same file, for a caller that needs to know when it could not be read: any failure is
  // reported as above and answered with nothing.
  QCoro::Task<std::optional<QString>> tryGetLastIOSVersion(QString supportArticleId);

 private:
  std::shared_ptr<platform::HttpClient> http_;
};

}  // namespace kestrix::core

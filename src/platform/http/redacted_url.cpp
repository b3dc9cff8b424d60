#include "platform/http/redacted_url.h"

namespace kestrix::platform {

QString redactedUrl(const QUrl& url) {
  return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment |
                      QUrl::FullyEncoded);
}

}  // namespace kestrix::platform

/*
 * Test double of UrlLauncher that records each well-formed call and answers from its scheme set,
 * or throws a PlatformException while fails_ is set.
 */
#include "platform/url_launcher/recording_url_launcher.h"

#include "platform/channels/platform_exception.h"
#include "platform/url_launcher/malformed_url_exception.h"

namespace kestrix::platform {

RecordingUrlLauncher::RecordingUrlLauncher(QSet<QString> openableSchemes)
    : openableSchemes_(std::move(openableSchemes)) {}

QCoro::Task<bool> RecordingUrlLauncher::canOpen(QUrl url) {
  MalformedUrlException::check(url);
  // Appended before answer(), so failing calls are recorded too; malformed ones are not.
  queries_.append(url);
  co_return answer(url);
}

QCoro::Task<bool> RecordingUrlLauncher::open(QUrl url) {
  MalformedUrlException::check(url);
  opens_.append(url);
  co_return answer(url);
}

bool RecordingUrlLauncher::answer(const QUrl& url) const {
  if (fails_) throw PlatformException(QStringLiteral("unavailable"), QStringLiteral("The URL launcher failed"));
  // The scheme is compared as given, without case folding, so the set should hold lower-case names
  // as the class comment asks.
  return openableSchemes_.contains(url.scheme());
}

}  // namespace kestrix::platform

/*
 * Runs once at start-up. The launching link is awaited and handled before listen subscribes
 * handleUri, so it is handled before the subscription exists. The try covers both the request and
 * handleUri, but it catches only PlatformException.
 */
#include "kestrix_mobile/uni_links/init_uni_links.h"

#include "kestrix_core/common/capture_exception.h"
#include "kestrix_mobile/uni_links/handle_uri.h"
#include "platform/channels/platform_exception.h"

namespace kestrix::mobile {

QCoro::Task<std::unique_ptr<platform::EventStream>> initUniLinks(platform::UniLinks links) {
  try {
    const std::optional<QUrl> initial = co_await links.getInitialUri();
    handleUri(initial);
  } catch (const platform::PlatformException&) {
    core::captureExceptionWithEvent(std::current_exception(), QStringLiteral("GetInitialUriError"));
  }
  co_return links.listen(handleUri, [](std::exception_ptr error) {
    core::captureExceptionWithEvent(std::move(error), QStringLiteral("ListenUriStreamError"));
  });
}

}  // namespace kestrix::mobile

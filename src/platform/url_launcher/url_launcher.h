#pragma once

#include <QUrl>

#include <qcoro/qcorotask.h>

namespace kestrix::platform {

// Opens URLs in the apps that handle them (the browser, the mail app, an installed app's own
// scheme) and tells whether one would. Used on the UI thread only.
class UrlLauncher {
 public:
  virtual ~UrlLauncher() = default;

  // Whether an installed app handles `url`. Throws MalformedUrlException for a URL that is
  // not well formed (see MalformedUrlException::check).
  virtual QCoro::Task<bool> canOpen(QUrl url) = 0;

  // Hands `url` to the app that handles it; true when one took it. Throws
  // MalformedUrlException as canOpen() does.
  virtual QCoro::Task<bool> open(QUrl url) = 0;
};

}  // namespace kestrix::platform

#pragma once

#include <QString>
#include <QUrl>

namespace kestrix::platform {

// The form of a URL that may appear in logs, crash reports and exception texts: scheme,
// host, port and path, without user information, query string or fragment.
QString redactedUrl(const QUrl& url);

}  // namespace kestrix::platform

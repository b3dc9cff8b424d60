#pragma once

#include <QString>
#include <QUrl>

namespace kestrix::platform {

// What a redacted path segment shows instead.
inline constexpr QLatin1String kRedactedSegment("<redacted>");

// The form of a URL that may appear in logs, crash reports and exception texts: scheme,
// host, port and path, without user information, query string or fragment. Path segments
// that hold an e-mail address (an "@", also percent-encoded) and the last
// `privateTrailingSegments` non-empty segments are shown as kRedactedSegment.
QString redactedUrl(const QUrl& url, int privateTrailingSegments = 0);
// The percent-encoded path of `url` with those segments redacted.
QString redactedPath(const QUrl& url, int privateTrailingSegments = 0);

}  // namespace kestrix::platform

#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace kestrix::platform {

// Where requests may go: https anywhere, plain http only to a loopback host
// (127.0.0.0/8, ::1 or "localhost"), which serves tests and the host's local services.

bool isLoopbackHost(const QString& host);
bool isAllowedHttpUrl(const QUrl& url);
// Raises HttpUrlPolicyException when `url` is not allowed.
void requireAllowedHttpUrl(const QByteArray& method, const QUrl& url,
                           int privateTrailingSegments = 0);

}  // namespace kestrix::platform

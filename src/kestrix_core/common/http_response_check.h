#pragma once

#include <QUrl>

#include "platform/http/http_response.h"

namespace kestrix::core {

// True when the status lies in 200-299.
bool ok(const platform::HttpResponse& response);

// Returns when ok(response); otherwise throws WebException with the response's status,
// body text and reason phrase (absent when the server sent none) and `uri`, the URI of
// the request the caller sent.
void throwIfNotSuccess(const platform::HttpResponse& response, const QUrl& uri);

// The same check for services whose error bodies may echo personal data (addresses, codes,
// leaked records): the WebException carries the status, `uri` and reason phrase, never the body.
void throwIfNotSuccessWithoutBody(const platform::HttpResponse& response, const QUrl& uri);

}  // namespace kestrix::core

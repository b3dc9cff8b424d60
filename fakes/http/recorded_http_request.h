#pragma once

#include <QByteArray>
#include <QString>
#include <QUrlQuery>

#include "platform/http/http_headers.h"

namespace kestrix::fakes {

// A request as a FakeHttpServer received it.
struct RecordedHttpRequest {
  QByteArray method;
  QString path;
  // The query string exactly as sent (percent-encoded), and the same parsed.
  QString rawQuery;
  QUrlQuery query;
  platform::HttpHeaders headers;
  QByteArray body;
};

}  // namespace kestrix::fakes

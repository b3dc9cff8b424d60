#pragma once

#include <QByteArray>
#include <QString>

#include "platform/http/http_headers.h"

namespace kestrix::platform {

// The answer of a server, whatever its status: a 404 or a 500 is a response like a 200.
struct HttpResponse {
  int statusCode = 0;
  QString reasonPhrase;
  HttpHeaders headers;
  QByteArray body;

  // The body decoded with the charset named by the Content-Type header, UTF-8 when the
  // header names none or one that is not known.
  QString text() const;
};

}  // namespace kestrix::platform

/*
 * Decodes a response body as text with the charset parameter of its Content-Type header, falling
 * back to UTF-8.
 */
#include "platform/http/http_response.h"

#include <QStringDecoder>

namespace kestrix::platform {

namespace {

QString declaredCharset(const QString& contentType) {
  const auto parameters = QStringView(contentType).split(u';');
  // Starts at 1 because the first part is the media type; text/html; charset="ISO-8859-1" yields
  // ISO-8859-1 once the quotes are stripped.
  for (qsizetype i = 1; i < parameters.size(); ++i) {
    const QStringView parameter = parameters[i].trimmed();
    const qsizetype equals = parameter.indexOf(u'=');
    // Parameters without '=' are skipped, and only the first charset parameter counts.
    if (equals < 0) continue;
    if (parameter.first(equals).trimmed().compare(u"charset", Qt::CaseInsensitive) != 0) continue;
    QStringView charset = parameter.sliced(equals + 1).trimmed();
    // A lone quote stays as it is, since stripping needs at least two characters.
    if (charset.size() >= 2 && charset.startsWith(u'"') && charset.endsWith(u'"')) {
      charset = charset.sliced(1, charset.size() - 2);
    }
    return charset.toString();
  }
  return {};
}

}  // namespace

QString HttpResponse::text() const {
  const QString charset = declaredCharset(headers.value(u"Content-Type").value_or(QString()));
  if (!charset.isEmpty()) {
    // An unknown charset name leaves the decoder invalid and falls through to UTF-8, as do a
    // missing header and an empty charset.
    QStringDecoder decoder(charset.toLatin1().constData());
    if (decoder.isValid()) return decoder.decode(body);
  }
  return QString::fromUtf8(body);
}

}  // namespace kestrix::platform

/*
 * Builds the log-safe text of WebException once, in the constructor, from the redacted URI, the
 * withheld body and the reason phrase (or the word null). The raw fields are kept unchanged for
 * callers.
 */
#include "kestrix_core/common/web_exception.h"

#include "platform/http/redacted_url.h"

namespace kestrix::core {
namespace {

QString textForm(int statusCode, const QString& body, const QUrl& uri,
                 const std::optional<QString>& reasonPhrase) {
  const QString shownUri = platform::redactedUrl(uri);
  return QStringLiteral("WebException{statusCode: %1, body: %2, uri: %3, reasonPhrase: %4}")
      .arg(QString::number(statusCode), WebException::withheldBody(body), shownUri,
           reasonPhrase ? *reasonPhrase : QStringLiteral("null"));
}

}  // namespace

WebException::WebException(int statusCode, QString body, QUrl uri,
                           std::optional<QString> reasonPhrase)
    : std::runtime_error(textForm(statusCode, body, uri, reasonPhrase).toStdString()),
      statusCode_(statusCode),
      body_(std::move(body)),
      uri_(std::move(uri)),
      reasonPhrase_(std::move(reasonPhrase)) {}

QString WebException::toString() const { return QString::fromStdString(what()); }

QString WebException::withheldBody(const QString& body) {
  // An empty body shows as nothing, so the text reads "body: , uri: ..."; a body of 120 characters
  // shows as <120 characters withheld>.
  if (body.isEmpty()) return {};
  return QStringLiteral("<%1 characters withheld>").arg(body.size());
}

}  // namespace kestrix::core

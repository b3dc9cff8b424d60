#pragma once

#include <QString>
#include <QUrl>
#include <optional>
#include <stdexcept>

namespace kestrix::core {

// A server answered with a status outside 200-299. The fields keep everything for the
// caller; the text form (what()) is safe for logs and crash reports: it shows the URI as
// platform::redactedUrl() does (no user info, query or fragment, which carry tokens and
// codes; no e-mail address in the path) and only the length of the body, which may echo
// what was sent (addresses, passwords) or leaked data:
//   WebException{statusCode: 500, body: <120 characters withheld>, uri: https://host/path, reasonPhrase: null}
class WebException : public std::runtime_error {
 public:

  WebException(int statusCode, QString body, QUrl uri, std::optional<QString> reasonPhrase);

  int statusCode() const { return statusCode_; }
  const QString& body() const { return body_; }
  const QUrl& uri() const { return uri_; }
  const std::optional<QString>& reasonPhrase() const { return reasonPhrase_; }

  // The text form, as what() answers it.
  QString toString() const;

  // The body as reports and logs may show it: its length, or nothing for an empty body.
  static QString withheldBody(const QString& body);

 private:
  int statusCode_;
  QString body_;
  QUrl uri_;
  std::optional<QString> reasonPhrase_;
};

}  // namespace kestrix::core

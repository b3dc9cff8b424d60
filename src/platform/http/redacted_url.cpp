/*
 * Builds the form of a URL that is shown outside the program: the URL is rendered with user
 * information, path, query and fragment stripped, and the path is then appended with its private
 * and e-mail-bearing segments replaced by kRedactedSegment.
 */
#include "platform/http/redacted_url.h"

#include <QStringList>

namespace kestrix::platform {

namespace {

bool holdsEmailAddress(const QString& encodedSegment) {
  return QUrl::fromPercentEncoding(encodedSegment.toLatin1()).contains(u'@');
}

}  // namespace

QString redactedUrl(const QUrl& url, int privateTrailingSegments) {
  return url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery |
                      QUrl::RemoveFragment | QUrl::FullyEncoded) +
         redactedPath(url, privateTrailingSegments);
}

QString redactedPath(const QUrl& url, int privateTrailingSegments) {
  QStringList segments = url.path(QUrl::FullyEncoded).split(u'/');
  int privateLeft = privateTrailingSegments;
  // Walks from the end and skips empty segments, so with one private segment "/a/b/" splits into
  // "", "a", "b", ""; the trailing "" stays, "b" is redacted, and "a" stays unless it holds an
  // "@".
  for (qsizetype i = segments.size() - 1; i >= 0; --i) {
    if (segments[i].isEmpty()) continue;
    if (privateLeft > 0 || holdsEmailAddress(segments[i])) segments[i] = kRedactedSegment;
    --privateLeft;
  }
  return segments.join(u'/');
}

}  // namespace kestrix::platform

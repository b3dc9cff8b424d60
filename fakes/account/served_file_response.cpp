/*
 * Answers static-file requests by confining the decoded request path to the directory, taking the
 * entity tag from the shared FileEntityTags cache and naming the file part to send rather than its
 * bytes. The checks run in a fixed order: method, file lookup and tag, If-None-Match, then Range.
 */
#include "fakes/account/served_file_response.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>
#include <optional>
#include <utility>

namespace kestrix::fakes {
namespace {

// The file the request's path names under `directory`, or nothing when there is none there.
std::optional<QString> fileUnder(const QString& directory, const QString& encodedPath) {
  const QString path = QUrl::fromPercentEncoding(encodedPath.toUtf8());
  // Any ".." segment is refused outright, before the path is joined to the directory.
  if (path.split(u'/').contains(QStringLiteral(".."))) return std::nullopt;
  const QString root = QFileInfo(directory).canonicalFilePath();
  const QFileInfo file(directory + u'/' + path);
  // Canonical paths resolve symbolic links, so comparing them with the root plus "/" refuses files
  // that only lead outside; an empty root means the directory does not exist.
  if (root.isEmpty() || !file.isFile() || !file.canonicalFilePath().startsWith(root + u'/')) return std::nullopt;
  return file.canonicalFilePath();
}

// Whether an If-None-Match header names `etag` (or any tag, "*").
bool namesTag(const QString& header, const QString& etag) {
  // Each comma-separated entry is trimmed before it is compared.
  for (const QString& tag : header.split(u',')) {
    if (tag.trimmed() == etag || tag.trimmed() == u"*") return true;
  }
  return false;
}

// From the file's first bytes, else its name.
QByteArray contentTypeOf(const QString& path, QFile& file) {
  const QMimeDatabase types;
  // The body goes out by path, not through this QFile, so reading its first bytes here changes
  // nothing that is sent.
  QMimeType type = types.mimeTypeForData(&file);
  if (type.isDefault()) type = types.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
  return type.name().toUtf8();
}

// The single range "bytes=<first>-<last>", "bytes=<first>-" or "bytes=-<suffix>" of a body of
// `size` bytes as {offset, length}; nothing for a header this server does not take (it then
// sends the whole body); {size, 0} for a range past the end.
std::optional<std::pair<qint64, qint64>> rangeOf(const QString& header, qint64 size) {
  static const QRegularExpression single(QStringLiteral("^bytes=(\\d*)-(\\d*)$"));
  const QRegularExpressionMatch match = single.match(header.trimmed());
  // "bytes=-" has both numbers empty and is refused like any other unmatched form, so the whole
  // body is sent.
  if (!match.hasMatch() || (match.captured(1).isEmpty() && match.captured(2).isEmpty())) return std::nullopt;
  if (match.captured(1).isEmpty()) {
    // With size 1000, "bytes=-100" gives {900, 100}; a larger suffix is clamped, so "bytes=-5000"
    // gives {0, 1000}.
    const qint64 suffix = std::min(match.captured(2).toLongLong(), size);
    return std::pair(size - suffix, suffix);
  }
  const qint64 first = match.captured(1).toLongLong();
  if (first >= size) return std::pair(size, qint64(0));
  // With size 1000, "bytes=200-" gives last 999 and {200, 800}; "bytes=500-400" has last below
  // first and gets the whole body.
  const qint64 last = match.captured(2).isEmpty() ? size - 1 : std::min(match.captured(2).toLongLong(), size - 1);
  if (last < first) return std::nullopt;
  return std::pair(first, last - first + 1);
}

}  // namespace

FakeHttpResponse servedFileResponse(const QString& directory, const RecordedHttpRequest& request,
                                    FileEntityTags& tags) {
  if (request.method != "GET" && request.method != "HEAD") {
    return FakeHttpResponse{.status = 405, .headers = {{"Allow", "GET, HEAD"}}};
  }
  const std::optional<QString> path = fileUnder(directory, request.path);
  QFile file(path.value_or(QString()));
  const QByteArray etag = path ? tags.tagOf(*path) : QByteArray();
  if (!path || etag.isEmpty() || !file.open(QIODevice::ReadOnly)) {
    return FakeHttpResponse{.status = 404, .body = "no such file"};
  }
  const qint64 size = file.size();
  QList<std::pair<QByteArray, QByteArray>> headers{{"ETag", etag}, {"Accept-Ranges", "bytes"}};
  const std::optional<QString> ifNoneMatch = request.headers.value(u"If-None-Match");
  // The 304 is decided before the content type is worked out and carries only ETag and
  // Accept-Ranges.
  if (ifNoneMatch && namesTag(*ifNoneMatch, QString::fromLatin1(etag))) {
    return FakeHttpResponse{.status = 304, .headers = headers};
  }
  headers.append({"Content-Type", contentTypeOf(*path, file)});
  const std::optional<QString> rangeHeader = request.headers.value(u"Range");
  const auto range = rangeHeader ? rangeOf(*rangeHeader, size) : std::nullopt;
  if (!range) return FakeHttpResponse{.status = 200, .headers = headers, .bodyFile = {{*path, 0, size}}};
  const QByteArray total = QByteArray::number(size);
  // A length of 0 comes only from a start at or past the end or a zero suffix, such as
  // "bytes=1000-" on 1000 bytes.
  if (range->second == 0) {
    headers.append({"Content-Range", "bytes */" + total});
    return FakeHttpResponse{.status = 416, .reasonPhrase = "Range Not Satisfiable", .headers = headers};
  }
  headers.append({"Content-Range", "bytes " + QByteArray::number(range->first) + '-' +
                                       QByteArray::number(range->first + range->second - 1) + '/' + total});
  return FakeHttpResponse{.status = 206,
                          .reasonPhrase = "Partial Content",
                          .headers = headers,
                          .bodyFile = {{*path, range->first, range->second}}};
}

}  // namespace kestrix::fakes

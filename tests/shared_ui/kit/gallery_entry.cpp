/*
 * Reads the kit's *.gallery files into GalleryEntry values. readGalleries collects and sorts the
 * files and skips blank and # lines. It hands each remaining line to parse, with its file and line
 * number for the origin.
 */
#include "gallery_entry.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The size of a scene whose line gives none.
const QSize kDefaultSize(390, 200);

GalleryEntry parse(const QString& line, const QFileInfo& gallery, int lineNumber) {
  static const QRegularExpression pattern(
      QStringLiteral(R"(^([A-Za-z0-9_]+)\s*(?:\[?\s*(\d+)\s*x\s*(\d+)\s*\]?)?\s*(?:inset\s*(\d+))?\s*:\s*(.+)$)"));
  GalleryEntry entry;
  entry.origin = QStringLiteral("%1:%2").arg(gallery.filePath()).arg(lineNumber);
  const QRegularExpressionMatch match = pattern.match(line.trimmed());
  // A line that does not match keeps only its origin; the empty name makes the caller report it as
  // malformed.
  if (!match.hasMatch()) return entry;
  entry.name = match.captured(1);
  entry.size = match.captured(2).isEmpty() ? kDefaultSize
                                           : QSize(match.captured(2).toInt(), match.captured(3).toInt());
  if (!match.captured(4).isEmpty()) entry.bottomInset = match.captured(4).toInt();
  const QString body = match.captured(5).trimmed();
  if (body.startsWith(QLatin1Char('@'))) {
    // The path after @ is resolved against the gallery file's own directory.
    entry.file = QUrl::fromLocalFile(gallery.dir().filePath(body.mid(1).trimmed()));
  } else {
    entry.object = body;
  }
  return entry;
}

}  // namespace

QList<GalleryEntry> readGalleries(const QString& directory) {
  QStringList paths;
  QDirIterator it(directory, {QStringLiteral("*.gallery")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) paths.append(it.next());
  // Sorting makes the order independent of the directory iterator's.
  paths.sort();
  QList<GalleryEntry> entries;
  for (const QString& path : paths) {
    QFile file(path);
    // A file that cannot be opened is skipped without a message.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
    int lineNumber = 0;
    while (!file.atEnd()) {
      const QString line = QString::fromUtf8(file.readLine());
      // Counted before the skip checks, so the origin gives the line's real number in the file.
      ++lineNumber;
      const QString trimmed = line.trimmed();
      if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
      entries.append(parse(trimmed, QFileInfo(path), lineNumber));
    }
  }
  return entries;
}

#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QUrl>
#include <optional>

// One scene of the kit's screenshot gallery, read from a line of a *.gallery file:
//   name [WIDTHxHEIGHT]: QML object        (size optional, brackets optional)
//   name [WIDTHxHEIGHT]: @File.qml         (a file next to the gallery file as the scene)
//   name [WIDTHxHEIGHT] inset N: ...       (the main view has a bottom safe-area inset of N;
//                                           0 for a collage of parts that no run gives one)
struct GalleryEntry {
  QString name;
  QSize size;
  QString object;
  QUrl file;
  std::optional<int> bottomInset;
  QString origin;  // file:line, for messages
};

// The entries of every *.gallery file under `directory`, in file and line order; lines
// that are empty or start with # are skipped. A malformed line is an entry without an
// object or file, reported by the caller.
QList<GalleryEntry> readGalleries(const QString& directory);

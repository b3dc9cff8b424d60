#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

namespace kestrix::fakes {

// The entity tags a file server gives its files: a quoted digest of the content, read in
// pieces and kept while the file's size and modification time stay the same, so a large
// file is neither held whole nor read again for every request.
class FileEntityTags {
 public:
  // The tag of the regular file at `path`; empty when it cannot be read.
  QByteArray tagOf(const QString& path);

 private:
  struct Known {
    qint64 size = -1;
    QDateTime modified;
    QByteArray tag;
  };
  QHash<QString, Known> known_;
};

}  // namespace kestrix::fakes

#pragma once

#include <QByteArray>
#include <QUrl>
#include <optional>

namespace kestrix::ad_blocker {

// The contents of one file, read whole when the provider is made, handed to the
// extension's caller as an attachment. Reading at once means the caller gets the file
// as it was at that moment, whatever happens to it afterwards.
class ItemProvider {
 public:
  // Reads the file at `location` (a local file or a "qrc:" resource); none when it
  // cannot be opened or read, a directory included. An empty file gives an empty provider.
  static std::optional<ItemProvider> withContentsOf(const QUrl& location);

  const QUrl& location() const { return location_; }
  const QByteArray& contents() const { return contents_; }

 private:
  ItemProvider(QUrl location, QByteArray contents);

  QUrl location_;
  QByteArray contents_;
};

}  // namespace kestrix::ad_blocker

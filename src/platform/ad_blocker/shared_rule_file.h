#pragma once

#include <QByteArray>
#include <QString>

namespace kestrix::platform {

// The rule file the content-blocker extension hands to the browser: "adBlockList.json" in
// the shared container of the extension's application group under the host's data
// directory (the container and the names are the extension's own).
class SharedRuleFile {
 public:
  // The group is the extension's build setting unless given.
  explicit SharedRuleFile(const QString& hostDataDirectory, const QString& appGroupIdentifier = {});

  // Empty when the group has no container (an identifier that is not one path component).
  const QString& path() const { return path_; }

  // Makes the container (and its missing parents) 0700 when needed and replaces the file,
  // mode 0600, by way of a temporary file and a rename, so the extension never reads half a
  // list and no other user can read or rewrite it. Throws std::runtime_error on failure.
  void write(const QByteArray& rules) const;

 private:
  QString containerPath_;
  QString path_;
};

}  // namespace kestrix::platform

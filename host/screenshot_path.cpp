/*
 * Resolves a screenshot's path: a relative name joins the data directory. The name, its folder
 * resolved through links, or an existing target resolved through links must not lie in /proc, /sys
 * or /dev, and an existing target must be a regular file.
 */
#include "screenshot_path.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace kestrix::host {
namespace {

bool liesUnderSystemTree(const QString& path) {
  for (const char* tree : {"/proc", "/sys", "/dev"}) {
    const QString root = QLatin1String(tree);
    // The trailing slash keeps a name like "/process" from matching "/proc".
    if (path == root || path.startsWith(root + u'/')) return true;
  }
  return false;
}

}  // namespace

QString screenshotPath(const QString& dataDirectory, const QString& requested) {
  const QString path = QDir::cleanPath(QDir(dataDirectory).absoluteFilePath(requested));
  const QFileInfo target(path);
  // Links are followed: the file actually written counts, not the name given.
  const QString parent = target.absoluteDir().canonicalPath();
  // A target that does not exist yet has nothing to resolve, so its cleaned path is checked
  // instead.
  const QString resolved = target.exists() ? target.canonicalFilePath() : path;
  if (liesUnderSystemTree(path) || liesUnderSystemTree(parent) || liesUnderSystemTree(resolved)) {
    throw std::invalid_argument("A screenshot is not written into /proc, /sys or /dev");
  }
  if (target.exists() && !target.isFile()) {
    throw std::invalid_argument("A screenshot only replaces a regular file");
  }
  return path;
}

}  // namespace kestrix::host

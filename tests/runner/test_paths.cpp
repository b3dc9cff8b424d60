/*
 * Turns a path given relative to the test executables' directory into a clean absolute path.
 */
#include "runner/test_paths.h"

#include <QCoreApplication>
#include <QDir>

namespace kestrix::test_runner {

QString pathFromTests(const char* relativePath) {
  return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QString::fromUtf8(relativePath)));
}

}  // namespace kestrix::test_runner

/*
 * Keeps one process-wide table from a test file's base name to its application kind and factory,
 * filled by the registration macro's static initialisers and read by the runner's main.
 */
#include "runner/test_registry.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace kestrix::test_runner {
namespace {

// A function-local static is built on first use, so registrations from other files' static
// initialisers always find it ready.
QHash<QString, TestClass>& registry() {
  static QHash<QString, TestClass> classes;
  return classes;
}

}  // namespace

bool registerTestClass(const char* sourceFile, TestApplication application, TestFactory create) {
  registry().insert(QFileInfo(QString::fromUtf8(sourceFile)).completeBaseName(), {application, create});
  return true;
}

const TestClass* findTestClass(const QString& name) {
  const auto found = registry().constFind(name);
  return found == registry().constEnd() ? nullptr : &found.value();
}

QStringList registeredTestNames() {
  QStringList names = registry().keys();
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace kestrix::test_runner

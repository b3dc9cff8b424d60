/*
 * Parses the --shard argument and picks one shard's test functions from a class's meta-object. The
 * picking is round-robin over declaration order among the private, parameterless slots that are
 * neither fixtures nor data functions.
 */
#include "runner/test_shard.h"

#include <QMetaMethod>
#include <QMetaObject>

namespace kestrix::test_runner {
namespace {

bool isTestFunction(const QMetaMethod& method) {
  if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private) return false;
  if (method.parameterCount() != 0) return false;
  const QByteArray name = method.name();
  static const QByteArrayList kFixtures{"initTestCase", "cleanupTestCase", "init", "cleanup"};
  return !kFixtures.contains(name) && !name.endsWith("_data");
}

}  // namespace

std::optional<TestShard> TestShard::parse(const QString& text) {
  const QStringList parts = text.split(QLatin1Char('/'));
  if (parts.size() != 2) return std::nullopt;
  bool indexOk = false;
  bool countOk = false;
  const int index = parts[0].toInt(&indexOk);
  const int count = parts[1].toInt(&countOk);
  // Since index must be at least 1 and at most count, count is at least 1 too: "1/0" is refused,
  // and select never divides by zero.
  if (!indexOk || !countOk || index < 1 || index > count) return std::nullopt;
  return TestShard{index, count};
}

QStringList TestShard::select(const QMetaObject& testClass) const {
  QStringList selected;
  int position = 0;
  // Starting at methodOffset skips the methods of every base class, QObject's own slots among
  // them.
  for (int i = testClass.methodOffset(); i < testClass.methodCount(); ++i) {
    const QMetaMethod method = testClass.method(i);
    if (!isTestFunction(method)) continue;
    // With count 3, positions 0 and 3 go to shard 1, positions 1 and 4 to shard 2, and position 2
    // to shard 3.
    if (position % count == index - 1) selected.append(QString::fromLatin1(method.name()));
    ++position;
  }
  return selected;
}

}  // namespace kestrix::test_runner

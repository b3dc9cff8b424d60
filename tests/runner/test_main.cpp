// The entry point of every test executable: `<executable> <test name> [--shard k/n] [QTest
// options]` runs the test class of that name, under the application object it asked for. With
// --shard it runs only the k-th of n equal parts of the class's test functions (see
// TestShard), so that CTest can run the parts of a long class side by side.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/engine/desktop_web_engine.h"

#include "runner/qml_fault_guard.h"
#include "runner/test_registry.h"
#include "runner/test_shard.h"

namespace {

int usage(const char* program) {
  std::fprintf(stderr, "usage: %s <test> [--shard k/n] [QTest options]\ntests:\n", program);
  for (const QString& name : kestrix::test_runner::registeredTestNames()) {
    std::fprintf(stderr, "  %s\n", qPrintable(name));
  }
  return 2;
}

// QTest::qExec with the QML fault guard over QTest's message handler, which qInit installs.
int execute(QObject* object, int argc, char** argv) {
  QTest::qInit(object, argc, argv);
  int result = 0;
  int outsideTests = 0;
  {
    const kestrix::test_runner::QmlFaultGuard guard;
    result = QTest::qRun();
    outsideTests = guard.faultsOutsideTests();
  }
  QTest::qCleanup();
  if (outsideTests > 0) {
    std::fprintf(stderr, "%s: %d QML fault(s) logged outside the test functions\n", argv[0], outsideTests);
    if (result == 0) result = 1;
  }
  return result;
}

// Runs the class with QTest's options; a shard adds the names of its test functions to them.
int run(const kestrix::test_runner::TestClass& test, int argc, char** argv,
        const std::optional<kestrix::test_runner::TestShard>& shard) {
  const auto object = test.create();
  if (!shard) return execute(object.get(), argc, argv);
  const QStringList functions = shard->select(*object->metaObject());
  if (functions.isEmpty()) {
    // More shards than test functions: a part that runs nothing must not pass as run.
    std::fprintf(stderr, "%s: shard %d/%d holds no test function\n", argv[0], shard->index, shard->count);
    return 2;
  }
  std::vector<QByteArray> names;
  for (const QString& function : functions) names.push_back(function.toLatin1());
  std::vector<char*> arguments(argv, argv + argc);
  for (QByteArray& name : names) arguments.push_back(name.data());
  return execute(object.get(), static_cast<int>(arguments.size()), arguments.data());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    return usage(argv[0]);
  }
  const auto* test = kestrix::test_runner::findTestClass(QString::fromLocal8Bit(argv[1]));
  if (test == nullptr) {
    std::fprintf(stderr, "%s: no test named \"%s\"\n", argv[0], argv[1]);
    return usage(argv[0]);
  }

  // QTest reads the program's name and the options after the test's name (and the shard).
  std::optional<kestrix::test_runner::TestShard> shard;
  int firstOption = 2;
  if (argc > 2 && std::strcmp(argv[2], "--shard") == 0) {
    shard = argc > 3 ? kestrix::test_runner::TestShard::parse(QString::fromLocal8Bit(argv[3])) : std::nullopt;
    if (!shard) {
      std::fprintf(stderr, "%s: --shard takes <k>/<n> with 1 <= k <= n\n", argv[0]);
      return usage(argv[0]);
    }
    firstOption = 4;
  }
  std::vector<char*> arguments{argv[0]};
  arguments.insert(arguments.end(), argv + firstOption, argv + argc);
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  char** values = arguments.data();

  switch (test->application) {
    case kestrix::test_runner::TestApplication::None:
      return run(*test, count, values, shard);
    case kestrix::test_runner::TestApplication::Core: {
      QCoreApplication application(count, values);
      return run(*test, count, values, shard);
    }
    case kestrix::test_runner::TestApplication::Gui: {
      // As in the host.
      kestrix::platform::prepareDesktopWebEngine();
      QGuiApplication application(count, values);
      application.setAttribute(Qt::AA_Use96Dpi, true);
      return run(*test, count, values, shard);
    }
  }
  return 2;
}

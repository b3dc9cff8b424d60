// The entry point of every test executable: `<executable> <test name> [QTest options]` runs the
// test class of that name, under the application object it asked for.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <cstdio>
#include <vector>

#include "platform/engine/desktop_web_engine.h"

#include "runner/test_registry.h"

namespace {

int usage(const char* program) {
  std::fprintf(stderr, "usage: %s <test> [QTest options]\ntests:\n", program);
  for (const QString& name : kestrix::test_runner::registeredTestNames()) {
    std::fprintf(stderr, "  %s\n", qPrintable(name));
  }
  return 2;
}

int run(const kestrix::test_runner::TestClass& test, int argc, char** argv) {
  const auto object = test.create();
  return QTest::qExec(object.get(), argc, argv);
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

  // QTest reads the program's name and the options after the test's name.
  std::vector<char*> arguments{argv[0]};
  arguments.insert(arguments.end(), argv + 2, argv + argc);
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  char** values = arguments.data();

  switch (test->application) {
    case kestrix::test_runner::TestApplication::None:
      return run(*test, count, values);
    case kestrix::test_runner::TestApplication::Core: {
      QCoreApplication application(count, values);
      return run(*test, count, values);
    }
    case kestrix::test_runner::TestApplication::Gui: {
      // As in the host.
      kestrix::platform::prepareDesktopWebEngine();
      QGuiApplication application(count, values);
      application.setAttribute(Qt::AA_Use96Dpi, true);
      return run(*test, count, values);
    }
  }
  return 2;
}

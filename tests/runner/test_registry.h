#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

namespace kestrix::test_runner {

// The application object a test class runs under.
enum class TestApplication { None, Core, Gui };

using TestFactory = std::unique_ptr<QObject> (*)();

struct TestClass {
  TestApplication application;
  TestFactory create;
};

// Adds the test class defined in `sourceFile` to this executable under the file's base name
// ("tst_record_store" for ".../tst_record_store.cpp"). Returns true, for a static initialiser.
bool registerTestClass(const char* sourceFile, TestApplication application, TestFactory create);

// The class registered under `name`, or nullptr.
const TestClass* findTestClass(const QString& name);

// Every registered name, sorted.
QStringList registeredTestNames();

}  // namespace kestrix::test_runner

// Registers `Class` with this executable's test runner. Write it in the test file's own
// namespace, after the class: a test executable holds many test files.
#define KESTRIX_TEST_WITH(Class, Application)                                      \
  const bool kestrixTestRegistered = ::kestrix::test_runner::registerTestClass(    \
      __FILE__, ::kestrix::test_runner::TestApplication::Application,              \
      [] { return std::unique_ptr<QObject>(std::make_unique<Class>()); });

// Under a QGuiApplication, a QCoreApplication, or no application object.
#define KESTRIX_GUI_TEST(Class) KESTRIX_TEST_WITH(Class, Gui)
#define KESTRIX_CORE_TEST(Class) KESTRIX_TEST_WITH(Class, Core)
#define KESTRIX_APPLESS_TEST(Class) KESTRIX_TEST_WITH(Class, None)

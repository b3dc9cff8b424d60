/*
 * Installs a Qt message handler for the guard's lifetime. It first passes every message on to the
 * handler it replaced, then turns each warning-or-worse message recognised as a QML fault into a
 * failure of the running test function. A fault from another thread or outside any test function
 * is only counted, and faultsOutsideTests reports that count.
 */
#include "runner/qml_fault_guard.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>

#include "platform/logging/qml_fault.h"

namespace kestrix::test_runner {

namespace {

// At file scope because a QtMessageHandler is a plain function pointer and cannot capture the
// guard.
QtMessageHandler previousHandler = nullptr;
std::atomic<int> outsideTests{0};

void failOnQmlFault(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (previousHandler) previousHandler(type, context, message);
  if (type == QtDebugMsg || type == QtInfoMsg || !platform::isQmlFault(message)) return;
  const bool onTestThread = QCoreApplication::instance() == nullptr ||
                            QThread::currentThread() == QCoreApplication::instance()->thread();
  if (onTestThread && QTest::currentTestFunction() != nullptr) {
    QTest::qFail(qPrintable(QStringLiteral("QML fault logged: ") + message), context.file ? context.file : "",
                 context.line);
  } else {
    ++outsideTests;
  }
}

}  // namespace

QmlFaultGuard::QmlFaultGuard() : previous_(qInstallMessageHandler(failOnQmlFault)) { previousHandler = previous_; }

QmlFaultGuard::~QmlFaultGuard() {
  qInstallMessageHandler(previous_);
  previousHandler = nullptr;
}

int QmlFaultGuard::faultsOutsideTests() const { return outsideTests.load(); }

}  // namespace kestrix::test_runner

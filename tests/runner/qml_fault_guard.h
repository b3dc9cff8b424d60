#pragma once

#include <QtGlobal>

namespace kestrix::test_runner {

// While alive, fails the test function running when a QML fault is logged (a TypeError,
// ReferenceError, "Unable to assign" or binding loop, see platform::isQmlFault), so a screen
// that computes something wrong cannot pass its test by going on running. Installed over
// QTest's own message handler (create it after QTest::qInit), which still logs every
// message. A fault logged outside a test function, or from another thread, is counted:
// the run then fails as a whole.
class QmlFaultGuard {
 public:
  QmlFaultGuard();
  ~QmlFaultGuard();
  QmlFaultGuard(const QmlFaultGuard&) = delete;
  QmlFaultGuard& operator=(const QmlFaultGuard&) = delete;

  // The faults no test function took as its failure.
  int faultsOutsideTests() const;

 private:
  QtMessageHandler previous_;
};

}  // namespace kestrix::test_runner

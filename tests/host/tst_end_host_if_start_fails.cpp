#include <QCoreApplication>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <qcoro/qcorotask.h>

#include "host/end_host_if_start_fails.h"
#include "platform/async/detach.h"
#include "runner/test_registry.h"

namespace tst_end_host_if_start_fails {

namespace {

QCoro::Task<> startFailingWith(std::exception_ptr failure) {
  if (failure) std::rethrow_exception(failure);
  co_return;
}

}  // namespace

class TestEndHostIfStartFails : public QObject {
  Q_OBJECT

 private slots:
  // A start that fails ends the host's event loop with status 2 and one line naming why,
  // unless the shell it belongs to has gone; a start that succeeds ends nothing. No failure
  // leaves the task.
  void aFailedStartEndsTheHost_data() {
    QTest::addColumn<std::exception_ptr>("failure");
    QTest::addColumn<bool>("wanted");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("status");  // 0: the test ends the loop once the start is done
    const auto noDescriptor = std::make_exception_ptr(
        std::system_error(EMFILE, std::generic_category(), "Cannot open /d/crash_events.jsonl"));
    QTest::newRow("fails") << noDescriptor << true
                           << "The host cannot start: Cannot open /d/crash_events.jsonl: Too many open files\n" << 2;
    QTest::newRow("throws what is no exception class") << std::make_exception_ptr(42) << true
                                                       << "The host cannot start: unknown exception\n" << 2;
    QTest::newRow("fails once the shell has gone") << noDescriptor << false << QString() << 0;
    QTest::newRow("succeeds") << std::exception_ptr() << true << QString() << 0;
  }

  void aFailedStartEndsTheHost() {
    QFETCH(std::exception_ptr, failure);
    QFETCH(bool, wanted);
    QFETCH(QString, said);
    QFETCH(int, status);
    QString written;
    QTextStream err(&written);
    bool escaped = false;
    const auto run = [&]() -> QCoro::Task<> {
      try {
        co_await kestrix::host::endHostIfStartFails(startFailingWith(failure), std::make_shared<bool>(wanted), err);
      } catch (...) {
        escaped = true;
      }
      if (status == 0) QCoreApplication::exit(0);
    };
    QTimer::singleShot(0, [&run] { kestrix::detach(run(), QStringLiteral("start")); });
    // Only so that a start that leaves the loop running does not hold the test for good.
    QTimer unended;
    unended.setSingleShot(true);
    QObject::connect(&unended, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    unended.start(10000);
    QCOMPARE(QCoreApplication::exec(), status);
    QVERIFY(!escaped);
    QCOMPARE(written, said);
  }
};

KESTRIX_CORE_TEST(TestEndHostIfStartFails)

}  // namespace tst_end_host_if_start_fails

#include "tst_end_host_if_start_fails.moc"

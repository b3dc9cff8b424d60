/*
 * Checks CancellationToken. A new token reports no cancellation and lets throwIfCancelled return,
 * while cancel may be repeated and leaves every later throwIfCancelled throwing
 * CancelledException.
 */
#include <QTest>

#include "kestrix_core/common/cancellation_token.h"
#include "kestrix_core/common/cancelled_exception.h"
#include "runner/test_registry.h"

namespace tst_cancellation_token {

using namespace kestrix::core;

class TestCancellationToken : public QObject {
  Q_OBJECT

 private slots:
  void newTokenLetsWorkGoOn() {
    const CancellationToken token;
    QVERIFY(!token.isCancelled());
    // No check is needed here; a throw would fail the slot.
    token.throwIfCancelled();
  }

  void cancelIsOneWayAndRepeatable() {
    CancellationToken token;
    token.cancel();
    token.cancel();
    QVERIFY(token.isCancelled());
    // A second call still throws, so the state stays set.
    QVERIFY_THROWS_EXCEPTION(CancelledException, token.throwIfCancelled());
    QVERIFY_THROWS_EXCEPTION(CancelledException, token.throwIfCancelled());
  }
};

KESTRIX_CORE_TEST(TestCancellationToken)

}  // namespace tst_cancellation_token

#include "tst_cancellation_token.moc"

#include <QSignalSpy>
#include <QTest>

#include "platform/async/fake_clock.h"
#include "runner/test_registry.h"
#include "shared_ui/indicators/animation_cycle.h"

namespace tst_animation_cycle {

using kestrix::platform::FakeClock;
using kestrix::shared_ui::AnimationCycle;
using namespace std::chrono_literals;

class TestAnimationCycle : public QObject {
  Q_OBJECT

 private slots:
  // Nothing plays while hidden; being shown plays from the start, each run is followed by
  // the pause and another run while shown; hiding stops the run or the wait, and showing
  // again plays at once.
  void playsOnlyWhileShown() {
    FakeClock clock;
    AnimationCycle cycle(clock);
    cycle.setPause(5000);
    QSignalSpy plays(&cycle, &AnimationCycle::play);
    QSignalSpy stops(&cycle, &AnimationCycle::stop);
    cycle.finished();
    clock.advance(10s);
    QCOMPARE(plays.size(), 0);

    cycle.setShown(true);
    QCOMPARE(plays.size(), 1);
    QVERIFY(cycle.running());
    cycle.finished();
    QVERIFY(!cycle.running());
    clock.advance(4999ms);
    QCOMPARE(plays.size(), 1);
    clock.advance(1ms);
    QCOMPARE(plays.size(), 2);

    cycle.setShown(false);
    QCOMPARE(stops.size(), 1);
    QVERIFY(!cycle.running());
    cycle.setShown(true);
    QCOMPARE(plays.size(), 3);
    cycle.finished();
    cycle.setShown(false);
    clock.advance(10s);
    QCOMPARE(plays.size(), 3);
    QCOMPARE(stops.size(), 1);
    QCOMPARE(clock.pendingTimers(), 0);
  }
};

KESTRIX_CORE_TEST(TestAnimationCycle)

}  // namespace tst_animation_cycle

#include "tst_animation_cycle.moc"

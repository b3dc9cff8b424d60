/*
 * Checks StartUpTrace, which times named steps from begin() to end() with a clock the test
 * supplies. Start times count from the trace's creation, steps are kept in the order they end, and
 * each finished step is written as one line to the output stream when one is given. The second
 * test shows that unmatched or repeated end() calls record nothing.
 */
#include <QTextStream>
#include <QTest>

#include "platform/engine/start_up_trace.h"
#include "runner/test_registry.h"

namespace tst_start_up_trace {

using namespace kestrix::platform;
using namespace std::chrono_literals;

class TestStartUpTrace : public QObject {
  Q_OBJECT

 private slots:
  void overlappingStepsAreTimedFromTheTraceStartAndWrittenAsTheyEnd() {
    // Because the trace was made at 40 ms, a step begun at 42.5 ms is reported at 2.5 ms.
    std::chrono::nanoseconds now = 40ms;  // the trace counts from its creation, not from this
    QString text;
    QTextStream output(&text);
    // The lambda reads `now` by reference, so each advance below moves the trace's clock.
    StartUpTrace trace(&output, [&now] { return now; });

    trace.begin(QStringLiteral("keyring probe"));
    now += 2500us;
    trace.begin(QStringLiteral("engine binding"));
    now += 1500us;
    trace.end(QStringLiteral("engine binding"));
    now += 10040us;
    trace.end(QStringLiteral("keyring probe"));

    // Steps are stored as they end, so the inner "engine binding" comes first although it began
    // second.
    QCOMPARE(trace.steps().size(), 2);
    QCOMPARE(trace.steps()[0].name, QStringLiteral("engine binding"));
    QCOMPARE(trace.steps()[0].startMs, 2.5);
    QCOMPARE(trace.steps()[0].durationMs, 1.5);
    QCOMPARE(trace.steps()[1].name, QStringLiteral("keyring probe"));
    QCOMPARE(trace.steps()[1].startMs, 0.0);
    // 2.5 + 1.5 + 10.04 ms from the start of the probe to its end.
    QCOMPARE(trace.steps()[1].durationMs, 14.04);
    // The text rounds to one decimal: 14.04 ms is written as 14.0 and a start of zero as 0.0.
    QCOMPARE(text, QStringLiteral("start-up: engine binding: at 2.5 ms, took 1.5 ms\n"
                                  "start-up: keyring probe: at 0.0 ms, took 14.0 ms\n"));
  }

  void aStepEndsOnceAndOnlyAfterItBegan() {
    std::chrono::nanoseconds now{};
    // With no output stream nothing is written, but steps are still recorded.
    StartUpTrace trace(nullptr, [&now] { return now; });
    // Ending a step that never began records nothing.
    trace.end(QStringLiteral("settings"));
    trace.begin(QStringLiteral("settings"));
    now += 1ms;
    trace.end(QStringLiteral("settings"));
    // A second end() of the same step records nothing either, leaving one step of 1 ms.
    trace.end(QStringLiteral("settings"));
    QCOMPARE(trace.steps().size(), 1);
    QCOMPARE(trace.steps()[0].durationMs, 1.0);
  }
};

KESTRIX_CORE_TEST(TestStartUpTrace)

}  // namespace tst_start_up_trace

#include "tst_start_up_trace.moc"

/*
 * Tests the PIN keypad entry on a fake clock, so the first-entry clear and the shake happen only
 * when a test advances time. In set mode a Keeper stores the twice-typed PIN before confirmed
 * fires. In check mode a checker coroutine answers the four digits with checked, and a miss shakes
 * first. Tests feed keys through press, and a "|" in a row marks a time step. They then read the
 * signals along with the entry's length, confirming and notStored state.
 */
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include <qcoro/qcorosignal.h>

#include "kestrix_core/theft_alarm/protected_pin.h"
#include "kestrix_mobile/theft_alarm/theft_alarm_pin_entry.h"
#include "platform/async/completion_signal.h"
#include "platform/async/fake_clock.h"
#include "runner/test_registry.h"
#include "shared_ui/fields/digit_system_rows.h"

namespace tst_theft_alarm_pin_entry {

using namespace kestrix::mobile;
using namespace kestrix::platform;
using namespace std::chrono_literals;

namespace {

// Presses the keys of `keys`: a digit, or "<" for delete.
void press(TheftAlarmPinEntry& entry, const QString& keys) {
  for (const QChar key : keys) {
    if (key == u'<') {
      entry.pressDelete();
    } else {
      // Any other character is passed on as its digit value, so rows use only digits and "<".
      entry.pressDigit(key.digitValue());
    }
  }
}

// Keeps every PIN, or refuses every one as a full disk does.
TheftAlarmPinEntry::Keeper keeper(bool keeps = true) {
  // Throwing inside the coroutine fails the awaited task, which the entry must treat as the PIN
  // not being kept.
  return [keeps](const QString&) -> QCoro::Task<> {
    if (!keeps) throw std::runtime_error("Cannot write to box 'hydrated_box': File too large");
    co_return;
  };
}

}  // namespace

class TestTheftAlarmPinEntry : public QObject {
  Q_OBJECT

 private slots:
  void modeNames() {
    // Both the name strings and the numeric values are fixed by these checks.
    QCOMPARE(pinModeName(PinMode::set), "PinMode.set");
    QCOMPARE(pinModeName(PinMode::check), "PinMode.check");
    QCOMPARE(int(PinMode::set), 0);
    QCOMPARE(int(PinMode::check), 1);
  }

  // Keys; at "|" time passes beyond the first-entry clear and any shake. A PIN that cannot
  // be kept is never confirmed: the entry shakes, says so until the next digit, and starts over.
  void setMode_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("keeps");
    QTest::addColumn<QStringList>("confirmed");
    QTest::addColumn<int>("shakes");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("confirming");
    QTest::addColumn<bool>("notStored");
    QTest::newRow("same digits twice") << "1234|1234" << true << QStringList{"1234"} << 0 << 4 << true << false;
    // A second entry that differs shakes once and clears everything, leaving the first entry to be
    // typed again.
    QTest::newRow("different second entry starts over") << "1234|1235|" << true << QStringList{} << 1 << 0 << false << false;
    // The entry takes four digits, so a fifth key before the clear is ignored.
    QTest::newRow("fifth key before the clear is ignored") << "12345|" << true << QStringList{} << 0 << 0 << true << false;
    QTest::newRow("fifth key ignored, then confirmed") << "12345|1234" << true << QStringList{"1234"} << 0 << 4 << true << false;
    // Deleting on an empty entry is a no-op, so only the final digit counts.
    QTest::newRow("delete on empty stays empty") << "<<1" << true << QStringList{} << 0 << 1 << false << false;
    QTest::newRow("delete after three leaves two") << "123<" << true << QStringList{} << 0 << 2 << false << false;
    // Corrections inside the first entry leave 1234, which the second entry confirms.
    QTest::newRow("a corrected first entry") << "129<3<34|1234" << true << QStringList{"1234"} << 0 << 4 << true << false;
    // A refusal looks like a mismatch, with one shake and a reset, but also sets notStored.
    QTest::newRow("a PIN not kept starts over") << "1234|1234|" << false << QStringList{} << 1 << 0 << false << true;
    // The notice lasts only until the next digit press.
    QTest::newRow("the next digit ends the notice") << "1234|1234|5" << false << QStringList{} << 1 << 1 << false << false;
  }
  void setMode() {
    QFETCH(QString, keys);
    QFETCH(bool, keeps);
    QFETCH(QStringList, confirmed);
    QFETCH(int, shakes);
    QFETCH(int, length);
    QFETCH(bool, confirming);
    QFETCH(bool, notStored);
    FakeClock clock;
    TheftAlarmPinEntry entry(keeper(keeps), clock);
    QStringList pins;
    connect(&entry, &TheftAlarmPinEntry::confirmed, this, [&pins](const QString& pin) { pins << pin; });
    QSignalSpy shaken(&entry, &TheftAlarmPinEntry::shake);
    const QStringList parts = keys.split(u'|');
    for (qsizetype i = 0; i < parts.size(); ++i) {
      // Time advances only between parts, never after the last one, so trailing "|" in a row lets
      // a pending clear or shake finish.
      if (i > 0) clock.advance(TheftAlarmPinEntry::kShakeDuration);
      press(entry, parts[i]);
    }
    QCOMPARE(pins, confirmed);
    QCOMPARE(shaken.size(), shakes);
    QCOMPARE(entry.length(), length);
    QCOMPARE(entry.confirming(), confirming);
    QCOMPARE(entry.notStored(), notStored);
  }

  // Typed digits of every system the entry reads press their keys; other characters none.
  void typedDigitsPressTheirKeys_data() {
    // Each row renders this text in one digit system; the space and dash stand for characters that
    // must press nothing.
    addDigitSystemRows(QStringLiteral("2 58-0"));
  }
  void typedDigitsPressTheirKeys() {
    QFETCH(QString, typed);
    FakeClock clock;
    TheftAlarmPinEntry entry(keeper(), clock);
    QStringList pins;
    connect(&entry, &TheftAlarmPinEntry::confirmed, this, [&pins](const QString& pin) { pins << pin; });
    press(entry, "2580");
    // Advancing past the clear delay empties the first entry, so the typed text becomes the second
    // entry.
    clock.advance(TheftAlarmPinEntry::kFirstEntryClearDelay);
    entry.typeText(typed);
    QCOMPARE(pins, QStringList{"2580"});
  }

  void firstEntryClearsAfter100ms() {
    FakeClock clock;
    TheftAlarmPinEntry entry(keeper(), clock);
    press(entry, "1234");
    QVERIFY(entry.confirming());
    // At 99 ms the first entry is still shown; it clears exactly when 100 ms have passed.
    clock.advance(99ms);
    QCOMPARE(entry.length(), 4);
    clock.advance(1ms);
    QCOMPARE(entry.length(), 0);
  }

  void checkMode_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<bool>>("results");
    QTest::addColumn<int>("shakes");
    QTest::newRow("right PIN") << "0427" << QList<bool>{true} << 0;
    QTest::newRow("wrong PIN") << "0428" << QList<bool>{false} << 1;
    QTest::newRow("wrong, then right") << "0428|0427" << QList<bool>{false, true} << 1;
    // Deleting before the fourth digit starts no check, so only the final 0427 is answered.
    QTest::newRow("corrected before the fourth digit") << "04<427" << QList<bool>{true} << 0;
  }
  void checkMode() {
    QFETCH(QString, keys);
    QFETCH(QList<bool>, results);
    QFETCH(int, shakes);
    FakeClock clock;
    // Only the protected form of 0427 is kept, and the checker compares the typed digits against
    // it.
    const QString stored = kestrix::core::protected_pin::protect(QStringLiteral("0427"));
    TheftAlarmPinEntry entry(
        [&stored](const QString& digits) -> QCoro::Task<bool> {
          co_return kestrix::core::protected_pin::matches(stored, digits);
        },
        clock);
    QList<bool> outcomes;
    connect(&entry, &TheftAlarmPinEntry::checked, this, [&outcomes](bool result) { outcomes << result; });
    QSignalSpy shaken(&entry, &TheftAlarmPinEntry::shake);
    for (const QString& part : keys.split(u'|')) {
      press(entry, part);
      // Advancing by the shake length after each part lets a miss finish before the next part is
      // typed.
      clock.advance(TheftAlarmPinEntry::kShakeDuration);
    }
    QCOMPARE(outcomes, results);
    QCOMPARE(shaken.size(), shakes);
  }

  void missIsAnsweredAfterTheShake() {
    FakeClock clock;
    TheftAlarmPinEntry entry([](const QString&) -> QCoro::Task<bool> { co_return false; }, clock);
    QSignalSpy checked(&entry, &TheftAlarmPinEntry::checked);
    press(entry, "1111");
    // The fifth key falls during the shake and is ignored, so the entry stays at four digits.
    press(entry, "2");
    QCOMPARE(entry.length(), 4);
    // A miss is not reported until 400 ms have passed, and only then is the entry cleared.
    clock.advance(399ms);
    QCOMPARE(checked.size(), 0);
    clock.advance(1ms);
    QCOMPARE(checked.size(), 1);
    QCOMPARE(entry.length(), 0);
  }

  // The entry stays whole while the check runs elsewhere; a check that fails is a miss. So
  // while a confirmed PIN is being kept: it is confirmed only once kept.
  void entryIsHeldWhileTheCheckOrTheKeepingRuns() {
    FakeClock clock;
    CompletionSignal answered;
    TheftAlarmPinEntry entry(
        [&answered](const QString&) -> QCoro::Task<bool> {
          // The checker stays suspended until answered completes, so the test controls when the
          // answer arrives.
          if (!answered.isCompleted()) co_await qCoro(&answered, &CompletionSignal::completed);
          co_return true;
        },
        clock);
    QList<bool> outcomes;
    connect(&entry, &TheftAlarmPinEntry::checked, this, [&outcomes](bool result) { outcomes << result; });
    // The two deletes fall while the check is pending and are ignored.
    press(entry, "0427<<");
    QCOMPARE(entry.length(), 4);
    QVERIFY(outcomes.isEmpty());
    answered.complete();
    // The answer is delivered through the event loop, so the comparison is retried until it
    // arrives.
    QTRY_COMPARE(outcomes, QList<bool>{true});

    TheftAlarmPinEntry broken([](const QString&) -> QCoro::Task<bool> {
      // A checker that throws counts as a miss: checked(false) once the shake ends, and the entry
      // clears.
      throw std::runtime_error("no derivation");
      co_return true;
    }, clock);
    QSignalSpy missed(&broken, &TheftAlarmPinEntry::checked);
    press(broken, "0427");
    clock.advance(TheftAlarmPinEntry::kShakeDuration);
    QCOMPARE(missed.size(), 1);
    QCOMPARE(missed.constFirst().constFirst().toBool(), false);
    QCOMPARE(broken.length(), 0);

    CompletionSignal kept;
    TheftAlarmPinEntry setting(
        [&kept](const QString&) -> QCoro::Task<> {
          // The keeper stays suspended until kept completes, which keeps the confirmation pending.
          if (!kept.isCompleted()) co_await qCoro(&kept, &CompletionSignal::completed);
        },
        clock);
    QStringList pins;
    connect(&setting, &TheftAlarmPinEntry::confirmed, this, [&pins](const QString& pin) { pins << pin; });
    press(setting, "2580");
    clock.advance(TheftAlarmPinEntry::kFirstEntryClearDelay);
    press(setting, "2580<<");
    // The deletes are ignored while keeping runs, and nothing is confirmed until the keeper
    // finishes.
    QCOMPARE(setting.length(), 4);
    QVERIFY(pins.isEmpty());
    kept.complete();
    QTRY_COMPARE(pins, QStringList{"2580"});
  }
};

// Registers the class with the test runner.
KESTRIX_CORE_TEST(TestTheftAlarmPinEntry)

}  // namespace tst_theft_alarm_pin_entry

#include "tst_theft_alarm_pin_entry.moc"

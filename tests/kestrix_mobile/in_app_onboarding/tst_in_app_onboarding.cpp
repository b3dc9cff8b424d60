/*
 * Qt Test cases for the in-app onboarding's option picking, its ordering of scanned apps, its
 * joining of a running scan, and the summary cards with their analytics names. Each slot builds
 * its own OptionSelection, InAppOnboarding or InAppFeatures, so no state carries from one test to
 * the next. The scan test injects a scan action that suspends on a CompletionSignal, which lets
 * the test decide when that scan ends.
 */
#include <QSignalSpy>
#include <QTest>

#include <qcoro/qcorosignal.h>

#include "kestrix_mobile/in_app_onboarding/in_app_features.h"
#include "kestrix_mobile/in_app_onboarding/in_app_onboarding.h"
#include "kestrix_mobile/in_app_onboarding/option_selection.h"
#include "platform/async/completion_signal.h"
#include "runner/test_registry.h"

namespace tst_in_app_onboarding {

using namespace kestrix::core;
using namespace kestrix::mobile;

namespace {

// Builds a scanned app with only the bundle id (read as Latin-1) and the type set; every other
// field keeps its default.
ScannedApplication app(const char* bundleId, ScanItemType type) {
  ScannedApplication found;
  found.bundleId = QString::fromLatin1(bundleId);
  found.type = type;
  return found;
}

}  // namespace

class TestInAppOnboarding : public QObject {
  Q_OBJECT

 private slots:
  // Taps on the options of a multiple-choice page, and what "Next" then carries.
  void selectionKeepsThePickingOrder_data() {
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<QStringList>("selected");
    // The first option is tapped twice, so it goes and only the lag option stays, yet all three
    // taps still count as changes.
    QTest::newRow("deselecting the first") << QStringList{"Apps crash", "Phone lags or runs slow", "Apps crash"}
                                           << QStringList{"Phone lags or runs slow"};
    QTest::newRow("picking order") << QStringList{"Location", "Texts and calls"}
                                   << QStringList{"Location", "Texts and calls"};
    // "None of the above" clears nothing.
    QTest::newRow("none of the above is ordinary") << QStringList{"Apps crash", "None of the above"}
                                                   << QStringList{"Apps crash", "None of the above"};
    // Tapping the only selected item again empties the list, so hasSelection must turn false.
    QTest::newRow("last one deselected") << QStringList{"Facebook", "Facebook"} << QStringList{};
  }
  void selectionKeepsThePickingOrder() {
    QFETCH(QStringList, taps);
    QFETCH(QStringList, selected);
    OptionSelection selection;
    QSignalSpy changed(&selection, &OptionSelection::selectionChanged);
    for (const QString& value : taps) selection.toggle(value);
    QCOMPARE(selection.selectedItems(), selected);
    QCOMPARE(selection.hasSelection(), !selected.isEmpty());
    // One selectionChanged per toggle, whether the tap adds or removes an item.
    QCOMPARE(changed.size(), taps.size());
  }

  // The apps-found page lists the dangerous apps first, each group in the scan's order.
  void dangerousAppsComeFirst() {
    const QList<ScannedApplication> apps = InAppOnboarding::dangerousFirst(
        {app("a.parental", ScanItemType::parentalControl), app("b.dangerous", ScanItemType::dangerous),
         app("c.ok", ScanItemType::ok), app("d.dangerous", ScanItemType::dangerous)});
    QStringList order;
    for (const auto& found : apps) order << found.bundleId;
    // The two dangerous apps keep their input order (b before d), and so do the rest (a, c): the
    // parental-control app is not lifted ahead of the ok one.
    QCOMPARE(order, (QStringList{"b.dangerous", "d.dangerous", "a.parental", "c.ok"}));
  }

  // "Next" pressed again while the scan runs joins it: one scan, and the page waits until
  // that scan has ended (scanRunning turns false once, at its end).
  void aSecondStartJoinsTheRunningScan() {
    kestrix::platform::CompletionSignal finish;
    int started = 0;
    InAppOnboarding::Actions actions;
    // Counts each start of the action, then stays suspended until finish.complete(), so the scan
    // is still running when startScan is called the second time.
    actions.scan = [&]() -> QCoro::Task<> {
      ++started;
      co_await qCoro(&finish, &kestrix::platform::CompletionSignal::completed);
    };
    InAppOnboarding onboarding(std::move(actions));
    QSignalSpy running(&onboarding, &InAppOnboarding::scanRunningChanged);
    onboarding.startScan();
    onboarding.startScan();
    // Still 1 after two startScan calls: the second call did not run actions.scan again.
    QCOMPARE(started, 1);
    QVERIFY(onboarding.isScanRunning());
    finish.complete();
    // QTRY_VERIFY processes events while it polls, which gives the suspended scan a chance to
    // resume and end.
    QTRY_VERIFY(!onboarding.isScanRunning());
    // Two changes: true when the first start began the scan, false when it ended; the joining
    // start emitted nothing.
    QCOMPARE(running.size(), 2);
  }

  void summaryCardsAndTheirNames() {
    // Six cards; the index checks below depend on their order.
    const QVariantList infos = InAppFeatures().infos(nullptr);
    QCOMPARE(infos.size(), 6);
    QCOMPARE(infos[2].toMap().value("title").toString(), QStringLiteral("Leaked passwords"));
    QCOMPARE(infos[4].toMap().value("image").toString(), QStringLiteral("qrc:/assets/images/in_app/2_ios.png"));
    // The name is the prefix plus the card index plus one: index 0 gives
    // "InAppOnboardingFeature1", index 5 gives "InAppScanFlowFeature6".
    QCOMPARE(InAppFeatures::analyticsName(QStringLiteral("InAppOnboardingFeature"), 0),
             QStringLiteral("InAppOnboardingFeature1"));
    QCOMPARE(InAppFeatures::analyticsName(QStringLiteral("InAppScanFlowFeature"), 5),
             QStringLiteral("InAppScanFlowFeature6"));
  }
};

KESTRIX_CORE_TEST(TestInAppOnboarding)

}  // namespace tst_in_app_onboarding

#include "tst_in_app_onboarding.moc"

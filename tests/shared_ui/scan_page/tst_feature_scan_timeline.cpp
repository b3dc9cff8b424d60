/*
 * Checks FeatureScanTimeline against data-driven rows: the per-step, advance and transition
 * durations it derives from a total time and a step count, the step index and progress fraction it
 * reports at an elapsed time, and the localized step lists the scan animations show. Each _data
 * slot declares columns and rows that Qt Test feeds, one row at a time, to the slot of the same
 * name without the suffix through QFETCH, so column names and types must match within each pair.
 */
#include <QTest>

#include "l10n/app_localizations_lookup.h"
#include "runner/test_registry.h"
#include "shared_ui/scan_page/animation_steps.h"
#include "shared_ui/scan_page/feature_scan_steps.h"
#include "shared_ui/scan_page/feature_scan_timeline.h"

namespace tst_feature_scan_timeline {

using kestrix::shared_ui::FeatureScanTimeline;
using std::chrono::milliseconds;

class TestFeatureScanTimeline : public QObject {
  Q_OBJECT

 private slots:
  // Every row agrees with oneStep = total / steps in integer division, transition = oneStep / 4
  // truncated, and advance = three transitions. For 3599 ms and two steps that gives 1799, 449 and
  // 1347, and a step count of zero is treated like one step.
  void timings_data() {
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("oneStep");
    QTest::addColumn<int>("advance");
    QTest::addColumn<int>("transition");

    QTest::newRow("3000 ms, two steps") << 3000 << 2 << 1500 << 1125 << 375;
    QTest::newRow("one step") << 3000 << 1 << 3000 << 2250 << 750;
    QTest::newRow("truncated divisions") << 3599 << 2 << 1799 << 1347 << 449;
    QTest::newRow("empty list is one blank step") << 3200 << 0 << 3200 << 2400 << 800;
  }

  void timings() {
    QFETCH(int, total);
    QFETCH(int, steps);
    QFETCH(int, oneStep);
    QFETCH(int, advance);
    QFETCH(int, transition);
    const FeatureScanTimeline line(milliseconds(total), steps);
    QCOMPARE(line.oneStepTime().count(), oneStep);
    QCOMPARE(line.advanceInterval().count(), advance);
    QCOMPARE(line.transitionDuration().count(), transition);
  }

  // Every row uses a 3000 ms timeline. With two steps the advance interval is 1125 ms, so elapsed
  // 1124 is still step 0 and 1125 is step 1. The index then stays on the last step until the end,
  // and progress is elapsed / 3000 throughout.
  void stepsAndProgressOverTime_data() {
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("progress");

    QTest::newRow("start") << 2 << 0 << 0 << 0.0;
    QTest::newRow("just before the advance") << 2 << 1124 << 0 << 1124 / 3000.0;
    QTest::newRow("second text slides in") << 2 << 1125 << 1 << 0.375;
    QTest::newRow("last text stays") << 2 << 2999 << 1 << 2999 / 3000.0;
    QTest::newRow("full at the end") << 2 << 3000 << 1 << 1.0;
    QTest::newRow("one step never changes") << 1 << 2999 << 0 << 2999 / 3000.0;
    QTest::newRow("no step list") << 0 << 2500 << 0 << 2500 / 3000.0;
  }

  void stepsAndProgressOverTime() {
    QFETCH(int, steps);
    QFETCH(int, elapsed);
    QFETCH(int, step);
    QFETCH(double, progress);
    const FeatureScanTimeline line(milliseconds(3000), steps);
    QCOMPARE(line.stepAt(milliseconds(elapsed)), step);
    // QCOMPARE on doubles is fuzzy, so fractions such as 1124 / 3000.0 need not match bit for bit.
    QCOMPARE(line.progressAt(milliseconds(elapsed)), progress);
  }

  void stepListsInEnglish() {
    // The strings come from the English catalogue, so these rows change whenever its wording does;
    // the data-breach list is only checked for having a single entry.
    const auto texts = kestrix::l10n::lookupAppLocalizations(QLocale(QStringLiteral("en")));
    QCOMPARE(kestrix::shared_ui::spywareScanAnimationSteps(*texts),
             (QStringList{"Scanning for hidden apps...", "Checking for a new apps..."}));
    QCOMPARE(kestrix::shared_ui::systemCheckStepsIOS(*texts),
             (QStringList{"Checking for OS updates...", "Detecting a jailbreak..."}));
    QCOMPARE(kestrix::shared_ui::scanDataBreachesFoundAnimationSteps(*texts).size(), 1);
  }

  // Both kinds of scan animation show the onboarding's five steps; the feature names sit
  // where the language puts them.
  void animationStepsOfBothKinds_data() {
    using kestrix::shared_ui::AnimationSteps;
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("steps");
    const QStringList english{"Checking for iOS updates...", "Checking for data breaches...",
                              "Scanning for hidden apps...", "Preparing Unlock catcher...",
                              "Preparing Anti-spy setup..."};
    // The kind is stored as an int column and cast back to AnimationSteps in the test slot, and
    // both kinds are expected to yield the same five English texts.
    QTest::newRow("onboarding") << "en" << int(AnimationSteps::inAppOnboarding) << "AnimationSteps.inAppOnboarding"
                                << english;
    QTest::newRow("activation") << "en" << int(AnimationSteps::activationFlow) << "AnimationSteps.activationFlow"
                                << english;
    QTest::newRow("German") << "de" << int(AnimationSteps::activationFlow) << "AnimationSteps.activationFlow"
                            << QStringList{"Suche nach iOS-Updates...", "Suche nach Datenlecks...",
                                           "Suche nach versteckten Apps...", "Entsperr-Fänger wird vorbereitet...",
                                           "Anti-Spy-Einrichtung wird vorbereitet..."};
  }
  void animationStepsOfBothKinds() {
    QFETCH(QString, language);
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QStringList, steps);
    const auto texts = kestrix::l10n::lookupAppLocalizations(QLocale(language));
    const auto stepsKind = kestrix::shared_ui::AnimationSteps(kind);
    QCOMPARE(kestrix::shared_ui::getAnimationSteps(*texts, stepsKind), steps);
    QCOMPARE(kestrix::shared_ui::animationStepsName(stepsKind), name);
  }
};

KESTRIX_CORE_TEST(TestFeatureScanTimeline)

}  // namespace tst_feature_scan_timeline

#include "tst_feature_scan_timeline.moc"

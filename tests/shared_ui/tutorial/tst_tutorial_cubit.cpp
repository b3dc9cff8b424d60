/*
 * Checks how TutorialCubit steps through pages and how TutorialDescription::htmlOf builds HTML
 * from text and fontWeight parts. lastStep counts stateChanged emissions against nextPage calls
 * and reads the current page and the last-step flag. The other tests cover resetting the page
 * count, escaping text and leaving out parts without text.
 */
#include <QSignalSpy>
#include <QTest>

#include "runner/test_registry.h"
#include "shared_ui/tutorial/tutorial_cubit.h"
#include "shared_ui/tutorial/tutorial_description.h"

namespace tst_tutorial_cubit {

using kestrix::shared_ui::TutorialCubit;
using kestrix::shared_ui::TutorialDescription;

class TestTutorialCubit : public QObject {
  Q_OBJECT

 private slots:
  void lastStep_data() {
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("nextPages");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("last");

    QTest::newRow("6 pages, first") << 6 << 0 << 0 << false;
    QTest::newRow("6 pages, fifth") << 6 << 4 << 4 << false;
    QTest::newRow("6 pages, sixth") << 6 << 5 << 5 << true;
    // Six nextPage calls on six pages reach index 6, past the last index 5, so isLastStep is false
    // there. Each call still emits stateChanged once.
    QTest::newRow("past the last page is not the last step") << 6 << 6 << 6 << false;
    QTest::newRow("one page is last from the start") << 1 << 0 << 0 << true;
  }

  void lastStep() {
    QFETCH(int, pages);
    QFETCH(int, nextPages);
    QFETCH(int, current);
    QFETCH(bool, last);
    TutorialCubit cubit(pages);
    QSignalSpy changes(&cubit, &TutorialCubit::stateChanged);
    for (int i = 0; i < nextPages; ++i) cubit.nextPage();
    QCOMPARE(changes.count(), nextPages);
    QCOMPARE(cubit.currentPage(), current);
    QCOMPARE(cubit.pageCount(), pages);
    QCOMPARE(cubit.isLastStep(), last);
  }

  void settingThePageCountStartsOnPageZero() {
    TutorialCubit cubit;
    cubit.setPageCount(3);
    cubit.nextPage();
    // A new page count sends the current page back to 0, though nextPage had moved it to 1.
    cubit.setPageCount(4);
    QCOMPARE(cubit.currentPage(), 0);
    QCOMPARE(cubit.pageCount(), 4);
  }

  void descriptionRunsKeepTheirWeights() {
    const QVariantList parts{QVariantMap{{"text", "Tap "}, {"fontWeight", 400}},
                             QVariantMap{{"text", "Scan <now>"}, {"fontWeight", 700}}};
    // Each part becomes a span with its own weight, and the < and > in the text are escaped as
    // entities.
    QCOMPARE(TutorialDescription::htmlOf(parts),
             QStringLiteral("<span style=\"font-weight:400\">Tap </span>"
                            "<span style=\"font-weight:700\">Scan &lt;now&gt;</span>"));
  }

  void descriptionLeavesOutPartsWithoutText() {
    // The part with no text is left out with this exact warning, and the part with no fontWeight
    // gets 400.
    QTest::ignoreMessage(QtWarningMsg, "A tutorial description part has no text and is left out");
    const QVariantList parts{QVariantMap{{"fontWeight", 700}}, QVariantMap{{"text", "rest"}}};
    QCOMPARE(TutorialDescription::htmlOf(parts), QStringLiteral("<span style=\"font-weight:400\">rest</span>"));
  }
};

KESTRIX_CORE_TEST(TestTutorialCubit)

}  // namespace tst_tutorial_cubit

#include "tst_tutorial_cubit.moc"

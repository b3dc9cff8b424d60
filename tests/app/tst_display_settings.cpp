/*
 * Checks that trackDisplaySettings reports a window once, as a DisplaySettings analytics event.
 * The window's size is given in whole points, and the platform brightness is taken from the
 * application palette's window colour. Without an analytics service, the call only writes a debug
 * line. The first test puts back the palette and the analytics service it changed.
 */
#include <QGuiApplication>
#include <QPalette>
#include <QQuickWindow>
#include <QFloat16>  // complete for QTest's comparisons next to JSON values
#include <QTest>

#include "app/display_settings.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "runner/test_registry.h"

namespace tst_display_settings {

using namespace kestrix;
using namespace kestrix::platform;

class TestDisplaySettings : public QObject {
  Q_OBJECT

 private slots:
  void reportsTheWindowInWholePointsAndTheBrightnesses_data() {
    QTest::addColumn<QColor>("windowColor");
    QTest::addColumn<QString>("platformBrightness");
    // The light and dark window colours give the two platformBrightness values, while the App's
    // own brightness stays Brightness.light in both rows.
    QTest::newRow("light platform theme") << QColor("#f0f0f0") << "Brightness.light";
    QTest::newRow("dark platform theme") << QColor("#202020") << "Brightness.dark";
  }
  void reportsTheWindowInWholePointsAndTheBrightnesses() {
    QFETCH(QColor, windowColor);
    QFETCH(QString, platformBrightness);
    // The platform theme reaches the App through the application palette.
    const QPalette before = QGuiApplication::palette();
    QPalette palette = before;
    palette.setColor(QPalette::Window, windowColor);
    QGuiApplication::setPalette(palette);
    auto analytics = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics);
    QQuickWindow window;
    // The size 390 by 844 comes back unchanged as displayWidth and displayHeight.
    window.resize(390, 844);

    app::trackDisplaySettings(window);

    QCOMPARE(analytics->tracked().size(), std::size_t{1});
    const auto& event = analytics->tracked().front();
    QCOMPARE(event.name, QStringLiteral("DisplaySettings"));
    const auto& properties = event.properties;
    QCOMPARE(properties.size(), std::size_t{5});
    QCOMPARE(properties.at("displayWidth"), 390);
    QCOMPARE(properties.at("displayHeight"), 844);
    // Only the ratio's type is checked, not its value.
    QVERIFY(properties.at("devicePixelRatio").is_number_float());
    QCOMPARE(properties.at("brightness"), "Brightness.light");
    QCOMPARE(properties.at("platformBrightness"), platformBrightness.toStdString());
    // Both global changes are undone, so later tests see neither the recording service nor the
    // changed palette.
    installAnalyticsService(nullptr);
    QGuiApplication::setPalette(before);
  }

  void withoutAnalyticsOnlyTheDebugLogHearsOfIt() {
    installAnalyticsService(nullptr);
    QQuickWindow window;
    // The test expects exactly this debug line, and ignoreMessage also keeps it out of the test
    // output.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Error _trackDisplaySettings"));
    app::trackDisplaySettings(window);
  }
};

KESTRIX_GUI_TEST(TestDisplaySettings)

}  // namespace tst_display_settings

#include "tst_display_settings.moc"

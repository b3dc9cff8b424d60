#include <QTest>

#include "kestrix_mobile/spy_cam_detector/register_spy_cam_detector_types.h"
#include "l10n/localization_scope.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"

namespace tst_spy_cam_detector_screens {

namespace {

constexpr char kScene[] = R"(
import QtQuick
import Kestrix.SpyCamDetector
SpyCamDetectorBody {
    width: 390; height: 800
    view: "results"
    texts: l10n.texts
    networkName: "__SPYCAM_NEEDS_LOCATION_PERMISSION__"
    trustedDevices: [{ number: 1, address: "10.0.0.1" }]
    suspiciousDevices: []
    property var opened: []
    openDevice: function(name, address, suspicious) { opened = opened.concat([name + " " + address + " " + suspicious]) }
}
)";

QString textOf(QQuickItem* item) { return item ? item->property("text").toString() : QStringLiteral("(missing)"); }

}  // namespace

class TestSpyCamDetectorScreens : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { kestrix::mobile::registerSpyCamDetectorTypes(); }

  // Both group labels show also when a group is empty; cards are numbered within their
  // group; a name the device cannot give reads as the request for the location permission.
  void resultsShowBothGroupsAndNumberWithinEach() {
    KitScene scene;
    scene.setContextProperty(QStringLiteral("l10n"), &localization_);
    QVERIFY2(scene.create(kScene), qPrintable(scene.errors()));
    QVERIFY(scene.find<QQuickItem>(QStringLiteral("spyCamTrustedLabel"))->isVisible());
    QVERIFY(scene.find<QQuickItem>(QStringLiteral("spyCamSuspiciousLabel"))->isVisible());
    QCOMPARE(textOf(scene.find<QQuickItem>(QStringLiteral("spyCamNetworkName"))),
             QStringLiteral("Grant location permission to detect your Wi-Fi network"));
    QCOMPARE(scene.find<QQuickItem>(QStringLiteral("trustedDevice1"))->property("name").toString(),
             QStringLiteral("Connected device 1"));
    QVERIFY(!scene.find<QQuickItem>(QStringLiteral("suspiciousDevice1")));

    scene.root()->setProperty("suspiciousDevices", QVariantList{QVariantMap{{"number", 1}, {"address", "10.0.0.7"}},
                                                                 QVariantMap{{"number", 2}, {"address", "10.0.0.9"}}});
    QQuickItem* second = scene.find<QQuickItem>(QStringLiteral("suspiciousDevice2"));
    QVERIFY(second);
    QCOMPARE(second->property("name").toString(), QStringLiteral("Unknown device 2"));
    QMetaObject::invokeMethod(second, "opened", Q_ARG(QString, second->property("name").toString()));
    QCOMPARE(scene.root()->property("opened").toStringList(), QStringList{"Unknown device 2 10.0.0.9 true"});
  }

 private:
  kestrix::l10n::LocalizationScope localization_{QStringLiteral("en")};
};

KESTRIX_GUI_TEST(TestSpyCamDetectorScreens)

}  // namespace tst_spy_cam_detector_screens

#include "tst_spy_cam_detector_screens.moc"

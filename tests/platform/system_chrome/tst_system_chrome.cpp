/*
 * Tests the system chrome calls an App makes over a local messenger pair. A SimulatedSystemChrome
 * on the host side keeps the settings the App asks for. Once the App has named its preferred
 * orientations, the host lets the screen turn only into an allowed one. With no host handler, the
 * calls fail with MissingPluginException.
 */
#include <QTest>

#include "platform/channels/channel_test_support.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/system_chrome/simulated_system_chrome.h"
#include "platform/system_chrome/system_chrome.h"
#include "runner/test_registry.h"

namespace tst_system_chrome {

using namespace kestrix::platform;

namespace {

// Given to both host and App in every test below.
const QString kPrefix = QStringLiteral("app.kestrix.test");

}  // namespace

class TestSystemChrome : public QObject {
  Q_OBJECT

 private slots:
  // Each setter is run to completion before the host is read, so its getters show the state after
  // all three calls, with the orientations in the order sent.
  void theHostKeepsWhatTheAppAskedFor() {
    LocalMessengerPair pair;
    SimulatedSystemChrome host(pair.hostSide(), kPrefix);
    SystemChrome app(pair.appSide(), kPrefix);

    QVERIFY(runTask(completed(app.setEdgeToEdge())).value);
    QVERIFY(runTask(completed(app.setPreferredOrientations(
                        {DeviceOrientation::portraitUp, DeviceOrientation::portraitDown})))
                .value);
    QVERIFY(runTask(completed(app.setStatusBarColor(Qt::transparent))).value);

    QVERIFY(host.isEdgeToEdge());
    QCOMPARE(host.preferredOrientations(),
             (QList<DeviceOrientation>{DeviceOrientation::portraitUp, DeviceOrientation::portraitDown}));
    QCOMPARE(host.statusBarColor(), std::optional<QColor>(QColor(Qt::transparent)));
  }

  // The callback logs only turns the host really makes. Restricting to portrait turns the screen
  // to portraitUp, and landscapeRight is then refused, so rotate answers portraitUp and nothing is
  // logged. That leaves three turns.
  void theScreenTurnsOnlyIntoAnAllowedOrientation() {
    LocalMessengerPair pair;
    QList<DeviceOrientation> turns;
    SimulatedSystemChrome host(pair.hostSide(), kPrefix, [&turns](DeviceOrientation o) { turns << o; });
    SystemChrome app(pair.appSide(), kPrefix);

    // Before the App names its orientations, the screen follows the phone.
    QCOMPARE(host.rotate(DeviceOrientation::landscapeLeft), DeviceOrientation::landscapeLeft);
    // Restricting to portrait turns a landscape screen back.
    QVERIFY(runTask(completed(app.setPreferredOrientations(
                        {DeviceOrientation::portraitUp, DeviceOrientation::portraitDown})))
                .value);
    // The host turns the screen itself as soon as the preferences exclude its current orientation.
    QCOMPARE(host.orientation(), DeviceOrientation::portraitUp);
    QCOMPARE(host.rotate(DeviceOrientation::landscapeRight), DeviceOrientation::portraitUp);
    QCOMPARE(host.rotate(DeviceOrientation::portraitDown), DeviceOrientation::portraitDown);

    QCOMPARE(turns, (QList<DeviceOrientation>{DeviceOrientation::landscapeLeft, DeviceOrientation::portraitUp,
                                              DeviceOrientation::portraitDown}));
  }

  // No SimulatedSystemChrome exists, so nothing answers the channel on the host side.
  void withoutTheHostServiceTheCallsFail() {
    LocalMessengerPair pair;
    SystemChrome app(pair.appSide(), kPrefix);
    QVERIFY(runTask(completed(app.setEdgeToEdge())).errorAs<MissingPluginException>());
  }
};

KESTRIX_CORE_TEST(TestSystemChrome)

}  // namespace tst_system_chrome

#include "tst_system_chrome.moc"

/*
 * Drives the spy-camera detector's QML screens in a KitScene and checks what they show. It covers
 * sheet icon contrast and step fonts, mirroring of device cards, the two result groups and their
 * numbering, and hostile outside names shown as plain text. It also covers lazy creation of cards
 * in a long list, the text after a failed sweep, tutorial analytics, and a device web page held to
 * its own origin. Every test builds its own scene and finds items by objectName. All but the
 * web-page test bind the shared English localization_ as `l10n` before creating the QML. Only the
 * failed-sweep test runs a SpyCamFixture cubit, which it exposes to QML as `detector`.
 */
#include <QTest>
#include <cerrno>
#include <exception>
#include <optional>
#include <system_error>
#include <utility>

#include "fakes/http/fake_http_server.h"
#include "fakes/http/listening_socket.h"
#include "kestrix_mobile/spy_cam_detector/register_spy_cam_detector_types.h"
#include "kestrix_mobile/spy_cam_detector/spy_cam_fixture.h"
#include "l10n/localization_scope.h"
#include "platform/local_network/icmp_unavailable_exception.h"
#include "platform/support/recorded_reports.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/outside_text.h"
#include "shared_ui/theme/contrast.h"

namespace tst_spy_cam_detector_screens {

namespace {

// Results view used by the results, long-list and network-name tests. It starts with one device in
// `trustedDevices` numbered 1 and an empty suspicious list. openDevice appends "name url
// suspicious" to `opened`, so a test can read back which card was opened and with what. The
// networkName value is the one the results test expects to be shown as the location-permission
// request.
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
    openDevice: function(name, url, suspicious) { opened = opened.concat([name + " " + url + " " + suspicious]) }
}
)";

// A null item yields "(missing)", so a QCOMPARE against expected text fails with a readable value
// instead of dereferencing null.
QString textOf(QQuickItem* item) { return item ? item->property("text").toString() : QStringLiteral("(missing)"); }

// Every item of `root`'s visual tree.
QList<QQuickItem*> itemsUnder(QQuickItem* root) {
  // Depth first with the root first, walking childItems (the visual tree) rather than QObject
  // children. Example: root with children A (whose child is A1) and B gives root, A, A1, B.
  QList<QQuickItem*> items{root};
  for (QQuickItem* child : root->childItems()) items += itemsUnder(child);
  return items;
}

}  // namespace

// Each private slot is a QTest case. A slot ending in `_data` feeds rows to the slot of the same
// name without the suffix, which reads them back with QFETCH.
class TestSpyCamDetectorScreens : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before all tests, so the SpyCamDetector module imported by every scene resolves.
  void initTestCase() { kestrix::mobile::registerSpyCamDetectorTypes(); }

  // The sheets' close icon stands out from their light grey (#EBEBEE) as an icon must (3:1),
  // and their step texts are drawn in the App's font, never in the platform's fallback.
  void sheetsCloseIconAndStepsAreReadable_data() {
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("close");
    // Number of visible step texts each sheet has (2, 1, none), though only zero versus nonzero is
    // compared.
    QTest::addColumn<int>("stepTexts");
    QTest::newRow("permission") << QByteArray("PermissionStep { texts: l10n.texts }") << "spyCamPermissionClose" << 2;
    QTest::newRow("suspicious") << QByteArray("DeviceSheet { texts: l10n.texts; suspicious: true; name: \"Unknown device 1\"; url: \"http://192.168.1.40\" }")
                                << "spyCamSheetClose" << 1;
    // The sheet without `suspicious` set is expected to show no step text at all.
    QTest::newRow("trusted") << QByteArray("DeviceSheet { texts: l10n.texts; name: \"Connected device 1\"; url: \"http://192.168.1.1\" }")
                             << "spyCamSheetClose" << 0;
  }

  void sheetsCloseIconAndStepsAreReadable() {
    QFETCH(QByteArray, sheet);
    QFETCH(QString, close);
    QFETCH(int, stepTexts);
    KitScene scene;
    scene.setContextProperty(QStringLiteral("l10n"), &localization_);
    // Each row's QML fragment is placed inside a phone-sized plain Item, so every sheet is laid
    // out at the same size.
    QVERIFY2(scene.create("import QtQuick\nimport Kestrix.SpyCamDetector\nItem { width: 390; height: 760; " + sheet + " }"),
             qPrintable(scene.errors()));
    const QColor icon = scene.find<QQuickItem>(close)->property("color").value<QColor>();
    // 3.0 is the contrast ratio an icon needs against the sheets' #EBEBEE background. On failure
    // the icon's colour name is printed.
    QVERIFY2(kestrix::shared_ui::contrast::contrastRatio(icon, QColor("#EBEBEE")) >= 3.0, qPrintable(icon.name()));
    int steps = 0;
    for (QQuickItem* item : itemsUnder(scene.root())) {
      // Only visible items named markdownText count as steps, so a step hidden in this variant
      // neither counts nor has its font checked.
      if (item->objectName() != QLatin1String("markdownText") || !item->isVisible()) continue;
      ++steps;
      QCOMPARE(item->property("font").value<QFont>().family(), QStringLiteral("Moderat"));
    }
    // Compares only whether any step shows: the sheet without `suspicious` must show none, the
    // other two at least one.
    QCOMPARE(steps > 0, stepTexts > 0);
  }

  // Mirrored for Arabic, a card keeps its eye at the leading edge and its texts beside it,
  // with room to show.
  void deviceCardsMirrorForRightToLeft_data() {
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("left to right") << false;
    // The same card laid out mirrored, as for a right-to-left language.
    QTest::newRow("right to left") << true;
  }

  void deviceCardsMirrorForRightToLeft() {
    QFETCH(bool, mirrored);
    KitScene scene;
    scene.setContextProperty(QStringLiteral("l10n"), &localization_);
    // childrenInherit spreads the mirroring to every child of the card, not just its root. The
    // card gets an address but no number or name, and the test expects it to read "Connected
    // device 1".
    QVERIFY2(scene.create(QByteArray("import QtQuick\nimport Kestrix.SpyCamDetector\n"
                                     "DeviceCard { width: 348; texts: l10n.texts; address: \"192.168.1.40\"; "
                                     "LayoutMirroring.enabled: ") + (mirrored ? "true" : "false") +
                          "; LayoutMirroring.childrenInherit: true }"),
             qPrintable(scene.errors()));
    QQuickItem* eye = nullptr;
    QQuickItem* name = nullptr;
    // Takes the first image in depth-first order as the eye, and the first item whose text is the
    // card's name as the name. Later matches are ignored.
    for (QQuickItem* item : itemsUnder(scene.root())) {
      if (!eye && item->inherits("QQuickImage")) eye = item;
      if (!name && item->property("text").toString() == QLatin1String("Connected device 1")) name = item;
    }
    QVERIFY(eye && name);
    // Both boxes are mapped into root coordinates so their edges can be compared even though the
    // items have different parents.
    const QRectF eyeBox = eye->mapRectToItem(scene.root(), eye->boundingRect());
    const QRectF nameBox = name->mapRectToItem(scene.root(), name->boundingRect());
    // A width over 100 of the card's 348 rules out a layout that keeps the order but squeezes the
    // name to nothing.
    QVERIFY2(nameBox.width() > 100, "the name has room to show");
    // Left to right, the eye ends before the name starts. Mirrored, the eye starts after the name
    // ends. Either way the eye is at the leading edge.
    QVERIFY(mirrored ? eyeBox.left() > nameBox.right() : eyeBox.right() < nameBox.left());
  }

  // Both group labels show also when a group is empty; cards are numbered within their
  // group; a name the device cannot give reads as the request for the location permission.
  void resultsShowBothGroupsAndNumberWithinEach() {
    KitScene scene;
    scene.setContextProperty(QStringLiteral("l10n"), &localization_);
    QVERIFY2(scene.create(kScene), qPrintable(scene.errors()));
    // kScene has an empty suspicious list, yet both group labels must be visible.
    QVERIFY(scene.find<QQuickItem>(QStringLiteral("spyCamTrustedLabel"))->isVisible());
    QVERIFY(scene.find<QQuickItem>(QStringLiteral("spyCamSuspiciousLabel"))->isVisible());
    // The placeholder networkName set in kScene must be shown as this location-permission request.
    QCOMPARE(textOf(scene.find<QQuickItem>(QStringLiteral("spyCamNetworkName"))),
             QStringLiteral("Grant location permission to detect your Wi-Fi network"));
    // Card objectNames are the group prefix plus the device's number, and card 1 of
    // `trustedDevices` reads "Connected device 1".
    QCOMPARE(scene.find<QQuickItem>(QStringLiteral("trustedDevice1"))->property("name").toString(),
             QStringLiteral("Connected device 1"));
    QVERIFY(!scene.find<QQuickItem>(QStringLiteral("suspiciousDevice1")));

    // Replacing the list rebuilds the suspicious group. Numbers 1 and 2 give the objectNames
    // suspiciousDevice1 and suspiciousDevice2.
    scene.root()->setProperty("suspiciousDevices", QVariantList{QVariantMap{{"number", 1}, {"address", "10.0.0.7"}, {"url", "http://10.0.0.7:8080"}},
                                                                 QVariantMap{{"number", 2}, {"address", "10.0.0.9"}, {"url", "http://10.0.0.9:8080"}}});
    QQuickItem* second = scene.find<QQuickItem>(QStringLiteral("suspiciousDevice2"));
    QVERIFY(second);
    // Suspicious cards read "Unknown device N", numbered within their own group regardless of how
    // many cards the other group has.
    QCOMPARE(second->property("name").toString(), QStringLiteral("Unknown device 2"));
    // Invokes the card's `opened` with its name. The expected record shows the body passes
    // openDevice the url from the device's map and true for a suspicious card.
    QMetaObject::invokeMethod(second, "opened", Q_ARG(QString, second->property("name").toString()));
    QCOMPARE(scene.root()->property("opened").toStringList(), QStringList{"Unknown device 2 http://10.0.0.9:8080 true"});
  }

  // A network's name, and a device's in its sheet, shows as it is, whatever markup it looks
  // like, and makes the page load nothing.
  void outsideNamesShowAsTheyAre_data() {
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("text");
    const QByteArray sheet("import QtQuick\nimport Kestrix.SpyCamDetector\n"
                           "DeviceSheet { width: 390; height: 760; texts: l10n.texts }");
    // Each hostile text makes two rows: one sets networkName on kScene, the other sets name on a
    // bare DeviceSheet. The row label is formatted from the text's name.
    for (const auto& [name, text] : outside_text::hostileTexts()) {
      QTest::addRow("network name, %s", name) << QByteArray(kScene) << QByteArray("networkName") << text;
      QTest::addRow("device sheet, %s", name) << sheet << QByteArray("name") << text;
    }
  }

  void outsideNamesShowAsTheyAre() {
    QFETCH(QByteArray, qml);
    QFETCH(QByteArray, property);
    QFETCH(QString, text);
    KitScene scene;
    scene.setContextProperty(QStringLiteral("l10n"), &localization_);
    // The probe is installed in the engine before the scene is created, so it is in place for
    // every request the scene makes.
    const auto& probe = outside_text::ImageRequestProbe::installIn(scene.engine());
    QVERIFY2(scene.create(qml), qPrintable(scene.errors()));
    // The text is set after creation, through the property the row names, so an already-built item
    // has to update to it.
    scene.root()->setProperty(property.constData(), text);
    outside_text::verifyShownAsItIs(scene.root(), probe, text);
  }

  // A network of a thousand devices makes only the cards in and near the window; scrolling
  // to the end brings the last trusted card, the suspicious label and the suspicious cards,
  // in that order.
  void aLongResultListMakesOnlyTheCardsInView() {
    KitScene scene;
    scene.setContextProperty(QStringLiteral("l10n"), &localization_);
    QVERIFY2(scene.create(kScene), qPrintable(scene.errors()));
    QVariantList trusted;
    for (int number = 1; number <= 1000; ++number) {
      trusted.append(QVariantMap{{"number", number}, {"address", QStringLiteral("10.0.%1.%2").arg(number / 250).arg(number % 250)}});
    }
    scene.root()->setProperty("trustedDevices", trusted);
    scene.root()->setProperty("suspiciousDevices", QVariantList{QVariantMap{{"number", 1}, {"address", "10.0.9.1"}},
                                                                 QVariantMap{{"number", 2}, {"address", "10.0.9.2"}}});
    auto* list = scene.find<QQuickItem>(QStringLiteral("spyCamResultsView"));
    QVERIFY(list);
    // The 1000 devices in `trustedDevices` plus 2 suspicious devices account for 1002 of the 1003
    // rows the view reports.
    QCOMPARE(list->property("count").toInt(), 1003);
    const auto cards = [&] {
      qsizetype made = 0;
      // Counts every item under the list whose objectName contains "Device", which includes the
      // trustedDeviceN and suspiciousDeviceN cards.
      for (QQuickItem* item : itemsUnder(list)) made += item->objectName().contains(QLatin1String("Device")) ? 1 : 0;
      return made;
    };
    QVERIFY(scene.find<QQuickItem>(QStringLiteral("trustedDevice1")));
    // At the top only the start exists: card 1 is made, while card 1000 and the suspicious label
    // are not. There are under 40 card items for 1002 devices.
    QVERIFY(!scene.find<QQuickItem>(QStringLiteral("trustedDevice1000")));
    QVERIFY(!scene.find<QQuickItem>(QStringLiteral("spyCamSuspiciousLabel")));
    QVERIFY2(cards() < 40, qPrintable(QString::number(cards())));

    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    // Cards scrolled out of view are deleted only later. Sending DeferredDelete events first keeps
    // them from still being counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(cards() < 40, qPrintable(QString::number(cards())));
    const auto top = [&](const char* name) {
      QQuickItem* item = scene.find<QQuickItem>(QLatin1String(name));
      // A missing item gives NaN, and every comparison with NaN is false, so a missing item fails
      // the order checks below instead of crashing.
      return item ? item->mapToItem(list, QPointF()).y() : qQNaN();
    };
    QVERIFY(top("trustedDevice1000") < top("spyCamSuspiciousLabel"));
    QVERIFY(top("spyCamSuspiciousLabel") < top("suspiciousDevice1"));
    QVERIFY(top("suspiciousDevice1") < top("suspiciousDevice2"));
    QVERIFY(top("suspiciousDevice2") < top("spyCamRescan"));
    // The address read from the second suspicious card must match its own map entry, 10.0.9.2.
    QCOMPARE(scene.find<QQuickItem>(QStringLiteral("suspiciousDevice2"))->property("address").toString(),
             QStringLiteral("10.0.9.2"));
  }

  // A sweep that cannot be made says that the network could not be checked and offers a
  // retry, naming the cause only when the phone has no address on the network: never a
  // network without devices, never missing access.
  void aSweepThatCannotBeMadeSaysWhatIsKnown_data() {
    // The phone's Wi-Fi address, or none when it has no address on the network.
    QTest::addColumn<std::optional<QString>>("address");
    // The exception the fixture's sweeper raises; an empty pointer means the sweep itself does not
    // fail.
    QTest::addColumn<std::exception_ptr>("sweepFailure");
    QTest::addColumn<QString>("shown");
    const std::optional<QString> home(QStringLiteral("10.0.0.5"));
    const QString notChecked = QStringLiteral("This network could not be checked. Please try again.");
    // Only this row, with no address at all, names the cause.
    QTest::newRow("no Wi-Fi address")
        << std::optional<QString>() << std::exception_ptr()
        << "This network could not be checked: your phone has no address on it. Reconnect to the Wi-Fi and try again.";
    // An IPv6 address, a missing ICMP socket and an unreachable network all give only the generic
    // text.
    QTest::newRow("address not IPv4") << std::optional<QString>(QStringLiteral("fe80::1")) << std::exception_ptr()
                                      << notChecked;
    QTest::newRow("no ICMP socket")
        << home << std::make_exception_ptr(kestrix::platform::IcmpUnavailableException("no ICMP socket")) << notChecked;
    QTest::newRow("no route") << home << std::make_exception_ptr(std::system_error(ENETUNREACH, std::generic_category()))
                              << notChecked;
  }

  void aSweepThatCannotBeMadeSaysWhatIsKnown() {
    QFETCH(std::optional<QString>, address);
    QFETCH(std::exception_ptr, sweepFailure);
    QFETCH(QString, shown);
    SpyCamFixture fixture;
    kestrix::mobile::SpyCamDetectorCubit& cubit = *fixture.cubit;
    // The Wi-Fi check is awaited first and must succeed. The address and failure are then set
    // before scan() runs, so the scan sees them.
    QVERIFY(QCoro::waitFor(cubit.checkIsWiFiIsOn()));
    fixture.wifi.setFacts(address, QStringLiteral("Home"));
    fixture.sweeper.setFailure(sweepFailure);
    // The scan's own result is not checked. Only the view it leaves the cubit in matters here.
    QCoro::waitFor(cubit.scan());

    KitScene scene;
    scene.setContextProperty(QStringLiteral("l10n"), &localization_);
    // The cubit's view drives the body's view, and rescan calls resetDevicesList, so the retry
    // click reaches the cubit.
    scene.setContextProperty(QStringLiteral("detector"), &cubit);
    QVERIFY2(scene.create("import QtQuick\nimport Kestrix.SpyCamDetector\n"
                          "SpyCamDetectorBody { width: 390; height: 800; texts: l10n.texts; view: detector.view; "
                          "networkName: \"Home\"; rescan: function() { detector.resetDevicesList() } }"),
             qPrintable(scene.errors()));
    // The window is shown and exposed first, because QTest::mouseClick delivers to the window at a
    // screen position.
    scene.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window()));
    QCOMPARE(textOf(scene.find<QQuickItem>(QStringLiteral("spyCamCannotCheckText"))), shown);
    // Neither a settings offer (as for missing access) nor the result labels (as for a network
    // without devices) may exist.
    for (const char* other : {"spyCamOpenSettings", "spyCamTrustedLabel", "spyCamSuspiciousLabel"}) {
      QVERIFY2(!scene.find<QQuickItem>(QString::fromLatin1(other)), other);
    }
    QQuickItem* retry = scene.find<QQuickItem>(QStringLiteral("spyCamRetryCheck"));
    QVERIFY(retry && retry->isVisible());
    // Clicks the retry button's centre, mapped to scene coordinates and rounded to whole pixels.
    QTest::mouseClick(&scene.window(), Qt::LeftButton, {},
                      retry->mapToScene(QPointF(retry->width() / 2, retry->height() / 2)).toPoint());
    QCOMPARE(cubit.view(), QStringLiteral("scanning"));
  }

  // Each page of the tutorial reports itself as it is shown; the last one as a screen.
  void theTutorialReportsEachPage() {
    // Records the analytics events that `shown` reads below.
    kestrix::testing::RecordedReports reports;
    KitScene scene;
    scene.setContextProperty(QStringLiteral("l10n"), &localization_);
    QVERIFY2(scene.create("import QtQuick\nimport Kestrix.SpyCamDetector\n"
                          "SpyCamTutorialSheet { width: 390; height: 760; texts: l10n.texts }"),
             qPrintable(scene.errors()));
    QObject* tutorial = scene.root()->property("tutorial").value<QObject*>();
    // Four nextPage calls go from page 1 to page 5, so five pages report: the intro, three steps
    // and the last screen.
    for (int page = 1; page < 5; ++page) QMetaObject::invokeMethod(tutorial, "nextPage");
    const auto shown = [&reports] {
      QStringList names;
      for (const auto& event : reports.analytics->tracked()) names << event.name;
      return names;
    };
    // QTRY_COMPARE lets the event loop run until the events arrive. The names must come in this
    // order.
    QTRY_COMPARE(shown(), (QStringList{"WhatsSpyCamDetectorShown", "SpyCamDetectorTutorialStep1Shown",
                                     "SpyCamDetectorTutorialStep2Shown", "SpyCamDetectorTutorialStep3Shown",
                                     "EnableNetworkAndLocationAccessScreenShown"}));
  }

  void theDevicePageStaysOnTheDevice_data() {
    QTest::addColumn<bool>("sameHost");
    QTest::newRow("another host") << false;
    // Here the other server listens on the device's host, so only the port differs, and that alone
    // makes it another origin.
    QTest::newRow("another port of the device") << true;
  }

  // The device's page loads in the sheet's web view; its script's redirect, its frames (one
  // of them sent there by the device's own HTTP redirect) and its new window to another origin
  // are refused (that server sees no request), while its own next page, asked for after
  // them, loads.
  void theDevicePageStaysOnTheDevice() {
    QFETCH(bool, sameHost);
    using kestrix::fakes::FakeHttpResponse;
    using kestrix::fakes::FakeHttpServer;
    using kestrix::fakes::ListeningSocket;
    // Two loopback addresses give two hosts on one machine.
    const QString deviceHost = QStringLiteral("127.0.0.2");
    const QString otherHost = sameHost ? deviceHost : QStringLiteral("127.0.0.3");
    FakeHttpServer device(ListeningSocket{QHostAddress(deviceHost)});
    FakeHttpServer elsewhere(ListeningSocket{QHostAddress(otherHost)});
    const QByteArray other = QStringLiteral("http://%1:%2").arg(otherHost).arg(elsewhere.port()).toLatin1();
    const QList<std::pair<QByteArray, QByteArray>> html{{"Content-Type", "text/html"}};
    // The root page holds a cross-origin frame and a same-origin frame that is redirected away.
    // Its script opens a popup to the other origin and redirects there at once. After 300 ms it
    // moves to the device's own /next.
    device.setRoute("GET", "/", FakeHttpResponse{.headers = html, .body = "<html><body><iframe src=\"" + other + "/frame\"></iframe>"
                                                  "<iframe src=\"/moved\"></iframe>"
                                                  "<script>window.open(\"" + other + "/popup\");"
                                                  "location.href = \"" + other + "/\";"
                                                  "setTimeout(function() { location.href = \"/next\" }, 300)</script></body></html>"});
    // The frame at /moved reaches the other server only through this 302 answer.
    device.setRoute("GET", "/moved", FakeHttpResponse{.status = 302, .headers = {{"Location", other + "/frame"}}});
    device.setRoute("GET", "/next", FakeHttpResponse{.headers = html, .body = "<html><title>next</title></html>"});
    elsewhere.setRoute("GET", "/", FakeHttpResponse{.headers = html, .body = "<html><title>elsewhere</title></html>"});
    elsewhere.setRoute("GET", "/frame", FakeHttpResponse{.headers = html, .body = "<html></html>"});

    KitScene scene;
    QVERIFY2(scene.create("import QtQuick\nimport Kestrix.SpyCamDetector\nDeviceWebPage { width: 390; height: 250 }"),
             qPrintable(scene.errors()));
    scene.root()->setProperty("deviceUrl", QUrl(QStringLiteral("http://%1:%2/").arg(deviceHost).arg(device.port())));
    // Waits up to 20 s, well above QTRY's default of 5 s, for the title of the device's /next
    // page.
    QTRY_VERIFY_WITH_TIMEOUT(scene.root()->property("title").toString() == QLatin1String("next"), 20000);
    QCOMPARE(scene.root()->property("url").toUrl().path(), QStringLiteral("/next"));
    // The other server must have received no request: not the frames, the popup, the script
    // redirect or the followed 302.
    QVERIFY(elsewhere.requests().isEmpty());
    // The device served / first and also /moved, so the 302 was sent and only its target was
    // refused.
    QCOMPARE(device.requests().first().path, QStringLiteral("/"));
    QVERIFY(!device.requests(QStringLiteral("/moved")).isEmpty());
  }

 private:
  // English localization shared by every test and bound as `l10n` in each scene, so the English
  // strings compared above match.
  kestrix::l10n::LocalizationScope localization_{QStringLiteral("en")};
};

KESTRIX_GUI_TEST(TestSpyCamDetectorScreens)

}  // namespace tst_spy_cam_detector_screens

#include "tst_spy_cam_detector_screens.moc"

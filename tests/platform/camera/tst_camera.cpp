/*
 * Tests the camera channel end to end: a SimulatedCamera answers on the host side of a
 * LocalMessengerPair while a ChannelCamera on the App side calls it, and runTask drives each
 * App-side call to its outcome. The host's device profile decides which cameras exist, and the
 * host logs each shot it takes. Error cases check which exception type the App's task ends with.
 * RecordingCamera is checked to answer the same calls without any channel.
 */
#include <QImage>
#include <QJsonDocument>
#include <QTest>

#include "platform/async/fake_clock.h"
#include "platform/camera/channel_camera.h"
#include "platform/camera/recording_camera.h"
#include "platform/camera/simulated_camera.h"
#include "platform/channels/channel_test_support.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/channels/unavailable_exception.h"
#include "runner/test_registry.h"

namespace tst_camera {

using namespace kestrix::platform;

namespace {

// Both sides derive their channel name from this prefix, so host and App must be given the same
// one.
const QString kPrefix = QStringLiteral("app.kestrix.test");

// Turns a JSON literal into the object that CameraDeviceProfile::fromJson reads.
QJsonObject profileOf(const char* json) { return QJsonDocument::fromJson(json).object(); }

// The picture each simulated shot encodes: 120 wide by 160 high, the size
// shotsAreStampedJpegPictures expects after decoding.
QImage fixture() {
  QImage image(120, 160, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  return image;
}

}  // namespace

class TestCamera : public QObject {
  Q_OBJECT

 private slots:
  // The profile's set, the cameras the App hears of, and whether the front camera shoots.
  void theAppSeesTheProfilesCameras_data() {
    // Each row gives the profile JSON, the set name the host should report and the camera list the
    // App should receive; the "absent" row shows a profile without "cameras" gives both cameras.
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<CameraDescription>>("expected");
    const CameraDescription back{"0", CameraLensDirection::back};
    const CameraDescription front{"1", CameraLensDirection::front};
    QTest::newRow("absent") << QByteArray("{}") << "frontAndBack" << QList{back, front};
    QTest::newRow("both") << QByteArray(R"({"cameras": "frontAndBack"})") << "frontAndBack" << QList{back, front};
    QTest::newRow("back only") << QByteArray(R"({"cameras": "back"})") << "back" << QList{back};
    QTest::newRow("none") << QByteArray(R"({"cameras": "none"})") << "none" << QList<CameraDescription>();
  }
  void theAppSeesTheProfilesCameras() {
    QFETCH(QByteArray, profile);
    QFETCH(QString, name);
    QFETCH(QList<CameraDescription>, expected);
    LocalMessengerPair pair;
    // The host takes its camera set from the parsed profile and encodes the fixture for every
    // shot.
    SimulatedCamera host(pair.hostSide(), kPrefix, CameraDeviceProfile::fromJson(profileOf(profile)), fixture());
    ChannelCamera app(pair.appSide(), kPrefix);
    // Both directions of the name mapping are checked, so set and name must round-trip.
    QCOMPARE(cameraSetName(host.cameras()), name);
    QCOMPARE(cameraSetNamed(name), host.cameras());
    QCOMPARE(runTask(app.availableCameras()).value, expected);
    // Camera "1" is the front camera in the expected lists, so this shot succeeds only in rows
    // that list two cameras.
    const auto front = runTask(app.takePicture(QStringLiteral("1")));
    const bool hasFront = expected.size() == 2;
    QCOMPARE(bool(front.errorAs<UnavailableException>()), !hasFront);
    // A refused shot leaves no entry in the host's log.
    QCOMPARE(host.shots().size(), hasFront ? 1 : 0);
  }

  // Two shots are JPEG pictures of the fixture's size that differ by their time stamp; the
  // host keeps the camera, time and size of each, never the picture.
  void shotsAreStampedJpegPictures() {
    LocalMessengerPair pair;
    FakeClock clock;
    // The fake clock stamps each shot, so advancing it between the two shots is what makes the
    // pictures differ; both "1" and "0" are served here.
    SimulatedCamera host(pair.hostSide(), kPrefix, {}, fixture(), clock);
    ChannelCamera app(pair.appSide(), kPrefix);
    const QByteArray first = *runTask(app.takePicture(QStringLiteral("1"))).value;
    clock.advance(std::chrono::seconds(1));
    const QByteArray second = *runTask(app.takePicture(QStringLiteral("0"))).value;
    // Same fixture at a different time, so any difference comes from the time stamp.
    QVERIFY(first != second);
    QImage decoded;
    QVERIFY(decoded.loadFromData(first, "JPG"));
    QCOMPARE(decoded.size(), QSize(120, 160));
    QCOMPARE(host.shots().size(), 2);
    QCOMPARE(host.shots().at(0).camera, QStringLiteral("1"));
    // The second shot came after the one-second advance, so its stamp equals the clock's current
    // time.
    QCOMPARE(host.shots().at(1).takenAt, clock.now());
    // The host logs the encoded byte size, which equals the size of the bytes the App received.
    QCOMPARE(host.shots().at(0).size, first.size());
    // Changing the set at run time applies to the next call, and the refused shot adds no log
    // entry.
    host.setCameras(CameraSet::none);
    QVERIFY(runTask(app.takePicture(QStringLiteral("0"))).errorAs<UnavailableException>());
    QCOMPARE(host.shots().size(), 2);
  }

  void badInputAndMissingServicesAreRefused() {
    LocalMessengerPair pair;
    ChannelCamera app(pair.appSide(), kPrefix);
    QVERIFY(runTask(app.availableCameras()).errorAs<MissingPluginException>());
    // No host handler exists yet, so the invalid_argument for a blank name shows the App side
    // checks the name before sending.
    QVERIFY(runTask(app.takePicture(QStringLiteral(" "))).errorAs<std::invalid_argument>());
    MethodChannel raw(pair.hostSide(), ChannelCamera::channelName(kPrefix));
    // A bare MethodChannel on the host side lets the test send replies that SimulatedCamera never
    // sends.
    raw.setMethodCallHandler([](MethodCall call) -> QCoro::Task<EncodableValue> {
      if (call.method == QLatin1String("takePicture")) throw PlatformException(QStringLiteral("capture-failed"));
      co_return EncodableList{EncodableMap{{"name", "0"}, {"lensDirection", "sideways"}}};
    });
    // An unknown lens direction in the reply is rejected as invalid_argument rather than passed
    // on.
    QVERIFY(runTask(app.availableCameras()).errorAs<std::invalid_argument>());
    const auto failed = runTask(app.takePicture(QStringLiteral("0")));
    QVERIFY(failed.errorAs<PlatformException>());
    // A host PlatformException reaches the App as it is, not turned into UnavailableException.
    QVERIFY(!failed.errorAs<UnavailableException>());
    // A set name outside those the data rows use, such as "front", makes the profile parse throw.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, CameraDeviceProfile::fromJson(profileOf(R"({"cameras": "front"})")));
    QVERIFY(!cameraSetNamed(QStringLiteral("all")));
  }

  // RecordingCamera answers without a channel: two cameras by default, different bytes for
  // repeated shots, UnavailableException for a camera outside its set and PlatformException once
  // told to fail.
  void theRecordingCameraAnswersLikeTheDevice() {
    RecordingCamera camera;
    QCOMPARE(runTask(camera.availableCameras()).value->size(), 2);
    const auto first = runTask(camera.takePicture(QStringLiteral("1")));
    const auto second = runTask(camera.takePicture(QStringLiteral("1")));
    QVERIFY(*first.value != *second.value);
    camera.setCameras({{QStringLiteral("0"), CameraLensDirection::back}});
    QVERIFY(runTask(camera.takePicture(QStringLiteral("1"))).errorAs<UnavailableException>());
    camera.setFails(true);
    QVERIFY(runTask(camera.availableCameras()).errorAs<PlatformException>());
    // Three shots were asked for but only the two successful ones are logged; the refused shot
    // after setCameras is not.
    QCOMPARE(camera.pictures(), (QStringList{"1", "1"}));
  }
};

// Registers the class with the test runner through its GUI test macro.
KESTRIX_GUI_TEST(TestCamera)

}  // namespace tst_camera

#include "tst_camera.moc"

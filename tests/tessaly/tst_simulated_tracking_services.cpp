/*
 * Tests for `SimulatedTrackingServices` and for parsing `TrackingDeviceProfile` from JSON. The
 * first test checks that requests made back to back lead to a single prompt and that every
 * completion runs off the calling thread. Other tests check that the vendor identifier depends
 * only on the machine-id file and the product, and that no identifier is given when the file is
 * missing, empty, blank, a directory or endless. The rest checks profile parsing, its defaults and
 * the `std::invalid_argument` thrown for unusable values, using machine-id files that
 * `writeMachineId` puts in a temporary directory.
 */
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <stdexcept>

#include "runner/test_registry.h"
#include "tessaly/simulated_tracking_services.h"

namespace tst_simulated_tracking_services {

using namespace kestrix::tessaly;

class TstSimulatedTrackingServices : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(dir_.isValid()); }

  // The default status is not determined, so the first request prompts. The second is made before
  // the first completes and must not prompt again, yet both must report the answer.
  void promptsOnceThenReportsTheAnswer() {
    TrackingDeviceProfile profile;
    profile.promptAnswer = TrackingAuthorizationStatus::authorized;
    SimulatedTrackingServices services(profile);

    // Completions run on other threads, so every access to `reported` and `threads` goes through
    // this mutex, including in `count`.
    QMutex mutex;
    QList<TrackingAuthorizationStatus> reported;
    QList<QThread*> threads;
    for (int i = 0; i < 2; ++i) {
      services.requestTrackingAuthorization([&](TrackingAuthorizationStatus status) {
        QMutexLocker lock(&mutex);
        reported.append(status);
        threads.append(QThread::currentThread());
      });
    }
    const auto count = [&] {
      QMutexLocker lock(&mutex);
      return reported.size();
    };
    // Polls until both completions have run or the timeout ends.
    QTRY_COMPARE(count(), 2);
    QCOMPARE(reported,
             QList<TrackingAuthorizationStatus>(2, TrackingAuthorizationStatus::authorized));
    QCOMPARE(services.promptsShown(), 1);
    QCOMPARE(services.status(), TrackingAuthorizationStatus::authorized);
    // Like the system's, the completion runs on a thread of its own.
    QVERIFY(!threads.contains(QThread::currentThread()));
  }

  // The identifier is a name-based SHA-1 UUID (version 5). The same machine id and product must
  // give the same value, and changing either one must change it.
  void vendorIdentifierIsStablePerMachineAndProduct() {
    const QString machineA = writeMachineId("a", "0123456789abcdef0123456789abcdef\n");
    const QString machineB = writeMachineId("b", "fedcba9876543210fedcba9876543210\n");
    const auto vendorId = [](const QString& machineIdPath, const QString& product) {
      TrackingDeviceProfile profile;
      profile.machineIdPath = machineIdPath;
      profile.productIdentifier = product;
      // Each call builds a fresh services object, so equal results cannot come from a cached
      // value.
      return SimulatedTrackingServices(profile).identifierForVendor();
    };
    const auto id = vendorId(machineA, QStringLiteral("kestrix"));
    QVERIFY(id);
    QCOMPARE(id->version(), QUuid::Sha1);
    QCOMPARE(vendorId(machineA, QStringLiteral("kestrix")), id);
    QVERIFY(vendorId(machineA, QStringLiteral("other")) != id);
    QVERIFY(vendorId(machineB, QStringLiteral("kestrix")) != id);
  }

  // Every row is a machine-id source with no usable id, and each must give `std::nullopt`.
  void noVendorIdentifierWithoutMachineId_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << dir_.filePath(QStringLiteral("missing"));
    QTest::newRow("empty") << writeMachineId("empty", "");
    QTest::newRow("blank") << writeMachineId("blank", "\n");
    QTest::newRow("directory") << dir_.path();
    // `/dev/zero` never ends, so this row passes only if the read stops on its own.
    QTest::newRow("endless") << QStringLiteral("/dev/zero");
  }
  void noVendorIdentifierWithoutMachineId() {
    QFETCH(QString, path);
    TrackingDeviceProfile profile;
    profile.machineIdPath = path;
    QCOMPARE(SimulatedTrackingServices(profile).identifierForVendor(), std::nullopt);
  }

  // Every field can be set from JSON. A missing field takes its default, and the defaults are
  // checked at the end.
  void readsTheProfileFromJson() {
    const auto profile = TrackingDeviceProfile::fromJson(QJsonDocument::fromJson(R"({
        "trackingStatus": "restricted",
        "promptAnswer": "authorized",
        "advertisingIdentifier": "6D92078A-8246-4BA4-AE5B-76104861E7DC",
        "productIdentifier": "app.example",
        "machineIdPath": "/tmp/id"
      })")
                                                             .object());
    QCOMPARE(profile.trackingStatus, TrackingAuthorizationStatus::restricted);
    QCOMPARE(profile.promptAnswer, TrackingAuthorizationStatus::authorized);
    QCOMPARE(profile.advertisingIdentifier,
             QUuid(QStringLiteral("6d92078a-8246-4ba4-ae5b-76104861e7dc")));
    QCOMPARE(profile.productIdentifier, QStringLiteral("app.example"));
    QCOMPARE(profile.machineIdPath, QStringLiteral("/tmp/id"));
    // What a phone reports when tracking is not allowed.
    QCOMPARE(TrackingDeviceProfile::fromJson({{"advertisingIdentifier", "00000000-0000-0000-0000-000000000000"}})
                 .advertisingIdentifier,
             QUuid());

    // An empty object gives the defaults: not determined, an answer of denied, no advertising
    // identifier and `/etc/machine-id`.
    const auto defaults = TrackingDeviceProfile::fromJson({});
    QCOMPARE(defaults.trackingStatus, TrackingAuthorizationStatus::notDetermined);
    QCOMPARE(defaults.promptAnswer, TrackingAuthorizationStatus::denied);
    QCOMPARE(defaults.advertisingIdentifier, std::nullopt);
    QCOMPARE(defaults.machineIdPath, QStringLiteral("/etc/machine-id"));
  }

  // Each row must make `fromJson` throw `std::invalid_argument`, so bad values are caught when the
  // profile is read and not when it is used.
  void rejectsUnusableProfileValues_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("unknown status") << QByteArray(R"({"trackingStatus": "maybe"})");
    QTest::newRow("status not a text") << QByteArray(R"({"trackingStatus": 3})");
    // Only some statuses are accepted as prompt answers, and restricted is not one of them.
    QTest::newRow("prompt answers restricted") << QByteArray(R"({"promptAnswer": "restricted"})");
    QTest::newRow("advertising identifier not a UUID")
        << QByteArray(R"({"advertisingIdentifier": "abc"})");
    QTest::newRow("advertising identifier, a digit short of the all-zero one")
        << QByteArray(R"({"advertisingIdentifier": "00000000-0000-0000-0000-00000000000"})");
    QTest::newRow("empty product") << QByteArray(R"({"productIdentifier": ""})");
    QTest::newRow("machine id, an endless file") << QByteArray(R"({"machineIdPath": "/dev/zero"})");
    QTest::newRow("machine id, a folder")
        << QJsonDocument(QJsonObject{{"machineIdPath", dir_.path()}}).toJson();
    // The file holds 33 characters with no line break, one more than the 32 of the ids this test
    // writes.
    QTest::newRow("machine id, a longer text")
        << QJsonDocument(QJsonObject{{"machineIdPath", writeMachineId("long", QByteArray(33, 'a'))}}).toJson();
  }
  void rejectsUnusableProfileValues() {
    QFETCH(QByteArray, json);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TrackingDeviceProfile::fromJson(
                                                        QJsonDocument::fromJson(json).object()));
  }

 private:
  // Returns the file's path, or an empty string if it cannot be written in full.
  QString writeMachineId(const char* name, const QByteArray& contents) {
    const QString path = dir_.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) return {};
    return path;
  }

  QTemporaryDir dir_;
};

KESTRIX_CORE_TEST(TstSimulatedTrackingServices)

}  // namespace tst_simulated_tracking_services

#include "tst_simulated_tracking_services.moc"

/*
 * Checks AlarmSound's value equality and hashing, its JSON conversion, its storage adapter and the
 * catalogue that availableAlarmSounds returns. JSON or stored records that lack a field or hold
 * the wrong type must be refused, with TypeException or StorageError. A record written through one
 * RecordStore must come back unchanged when a second store opens the same directory.
 */
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include "kestrix_core/common/type_exception.h"
#include "kestrix_core/theft_alarm/data_models/alarm_sound_adapter.h"
#include "kestrix_core/theft_alarm/theft_alarm_repo.h"
#include "platform/storage/adapter_registry.h"
#include "platform/storage/await_task.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/record_store.h"
#include "platform/storage/storage_error.h"
#include "runner/test_registry.h"

namespace tst_alarm_sound {

using namespace kestrix::core;
using namespace kestrix::platform;
using kestrix::platform::test::awaitTask;

namespace {

const AlarmSound kDog{QStringLiteral("assets/audio/theft_alarm/dog.mp3"), QStringLiteral("Dog")};

// Parses a JSON literal into an object, so each data row can be written as plain text.
QJsonObject object(const char* json) { return QJsonDocument::fromJson(json).object(); }

}  // namespace

class TestAlarmSound : public QObject {
  Q_OBJECT

 private slots:
  // Two sounds are equal only when both path and title match; changing either one alone breaks
  // equality.
  void equalityTakesPathAndTitle() {
    QCOMPARE(kDog, (AlarmSound{kDog.assetPath, kDog.title}));
    QVERIFY(kDog != (AlarmSound{kDog.assetPath, QStringLiteral("Dog 2")}));
    QVERIFY(kDog != (AlarmSound{QStringLiteral("assets/audio/theft_alarm/alarm.mp3"), kDog.title}));
    // Equal sounds must also give equal qHash values.
    QCOMPARE(qHash(kDog), qHash(AlarmSound{kDog.assetPath, kDog.title}));
  }

  // toJson followed by fromJson must give back an equal sound.
  void jsonRoundTrip() { QCOMPARE(AlarmSound::fromJson(kDog.toJson()), kDog); }

  // Each row spoils one field: it is missing, null, or a number where text is expected.
  void unreadableJsonIsRefused_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("no title") << QByteArray(R"({"assetPath": "assets/audio/theft_alarm/dog.mp3"})");
    QTest::newRow("no path") << QByteArray(R"({"title": "Dog"})");
    QTest::newRow("title a number") << QByteArray(R"({"assetPath": "a.mp3", "title": 3})");
    QTest::newRow("path null") << QByteArray(R"({"assetPath": null, "title": "Dog"})");
  }
  void unreadableJsonIsRefused() {
    QFETCH(QByteArray, json);
    QVERIFY_THROWS_EXCEPTION(TypeException, AlarmSound::fromJson(object(json.constData())));
  }

  void recordSurvivesARestart() {
    QTemporaryDir dir;
    // Two launches share the temporary directory: the first writes index 0 and the second only
    // reads it, so the second store must find the record on disk.
    for (int launch = 0; launch < 2; ++launch) {
      RecordStore store;
      store.init(dir.path());
      store.registerAdapter(std::make_shared<AlarmSoundAdapter>());
      auto box = awaitTask(store.openBox<AlarmSound>("sounds"));
      if (launch == 0) awaitTask(box.put(0, kDog));
      QCOMPARE(box.get(0), kDog);
    }
  }

  void malformedRecordsAreRefused_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("replacement");
    QTest::newRow("path missing") << 0 << QVariant();
    QTest::newRow("title missing") << 1 << QVariant();
    QTest::newRow("title a number") << 1 << QVariant(qint64(4));
  }
  void malformedRecordsAreRefused() {
    QFETCH(int, index);
    QFETCH(QVariant, replacement);
    AdapterRegistry registry;
    // Field 0 holds the path and field 1 the title. Each row removes one field and may put a wrong
    // type in its place; for example, "title a number" keeps the path and sets field 1 to the
    // integer 4.
    QMap<int, QVariant> fields{{0, kDog.assetPath}, {1, kDog.title}};
    fields.remove(index);
    if (replacement.isValid()) fields.insert(index, replacement);
    BinaryWriter writer(registry);
    writer.writeFields(fields);
    const QByteArray bytes = writer.takeData();
    BinaryReader reader(bytes, registry);
    // The bytes are read back with a fresh AdapterRegistry, and AlarmSoundAdapter::read must throw
    // StorageError for each row.
    QVERIFY_THROWS_EXCEPTION(StorageError, AlarmSoundAdapter().read(reader));
  }

  // Checks the order of the titles and that every asset path is an .mp3 under the theft alarm
  // audio folder.
  void catalogueIsInPageOrderWithAlarmFirst() {
    QStringList titles;
    for (const AlarmSound& sound : availableAlarmSounds()) {
      titles << sound.title;
      QVERIFY2(sound.assetPath.startsWith("assets/audio/theft_alarm/") && sound.assetPath.endsWith(".mp3"),
               qPrintable(sound.assetPath));
    }
    QCOMPARE(titles, (QStringList{"Alarm", "Attention", "Cockpit", "Digital", "Dog", "Emergency", "Police", "Pulse",
                                  "Toy Siren", "Warning"}));
    // Index 8 is the ninth title, "Toy Siren", whose file name is lower case with an underscore in
    // place of the space.
    QCOMPARE(availableAlarmSounds().at(8).assetPath, "assets/audio/theft_alarm/toy_siren.mp3");
  }
};

KESTRIX_CORE_TEST(TestAlarmSound)

}  // namespace tst_alarm_sound

#include "tst_alarm_sound.moc"

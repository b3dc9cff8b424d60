/*
 * Checks how TheftAlarmState reads and writes its stored JSON snapshot, and how a sound's title is
 * shown per language. Data-driven slots feed raw JSON through fromJson, then check the restored
 * sound, the PIN and the flags. Only the selected sound and the PIN survive a round trip; a PIN
 * stored in clear comes back protected.
 */
#include <QJsonDocument>
#include <QTest>

#include "kestrix_core/common/type_exception.h"
#include "kestrix_core/theft_alarm/protected_pin.h"
#include "kestrix_mobile/theft_alarm/alarm_sound_l10n.h"
#include "kestrix_mobile/theft_alarm/cubit/theft_alarm_state.h"
#include "l10n/app_localizations_lookup.h"
#include "runner/test_registry.h"

namespace tst_theft_alarm_state {

using namespace kestrix::core;
using namespace kestrix::mobile;

namespace {

// A parse failure gives a null document, whose object() is empty, so bad JSON reads as a snapshot
// with no keys.
QJsonObject object(const QByteArray& json) { return QJsonDocument::fromJson(json).object(); }

}  // namespace

class TestTheftAlarmState : public QObject {
  Q_OBJECT

 private slots:
  // The sound and the PIN are read independently: any sound that is not a usable catalogue entry
  // falls back to "Alarm" without costing the PIN, as the row without a title shows.
  void snapshotRestoresSoundAndPin_data() {
    QTest::addColumn<QByteArray>("snapshot");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<bool>("hasPin");
    const QByteArray dog = R"({"assetPath": "assets/audio/theft_alarm/dog.mp3", "title": "Dog"})";
    QTest::newRow("dog, no PIN") << R"({"selectedSound": )" + dog + R"(, "pin": null})" << "Dog" << false;
    QTest::newRow("sound a number") << QByteArray(R"({"selectedSound": 3, "pin": null})") << "Alarm" << false;
    QTest::newRow("sound missing") << QByteArray(R"({"pin": null})") << "Alarm" << false;
    QTest::newRow("sound without title keeps the PIN")
        << QByteArray(R"({"selectedSound": {"assetPath": "assets/audio/theft_alarm/dog.mp3"}, "pin": "0427"})")
        << "Alarm" << true;
    QTest::newRow("sound outside the catalogue")
        << QByteArray(R"({"selectedSound": {"assetPath": "/etc/passwd", "title": "Dog"}, "pin": null})") << "Alarm"
        << false;
    QTest::newRow("pin missing") << R"({"selectedSound": )" + dog + "}" << "Dog" << false;
  }
  void snapshotRestoresSoundAndPin() {
    QFETCH(QByteArray, snapshot);
    QFETCH(QString, sound);
    QFETCH(bool, hasPin);
    const TheftAlarmState state = TheftAlarmState::fromJson(object(snapshot));
    QCOMPARE(state.selectedSound.title, sound);
    // Whatever the input, the restored sound must be a catalogue entry, never the raw stored
    // object.
    QVERIFY(availableAlarmSounds().contains(state.selectedSound));
    QCOMPARE(state.pin.has_value(), hasPin);
    // These flags and the sound list are never restored from a snapshot, so they start false and
    // empty.
    QVERIFY(!state.isEnabled && !state.isScreenLocked && !state.isPinLocked && !state.hasPhoneMoved);
    QVERIFY(state.sounds.isEmpty());
  }

  void unreadablePinRefusesTheSnapshot_data() {
    QTest::addColumn<QByteArray>("snapshot");
    QTest::newRow("number") << QByteArray(R"({"pin": 427})");
    QTest::newRow("list") << QByteArray(R"({"pin": ["0427"]})");
    QTest::newRow("bool") << QByteArray(R"({"pin": true})");
  }
  // A PIN of the wrong JSON type throws TypeException, while a damaged PIN string only counts as
  // no PIN.
  void unreadablePinRefusesTheSnapshot() {
    QFETCH(QByteArray, snapshot);
    QVERIFY_THROWS_EXCEPTION(TypeException, TheftAlarmState::fromJson(object(snapshot)));
  }

  // A stored PIN that could never be checked counts as none, so the alarm asks for a new one.
  void damagedPinFormIsNoPin_data() {
    QTest::addColumn<QString>("pin");
    QTest::newRow("not base64") << "pbkdf2-sha256$120000$!!$??";
    QTest::newRow("240 million rounds") << "pbkdf2-sha256$240000000$AAAAAAAAAAAAAAAAAAAAAA==$" +
                                               QString::fromLatin1(QByteArray(32, 'h').toBase64());
    QTest::newRow("five digits") << "12345";
    QTest::newRow("empty") << "";
  }
  void damagedPinFormIsNoPin() {
    QFETCH(QString, pin);
    const TheftAlarmState state = TheftAlarmState::fromJson(QJsonObject{{"pin", pin}});
    QVERIFY(!state.pin);
    // The discarded PIN is written back as JSON null, so the damaged form is not stored again.
    QCOMPARE(state.toJson().value("pin"), QJsonValue(QJsonValue::Null));
  }

  void pinInClearIsProtectedAtTheRead() {
    const TheftAlarmState state = TheftAlarmState::fromJson(object(R"({"pin": "0427"})"));
    QVERIFY(state.pin);
    QVERIFY(!protected_pin::isClearPin(*state.pin));
    QVERIFY(protected_pin::matches(*state.pin, QStringLiteral("0427")));
    const QString written = QString::fromUtf8(QJsonDocument(state.toJson()).toJson());
    QVERIFY(!written.contains(QStringLiteral("0427")));
    // Reading the protected form back must give the same value, so the PIN is protected only once
    // and not again at each read.
    QCOMPARE(TheftAlarmState::fromJson(state.toJson()).pin, state.pin);
  }

  void snapshotHasSoundAndPinOnly() {
    // isEnabled and isPinLocked are set here only to show that toJson leaves them out; the default
    // sound is "Alarm".
    TheftAlarmState state = TheftAlarmState{}.copyWith({.isEnabled = true, .isPinLocked = true});
    QCOMPARE(state.toJson(), object(R"({"selectedSound": {"assetPath": "assets/audio/theft_alarm/alarm.mp3",
                                        "title": "Alarm"}, "pin": null})"));
  }

  void displayName_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    QTest::newRow("catalogue sound") << "en" << "Toy Siren" << "Toy Siren";
    QTest::newRow("translated") << "de" << "Dog" << "Hund";
    QTest::newRow("other title") << "de" << "Bell" << "Bell";
    QTest::newRow("letter case differs") << "de" << "dog" << "dog";
  }
  // The asset path is not in the catalogue, yet "Dog" still becomes "Hund": translation matches
  // the title exactly, not the path. A title with different letter case, or one that is not in the
  // catalogue, is shown unchanged.
  void displayName() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, shown);
    const auto texts = kestrix::l10n::lookupAppLocalizations(QLocale(language));
    QCOMPARE(localizedAlarmSoundTitle({QStringLiteral("assets/audio/theft_alarm/x.mp3"), title}, *texts), shown);
  }
};

KESTRIX_CORE_TEST(TestTheftAlarmState)

}  // namespace tst_theft_alarm_state

#include "tst_theft_alarm_state.moc"

/*
 * Checks mp3Duration on the ten theft-alarm sounds in the source tree, on the same frames wrapped
 * in ID3 tags, and on inputs that must give no duration at all.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "platform/audio_player/mp3_duration.h"
#include "runner/test_registry.h"

namespace tst_mp3_duration {

using namespace kestrix::platform;
using namespace std::chrono_literals;

namespace {

QByteArray alarmSound(const QString& name) {
  QFile file(QStringLiteral(KESTRIX_SOURCE_DIR "/assets/audio/theft_alarm/") + name);
  // An empty array when the file cannot be opened, so a missing sound fails the duration checks
  // instead of throwing.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestMp3Duration : public QObject {
  Q_OBJECT

 private slots:
  void everyAlarmSoundIsAnMp3OfAboutTwoAndAHalfSeconds() {
    const QStringList sounds = QDir(QStringLiteral(KESTRIX_SOURCE_DIR "/assets/audio/theft_alarm")).entryList({"*.mp3"});
    // Exactly ten sounds; adding or removing one changes this count.
    QCOMPARE(sounds.size(), 10);
    for (const QString& sound : sounds) {
      const auto duration = mp3Duration(alarmSound(sound));
      QVERIFY2(duration, qPrintable(sound));
      // Each duration must lie in 2400–2550 ms inclusive.
      QVERIFY2(*duration >= 2400ms && *duration <= 2550ms, qPrintable(sound));
    }
  }

  void tagsAroundTheFramesAreSkipped() {
    const QByteArray frames = alarmSound(QStringLiteral("dog.mp3"));
    const auto plain = mp3Duration(frames);
    QVERIFY(plain);
    // An ID3v2 tag of 20 bytes (its size in synchsafe digits) before, an ID3v1 tag after.
    const QByteArray id3v2 = QByteArray("ID3\x04\x00\x00\x00\x00\x00\x14", 10) + QByteArray(20, '\0');
    const QByteArray id3v1 = QByteArray("TAG") + QByteArray(125, ' ');
    // Tags add no time: the wrapped frames measure the same as the bare ones.
    QCOMPARE(mp3Duration(id3v2 + frames + id3v1), plain);
  }

  void anythingButFramesIsNoMp3_data() {
    QTest::addColumn<QByteArray>("data");
    const QByteArray frames = alarmSound(QStringLiteral("alarm.mp3"));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("not a sound at all");
    // A tag header whose size is zero, followed by no frames, gives no duration.
    QTest::newRow("a tag alone") << QByteArray("ID3\x04\x00\x00\x00\x00\x00\x00", 10);
    // A final frame one byte short makes the whole input fail, not just its duration shorter.
    QTest::newRow("last frame cut short") << frames.left(frames.size() - 1);
    QTest::newRow("junk between frames") << frames.left(417) + QByteArray("junk") + frames.mid(417);
    QTest::newRow("an Ogg file") << QByteArray("OggS") + QByteArray(200, '\x01');
  }

  void anythingButFramesIsNoMp3() {
    QFETCH(QByteArray, data);
    QCOMPARE(mp3Duration(data), std::nullopt);
  }
};

KESTRIX_CORE_TEST(TestMp3Duration)

}  // namespace tst_mp3_duration

#include "tst_mp3_duration.moc"

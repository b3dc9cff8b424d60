/*
 * Checks BinaryWriter and BinaryReader against an AdapterRegistry that holds the sample adapters.
 * Values of every stored kind must round-trip with the same meta type, while narrow integers,
 * floats, string lists and hashes come back as their stored kind. The field-list layout must match
 * exact bytes, and every truncation, malformed input and unstorable value must throw its set
 * message. The registry must also refuse bad adapters. encode and decode each wrap one writer or
 * reader, and initTestCase fills m_adapters once, so every test shares the same registry.
 */
#include <QDateTime>
#include <QPoint>
#include <QTest>
#include <ctime>
#include <limits>

#include "platform/storage/adapter_registry.h"
#include "platform/storage/await_task.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/not_enough_bytes_error.h"
#include "platform/storage/sample_records.h"
#include "platform/storage/storage_error.h"
#include "runner/test_registry.h"

namespace tst_binary_codec {

using namespace kestrix::platform;
using namespace kestrix::platform::test;

namespace {

// A single list that holds one value of each kind, with a registered enum and a Note nested
// inside. It serves as a nested round-trip row and as the input whose every prefix must fail to
// decode. The note's time is removed so that the record takes the branch with a null field 1.
QVariant everyKind() {
  Note note = sampleNote(7);
  note.when.reset();
  return QVariantList{QVariant(),
                      true,
                      qint64(-5),
                      2.5,
                      QStringLiteral("h\u00e9"),
                      QByteArray("\0x", 2),
                      QDateTime::fromMSecsSinceEpoch(42, Qt::UTC),
                      QVariantMap{{QStringLiteral("k"), QVariantList{qint64(1)}}},
                      QVariant::fromValue(Mood::away),
                      QVariant::fromValue(note)};
}

}  // namespace

class TestBinaryCodec : public QObject {
  Q_OBJECT

 private:
  AdapterRegistry m_adapters;

  QByteArray encode(const QVariant& value) {
    BinaryWriter writer(m_adapters);
    writer.write(value);
    return writer.takeData();
  }

  QVariant decode(const QByteArray& bytes) {
    BinaryReader reader(bytes, m_adapters);
    QVariant value = reader.read();
    // QFAIL returns from the function, which does not fit a function returning QVariant, so qFail
    // marks the test failed and the value is still returned.
    if (!reader.atEnd()) QTest::qFail("bytes left after the value", __FILE__, __LINE__);
    return value;
  }

 private slots:
  void initTestCase() {
    // A zone east of UTC: local date-times then differ from UTC ones, and the largest
    // instant has no local time.
    qputenv("TZ", "Asia/Tokyo");
    ::tzset();
    registerSampleAdapters(m_adapters);
  }

  void roundTripsEveryKind_data() {
    QTest::addColumn<QVariant>("value");
    QTest::newRow("null") << QVariant();
    QTest::newRow("false") << QVariant(false);
    QTest::newRow("true") << QVariant(true);
    QTest::newRow("int zero") << QVariant(qint64(0));
    QTest::newRow("int min") << QVariant(std::numeric_limits<qint64>::min());
    QTest::newRow("int max") << QVariant(std::numeric_limits<qint64>::max());
    QTest::newRow("double") << QVariant(-1234.5e-7);
    QTest::newRow("double infinity") << QVariant(std::numeric_limits<double>::infinity());
    QTest::newRow("empty string") << QVariant(QString(""));
    QTest::newRow("unicode string") << QVariant(QStringLiteral("Gr\u00fc\u00dfe \U0001F512"));
    QTest::newRow("bytes with zeros") << QVariant(QByteArray("\0\1\xff", 3));
    QTest::newRow("empty bytes") << QVariant(QByteArray());
    QTest::newRow("utc date-time")
        << QVariant(QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC));
    QTest::newRow("local date-time")
        << QVariant(QDateTime::fromMSecsSinceEpoch(-86400000, Qt::LocalTime));
    QTest::newRow("empty list") << QVariant(QVariantList());
    QTest::newRow("empty map") << QVariant(QVariantMap());
    QTest::newRow("every kind nested") << everyKind();
    QTest::newRow("registered enum") << QVariant::fromValue(Mood::busy);
    QTest::newRow("record with nested enum") << QVariant::fromValue(sampleNote(3));
    QTest::newRow("record without date")
        << QVariant::fromValue(Note{QStringLiteral("t"), std::nullopt, Mood::away, {}});
  }

  void roundTripsEveryKind() {
    QFETCH(QVariant, value);
    const QVariant read = decode(encode(value));
    // QVariant equality can hold across numeric kinds, so the meta type is compared on its own as
    // well.
    QCOMPARE(read.metaType(), value.metaType());
    QCOMPARE(read, value);
    if (value.metaType() == QMetaType::fromType<QDateTime>()) {
      // QDateTime equality compares instants, so a UTC value read back as local time would still
      // pass; the time spec catches that.
      QCOMPARE(read.toDateTime().timeSpec(), value.toDateTime().timeSpec());
    }
  }

  void storesNarrowAndContainerKindsAsTheirStoredKind_data() {
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("read");
    QTest::newRow("int") << QVariant(int(-7)) << QVariant(qint64(-7));
    // 4000000000 is above the range of int but fits in qint64, so it widens without loss.
    QTest::newRow("uint") << QVariant(uint(4000000000U)) << QVariant(qint64(4000000000LL));
    QTest::newRow("uchar") << QVariant::fromValue(uchar(200)) << QVariant(qint64(200));
    // quint64 is accepted up to the qint64 maximum; the largest quint64 is refused in
    // rejectsValuesItCannotStore.
    QTest::newRow("quint64 in range") << QVariant(quint64(std::numeric_limits<qint64>::max()))
                                      << QVariant(std::numeric_limits<qint64>::max());
    QTest::newRow("float") << QVariant(1.5f) << QVariant(1.5);
    QTest::newRow("nullptr") << QVariant::fromValue(nullptr) << QVariant();
    QTest::newRow("string list") << QVariant(QStringList{"a", "b"})
                                 << QVariant(
                                        QVariantList{QStringLiteral("a"), QStringLiteral("b")});
    // The hash comes back as a map ordered by key, with its ints widened to qint64.
    QTest::newRow("hash") << QVariant(QVariantHash{{"b", 1}, {"a", 2}})
                          << QVariant(QVariantMap{{"a", qint64(2)}, {"b", qint64(1)}});
  }

  void storesNarrowAndContainerKindsAsTheirStoredKind() {
    QFETCH(QVariant, written);
    QFETCH(QVariant, read);
    const QVariant decoded = decode(encode(written));
    QCOMPARE(decoded.metaType(), read.metaType());
    QCOMPARE(decoded, read);
  }

  void fieldListLayoutIsCountThenIndexedValues() {
    BinaryWriter writer(m_adapters);
    writer.writeFields({{0, QVariant()}});
    QCOMPARE(writer.data(), QByteArray::fromHex("01"
                                                "00"
                                                "00"));

    BinaryWriter dated(m_adapters);
    dated.writeFields(
        {{3, QVariant::fromValue(Mood::away)}, {0, QDateTime::fromMSecsSinceEpoch(1, Qt::UTC)}});
    // Ascending index order; the enum is a registered value: tag, type id, length, its byte.
    QCOMPARE(dated.data(), QByteArray::fromHex("02"
                                               "00"
                                               "06"
                                               "0100000000000000"
                                               "01"
                                               "03"
                                               "09"
                                               "05"
                                               "01000000"
                                               "02"));

    BinaryReader reader(dated.data(), m_adapters);
    const QMap<int, QVariant> fields = reader.readFields();
    // Reading gives exactly the two indices that were written and ends with no bytes left, so the
    // reader consumes what the writer produced.
    QCOMPARE(fields.keys(), (QList<int>{0, 3}));
    QCOMPARE(fields[0].toDateTime(), QDateTime::fromMSecsSinceEpoch(1, Qt::UTC));
    QCOMPARE(fields[3].value<Mood>(), Mood::away);
    QVERIFY(reader.atEnd());
  }

  void everyShortReadThrowsNotEnoughBytes() {
    const QByteArray full = encode(everyKind());
    // Every proper prefix, from empty up to one byte short, must fail. A different StorageError
    // would escape thrownMessage and fail the test, and a prefix that decoded would give "<nothing
    // thrown>".
    for (qsizetype length = 0; length < full.size(); ++length) {
      const QString message =
          thrownMessage<NotEnoughBytesError>([&] { decode(full.first(length)); });
      QVERIFY2(message == QLatin1String("Not enough bytes available."),
               qPrintable(QStringLiteral("prefix %1: %2").arg(length).arg(message)));
    }
    // An empty view is tested directly on readByte, below the level of whole values.
    BinaryReader empty(QByteArrayView(), m_adapters);
    QCOMPARE(thrownMessage<NotEnoughBytesError>([&] { empty.readByte(); }),
             QStringLiteral("Not enough bytes available."));
  }

  void adapterReadingPastItsPayloadThrowsNotEnoughBytes() {
    // A Note whose payload ends after its field count: the adapter runs out inside its own
    // payload even though more bytes follow in the outer data.
    const QByteArray bytes = QByteArray::fromHex(
        "09"
        "28"
        "01000000"
        "04"
        "00000000");
    QCOMPARE(thrownMessage<NotEnoughBytesError>([&] { decode(bytes); }),
             QStringLiteral("Not enough bytes available."));
  }

  void rejectsMalformedData_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // The expected message names the tag as a decimal number.
    QTest::newRow("unknown tag") << QByteArray::fromHex("63") << "Unknown stored value tag 99";
    QTest::newRow("boolean byte 2") << QByteArray::fromHex("0102") << "Invalid stored boolean 2";
    QTest::newRow("date-time flag 7")
        << QByteArray::fromHex("06000000000000000007") << "Invalid stored date-time flag 7";
    QTest::newRow("date-time out of range")
        << QByteArray::fromHex(
               "06"
               "ffffffffffffff7f"
               "00")
        << "Stored date-time 9223372036854775807 is out of range";
    QTest::newRow("unregistered type id") << QByteArray::fromHex(
                                                 "09"
                                                 "c8"
                                                 "01000000"
                                                 "00")
                                          << "No record adapter for type id 200";
    QTest::newRow("record with a wrong field type") << QByteArray::fromHex(
                                                           "09"
                                                           "28"
                                                           "0b000000"
                                                           "01"
                                                           "01"
                                                           "02"
                                                           "0100000000000000")
                                                    << "Note field 1 is not a date-time";
    QTest::newRow("huge list count") << QByteArray::fromHex(
                                            "07"
                                            "ffffffff"
                                            "00")
                                     << "Not enough bytes available.";
    QByteArray deep;
    // The same five bytes are repeated 100 times to build the row the name describes; the expected
    // error concerns depth, not running out of bytes.
    for (int i = 0; i < 100; ++i) deep += QByteArray::fromHex("0701000000");
    QTest::newRow("lists nested too deep") << deep << "Stored value is nested too deeply";
  }

  void rejectsMalformedData() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QCOMPARE(thrownMessage<StorageError>([&] { decode(bytes); }), message);
  }

  void rejectsValuesItCannotStore_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("unregistered type")
        << QVariant(QPoint(1, 2)) << "No record adapter for type 'QPoint'";
    QTest::newRow("invalid date-time")
        << QVariant(QDateTime()) << "Cannot store an invalid date-time";
    QTest::newRow("unsigned above the signed range")
        << QVariant(std::numeric_limits<quint64>::max())
        << "Integer 18446744073709551615 does not fit in 64 signed bits";
  }

  void rejectsValuesItCannotStore() {
    QFETCH(QVariant, value);
    QFETCH(QString, message);
    QCOMPARE(thrownMessage<StorageError>([&] { encode(value); }), message);
  }

  void registryRejectsBadAdapters() {
    struct Point : TypeAdapter<QPoint> {
      int id;
      explicit Point(int typeId) : id(typeId) {}
      int typeId() const override { return id; }
      QPoint read(BinaryReader&) const override { return {}; }
      void write(BinaryWriter&, const QPoint&) const override {}
    };
    struct OtherMood : MoodAdapter {
      int typeId() const override { return 6; }
    };
    AdapterRegistry registry;
    registerSampleAdapters(registry);
    // Type id 5 is already MoodAdapter's, so another adapter with id 5 is refused even though it
    // is for another type.
    QCOMPARE(
        thrownMessage<StorageError>([&] { registry.registerAdapter(std::make_shared<Point>(5)); }),
        QStringLiteral("There is already a record adapter for type id 5"));
    // 223 is the highest accepted id, so both 224 and -1 fall outside the range.
    QCOMPARE(thrownMessage<StorageError>(
                 [&] { registry.registerAdapter(std::make_shared<Point>(224)); }),
             QStringLiteral("Record type id 224 is outside 0..223"));
    QCOMPARE(
        thrownMessage<StorageError>([&] { registry.registerAdapter(std::make_shared<Point>(-1)); }),
        QStringLiteral("Record type id -1 is outside 0..223"));
    // OtherMood has a free id, 6, but the same Mood type, so it is refused because of the type.
    QVERIFY(thrownMessage<StorageError>([&] {
              registry.registerAdapter(std::make_shared<OtherMood>());
            }).startsWith(QStringLiteral("There is already a record adapter for type '")));
    QCOMPARE(thrownMessage<StorageError>([&] { registry.registerAdapter(nullptr); }),
             QStringLiteral("Cannot register a null record adapter"));

    // The earlier QPoint adapters were refused, so QPoint is still free and id 223 at the edge is
    // accepted.
    registry.registerAdapter(std::make_shared<Point>(223));
    QVERIFY(registry.isRegistered(223));
    QCOMPARE(registry.byMetaType(QMetaType::fromType<QPoint>())->typeId(), 223);
    // The refused OtherMood left nothing behind under its id 6.
    QVERIFY(!registry.isRegistered(6));
  }
};

KESTRIX_CORE_TEST(TestBinaryCodec)

}  // namespace tst_binary_codec

#include "tst_binary_codec.moc"

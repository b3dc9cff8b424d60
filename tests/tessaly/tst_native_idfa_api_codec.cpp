/*
 * Round-trip and error tests for `NativeIdfaApiCodec`, the message codec that carries
 * `NativeIdfaData` records as a custom value. Data-driven rows pair a record with its expected
 * hex. The test encodes each record, compares the bytes, then decodes them back and compares the
 * result. Other rows check that ordinary values encode exactly as with a plain
 * `StandardMessageCodec`, that malformed records throw `CodecException`, and that
 * `NativeIdfaData::fromList` turns wrong-typed fields into absent ones.
 */
#include <QTest>

#include "platform/channels/codec_exception.h"
#include "runner/test_registry.h"
#include "tessaly/native_idfa_api_codec.h"
#include "tessaly/native_idfa_data.h"

namespace tst_native_idfa_api_codec {

using namespace kestrix::platform;
using namespace kestrix::tessaly;

namespace {

// The same identifier text is used as the expected vendor identifier in the plugin tests.
const QString kId = QStringLiteral("FCFFAA21-0AD8-5A51-BD01-77918D1E550B");
// 0x07, the length 36 and the identifier's characters.
const QByteArray kIdBytes = "0724" + kId.toLatin1().toHex();

}  // namespace

class TstNativeIdfaApiCodec : public QObject {
  Q_OBJECT

 private slots:
  void writesAndReadsTheRecord_data() {
    QTest::addColumn<NativeIdfaData>("data");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("authorized") << NativeIdfaData{true, kId, TrackingStatus::authorized}
                                << "800c0301" + kIdBytes + "0300000000";
    QTest::newRow("denied") << NativeIdfaData{false, kId, TrackingStatus::denied}
                            << "800c0302" + kIdBytes + "0301000000";
    QTest::newRow("unknown, no identifier")
        << NativeIdfaData{false, std::nullopt, TrackingStatus::unknown}
        << QByteArray("800c0302000304000000");
    // A default-constructed record has every field absent and must still round-trip.
    QTest::newRow("all absent") << NativeIdfaData{} << QByteArray("800c03000000");
  }
  // Each row is checked both ways: encoding must give exactly `hex`, and decoding `hex` must give
  // back an equal record.
  void writesAndReadsTheRecord() {
    QFETCH(NativeIdfaData, data);
    QFETCH(QByteArray, hex);
    const StandardMessageCodec& codec = NativeIdfaApiCodec::sharedInstance();
    const QByteArray bytes = codec.encodeMessage(EncodableValue(CustomEncodableValue(data)));
    QCOMPARE(bytes.toHex(), hex);
    const EncodableValue decoded = codec.decodeMessage(QByteArray::fromHex(hex));
    // The decoded value must hold a `NativeIdfaData`; if it holds anything else, `read` is null
    // and the row fails.
    const auto* read = decoded.customIf<NativeIdfaData>();
    QVERIFY(read);
    QVERIFY(*read == data);
  }

  // Values that are not records must pass through the custom codec unchanged, both when writing
  // and when reading.
  void leavesStandardValuesAlone() {
    const EncodableValue value = EncodableList{1, QStringLiteral("a"), EncodableValue(), 2.5};
    const QByteArray bytes = NativeIdfaApiCodec::sharedInstance().encodeMessage(value);
    // Byte equality with a fresh `StandardMessageCodec` shows that the custom codec only adds to
    // the standard format.
    QCOMPARE(bytes, StandardMessageCodec().encodeMessage(value));
    QCOMPARE(NativeIdfaApiCodec::sharedInstance().decodeMessage(bytes), value);
  }

  // Each row starts like a record but cannot be read as one, and must throw `CodecException`
  // rather than yield a partial record.
  void rejectsMalformedRecords_data() {
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("payload not a list") << QByteArray("800701");
    QTest::newRow("list of two") << QByteArray("800c020000");
    // Lists of two and four are both rejected here, even though `fromList` accepts a short list,
    // so the codec itself insists on three entries.
    QTest::newRow("list of four") << QByteArray("800c0400000000");
    QTest::newRow("no payload") << QByteArray("80");
    QTest::newRow("other extension type") << QByteArray("810c03000000");
  }
  void rejectsMalformedRecords() {
    QFETCH(QByteArray, hex);
    QVERIFY_THROWS_EXCEPTION(CodecException, NativeIdfaApiCodec::sharedInstance().decodeMessage(
                                                 QByteArray::fromHex(hex)));
  }

  // Each row maps a list to the record `fromList` must build. An entry of the wrong type, or a
  // status number outside the known ones, becomes `std::nullopt` and does not raise an error.
  void fromListReadsWrongTypesAsAbsent_data() {
    QTest::addColumn<EncodableList>("list");
    QTest::addColumn<NativeIdfaData>("data");
    QTest::newRow("all present") << EncodableList{true, QStringLiteral("ID"), 0}
                                 << NativeIdfaData{true, QStringLiteral("ID"),
                                                   TrackingStatus::authorized};
    // Rows map 0 to authorized, 3 to restricted and 4 to unknown, while 7 and -1 map to no status.
    QTest::newRow("status out of range")
        << EncodableList{true, QStringLiteral("ID"), 7}
        << NativeIdfaData{true, QStringLiteral("ID"), std::nullopt};
    QTest::newRow("negative status") << EncodableList{false, EncodableValue(), -1}
                                     << NativeIdfaData{false, std::nullopt, std::nullopt};
    QTest::newRow("text where the bool goes")
        << EncodableList{QStringLiteral("true"), QStringLiteral("ID"), 3}
        << NativeIdfaData{std::nullopt, QStringLiteral("ID"), TrackingStatus::restricted};
    // The status here is a 64-bit integer, and it is still read as a status.
    QTest::newRow("number where the text goes")
        << EncodableList{false, 5, std::int64_t{4}}
        << NativeIdfaData{false, std::nullopt, TrackingStatus::unknown};
    QTest::newRow("text where the status goes")
        << EncodableList{false, QStringLiteral("ID"), QStringLiteral("0")}
        << NativeIdfaData{false, QStringLiteral("ID"), std::nullopt};
    // Entries past the end of a short list are read as absent.
    QTest::newRow("short list") << EncodableList{true}
                                << NativeIdfaData{true, std::nullopt, std::nullopt};
  }
  void fromListReadsWrongTypesAsAbsent() {
    QFETCH(EncodableList, list);
    QFETCH(NativeIdfaData, data);
    QVERIFY(NativeIdfaData::fromList(list) == data);
  }
};

KESTRIX_CORE_TEST(TstNativeIdfaApiCodec)

}  // namespace tst_native_idfa_api_codec

#include "tst_native_idfa_api_codec.moc"

/*
 * Pins StandardMessageCodec's binary format byte for byte and checks how its decoder handles
 * lenient forms, limits and malformed input. Every value starts with a type byte, and numbers are
 * little-endian. Sizes take one byte, or an escape byte 254 or 255 followed by a uint16 or uint32.
 * Padding aligns int32 data to 4 bytes and int64 and float64 data to 8, always counted from the
 * start of the whole message. PointExtension shows a StandardCodecExtension adding record type
 * 128. The codec asks the extension when writing a custom value and when reading a type byte it
 * does not know.
 */
#include <QTest>
#include <limits>

#include "channel_test_support.h"
#include "platform/channels/codec_exception.h"
#include "platform/channels/standard_codec_extension.h"
#include "platform/channels/standard_codec_reader.h"
#include "platform/channels/standard_codec_writer.h"
#include "platform/channels/standard_message_codec.h"
#include "runner/test_registry.h"

namespace tst_standard_message_codec {

using namespace kestrix::platform;

namespace {

// An extension record written as type 128 and the list [x, label].
struct Point {
  qint32 x = 0;
  std::optional<QString> label;
  bool operator==(const Point&) const = default;
};

// writeValue returning false tells the codec the value is not this extension's, and
// rejectsUnwritableValues shows that this ends in a CodecException. readValueOfType returning
// nullopt likewise leaves the type byte unknown.
class PointExtension : public StandardCodecExtension {
 public:
  bool writeValue(StandardCodecWriter& writer, const CustomEncodableValue& value) const override {
    const auto* point = value.getIf<Point>();
    if (!point) return false;
    writer.writeByte(128);
    // The record body is an ordinary list written through the same writer, so a float64 inside it
    // still aligns from the message start.
    writer.writeValue(
        EncodableList{point->x, point->label ? EncodableValue(*point->label) : EncodableValue()});
    return true;
  }

  std::optional<EncodableValue> readValueOfType(quint8 type,
                                                StandardCodecReader& reader) const override {
    if (type != 128) return std::nullopt;
    const EncodableValue fields = reader.readValue();
    const auto* list = fields.getIf<EncodableList>();
    // The lines after this check dereference list and read element 0 as qint32, so they rely on
    // fail not returning.
    if (!list || list->size() != 2 || !(*list)[0].holds<qint32>()) {
      reader.fail(QStringLiteral("Point is not a list [int32, string or null]"));
    }
    // Any second element other than a string decodes as no label.
    const auto* label = (*list)[1].getIf<QString>();
    return CustomEncodableValue(
        Point{(*list)[0].get<qint32>(), label ? std::optional(*label) : std::nullopt});
  }
};

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// Wraps null in depth single-element lists: nested(0) is null and nested(2) is [[null]].
EncodableValue nested(int depth) {
  EncodableValue value;
  for (int i = 0; i < depth; ++i) value = EncodableList{value};
  return value;
}

}  // namespace

class TestStandardMessageCodec : public QObject {
  Q_OBJECT

 private slots:
  void encodesByteForByte_data();
  void encodesByteForByte();
  void sizeEscapes_data();
  void sizeEscapes();
  void decodesLenientForms_data();
  void decodesLenientForms();
  void roundTripsEveryType();
  void rejectsMalformedInput_data();
  void rejectsMalformedInput();
  void rejectsUnwritableValues();
  void extensionRoundTrip();
  void extensionRejectsMalformedRecord();
};

void TestStandardMessageCodec::encodesByteForByte_data() {
  QTest::addColumn<EncodableValue>("value");
  QTest::addColumn<QByteArray>("bytes");

  QTest::newRow("null") << EncodableValue() << hex("00");
  QTest::newRow("true") << EncodableValue(true) << hex("01");
  QTest::newRow("false") << EncodableValue(false) << hex("02");
  // One type byte, then the value as four little-endian bytes.
  QTest::newRow("int32") << EncodableValue(1) << hex("03 01000000");
  QTest::newRow("int32 negative") << EncodableValue(-2) << hex("03 feffffff");
  // An int64 that fits in 32 bits is written in the int32 form, type 03. One more than the qint32
  // maximum needs type 04 and eight bytes.
  QTest::newRow("int64 that fits 32 bits")
      << EncodableValue(qint64(std::numeric_limits<qint32>::max())) << hex("03 ffffff7f");
  QTest::newRow("int64 just past 32 bits")
      << EncodableValue(qint64(std::numeric_limits<qint32>::max()) + 1)
      << hex("04 00000080 00000000");
  QTest::newRow("int64 min") << EncodableValue(std::numeric_limits<qint64>::min())
                             << hex("04 0000000000000080");
  // The type byte occupies offset 0, so seven zero bytes move the double to offset 8.
  QTest::newRow("float64 aligned to 8")
      << EncodableValue(1.5) << hex("06 00000000000000 000000000000f83f");
  QTest::newRow("string") << EncodableValue("hello") << hex("07 05 68656c6c6f");
  QTest::newRow("empty string") << EncodableValue("") << hex("07 00");
  // The size counts UTF-8 bytes, not characters: the two characters take 2 + 3 = 5 bytes.
  QTest::newRow("string counts UTF-8 bytes")
      << EncodableValue(QStringLiteral("é€")) << hex("07 05 c3a9 e282ac");
  QTest::newRow("uint8 list") << EncodableValue(hex("010203")) << hex("08 03 010203");
  // Type and count fill offsets 0 and 1, so two pad bytes start the int32 data at offset 4. The
  // empty list below is padded the same way.
  QTest::newRow("int32 list aligned to 4")
      << EncodableValue(std::vector<qint32>{1, -1}) << hex("09 02 0000 01000000 ffffffff");
  QTest::newRow("empty int32 list") << EncodableValue(std::vector<qint32>{}) << hex("09 00 0000");
  // A 2-byte header plus 6 pad bytes puts the int64 at offset 8.
  QTest::newRow("int64 list aligned to 8")
      << EncodableValue(std::vector<qint64>{1}) << hex("0a 01 000000000000 0100000000000000");
  QTest::newRow("float64 list aligned to 8")
      << EncodableValue(std::vector<double>{1.0, -2.0})
      << hex("0b 02 000000000000 000000000000f03f 00000000000000c0");
  QTest::newRow("list") << EncodableValue(EncodableList{1, "a"})
                        << hex("0c 02 03 01000000 07 01 61");
  // The float64 type byte is at offset 3, so four pad bytes move the double from offset 4 to
  // offset 8. A list's own start does not reset alignment.
  QTest::newRow("float64 inside a list aligns from the message start")
      << EncodableValue(EncodableList{nullptr, 1.0})
      << hex("0c 02 00 06 00000000 000000000000f03f");
  // Keys can be any value, and entries are written in insertion order, each key directly followed
  // by its value.
  QTest::newRow("map in insertion order with any keys")
      << EncodableValue(EncodableMap{{"b", 1}, {true, nullptr}, {EncodableList{}, "x"}})
      << hex("0d 03 07 01 62 03 01000000 01 00 0c 00 07 01 78");
  // The float64 type byte is at offset 5, so two pad bytes bring the double to offset 8.
  QTest::newRow("float64 as a map value")
      << EncodableValue(EncodableMap{{"k", 2.5}}) << hex("0d 01 07 01 6b 06 0000 0000000000000440");
  QTest::newRow("empty map") << EncodableValue(EncodableMap{}) << hex("0d 00");
}

void TestStandardMessageCodec::encodesByteForByte() {
  QFETCH(EncodableValue, value);
  QFETCH(QByteArray, bytes);
  const StandardMessageCodec codec;
  // Hex with separators makes a mismatch readable byte by byte. The decode check then proves that
  // the same bytes map back to the value.
  QCOMPARE(codec.encodeMessage(value).toHex(' '), bytes.toHex(' '));
  QCOMPARE(codec.decodeMessage(bytes), value);
}

void TestStandardMessageCodec::sizeEscapes_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<QByteArray>("header");

  // Sizes up to 253 fit in the size byte itself. 254 and 255 are escapes that announce a following
  // uint16 or uint32 size.
  QTest::newRow("253 in one byte") << 253 << hex("08 fd");
  QTest::newRow("254 as 254 + uint16") << 254 << hex("08 fe fe00");
  QTest::newRow("65535 as 254 + uint16") << 65535 << hex("08 fe ffff");
  QTest::newRow("65536 as 255 + uint32") << 65536 << hex("08 ff 00000100");
}

void TestStandardMessageCodec::sizeEscapes() {
  QFETCH(int, size);
  QFETCH(QByteArray, header);
  const StandardMessageCodec codec;
  const QByteArray bytes(size, 'x');
  const QByteArray encoded = codec.encodeMessage(bytes);
  QCOMPARE(encoded.left(header.size()).toHex(' '), header.toHex(' '));
  QCOMPARE(encoded.size(), header.size() + size);
  QCOMPARE(codec.decodeMessage(encoded), EncodableValue(bytes));

  // The escape shifts what follows: a float64 list pads from the end of the longer header.
  const std::vector<double> numbers(size, 0.5);
  const QByteArray list = codec.encodeMessage(numbers);
  const qsizetype headerSize = header.size();
  // Worked example for 65536: the float64 list header (type, ff, uint32) is 6 bytes, so padding is
  // (8 - 6 % 8) % 8 = 2. The list is then 6 + 2 + 8 * 65536 bytes long. A 2-byte header instead
  // gets 6 pad bytes.
  const qsizetype padding = (8 - headerSize % 8) % 8;
  QCOMPARE(list.size(), headerSize + padding + 8 * qsizetype(size));
  QCOMPARE(codec.decodeMessage(list), EncodableValue(numbers));
}

void TestStandardMessageCodec::decodesLenientForms_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<EncodableValue>("value");

  // Empty input decodes to null rather than failing.
  QTest::newRow("no bytes at all is null") << QByteArray() << EncodableValue();
  // Type 04 holding a small number is accepted, and the result compares equal to
  // EncodableValue(5).
  QTest::newRow("small int64 from other writers")
      << hex("04 0500000000000000") << EncodableValue(5);
  // The escape is accepted even when the size would fit in one byte.
  QTest::newRow("size escape used for a small size") << hex("07 fe 0100 61") << EncodableValue("a");
  QTest::newRow("repeated map key keeps its place, last value wins")
      << hex("0d 03 07 01 61 03 01000000 07 01 62 00 07 01 61 03 02000000")
      << EncodableValue(EncodableMap{{"a", 2}, {"b", nullptr}});
}

void TestStandardMessageCodec::decodesLenientForms() {
  QFETCH(QByteArray, bytes);
  QFETCH(EncodableValue, value);
  const EncodableValue decoded = StandardMessageCodec().decodeMessage(bytes);
  QCOMPARE(decoded, value);
  // Only the map row reaches this check. "a" was inserted first and stays first, even though its
  // second occurrence replaced 1 with 2.
  if (const auto* map = decoded.getIf<EncodableMap>()) {
    QCOMPARE(map->begin()->first, EncodableValue("a"));
  }
}

void TestStandardMessageCodec::roundTripsEveryType() {
  const EncodableValue value = EncodableMap{
      {"text with BOM, NUL and emoji",
       QString(QStringLiteral("\uFEFFa") + QChar(0) + QStringLiteral("b😀"))},
      {7, EncodableList{nullptr, true, false, -1, qint64(1) << 40, 0.1, std::nan(""),
                        QByteArray("\x00\xff", 2)}},
      {EncodableList{"list", "key"}, EncodableMap{{1.5, std::vector<qint32>{3}}}},
      {nullptr, std::vector<qint64>{std::numeric_limits<qint64>::max()}},
      {"doubles", std::vector<double>{-0.0, std::numeric_limits<double>::infinity()}},
      {"deep", nested(StandardMessageCodec::kMaxDepth - 2)},  // exactly the limit
  };
  const StandardMessageCodec codec;
  const QByteArray encoded = codec.encodeMessage(value);
  // NaN is never equal to itself, so compare the re-encoded bytes.
  QCOMPARE(codec.encodeMessage(codec.decodeMessage(encoded)).toHex(), encoded.toHex());
  const EncodableValue decoded = codec.decodeMessage(encoded);
  const auto& map = decoded.get<EncodableMap>();
  // Six units shows that neither the leading BOM nor the embedded NUL was dropped or cut at.
  QCOMPARE(map.value("text with BOM, NUL and emoji").get<QString>().size(), 6);
  QCOMPARE(map.value("text with BOM, NUL and emoji").get<QString>().front(), QChar(0xFEFF));
  QCOMPARE(map.value(EncodableList{"list", "key"}),
           EncodableValue(EncodableMap{{1.5, std::vector<qint32>{3}}}));
  QCOMPARE(map.value(nullptr), value.get<EncodableMap>().value(nullptr));
  // -0.0 compares equal to 0.0, so signbit is the only way to see that the sign survived.
  QVERIFY(std::signbit(map.value("doubles").get<std::vector<double>>()[0]));
  QCOMPARE(map.value("deep"), nested(StandardMessageCodec::kMaxDepth - 2));
}

void TestStandardMessageCodec::rejectsMalformedInput_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("problem");

  // Each problem is matched as a substring of the text after the common "Message corrupted at
  // offset " prefix checked in rejectsMalformedInput.
  QTest::newRow("truncated int32") << hex("03 0100") << "4 bytes needed, 2 left";
  QTest::newRow("truncated int64") << hex("04 01") << "8 bytes needed, 1 left";
  // A float64 at offset 1 needs 7 pad bytes before its 8 value bytes, and only 3 bytes follow.
  QTest::newRow("float64 padding missing") << hex("06 000000") << "7 bytes needed, 3 left";
  QTest::newRow("truncated string") << hex("07 05 6869") << "string of 5 items";
  QTest::newRow("truncated size escape") << hex("07 fe 01") << "2 bytes needed, 1 left";
  // Sizes far beyond the input are reported with the item count that was decoded.
  QTest::newRow("huge string") << hex("07 ff ffffffff") << "string of 4294967295 items";
  QTest::newRow("huge uint8 list") << hex("08 ff 00000080") << "uint8 list of 2147483648 items";
  QTest::newRow("huge int32 list")
      << hex("09 ff ffffff3f 00 00000000") << "int32 list of 1073741823";
  QTest::newRow("huge int64 list")
      << hex("0a ff ffffff0f 0000 01000000") << "int64 list of 268435455";
  QTest::newRow("huge float64 list") << hex("0b fe ffff 0000 0000") << "float64 list of 65535";
  QTest::newRow("huge list") << hex("0c ff ffffff7f 00 00") << "list of 2147483647 items";
  QTest::newRow("huge map") << hex("0d ff ffffffff 00 00") << "map of 4294967295 items";
  QTest::newRow("map value cut short") << hex("0d 01 00 03 01") << "4 bytes needed, 1 left";
  QTest::newRow("invalid UTF-8") << hex("07 02 c328") << "not valid UTF-8";
  QTest::newRow("UTF-8 surrogate") << hex("07 03 eda080") << "not valid UTF-8";
  QTest::newRow("unused type 5") << hex("05") << "unknown type byte 5";
  QTest::newRow("unknown type 14") << hex("0e 00") << "unknown type byte 14";
  // Without an extension, type 128 is as unknown as type 14.
  QTest::newRow("extension type without extension") << hex("80 00") << "unknown type byte 128";
  // A complete value followed by more bytes fails: here a null followed by two more bytes.
  QTest::newRow("trailing bytes") << hex("00 00 00") << "2 trailing bytes";
  QTest::newRow("nested deeper than the limit")
      << QByteArray("\x0c\x01").repeated(StandardMessageCodec::kMaxDepth) + hex("00")
      << "nested deeper than 256 levels";
}

void TestStandardMessageCodec::rejectsMalformedInput() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, problem);
  try {
    StandardMessageCodec().decodeMessage(bytes);
    QFAIL("decoded malformed input");
  } catch (const CodecException& e) {
    const QString text = QString::fromUtf8(e.what());
    QVERIFY2(text.startsWith(QLatin1String("Message corrupted at offset ")), e.what());
    QVERIFY2(text.contains(problem), e.what());
  }
}

void TestStandardMessageCodec::rejectsUnwritableValues() {
  const StandardMessageCodec codec;
  // A custom value cannot be written when no extension is set.
  QVERIFY_THROWS_EXCEPTION(CodecException, codec.encodeMessage(CustomEncodableValue(Point{1, {}})));
  // An extension only writes its own types.
  const StandardMessageCodec extended(std::make_shared<PointExtension>());
  QVERIFY_THROWS_EXCEPTION(CodecException,
                           extended.encodeMessage(CustomEncodableValue(QString("x"))));
  // Encoding enforces the depth limit as well as decoding does.
  QVERIFY_THROWS_EXCEPTION(CodecException,
                           codec.encodeMessage(nested(StandardMessageCodec::kMaxDepth + 1)));
}

void TestStandardMessageCodec::extensionRoundTrip() {
  const StandardMessageCodec codec(std::make_shared<PointExtension>());
  const EncodableValue value = EncodableList{CustomEncodableValue(Point{7, QStringLiteral("a")}),
                                             2.0, CustomEncodableValue(Point{-1, std::nullopt})};
  const QByteArray expected =
      hex("0c 03 80 0c 02 03 07000000 07 01 61"
          " 06 0000 0000000000000040"  // the double aligns after the record
          " 80 0c 02 03 ffffffff 00");
  QCOMPARE(codec.encodeMessage(value).toHex(' '), expected.toHex(' '));
  const EncodableValue decoded = codec.decodeMessage(expected);
  QCOMPARE(decoded, value);
  // customIf returns the decoded Point typed, so its fields can be compared directly.
  QCOMPARE(*decoded.get<EncodableList>()[0].customIf<Point>(), (Point{7, QStringLiteral("a")}));
}

void TestStandardMessageCodec::extensionRejectsMalformedRecord() {
  const StandardMessageCodec codec(std::make_shared<PointExtension>());
  // Fails because the record body is an int32, not a list.
  QVERIFY_THROWS_EXCEPTION(CodecException, codec.decodeMessage(hex("80 03 01000000")));
  // Type 129 is declined by the extension, so it stays unknown.
  QVERIFY_THROWS_EXCEPTION(CodecException, codec.decodeMessage(hex("81 00")));
  // The list inside the record is cut short within its int32.
  QVERIFY_THROWS_EXCEPTION(CodecException, codec.decodeMessage(hex("80 0c 02 03 01")));
}

KESTRIX_CORE_TEST(TestStandardMessageCodec)

}  // namespace tst_standard_message_codec

#include "tst_standard_message_codec.moc"

/*
 * Translates EncodableValue to and from the standard bytes. Encoding visits the value and writes a
 * type byte and then its payload through a StandardCodecWriter. Decoding reads a type byte and
 * dispatches on it through a StandardCodecReader. Writer and reader call back into writeValue and
 * readValue for nested values, so lists, maps and extension values all recurse through this one
 * codec. CustomEncodableValue and type bytes from 128 go to the optional extension; without an
 * extension they throw.
 */
#include "platform/channels/standard_message_codec.h"

#include <QStringDecoder>
#include <limits>

#include "platform/channels/codec_exception.h"
#include "platform/channels/standard_codec_extension.h"
#include "platform/channels/standard_codec_reader.h"
#include "platform/channels/standard_codec_writer.h"

namespace kestrix::platform {
namespace {

// The numbers are the type bytes on the wire. 5 is not among them, so it decodes as an unknown
// type.
enum Type : quint8 {
  kNull = 0,
  kTrue = 1,
  kFalse = 2,
  kInt32 = 3,
  kInt64 = 4,
  kFloat64 = 6,
  kString = 7,
  kUint8List = 8,
  kInt32List = 9,
  kInt64List = 10,
  kFloat64List = 11,
  kList = 12,
  kMap = 13,
  kFirstExtensionType = 128,
};

template <typename T>
void writeNumbers(StandardCodecWriter& writer, quint8 type, const std::vector<T>& numbers) {
  writer.writeByte(type);
  writer.writeSize(static_cast<qsizetype>(numbers.size()));
  // The padding follows the type and size bytes, so it depends on them. At the start of a message,
  // a type byte and one size byte make 2 bytes, and an int32 list then pads 2 zeros to reach 4.
  writer.writeAlignment(sizeof(T));
  for (const T number : numbers) {
    if constexpr (std::is_same_v<T, double>) {
      writer.writeDouble(number);
    } else if constexpr (std::is_same_v<T, qint64>) {
      writer.writeInt64(number);
    } else {
      writer.writeInt32(number);
    }
  }
}

template <typename T>
std::vector<T> readNumbers(StandardCodecReader& reader, const char* what) {
  const quint32 count = reader.readSize();
  reader.readAlignment(sizeof(T));
  // Checking the count times the element size against the remaining bytes before reserve keeps a
  // forged count from allocating more than the message could hold.
  reader.requireAvailable(count, sizeof(T), what);
  std::vector<T> numbers;
  numbers.reserve(count);
  for (quint32 i = 0; i < count; ++i) {
    if constexpr (std::is_same_v<T, double>) {
      numbers.push_back(reader.readDouble());
    } else if constexpr (std::is_same_v<T, qint64>) {
      numbers.push_back(reader.readInt64());
    } else {
      numbers.push_back(reader.readInt32());
    }
  }
  return numbers;
}

QString readUtf8(StandardCodecReader& reader) {
  const quint32 size = reader.readSize();
  reader.requireAvailable(size, 1, "string");
  const QByteArrayView bytes = reader.readBytes(size);
  if (!bytes.isValidUtf8()) reader.fail(QStringLiteral("string is not valid UTF-8"));
  // QString::fromUtf8 would drop a leading byte order mark, which is part of the text here.
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  return decoder.decode(bytes);
}

}  // namespace

StandardMessageCodec::StandardMessageCodec() = default;

StandardMessageCodec::StandardMessageCodec(std::shared_ptr<const StandardCodecExtension> extension)
    : extension_(std::move(extension)) {}

QByteArray StandardMessageCodec::encodeMessage(const EncodableValue& message) const {
  StandardCodecWriter writer(*this);
  // The codec goes through writer.writeValue rather than its own writeValue, so the depth count
  // starts with the outermost value.
  writer.writeValue(message);
  return writer.takeBytes();
}

EncodableValue StandardMessageCodec::decodeMessage(QByteArrayView message) const {
  if (message.isEmpty()) return EncodableValue();
  StandardCodecReader reader(*this, message);
  EncodableValue value = reader.readValue();
  if (!reader.atEnd()) reader.fail(QStringLiteral("%1 trailing bytes").arg(reader.remaining()));
  return value;
}

void StandardMessageCodec::writeValue(StandardCodecWriter& writer,
                                      const EncodableValue& value) const {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          writer.writeByte(kNull);
        } else if constexpr (std::is_same_v<T, bool>) {
          writer.writeByte(v ? kTrue : kFalse);
        } else if constexpr (std::is_same_v<T, qint32>) {
          writer.writeByte(kInt32);
          writer.writeInt32(v);
        } else if constexpr (std::is_same_v<T, qint64>) {
          // An int64 that fits in 32 bits is written as an int32. For example, qint64 5 becomes
          // type 3 and four bytes, and it decodes back as a qint32.
          if (v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max()) {
            writer.writeByte(kInt32);
            writer.writeInt32(static_cast<qint32>(v));
          } else {
            writer.writeByte(kInt64);
            writer.writeInt64(v);
          }
        } else if constexpr (std::is_same_v<T, double>) {
          writer.writeByte(kFloat64);
          // The alignment comes after the type byte. A double at the start of a message is type 6,
          // then 7 zero bytes, then 8 bytes of value.
          writer.writeAlignment(8);
          writer.writeDouble(v);
        } else if constexpr (std::is_same_v<T, QString>) {
          const QByteArray utf8 = v.toUtf8();
          writer.writeByte(kString);
          // The size is the count of UTF-8 bytes, not the QString length: "é" is one QChar but two
          // bytes.
          writer.writeSize(utf8.size());
          writer.writeBytes(utf8);
        } else if constexpr (std::is_same_v<T, QByteArray>) {
          writer.writeByte(kUint8List);
          writer.writeSize(v.size());
          writer.writeBytes(v);
        } else if constexpr (std::is_same_v<T, std::vector<qint32>>) {
          writeNumbers(writer, kInt32List, v);
        } else if constexpr (std::is_same_v<T, std::vector<qint64>>) {
          writeNumbers(writer, kInt64List, v);
        } else if constexpr (std::is_same_v<T, std::vector<double>>) {
          writeNumbers(writer, kFloat64List, v);
        } else if constexpr (std::is_same_v<T, EncodableList>) {
          writer.writeByte(kList);
          writer.writeSize(static_cast<qsizetype>(v.size()));
          for (const EncodableValue& element : v) writer.writeValue(element);
        } else if constexpr (std::is_same_v<T, EncodableMap>) {
          writer.writeByte(kMap);
          // Each entry writes the key and then the entry as full values, the order in which
          // readValueOfType reads them back.
          writer.writeSize(v.size());
          for (const auto& [key, entry] : v) {
            writer.writeValue(key);
            writer.writeValue(entry);
          }
        } else {
          static_assert(std::is_same_v<T, CustomEncodableValue>);
          // A custom value with no extension, or one the extension returns false for, throws
          // naming the value's C++ type.
          if (!extension_ || !extension_->writeValue(writer, v)) {
            throw CodecException(QStringLiteral("No codec extension writes values of type %1")
                                     .arg(QString::fromUtf8(v.type().name())));
          }
        }
      },
      value.variant());
}

EncodableValue StandardMessageCodec::readValue(StandardCodecReader& reader) const {
  return readValueOfType(reader.readByte(), reader);
}

EncodableValue StandardMessageCodec::readValueOfType(quint8 type,
                                                     StandardCodecReader& reader) const {
  switch (type) {
    case kNull:
      return EncodableValue();
    case kTrue:
      return true;
    case kFalse:
      return false;
    case kInt32:
      return reader.readInt32();
    case kInt64:
      return reader.readInt64();
    case kFloat64:
      reader.readAlignment(8);
      return reader.readDouble();
    case kString:
      return readUtf8(reader);
    case kUint8List: {
      const quint32 size = reader.readSize();
      // A uint8 list takes one byte per element, so a size beyond the remaining bytes fails before
      // any copy.
      reader.requireAvailable(size, 1, "uint8 list");
      return reader.readBytes(size).toByteArray();
    }
    case kInt32List:
      return readNumbers<qint32>(reader, "int32 list");
    case kInt64List:
      return readNumbers<qint64>(reader, "int64 list");
    case kFloat64List:
      return readNumbers<double>(reader, "float64 list");
    case kList: {
      const quint32 count = reader.readSize();
      // Each element takes at least its type byte, so a count above the remaining bytes fails
      // before reserve. A map entry takes at least two bytes.
      reader.requireAvailable(count, 1, "list");
      EncodableList list;
      list.reserve(count);
      for (quint32 i = 0; i < count; ++i) list.push_back(reader.readValue());
      return list;
    }
    case kMap: {
      const quint32 count = reader.readSize();
      reader.requireAvailable(count, 2, "map");
      EncodableMap map;
      map.reserve(count);
      for (quint32 i = 0; i < count; ++i) {
        EncodableValue key = reader.readValue();
        // The key is read into a variable first so it is read before the value. With both reads as
        // arguments of insert, the order of evaluation would be unspecified.
        map.insert(std::move(key), reader.readValue());
      }
      return map;
    }
    default:
      break;
  }
  // A type below 128 that matched no case, or an extension type the extension returns nullopt for,
  // falls through to fail, which throws.
  if (type >= kFirstExtensionType && extension_) {
    if (std::optional<EncodableValue> value = extension_->readValueOfType(type, reader)) {
      return std::move(*value);
    }
  }
  reader.fail(QStringLiteral("unknown type byte %1").arg(type));
}

}  // namespace kestrix::platform

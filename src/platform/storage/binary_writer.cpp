/*
 * Encodes QVariant values into an owned, growing byte buffer in the tag-prefixed layout that
 * BinaryReader decodes. writeValue maps each metatype to a tag and writes fixed-width
 * little-endian numbers and 32-bit length prefixes, checked by checkedLength. It recurses into
 * lists and maps and hands unknown types to the adapter registry. For a registered type it
 * reserves a 4-byte length slot, lets the adapter append its payload through this same writer,
 * then patches the length in afterwards. m_depth counts nesting across these recursive and adapter
 * calls, and a scope guard restores it even when a throw unwinds.
 */
#include "platform/storage/binary_writer.h"

#include <QDateTime>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <limits>

#include "platform/storage/adapter_registry.h"
#include "platform/storage/storage_error.h"
#include "platform/storage/value_tag.h"

namespace kestrix::platform {

namespace {

// Lengths are stored in 4 bytes, so anything above 4294967295 throws instead of being truncated.
quint32 checkedLength(qsizetype length) {
  if (length > qsizetype(std::numeric_limits<quint32>::max())) {
    throw StorageError(QStringLiteral("Value of %1 bytes is too large to store").arg(length));
  }
  return quint32(length);
}

}  // namespace

BinaryWriter::BinaryWriter(const AdapterRegistry& adapters) : m_adapters(adapters) {}

void BinaryWriter::writeByte(quint8 value) { m_data.append(char(value)); }

void BinaryWriter::writeBytes(QByteArrayView bytes) { m_data.append(bytes); }

void BinaryWriter::write(const QVariant& value) { writeValue(value); }

void BinaryWriter::writeFields(const QMap<int, QVariant>& fields) {
  // The count is a single byte, so 256 fields cannot be counted even though 256 distinct indexes
  // exist.
  if (fields.size() > 255) {
    throw StorageError(QStringLiteral("A record holds at most 255 fields"));
  }
  // QMap keeps its keys sorted, so bounding the first and last keys bounds every key.
  if (!fields.isEmpty() && (fields.firstKey() < 0 || fields.lastKey() > 255)) {
    throw StorageError(QStringLiteral("Field indexes are 0..255"));
  }
  writeByte(quint8(fields.size()));
  for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
    writeByte(quint8(it.key()));
    writeValue(it.value());
  }
}

const QByteArray& BinaryWriter::data() const { return m_data; }

// std::exchange leaves the writer with an empty buffer, ready to encode again.
QByteArray BinaryWriter::takeData() { return std::exchange(m_data, {}); }

const AdapterRegistry& BinaryWriter::adapters() const { return m_adapters; }

void BinaryWriter::writeUint32(quint32 value) {
  char bytes[4];
  // The fixed byte order makes stored bytes read back the same on any host.
  qToLittleEndian(value, bytes);
  m_data.append(bytes, 4);
}

void BinaryWriter::writeInt64(qint64 value) {
  char bytes[8];
  qToLittleEndian(value, bytes);
  m_data.append(bytes, 8);
}

void BinaryWriter::writeString(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  // The length counts UTF-8 bytes, not QString characters: "é" is one character but two bytes.
  writeUint32(checkedLength(utf8.size()));
  m_data.append(utf8);
}

void BinaryWriter::writeValue(const QVariant& value) {
  // The check runs before the guard increments, so a top-level write sees depth 0 and each nested
  // value one more.
  if (m_depth > kMaxValueDepth) {
    throw StorageError(QStringLiteral("Value is nested too deeply to store"));
  }
  // The destructor decrements on every exit, including throws from nested values or adapters, so a
  // failed write leaves m_depth as it found it.
  struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(++d) {}
    ~DepthGuard() { --depth; }
  } guard(m_depth);

  const auto tag = [this](ValueTag t) { writeByte(quint8(t)); };
  // An invalid QVariant has id UnknownType, so it falls into the null case.
  const int type = value.metaType().id();
  switch (type) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
      tag(ValueTag::Null);
      return;
    case QMetaType::Bool:
      tag(ValueTag::Bool);
      writeByte(value.toBool() ? 1 : 0);
      return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
      // Every narrower integer is widened through toLongLong(); for example, a UShort 65535 is
      // stored as the 64-bit value 65535.
      tag(ValueTag::Int);
      writeInt64(value.toLongLong());
      return;
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
      // Only the 64-bit unsigned kinds can exceed qint64: 2^63-1 is stored, while 2^63 throws.
      const qulonglong unsignedValue = value.toULongLong();
      if (unsignedValue > qulonglong(std::numeric_limits<qint64>::max())) {
        throw StorageError(
            QStringLiteral("Integer %1 does not fit in 64 signed bits").arg(unsignedValue));
      }
      tag(ValueTag::Int);
      writeInt64(qint64(unsignedValue));
      return;
    }
    case QMetaType::Double:
    case QMetaType::Float:
      tag(ValueTag::Double);
      // A float is widened to double first. Its bit pattern goes out through writeInt64, so its
      // bytes are ordered like an integer's.
      writeInt64(std::bit_cast<qint64>(value.toDouble()));
      return;
    case QMetaType::QString:
      tag(ValueTag::String);
      writeString(value.toString());
      return;
    case QMetaType::QByteArray: {
      const QByteArray bytes = value.toByteArray();
      tag(ValueTag::Bytes);
      writeUint32(checkedLength(bytes.size()));
      m_data.append(bytes);
      return;
    }
    case QMetaType::QDateTime: {
      const QDateTime dateTime = value.toDateTime();
      if (!dateTime.isValid()) {
        throw StorageError(QStringLiteral("Cannot store an invalid date-time"));
      }
      tag(ValueTag::DateTime);
      writeInt64(dateTime.toMSecsSinceEpoch());
      // Only Qt::UTC gives flag 1; any other time spec is stored as 0 and comes back as local
      // time.
      writeByte(dateTime.timeSpec() == Qt::UTC ? 1 : 0);
      return;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
      // A QStringList becomes a QVariantList of QString here, which is also what the reader
      // returns.
      const QVariantList list = value.toList();
      tag(ValueTag::List);
      writeUint32(checkedLength(list.size()));
      for (const QVariant& item : list) {
        writeValue(item);
      }
      return;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
      // toMap() turns a hash into a key-ordered QVariantMap, so equal contents always produce
      // identical bytes.
      const QVariantMap map = value.toMap();  // ordered by key
      tag(ValueTag::Map);
      writeUint32(checkedLength(map.size()));
      for (auto it = map.cbegin(); it != map.cend(); ++it) {
        writeString(it.key());
        writeValue(it.value());
      }
      return;
    }
    default:
      break;
  }

  const RecordAdapter* adapter = m_adapters.byMetaType(value.metaType());
  if (!adapter) {
    throw StorageError(QStringLiteral("No record adapter for type '%1'")
                           .arg(QString::fromLatin1(value.metaType().name())));
  }
  tag(ValueTag::Registered);
  writeByte(quint8(adapter->typeId()));
  // An offset is kept rather than a pointer, because the adapter's appends may reallocate m_data.
  const qsizetype lengthAt = m_data.size();
  writeUint32(0);
  adapter->writeVariant(*this, value);
  // The payload length is everything appended after the 4-byte slot. It is written into the slot
  // in place, with the same byte order as writeUint32.
  qToLittleEndian(checkedLength(m_data.size() - lengthAt - 4), m_data.data() + lengthAt);
}

}  // namespace kestrix::platform

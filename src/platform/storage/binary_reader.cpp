/*
 * Decodes the tag-prefixed value encoding from a borrowed byte view by advancing a single cursor.
 * Every read goes through take(), which checks the remaining length and throws NotEnoughBytesError
 * before slicing, so a truncated buffer never reads out of range. readValue dispatches on the tag
 * byte and recurses into lists and maps. A registered type gets a fresh nested reader over just
 * its length-prefixed payload, and that reader carries the accumulated depth so kMaxValueDepth
 * bounds nesting across adapters as well. readFields builds the adapters' field-list layout on top
 * of read().
 */
#include "platform/storage/binary_reader.h"

#include <QDateTime>
#include <QtEndian>
#include <bit>
#include <cstring>

#include "platform/storage/adapter_registry.h"
#include "platform/storage/not_enough_bytes_error.h"
#include "platform/storage/storage_error.h"
#include "platform/storage/value_tag.h"

namespace kestrix::platform {

// Top-level readers start at depth 0; the private constructor is used only for registered
// payloads.
BinaryReader::BinaryReader(QByteArrayView data, const AdapterRegistry& adapters)
    : BinaryReader(data, adapters, 0) {}

BinaryReader::BinaryReader(QByteArrayView data, const AdapterRegistry& adapters, int depth)
    : m_data(data), m_adapters(adapters), m_baseDepth(depth) {}

// take(1) throws on exhausted input before indexing, so [0] always exists.
quint8 BinaryReader::readByte() { return static_cast<quint8>(take(1)[0]); }

QByteArray BinaryReader::readBytes(qsizetype count) {
  // This is checked before take() because take() only compares against remaining(), and a negative
  // count would get past that comparison.
  if (count < 0) {
    throw StorageError(QStringLiteral("Cannot read a negative number of bytes"));
  }
  return take(count).toByteArray();
}

QVariant BinaryReader::read() { return readValue(0); }

// The count and each index are single bytes, so there are at most 255 pairs with indexes 0..255.
// For example, bytes 02, 00, value, 05, value give a map with keys 0 and 5.
QMap<int, QVariant> BinaryReader::readFields() {
  const int count = readByte();
  QMap<int, QVariant> fields;
  for (int i = 0; i < count; ++i) {
    const int index = readByte();
    fields.insert(index, read());
  }
  return fields;
}

qsizetype BinaryReader::remaining() const { return m_data.size() - m_position; }

bool BinaryReader::atEnd() const { return remaining() == 0; }

const AdapterRegistry& BinaryReader::adapters() const { return m_adapters; }

QByteArrayView BinaryReader::take(qsizetype count) {
  // remaining() is size minus position, so this also keeps the position from passing the end.
  if (count > remaining()) {
    throw NotEnoughBytesError();
  }
  // The slice points into the caller's bytes; nothing is copied here.
  QByteArrayView bytes = m_data.sliced(m_position, count);
  m_position += count;
  return bytes;
}

// The value is decoded as little-endian whatever the host byte order, matching the writer.
quint32 BinaryReader::readUint32() { return qFromLittleEndian<quint32>(take(4).data()); }

qint64 BinaryReader::readInt64() { return qFromLittleEndian<qint64>(take(8).data()); }

QVariant BinaryReader::readValue(int depth) {
  // Depth is the base depth plus the local depth. A list inside a registered payload that sits
  // inside a list therefore counts all three levels.
  if (m_baseDepth + depth > kMaxValueDepth) {
    throw StorageError(QStringLiteral("Stored value is nested too deeply"));
  }
  const quint8 tag = readByte();
  switch (static_cast<ValueTag>(tag)) {
    case ValueTag::Null:
      return {};
    case ValueTag::Bool: {
      const quint8 value = readByte();
      // Only 0 and 1 are accepted; any other byte is treated as malformed data.
      if (value > 1) {
        throw StorageError(QStringLiteral("Invalid stored boolean %1").arg(value));
      }
      return QVariant(value == 1);
    }
    case ValueTag::Int:
      return QVariant(readInt64());
    case ValueTag::Double:
      // The 8 raw bits are reinterpreted as a double, mirroring the writer's bit_cast, so NaN
      // payloads and signed zero come back unchanged.
      return QVariant(std::bit_cast<double>(qFromLittleEndian<quint64>(take(8).data())));
    case ValueTag::String:
      return QVariant(QString::fromUtf8(take(readUint32())));
    case ValueTag::Bytes:
      return QVariant(take(readUint32()).toByteArray());
    case ValueTag::DateTime: {
      const qint64 msecs = readInt64();
      const quint8 utc = readByte();
      if (utc > 1) {
        throw StorageError(QStringLiteral("Invalid stored date-time flag %1").arg(utc));
      }
      QDateTime dateTime = QDateTime::fromMSecsSinceEpoch(msecs, utc ? Qt::UTC : Qt::LocalTime);
      if (!dateTime.isValid()) {
        throw StorageError(QStringLiteral("Stored date-time %1 is out of range").arg(msecs));
      }
      return QVariant(dateTime);
    }
    case ValueTag::List: {
      const quint32 count = readUint32();
      // Every element needs at least its tag byte, so a count above the remaining bytes cannot be
      // valid. For example, a count of 1,000,000 with 10 bytes left throws before reserve()
      // allocates.
      if (count > quint32(remaining())) {  // every value takes at least its tag byte
        throw NotEnoughBytesError();
      }
      QVariantList list;
      list.reserve(count);
      for (quint32 i = 0; i < count; ++i) {
        list.append(readValue(depth + 1));
      }
      return list;
    }
    case ValueTag::Map: {
      const quint32 count = readUint32();
      // Every entry needs at least a 4-byte key length and a 1-byte value tag. With 23 bytes left,
      // at most 4 entries fit, so a count of 5 throws.
      if (count > quint32(remaining() / 5)) {  // key length and value tag at least
        throw NotEnoughBytesError();
      }
      QVariantMap map;
      for (quint32 i = 0; i < count; ++i) {
        // Keys are untagged strings; insert() keeps the later value when a key repeats.
        QString key = QString::fromUtf8(take(readUint32()));
        map.insert(key, readValue(depth + 1));
      }
      return map;
    }
    case ValueTag::Registered: {
      const int typeId = readByte();
      // The whole payload is consumed from this reader first, so the cursor resumes after it
      // however much the adapter reads.
      const QByteArrayView payload = take(readUint32());
      const RecordAdapter* adapter = m_adapters.byTypeId(typeId);
      if (!adapter) {
        throw StorageError(QStringLiteral("No record adapter for type id %1").arg(typeId));
      }
      // The nested reader sees only the payload bytes, so an adapter's reads stop at its own
      // record. The +1 counts the registered level itself.
      BinaryReader nested(payload, m_adapters, m_baseDepth + depth + 1);
      return adapter->readVariant(nested);
    }
  }
  // This is reached for tag bytes the switch does not handle, since the cast accepts any byte
  // value.
  throw StorageError(QStringLiteral("Unknown stored value tag %1").arg(tag));
}

}  // namespace kestrix::platform

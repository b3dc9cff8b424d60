#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QVariant>
#include <QtGlobal>

namespace kestrix::platform {

class AdapterRegistry;

// Writes raw bytes and typed values in the record store's own encoding: one tag byte, then
//   null: nothing; bool: one byte 0 or 1; int: 8 bytes, little-endian two's complement;
//   double: 8 bytes, little-endian IEEE 754; string: UTF-8 length (4 bytes LE) + UTF-8;
//   bytes: length (4 bytes LE) + bytes; date-time: milliseconds since the epoch (8 bytes LE)
//   + a UTC flag byte; list: count (4 bytes LE) + values; map: count (4 bytes LE) + pairs
//   of (string key without tag, value); registered type: type id byte + payload length
//   (4 bytes LE) + the adapter's payload.
//
// write() accepts an invalid QVariant or std::nullptr_t (null), bool, every integer type
// that fits in 64 signed bits, float and double, QString, QByteArray, a valid QDateTime,
// QVariantList and QStringList, QVariantMap and QVariantHash (written in key order), and any
// type with a registered adapter (looked up by its QMetaType). Anything else, an invalid
// date-time or an unsigned value above the signed range throws StorageError.
class BinaryWriter {
 public:
  explicit BinaryWriter(const AdapterRegistry& adapters);

  void writeByte(quint8 value);
  // Raw bytes, without length.
  void writeBytes(QByteArrayView bytes);
  // One typed value.
  void write(const QVariant& value);

  // The field-list layout: a count byte with the number of fields, then per field in
  // ascending index order its index byte and its typed value. Indexes are 0..255 and at
  // most 255 fields fit; other input throws StorageError.
  void writeFields(const QMap<int, QVariant>& fields);

  const QByteArray& data() const;
  QByteArray takeData();

  const AdapterRegistry& adapters() const;

 private:
  void writeUint32(quint32 value);
  void writeInt64(qint64 value);
  void writeValue(const QVariant& value);
  void writeString(const QString& text);

  QByteArray m_data;
  const AdapterRegistry& m_adapters;
  // Nesting of the value being written, registered types included.
  int m_depth = 0;
};

}  // namespace kestrix::platform

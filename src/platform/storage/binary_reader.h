#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QVariant>
#include <QtGlobal>

namespace kestrix::platform {

class AdapterRegistry;

// Reads raw bytes and typed values (the record store's own encoding, see BinaryWriter) from
// a block of bytes. Every read past the end throws NotEnoughBytesError ("Not enough bytes
// available."); other malformed data throws StorageError.
//
// Typed values come back as QVariant: null as an invalid QVariant, booleans as bool,
// integers as qint64, doubles as double, strings as QString, bytes as QByteArray,
// date-times as QDateTime (UTC or local time), lists as QVariantList, maps as QVariantMap,
// and registered types as whatever their adapter reads.
//
// The reader does not own its data: the bytes must outlive it.
class BinaryReader {
 public:
  BinaryReader(QByteArrayView data, const AdapterRegistry& adapters);

  quint8 readByte();
  // Exactly `count` raw bytes.
  QByteArray readBytes(qsizetype count);
  // One typed value.
  QVariant read();

  // The field-list layout of records written by adapters: a count byte n, then n pairs of
  // (field index byte, typed value). A repeated index keeps its last value.
  QMap<int, QVariant> readFields();

  qsizetype remaining() const;
  bool atEnd() const;

  const AdapterRegistry& adapters() const;

 private:
  // A reader of a registered type's payload, nested `depth` levels deep.
  BinaryReader(QByteArrayView data, const AdapterRegistry& adapters, int depth);

  QByteArrayView take(qsizetype count);
  quint32 readUint32();
  qint64 readInt64();
  QVariant readValue(int depth);

  QByteArrayView m_data;
  qsizetype m_position = 0;
  const AdapterRegistry& m_adapters;
  int m_baseDepth = 0;
};

}  // namespace kestrix::platform

/*
 * Reads the codec's primitives from a message through a cursor that only moves forward. Every read
 * goes through readBytes, which checks bounds. Every problem ends in fail(), which throws
 * CodecException naming the current offset. readValue hands nested values back to the codec while
 * counting depth.
 */
#include "platform/channels/standard_codec_reader.h"

#include <QtEndian>

#include "platform/channels/codec_exception.h"
#include "platform/channels/standard_message_codec.h"

namespace kestrix::platform {

StandardCodecReader::StandardCodecReader(const StandardMessageCodec& codec, QByteArrayView message)
    : codec_(codec), message_(message) {}

quint8 StandardCodecReader::readByte() { return static_cast<quint8>(readBytes(1).front()); }

qint32 StandardCodecReader::readInt32() {
  return qFromLittleEndian<qint32>(readBytes(sizeof(qint32)).data());
}

qint64 StandardCodecReader::readInt64() {
  return qFromLittleEndian<qint64>(readBytes(sizeof(qint64)).data());
}

double StandardCodecReader::readDouble() {
  return qFromLittleEndian<double>(readBytes(sizeof(double)).data());
}

QByteArrayView StandardCodecReader::readBytes(qsizetype count) {
  // A negative count is rejected too, so the cursor never moves backwards.
  if (count < 0 || count > remaining()) {
    fail(QStringLiteral("%1 bytes needed, %2 left").arg(count).arg(remaining()));
  }
  const QByteArrayView bytes = message_.sliced(position_, count);
  position_ += count;
  return bytes;
}

// Sizes below 254 take one byte. 254 is followed by a 16-bit size and 255 by a 32-bit one, both
// little-endian. For example, FE 2C 01 reads as 300.
quint32 StandardCodecReader::readSize() {
  const quint8 byte = readByte();
  if (byte < 254) return byte;
  if (byte == 254) return qFromLittleEndian<quint16>(readBytes(sizeof(quint16)).data());
  return qFromLittleEndian<quint32>(readBytes(sizeof(quint32)).data());
}

void StandardCodecReader::readAlignment(int alignment) {
  // Pads to the next multiple of alignment, counted from the message start. At position 5 with
  // alignment 8, (8 - 5) % 8 = 3 bytes are skipped; at position 8 it is (8 - 0) % 8 = 0.
  const qsizetype padding = (alignment - position_ % alignment) % alignment;
  readBytes(padding);
}

EncodableValue StandardCodecReader::readValue() {
  // Caps nesting at kMaxDepth; depth_ counts the readValue calls currently open.
  if (depth_ >= StandardMessageCodec::kMaxDepth) {
    fail(QStringLiteral("value nested deeper than %1 levels").arg(StandardMessageCodec::kMaxDepth));
  }
  ++depth_;
  EncodableValue value = codec_.readValue(*this);
  --depth_;
  return value;
}

void StandardCodecReader::requireAvailable(quint64 count, int itemSize, const char* what) const {
  // Dividing instead of multiplying keeps a huge count from overflowing. For example, 10 items of
  // 8 bytes with 70 bytes left gives 10 > 70 / 8 = 8, which fails. This lets a caller reject a
  // declared length before reading the items.
  if (itemSize > 0 && count > static_cast<quint64>(remaining()) / static_cast<quint64>(itemSize)) {
    fail(QStringLiteral("%1 of %2 items does not fit in the %3 bytes left")
             .arg(QString::fromUtf8(what))
             .arg(count)
             .arg(remaining()));
  }
}

void StandardCodecReader::fail(const QString& problem) const {
  throw CodecException(
      QStringLiteral("Message corrupted at offset %1: %2").arg(position_).arg(problem));
}

}  // namespace kestrix::platform

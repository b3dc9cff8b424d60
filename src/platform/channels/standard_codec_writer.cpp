/*
 * Builds one message in an owned buffer. Each write appends little-endian bytes at the end, so the
 * order of calls is the order of bytes, and takeBytes hands the buffer over. writeValue passes
 * every value, nested ones included, back to the codec and counts the depth on the way down.
 */
#include "platform/channels/standard_codec_writer.h"

#include <QtEndian>
#include <limits>

#include "platform/channels/codec_exception.h"
#include "platform/channels/standard_message_codec.h"

namespace kestrix::platform {
namespace {

template <typename T>
void appendLittleEndian(QByteArray& buffer, T value) {
  // The value goes through a local array so the buffer gets exactly sizeof(T) bytes in
  // little-endian order, whatever the machine's own order.
  char bytes[sizeof(T)];
  qToLittleEndian(value, bytes);
  buffer.append(bytes, sizeof(T));
}

}  // namespace

StandardCodecWriter::StandardCodecWriter(const StandardMessageCodec& codec) : codec_(codec) {}

void StandardCodecWriter::writeByte(quint8 byte) { buffer_.append(static_cast<char>(byte)); }

void StandardCodecWriter::writeInt32(qint32 value) { appendLittleEndian(buffer_, value); }

void StandardCodecWriter::writeInt64(qint64 value) { appendLittleEndian(buffer_, value); }

void StandardCodecWriter::writeDouble(double value) { appendLittleEndian(buffer_, value); }

void StandardCodecWriter::writeBytes(QByteArrayView bytes) {
  buffer_.append(bytes.data(), bytes.size());
}

void StandardCodecWriter::writeSize(qsizetype size) {
  if (size < 0 || static_cast<quint64>(size) > std::numeric_limits<quint32>::max()) {
    throw CodecException(QStringLiteral("Size %1 does not fit the standard format").arg(size));
  }
  // For example, 300 writes 254 and then 0x2c 0x01, and 70000 writes 255 and then four bytes.
  if (size < 254) {
    writeByte(static_cast<quint8>(size));
  } else if (size <= 0xffff) {
    writeByte(254);
    appendLittleEndian(buffer_, static_cast<quint16>(size));
  } else {
    writeByte(255);
    appendLittleEndian(buffer_, static_cast<quint32>(size));
  }
}

void StandardCodecWriter::writeAlignment(int alignment) {
  // Padding is measured from the start of this buffer. At size 5 with alignment 8 it is (8 - 5) %
  // 8 = 3 zeros; at size 8 it is (8 - 0) % 8 = 0 zeros.
  const qsizetype padding = (alignment - buffer_.size() % alignment) % alignment;
  buffer_.append(padding, '\0');
}

void StandardCodecWriter::writeValue(const EncodableValue& value) {
  // A value at kMaxDepth levels of nesting throws before any of its bytes are written.
  if (depth_ >= StandardMessageCodec::kMaxDepth) {
    throw CodecException(
        QStringLiteral("Value nested deeper than %1 levels").arg(StandardMessageCodec::kMaxDepth));
  }
  ++depth_;
  codec_.writeValue(*this, value);
  --depth_;
}

}  // namespace kestrix::platform

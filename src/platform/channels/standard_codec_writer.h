#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

namespace kestrix::platform {

class EncodableValue;
class StandardMessageCodec;

// Appends the standard format's little-endian primitives to a message. Nested values go
// back through the codec that made the writer, so extensions can write standard values.
class StandardCodecWriter {
 public:
  explicit StandardCodecWriter(const StandardMessageCodec& codec);

  void writeByte(quint8 byte);
  void writeInt32(qint32 value);
  void writeInt64(qint64 value);
  void writeDouble(double value);
  void writeBytes(QByteArrayView bytes);
  // A size: one byte below 254, else 254 and a uint16, else 255 and a uint32.
  void writeSize(qsizetype size);
  // Zero bytes up to the next multiple of `alignment` from the start of the message.
  void writeAlignment(int alignment);
  // One value with its type byte, through the codec (extension values included).
  void writeValue(const EncodableValue& value);

  QByteArray takeBytes() { return std::move(buffer_); }

 private:
  const StandardMessageCodec& codec_;
  QByteArray buffer_;
  int depth_ = 0;
};

}  // namespace kestrix::platform

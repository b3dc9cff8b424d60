#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

namespace kestrix::platform {

class EncodableValue;
class StandardMessageCodec;

// Reads the standard format's little-endian primitives from a message, checking every read
// against the end. Nested values go back through the codec that made the reader. Malformed
// input throws CodecException. The reader does not own the bytes.
class StandardCodecReader {
 public:
  StandardCodecReader(const StandardMessageCodec& codec, QByteArrayView message);

  quint8 readByte();
  qint32 readInt32();
  qint64 readInt64();
  double readDouble();
  // Exactly `count` bytes, viewed in the message.
  QByteArrayView readBytes(qsizetype count);
  // A size written by StandardCodecWriter::writeSize.
  quint32 readSize();
  // Skips the padding up to the next multiple of `alignment` from the start of the message.
  void readAlignment(int alignment);
  // One value by its type byte, through the codec (extension types included).
  EncodableValue readValue();

  // Throws CodecException unless `count` items of `itemSize` bytes can still follow.
  void requireAvailable(quint64 count, int itemSize, const char* what) const;
  // Throws CodecException describing `problem` at the current offset.
  [[noreturn]] void fail(const QString& problem) const;

  qsizetype remaining() const { return message_.size() - position_; }
  bool atEnd() const { return remaining() == 0; }

 private:
  const StandardMessageCodec& codec_;
  QByteArrayView message_;
  qsizetype position_ = 0;
  int depth_ = 0;
};

}  // namespace kestrix::platform

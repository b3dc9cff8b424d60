#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <memory>

#include "platform/channels/encodable_value.h"

namespace kestrix::platform {

class StandardCodecExtension;
class StandardCodecReader;
class StandardCodecWriter;

// The standard message codec, byte for byte: little-endian, type bytes 0 null, 1 true,
// 2 false, 3 int32, 4 int64, 6 float64 (8-aligned), 7 UTF-8 string, 8 uint8 list,
// 9 int32 list (4-aligned), 10 int64 list, 11 float64 list (8-aligned), 12 list, 13 map;
// type bytes from 128 belong to the optional extension. A cheap value type.
class StandardMessageCodec {
 public:
  // Values deeper than this are rejected, so hostile input cannot exhaust the stack.
  static constexpr int kMaxDepth = 256;

  StandardMessageCodec();
  explicit StandardMessageCodec(std::shared_ptr<const StandardCodecExtension> extension);

  // Throws CodecException for a value it cannot write.
  QByteArray encodeMessage(const EncodableValue& message) const;
  // Empty bytes decode as null. Throws CodecException for malformed, truncated or
  // trailing bytes.
  EncodableValue decodeMessage(QByteArrayView message) const;

  // One value with its type byte; extension values go to the extension.
  void writeValue(StandardCodecWriter& writer, const EncodableValue& value) const;
  // One value by its type byte; bytes from 128 go to the extension.
  EncodableValue readValue(StandardCodecReader& reader) const;

 private:
  EncodableValue readValueOfType(quint8 type, StandardCodecReader& reader) const;

  std::shared_ptr<const StandardCodecExtension> extension_;
};

}  // namespace kestrix::platform

#pragma once

#include "platform/channels/standard_codec_extension.h"
#include "platform/channels/standard_message_codec.h"

namespace kestrix::analytics {

// The standard message codec's extension for the advertising-identifier channel: type byte
// 128 is a NativeIdfaData, followed by its list form. Every other value and type byte is the
// standard codec's.
class NativeIdfaApiCodec : public platform::StandardCodecExtension {
 public:
  static constexpr quint8 kNativeIdfaData = 128;

  // The standard codec with this extension, made on first use and shared.
  static const platform::StandardMessageCodec& sharedInstance();

  bool writeValue(platform::StandardCodecWriter& writer,
                  const platform::CustomEncodableValue& value) const override;
  // A type-128 payload must be a list that NativeIdfaData::fromList accepts (a status index
  // outside 0 to 4 is malformed).
  std::optional<platform::EncodableValue> readValueOfType(
      quint8 type, platform::StandardCodecReader& reader) const override;
};

}  // namespace kestrix::analytics

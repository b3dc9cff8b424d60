#pragma once

#include "platform/channels/standard_codec_extension.h"
#include "platform/channels/standard_message_codec.h"

namespace kestrix::analytics {

// The standard message codec's extension for the native context channel: type bytes 128 to
// 134 carry NativeContext, NativeContextApp, NativeContextDevice, NativeContextLibrary,
// NativeContextNetwork, NativeContextOS and NativeContextScreen, each followed by its list.
class NativeContextApiCodec : public platform::StandardCodecExtension {
 public:
  static constexpr quint8 kNativeContext = 128;
  static constexpr quint8 kNativeContextApp = 129;
  static constexpr quint8 kNativeContextDevice = 130;
  static constexpr quint8 kNativeContextLibrary = 131;
  static constexpr quint8 kNativeContextNetwork = 132;
  static constexpr quint8 kNativeContextOS = 133;
  static constexpr quint8 kNativeContextScreen = 134;

  // The standard codec with this extension, made on first use and shared.
  static const platform::StandardMessageCodec& sharedInstance();

  bool writeValue(platform::StandardCodecWriter& writer,
                  const platform::CustomEncodableValue& value) const override;
  // The payload of each type must be a list of the record's elements.
  std::optional<platform::EncodableValue> readValueOfType(
      quint8 type, platform::StandardCodecReader& reader) const override;
};

}  // namespace kestrix::analytics

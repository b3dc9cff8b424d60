/*
 * Writes NativeIdfaData as its type byte followed by its three-element list, and reads that form
 * back. Any other custom value or type byte is declined, with false or nullopt.
 */
#include "tessaly/native_idfa_api_codec.h"

#include "platform/channels/standard_codec_reader.h"
#include "platform/channels/standard_codec_writer.h"
#include "tessaly/native_idfa_data.h"

namespace kestrix::tessaly {

using platform::CustomEncodableValue;
using platform::EncodableList;
using platform::EncodableValue;

// A function-local static, so one codec is built on first use, thread-safely, and shared by every
// caller.
const platform::StandardMessageCodec& NativeIdfaApiCodec::sharedInstance() {
  static const platform::StandardMessageCodec codec(std::make_shared<const NativeIdfaApiCodec>());
  return codec;
}

bool NativeIdfaApiCodec::writeValue(platform::StandardCodecWriter& writer,
                                    const CustomEncodableValue& value) const {
  const auto* data = value.getIf<NativeIdfaData>();
  // Only NativeIdfaData is written here; false leaves other values to the caller.
  if (!data) return false;
  writer.writeByte(kNativeIdfaDataType);
  writer.writeValue(data->toList());
  return true;
}

std::optional<EncodableValue> NativeIdfaApiCodec::readValueOfType(
    quint8 type, platform::StandardCodecReader& reader) const {
  if (type != kNativeIdfaDataType) return std::nullopt;
  const EncodableValue payload = reader.readValue();
  const auto* list = payload.getIf<EncodableList>();
  // The payload must have the shape toList writes; anything else is reported through reader.fail.
  if (!list || list->size() != 3) {
    reader.fail(QStringLiteral("NativeIdfaData is not a list of three values"));
  }
  return EncodableValue(CustomEncodableValue(NativeIdfaData::fromList(*list)));
}

}  // namespace kestrix::tessaly

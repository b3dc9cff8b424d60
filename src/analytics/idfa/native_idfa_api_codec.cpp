/*
 * Extends the standard codec so that a NativeIdfaData travels as type byte 128 followed by its
 * list form. One codec using this extension is built once and shared.
 */
#include "analytics/idfa/native_idfa_api_codec.h"

#include "analytics/idfa/native_idfa_data.h"
#include "platform/channels/codec_exception.h"
#include "platform/channels/standard_codec_reader.h"
#include "platform/channels/standard_codec_writer.h"

namespace kestrix::analytics {

using platform::CustomEncodableValue;
using platform::EncodableList;
using platform::EncodableValue;

const platform::StandardMessageCodec& NativeIdfaApiCodec::sharedInstance() {
  // This function-local static is built on the first call, with initialisation that is thread-safe
  // by the language rules, and it lives until exit.
  static const platform::StandardMessageCodec codec(std::make_shared<const NativeIdfaApiCodec>());
  return codec;
}

bool NativeIdfaApiCodec::writeValue(platform::StandardCodecWriter& writer,
                                    const CustomEncodableValue& value) const {
  const auto* data = value.getIf<NativeIdfaData>();
  // False tells the caller that this extension does not write the value.
  if (!data) return false;
  writer.writeByte(kNativeIdfaData);
  writer.writeValue(data->toList());
  return true;
}

std::optional<EncodableValue> NativeIdfaApiCodec::readValueOfType(
    quint8 type, platform::StandardCodecReader& reader) const {
  // Answering nullopt leaves every other type byte to the standard codec.
  if (type != kNativeIdfaData) return std::nullopt;
  const EncodableValue payload = reader.readValue();
  const auto* list = payload.getIf<EncodableList>();
  // A payload that is not a list is passed to reader.fail.
  if (!list) reader.fail(QStringLiteral("NativeIdfaData is not a list"));
  try {
    return EncodableValue(CustomEncodableValue(NativeIdfaData::fromList(*list)));
  } catch (const platform::CodecException& error) {
    // A CodecException from fromList, for example a status index of 9, is passed on through
    // reader.fail with its message.
    reader.fail(QString::fromStdString(error.what()));
  }
}

}  // namespace kestrix::analytics

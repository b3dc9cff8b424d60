#include "analytics/native_context/native_context_api_codec.h"

#include "analytics/native_context/native_context.h"
#include "platform/channels/codec_exception.h"
#include "platform/channels/standard_codec_reader.h"
#include "platform/channels/standard_codec_writer.h"

namespace kestrix::analytics {
namespace {

using platform::CustomEncodableValue;
using platform::EncodableList;
using platform::EncodableValue;

// Writes the type byte and then the record's list, but only if value holds a Record. A false
// return tells writeValue to try the next type.
template <typename Record>
bool writeRecord(platform::StandardCodecWriter& writer, const CustomEncodableValue& value,
                 quint8 type) {
  const auto* record = value.getIf<Record>();
  if (!record) return false;
  writer.writeByte(type);
  writer.writeValue(record->toList());
  return true;
}

// Reads one standard value as the payload and hands it to Record::fromList as a list. The decoded
// record is wrapped as a custom value, so customIf can find it later.
template <typename Record>
EncodableValue readRecord(platform::StandardCodecReader& reader) {
  const EncodableValue payload = reader.readValue();
  const auto* list = payload.getIf<EncodableList>();
  if (!list) reader.fail(QStringLiteral("a native context record is not a list"));
  return EncodableValue(CustomEncodableValue(Record::fromList(*list)));
}

}  // namespace

const platform::StandardMessageCodec& NativeContextApiCodec::sharedInstance() {
  // A function-local static, built on first use; the codec owns the extension through a shared
  // pointer.
  static const platform::StandardMessageCodec codec(
      std::make_shared<const NativeContextApiCodec>());
  return codec;
}

bool NativeContextApiCodec::writeValue(platform::StandardCodecWriter& writer,
                                       const CustomEncodableValue& value) const {
  // The || chain stops at the first record type that matches, so exactly one type byte is written.
  // It returns false when value holds none of the seven types.
  return writeRecord<NativeContext>(writer, value, kNativeContext) ||
         writeRecord<NativeContextApp>(writer, value, kNativeContextApp) ||
         writeRecord<NativeContextDevice>(writer, value, kNativeContextDevice) ||
         writeRecord<NativeContextLibrary>(writer, value, kNativeContextLibrary) ||
         writeRecord<NativeContextNetwork>(writer, value, kNativeContextNetwork) ||
         writeRecord<NativeContextOS>(writer, value, kNativeContextOS) ||
         writeRecord<NativeContextScreen>(writer, value, kNativeContextScreen);
}

std::optional<EncodableValue> NativeContextApiCodec::readValueOfType(
    quint8 type, platform::StandardCodecReader& reader) const {
  switch (type) {
    case kNativeContext:
      return readRecord<NativeContext>(reader);
    case kNativeContextApp:
      return readRecord<NativeContextApp>(reader);
    case kNativeContextDevice:
      return readRecord<NativeContextDevice>(reader);
    case kNativeContextLibrary:
      return readRecord<NativeContextLibrary>(reader);
    case kNativeContextNetwork:
      return readRecord<NativeContextNetwork>(reader);
    case kNativeContextOS:
      return readRecord<NativeContextOS>(reader);
    case kNativeContextScreen:
      return readRecord<NativeContextScreen>(reader);
    // Any other type byte gives nullopt, meaning this extension cannot read it.
    default:
      return std::nullopt;
  }
}

}  // namespace kestrix::analytics

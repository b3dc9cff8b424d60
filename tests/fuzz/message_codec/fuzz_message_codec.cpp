// Feeds arbitrary bytes to the standard message codec (plain and with a record extension),
// the method-call decoder and the envelope decoder. Malformed input must end in the codec's
// own exceptions; whatever decodes must re-encode to bytes that decode to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/channels/codec_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/channels/standard_codec_extension.h"
#include "platform/channels/standard_codec_reader.h"
#include "platform/channels/standard_codec_writer.h"
#include "platform/channels/standard_message_codec.h"
#include "platform/channels/standard_method_codec.h"

using namespace kestrix::platform;

namespace {

// A record type 128 whose payload is any list, as typed channels use.
struct Record {
  // Defaulted equality compares the field lists, so two records with equal fields count as equal.
  EncodableList fields;
  bool operator==(const Record&) const = default;
};

// Writes a Record as type byte 128 followed by its field list, and reads type 128 back into a
// Record.
class RecordExtension : public StandardCodecExtension {
 public:
  bool writeValue(StandardCodecWriter& writer, const CustomEncodableValue& value) const override {
    const auto* record = value.getIf<Record>();
    if (!record) return false;
    writer.writeByte(128);
    writer.writeValue(record->fields);
    return true;
  }

  std::optional<EncodableValue> readValueOfType(quint8 type,
                                                StandardCodecReader& reader) const override {
    // Any other type is left unclaimed so the base codec handles it.
    if (type != 128) return std::nullopt;
    EncodableValue payload = reader.readValue();
    auto* fields = payload.getIf<EncodableList>();
    // A type-128 value whose payload is not a list is reported through the reader's fail.
    if (!fields) reader.fail(QStringLiteral("record payload is not a list"));
    return CustomEncodableValue(Record{std::move(*fields)});
  }
};

[[noreturn]] void fault(const char* what) {
  std::fprintf(stderr, "fuzz_message_codec: %s\n", what);
  std::abort();
}

// Encodes the value to canonical bytes, then decodes and re-encodes those bytes; the result must
// match exactly. The value itself came from decoding, so a CodecException here is a fault, not
// malformed input.
void checkStable(const StandardMessageCodec& codec, const EncodableValue& value) {
  try {
    const QByteArray canonical = codec.encodeMessage(value);
    if (codec.encodeMessage(codec.decodeMessage(canonical)) != canonical) {
      fault("re-encoding a decoded message changed its bytes");
    }
  } catch (const CodecException& e) {
    std::fprintf(stderr, "%s\n", e.what());
    fault("a decoded message did not re-encode and decode");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The codecs are built once and reused across runs; the method codec wraps the extended codec,
  // so records inside calls and envelopes decode too.
  static const StandardMessageCodec plain;
  static const StandardMessageCodec extended(std::make_shared<RecordExtension>());
  static const StandardMethodCodec methodCodec(extended);
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

  // Malformed input ends in a CodecException, which is expected and ignored.
  for (const StandardMessageCodec* codec : {&plain, &extended}) {
    try {
      checkStable(*codec, codec->decodeMessage(bytes));
    } catch (const CodecException&) {
    }
  }
  try {
    // The raw input may encode a call in non-canonical bytes, so it is first turned into canonical
    // form; only the second round trip must be byte-exact.
    const QByteArray canonical = methodCodec.encodeMethodCall(methodCodec.decodeMethodCall(bytes));
    if (methodCodec.encodeMethodCall(methodCodec.decodeMethodCall(canonical)) != canonical) {
      fault("re-encoding a decoded method call changed its bytes");
    }
  } catch (const CodecException&) {
  }
  try {
    // An error envelope throws PlatformException; once re-encoded, it must decode back to an error
    // with the same code and message.
    checkStable(extended, methodCodec.decodeEnvelope(bytes));
  } catch (const PlatformException& e) {
    try {
      methodCodec.decodeEnvelope(methodCodec.encodeErrorEnvelope(e));
      fault("an error envelope re-encoded as a success");
    } catch (const PlatformException& again) {
      if (again.code() != e.code() || again.message() != e.message()) {
        fault("an error envelope did not survive re-encoding");
      }
    }
  } catch (const CodecException&) {
  }
  return 0;
}

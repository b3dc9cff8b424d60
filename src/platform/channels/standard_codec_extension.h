#pragma once

#include <QtGlobal>
#include <optional>

#include "platform/channels/encodable_value.h"

namespace kestrix::platform {

class StandardCodecReader;
class StandardCodecWriter;

// Extra record types of a typed message channel, numbered from 128. The writer writes the
// type byte itself and then the payload (usually writer.writeValue(EncodableList{...}));
// the reader gets the payload after the type byte.
class StandardCodecExtension {
 public:
  virtual ~StandardCodecExtension() = default;

  // Writes `value` as its type byte and payload; false when it is none of this extension's.
  virtual bool writeValue(StandardCodecWriter& writer, const CustomEncodableValue& value) const = 0;
  // Reads the payload of type byte `type`; nullopt when the type is none of this extension's.
  // Throw CodecException (reader.fail()) for a malformed payload.
  virtual std::optional<EncodableValue> readValueOfType(quint8 type,
                                                        StandardCodecReader& reader) const = 0;
};

}  // namespace kestrix::platform

#pragma once

#include <QMetaType>
#include <QVariant>

namespace kestrix::platform {

class BinaryReader;
class BinaryWriter;

// Reads and writes one C++ type under a fixed type id (0..223). Adapters are looked up by
// type id when reading and by QMetaType when writing. Adapter authors derive from
// TypeAdapter<T>, which implements the QVariant side.
class RecordAdapter {
 public:
  static constexpr int kMaxTypeId = 223;

  virtual ~RecordAdapter();

  virtual int typeId() const = 0;
  virtual QMetaType metaType() const = 0;

  // Reads one value from the adapter's payload; throws on malformed data.
  virtual QVariant readVariant(BinaryReader& reader) const = 0;
  // Writes `value`, which holds metaType().
  virtual void writeVariant(BinaryWriter& writer, const QVariant& value) const = 0;
};

}  // namespace kestrix::platform

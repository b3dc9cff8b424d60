/*
 * Stores a ScanItemType as one byte holding its enum index, and reads it back through
 * scanItemTypeFromIndex.
 */
#include "kestrix_core/spyware_scan/scan_item_type_adapter.h"

#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"

namespace kestrix::core {

ScanItemType ScanItemTypeAdapter::read(platform::BinaryReader& reader) const {
  return scanItemTypeFromIndex(reader.readByte());
}

void ScanItemTypeAdapter::write(platform::BinaryWriter& writer, const ScanItemType& value) const {
  // The cast gives the declared index, 0 to 4.
  writer.writeByte(static_cast<quint8>(value));
}

}  // namespace kestrix::core

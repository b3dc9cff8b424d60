/*
 * Stores a feature type as a single byte holding its index.
 */
#include "kestrix_core/common/feature_type_adapter.h"

#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"

namespace kestrix::core {

FeatureType FeatureTypeAdapter::read(platform::BinaryReader& reader) const {
  // A stored byte such as 200 reads as dashboard rather than failing, so an unknown stored value
  // never throws here.
  return featureTypeFromIndex(reader.readByte()).value_or(FeatureType::dashboard);
}

void FeatureTypeAdapter::write(platform::BinaryWriter& writer, const FeatureType& value) const {
  writer.writeByte(static_cast<quint8>(featureTypeIndex(value)));
}

}  // namespace kestrix::core

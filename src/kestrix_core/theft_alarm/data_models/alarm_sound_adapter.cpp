#include "kestrix_core/theft_alarm/data_models/alarm_sound_adapter.h"

#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/storage_error.h"

namespace kestrix::core {
namespace {

QString requiredText(const QMap<int, QVariant>& fields, int index) {
  const QVariant value = fields.value(index);
  if (value.metaType() != QMetaType::fromType<QString>()) {
    throw platform::StorageError(QStringLiteral("AlarmSound: field %1 is not a text").arg(index));
  }
  return value.toString();
}

}  // namespace

AlarmSound AlarmSoundAdapter::read(platform::BinaryReader& reader) const {
  const QMap<int, QVariant> fields = reader.readFields();
  return {requiredText(fields, 0), requiredText(fields, 1)};
}

void AlarmSoundAdapter::write(platform::BinaryWriter& writer, const AlarmSound& value) const {
  writer.writeFields({{0, value.assetPath}, {1, value.title}});
}

}  // namespace kestrix::core

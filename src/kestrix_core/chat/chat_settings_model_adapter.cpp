/*
 * Reads and writes the chat settings record as a numbered field list. read() takes the map from
 * readFields() and checks each field's stored kind before converting it. write() hands all four
 * fields to writeFields() in one call. Any mismatch goes through wrongField(), which throws
 * StorageError naming the field index and the kind it expected.
 */
#include "kestrix_core/chat/chat_settings_model_adapter.h"

#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/storage_error.h"

namespace kestrix::core {
namespace {

[[noreturn]] void wrongField(int index, const char* expected) {
  throw platform::StorageError(
      QStringLiteral("ChatSettingsModel: field %1 is not %2").arg(index).arg(QLatin1String(expected)));
}

QString requiredString(const QMap<int, QVariant>& fields, int index) {
  const QVariant value = fields.value(index);
  // A missing field yields an invalid QVariant, whose type is not QString, so an absent required
  // field throws exactly as a field of the wrong kind does.
  if (value.metaType() != QMetaType::fromType<QString>()) wrongField(index, "a string");
  return value.toString();
}

}  // namespace

ChatSettingsModel ChatSettingsModelAdapter::read(platform::BinaryReader& reader) const {
  const QMap<int, QVariant> fields = reader.readFields();
  ChatSettingsModel model;
  model.text0 = requiredString(fields, 0);
  const QVariant time = fields.value(1);
  // Field 1 is optional: an absent value leaves time1 empty, and only a present value of another
  // kind throws.
  if (time.isValid()) {
    if (time.metaType() != QMetaType::fromType<QDateTime>()) wrongField(1, "a date-time");
    model.time1 = time.toDateTime();
  }
  model.text2 = requiredString(fields, 2);
  const QVariant list = fields.value(3);
  // An empty list gives an empty texts3; the first element that is not a string throws.
  if (list.metaType() != QMetaType::fromType<QVariantList>()) wrongField(3, "a list");
  for (const QVariant& element : list.toList()) {
    if (element.metaType() != QMetaType::fromType<QString>()) wrongField(3, "a list of strings");
    model.texts3.append(element.toString());
  }
  return model;
}

void ChatSettingsModelAdapter::write(platform::BinaryWriter& writer,
                                     const ChatSettingsModel& value) const {
  writer.writeFields({
      {0, value.text0},
      {1, value.time1 ? QVariant(*value.time1) : QVariant()},
      {2, value.text2},
      {3, value.texts3},
  });
}

}  // namespace kestrix::core

#pragma once

#include "kestrix_core/chat/chat_settings_model.h"
#include "platform/storage/type_adapter.h"

namespace kestrix::core {

// Record type 18, field-list layout with four fields: 0 string, 1 date-time or null,
// 2 string, 3 list of strings. A missing required field, or a field of another kind,
// throws platform::StorageError.
class ChatSettingsModelAdapter final : public platform::TypeAdapter<ChatSettingsModel> {
 public:
  static constexpr int kTypeId = 18;

  int typeId() const override { return kTypeId; }
  ChatSettingsModel read(platform::BinaryReader& reader) const override;
  void write(platform::BinaryWriter& writer, const ChatSettingsModel& value) const override;
};

}  // namespace kestrix::core

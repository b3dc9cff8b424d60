#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace kestrix::core {

// The support chat's settings record (record type 18). No box of it is opened by the app;
// its adapter is registered so that stored records of this type stay readable. The fields'
// meaning belongs to the chat service; they are kept exactly as stored.
struct ChatSettingsModel {
  QString text0;                      // field 0, required
  std::optional<QDateTime> time1;     // field 1
  QString text2;                      // field 2, required
  QStringList texts3;                 // field 3, required

  bool operator==(const ChatSettingsModel&) const = default;
};

}  // namespace kestrix::core

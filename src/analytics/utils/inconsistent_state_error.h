#pragma once

#include <QString>
#include <stdexcept>

namespace kestrix::analytics {

// A slice lost its value while writing: "Store for <key> is in an inconsistent state".
class InconsistentStateError : public std::runtime_error {
 public:
  explicit InconsistentStateError(const QString& key)
      : std::runtime_error(
            (QStringLiteral("Store for ") + key + QStringLiteral(" is in an inconsistent state"))
                .toStdString()),
        key_(key) {}

  const QString& key() const { return key_; }

 private:
  QString key_;
};

}  // namespace kestrix::analytics

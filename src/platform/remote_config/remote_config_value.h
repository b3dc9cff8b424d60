#pragma once

#include <QByteArray>
#include <QString>

namespace kestrix::platform {

// One value of the remote configuration: bytes the service delivered, read as text.
class RemoteConfigValue {
 public:
  RemoteConfigValue() = default;
  explicit RemoteConfigValue(QByteArray bytes) : bytes_(std::move(bytes)) {}
  static RemoteConfigValue fromString(const QString& text) { return RemoteConfigValue(text.toUtf8()); }
  static RemoteConfigValue fromBool(bool value);

  const QByteArray& bytes() const { return bytes_; }
  // The bytes decoded as UTF-8; throws std::invalid_argument when they are not valid UTF-8.
  QString asString() const;

  bool operator==(const RemoteConfigValue&) const = default;

 private:
  QByteArray bytes_;
};

}  // namespace kestrix::platform

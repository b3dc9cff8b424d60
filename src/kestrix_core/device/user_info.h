#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace kestrix::core {

// Where the geo-location service places the user. JSON keys: "country", "country_code",
// "city", "ip" (texts), "latitude", "longitude" (numbers).
struct UserInfo {
  Q_GADGET
  Q_PROPERTY(QString country MEMBER country CONSTANT)
  Q_PROPERTY(QString countryCode MEMBER countryCode CONSTANT)
  Q_PROPERTY(QString city MEMBER city CONSTANT)
  Q_PROPERTY(QString ip MEMBER ip CONSTANT)
  Q_PROPERTY(double latitude MEMBER latitude CONSTANT)
  Q_PROPERTY(double longitude MEMBER longitude CONSTANT)

 public:
  QString country;
  QString countryCode;
  QString city;
  QString ip;
  double latitude = 0.0;
  double longitude = 0.0;

  // All texts empty, both coordinates 0.0.
  static UserInfo defaultUserInfo() { return {}; }

  // Every key must be present with its type (a coordinate may be an integer); other keys
  // are ignored. Throws TypeException naming the key otherwise.
  static UserInfo fromJson(const QJsonObject& json);
  QJsonObject toJson() const;

  bool operator==(const UserInfo&) const = default;
};

}  // namespace kestrix::core

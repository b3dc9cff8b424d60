#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace kestrix::core {

// One of the alarm's sounds: the sound file among the App's assets and its fixed English
// name, which also picks its display name. Equal by value (path and title).
struct AlarmSound {
  QString assetPath;
  QString title;

  // {"assetPath", "title"}, both strings; a missing key or a value of another kind throws
  // TypeException.
  static AlarmSound fromJson(const QJsonObject& json);
  QJsonObject toJson() const;

  bool operator==(const AlarmSound&) const = default;
};

inline size_t qHash(const AlarmSound& sound, size_t seed = 0) { return qHashMulti(seed, sound.assetPath, sound.title); }

}  // namespace kestrix::core

Q_DECLARE_METATYPE(kestrix::core::AlarmSound)

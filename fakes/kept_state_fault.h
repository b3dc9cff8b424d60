#pragma once

#include <QJsonObject>
#include <QString>
#include <initializer_list>
#include <optional>
#include <stdexcept>

namespace kestrix::fakes {

// The checks of what the local services read back from their files: each names the first
// field of `entry` (at `where`, as "users[0]"; empty for the file's own object) that is not as
// the services write it, or answers nothing.

// The place of `key` in `where`: "users[0].email", or "users" at the top.
inline QString keptFieldPlace(const QString& where, const char* key) {
  return where.isEmpty() ? QString::fromLatin1(key) : where + u'.' + QLatin1String(key);
}

// Each of `keys` is an array.
inline std::optional<QString> keptArrayFault(const QJsonObject& entry, std::initializer_list<const char*> keys,
                                             const QString& where = {}) {
  for (const char* key : keys) {
    if (!entry.value(key).isArray()) return keptFieldPlace(where, key) + QStringLiteral(" is not an array");
  }
  return std::nullopt;
}

// Each of `needed` is a text that is not empty; each of `optional` is a text or absent.
inline std::optional<QString> keptTextFault(const QJsonObject& entry, std::initializer_list<const char*> needed,
                                            std::initializer_list<const char*> optional, const QString& where) {
  for (const char* key : needed) {
    if (entry.value(key).toString().isEmpty()) return keptFieldPlace(where, key) + QStringLiteral(" is not a text");
  }
  for (const char* key : optional) {
    if (entry.contains(key) && !entry.value(key).isString()) {
      return keptFieldPlace(where, key) + QStringLiteral(" is not a text");
    }
  }
  return std::nullopt;
}

// Refuses the file at `path` that `what` names ("the local accounts file") when it holds a
// `fault`: std::runtime_error "The local accounts file <path> is not as the local services
// keep it: <fault>". Read whole and refused, it is never half restored and then written over.
inline void refuseKeptStateFault(const QString& what, const QString& path, const std::optional<QString>& fault) {
  if (!fault) return;
  QString subject = what;
  if (!subject.isEmpty()) subject[0] = subject[0].toUpper();
  throw std::runtime_error(
      (subject + u' ' + path + QStringLiteral(" is not as the local services keep it: ") + *fault).toStdString());
}

}  // namespace kestrix::fakes

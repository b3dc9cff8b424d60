#pragma once

#include <QHash>
#include <QString>

namespace kestrix::platform {

// The settings of the running app: server hosts, product identifiers, keys and tokens.
// Every setting has a build value (a CMake cache variable, see kestrix_build_settings());
// a settings file or the host may override it at run time. Values are never logged.
class AppSettings {
 public:
  // Reads overrides from a JSON object of key -> text. A missing, unreadable or malformed
  // file throws std::runtime_error naming the file (not its values).
  static void loadFile(const QString& path);

  // Overrides one setting for this process (the host's local services use this).
  static void set(const QString& key, const QString& value);
  static void clear();

  // The override of `key`, or `buildValue` when there is none.
  static QString value(const QString& key, const QString& buildValue);
  static bool isOverridden(const QString& key);

 private:
  static QHash<QString, QString>& overrides();
};

}  // namespace kestrix::platform
